/*
 * Builds the common parts of a demo scene: the view and its light, solid boxes, and a canvas with
 * a title. The helpers create entities in the scene they are given and return references to what
 * the caller may want to adjust, so those references are good only as long as the entities and
 * components live.
 */
#include "content/demo/DemoKit.h"

#include <iomanip>
#include <sstream>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

using namespace platform;

void AddViewer(Scene& scene, const Vector3& cameraAt, const Vector3& lookAt,
               const Vector3& sunEuler) {
    Entity& cam = scene.CreateEntity("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    cam.GetTransform().SetPosition(cameraAt);
    // The position has to be set first, because the direction to lookAt is taken from where the
    // camera stands.
    cam.GetTransform().LookAt(lookAt);
    Entity& sun = scene.CreateEntity("Sun");
    sun.AddComponent<Light>(Light::Type::Directional);
    sun.GetTransform().SetEulerAngles(sunEuler);
}

Entity& Solid(Scene& scene, const std::string& name, const Vector3& position, const Vector3& size,
              const std::shared_ptr<Material>& material, const Quaternion& rotation) {
    Entity& e = scene.CreateEntity(name);
    e.GetTransform().SetPositionAndRotation(position, rotation);
    e.GetTransform().SetLocalScale(size);
    e.AddComponent<BoxCollider>();  // a unit box scaled with its entity
    e.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), material);
    return e;
}

Text& AddText(Entity& e, std::string s, float size) {
    Text& t = e.AddComponent<Text>();
    t.text = std::move(s);
    t.fontSize = size;
    t.alignment = TextAlignment::Center;
    t.raycastTarget = false;
    return t;
}

TitleCanvas AddTitleCanvas(Scene& scene, std::string title, float size) {
    Entity& root = scene.CreateEntity("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = Vector2(1280, 720);
    Entity& e = root.CreateChild("Title");
    RectTransform& rect = e.AddComponent<RectTransform>();
    // Both anchors sit on the same point, the middle of the top edge, so sizeDelta is the full
    // size of the box: 1200 of the 1280 reference units across, its pivot 40 units below the edge.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.anchoredPosition = {0, -40};
    rect.sizeDelta = {1200, 50};
    return {root, AddText(e, std::move(title), size)};
}

std::string Fixed(float v) {
    std::ostringstream s;
    // With fixed, the precision counts decimals, so 123.4 gives "123.40"; without it, two
    // significant digits would give "1.2e+02".
    s << std::fixed << std::setprecision(2) << v;
    return s.str();
}

}  // namespace content
