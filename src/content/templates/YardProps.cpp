/*
 * Assembles two pieces of yard machinery from engine parts. Each builder puts an unscaled entity
 * in the scene, gives it a collider sized in metres, hangs a painted cube under it through Look,
 * and then adds the component that runs it. The lift leaves its motion to MovingPlatform, while
 * the conveyor stands still: BeltScroll slides its stripes, and a trigger child carries
 * ConveyorBelt.
 */
#include "content/templates/YardProps.h"

#include <cmath>
#include <memory>

#include "content/art/Textures.h"
#include "controls/ConveyorBelt.h"
#include "controls/MovingPlatform.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace content::templates {

using namespace platform;

namespace {
// The belt carries at 4.25 m/s; its stripes repeat every this many metres.
constexpr float kBeltSpeed = 4.25f;
constexpr float kStripeMetres = 1.f;
// Height of the belt's trigger over its top, metres: the rig's capsule centre is inside it.
constexpr float kBeltReach = 1.6f;
// The lift's trip, seconds, and its wait at each end.
constexpr float kLiftTrip = 3.5f;
constexpr float kLiftWait = 1.5f;

// The size goes on a child as scale, so the parent keeps scale 1 and its collider size and other
// children's offsets stay in metres.
Entity& Look(Entity& parent, const Vector3& size, std::shared_ptr<Material> paint) {
    Entity& mesh = parent.CreateChild("Mesh");
    mesh.GetTransform().SetLocalScale(size);
    mesh.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), std::move(paint));
    return mesh;
}
}  // namespace

void BeltScroll::Update() {
    if (!material) return;
    // Wraps at one repeat, where the picture looks the same, so the offset stays small however
    // long the belt runs: 0.95 + 0.1 becomes 0.05. fmod keeps the sign, so a negative speed works
    // too.
    material->textureOffset.y =
        std::fmod(material->textureOffset.y + repeatsPerSecond * Time::DeltaTime(), 1.f);
}

Entity& BuildLift(Scene& scene, const Vector3& top, const Vector3& size, const Vector3& offset,
                  int layer) {
    Entity& lift = scene.CreateEntity("Lift");
    lift.SetLayer(layer);
    lift.SetTag("Platform");
    // Callers give the top surface, but the box is placed by its middle: a top at y = 2 with
    // thickness 0.4 puts it at 1.8.
    lift.GetTransform().SetPosition(top - Vector3(0, size.y / 2, 0));
    lift.AddComponent<BoxCollider>().SetSize(size);
    lift.AddComponent<Rigidbody>().SetIsKinematic(true);
    Assets& assets = scene.GetEngine().GetAssets();
    auto paint = std::make_shared<Material>("Lift", Color::White());
    paint->mainTexture = art::Texture(assets, "rig/lift", [](auto& n) {
        return art::SteelPlates(n, {{0.3f, 0.75f, 0.45f, 1}, {0.18f, 0.5f, 0.3f, 1}});
    });
    // One texture repeat for every 2 metres, so the plates keep their size on a lift of any size.
    paint->textureScale = Vector2(size.x / 2, size.z / 2);
    Look(lift, size, paint);
    MovingPlatform& travel = lift.AddComponent<MovingPlatform>();
    travel.offset = offset;
    travel.travelTime = kLiftTrip;
    travel.pause = kLiftWait;
    return lift;
}

Entity& BuildConveyor(Scene& scene, const Vector3& centre, float width, float length, float height,
                      int layer) {
    Entity& belt = scene.CreateEntity("Conveyor");
    belt.SetLayer(layer);
    belt.GetTransform().SetPosition(centre + Vector3(0, height / 2, 0));
    const Vector3 size(width, height, length);
    belt.AddComponent<BoxCollider>().SetSize(size);
    Assets& assets = scene.GetEngine().GetAssets();
    auto paint = std::make_shared<Material>("Conveyor Belt", Color::White());
    paint->mainTexture = art::Texture(assets, "rig/belt", [](auto& n) {
        return art::Stripes(n, {{0.2f, 0.2f, 0.24f, 1}, {0.98f, 0.78f, 0.1f, 1}});
    });
    paint->textureScale = Vector2(1, length / kStripeMetres);
    Look(belt, size, paint);
    BeltScroll& scroll = belt.AddComponent<BeltScroll>();
    // The renderer and the scroller share this one material, so the offset written in Update shows
    // on the belt.
    scroll.material = paint;
    // kBeltSpeed sets only the stripes here; ConveyorBelt below is added with its own defaults, so
    // the two speeds must be kept equal by hand.
    scroll.repeatsPerSecond = kBeltSpeed / kStripeMetres;

    Entity& zone = belt.CreateChild("Conveyor Zone");
    zone.SetLayer(2);  // "ignore raycast": the rig's checks look through it
    // Measured from the belt's middle: with height 0.5 the zone's centre is 0.25 + 0.8 = 1.05 up,
    // so its bottom face lies on the belt's top.
    zone.GetTransform().SetLocalPosition(Vector3(0, height / 2 + kBeltReach / 2, 0));
    BoxCollider& trigger = zone.AddComponent<BoxCollider>();
    trigger.SetSize(Vector3(width, kBeltReach, length));
    trigger.SetIsTrigger(true);
    zone.AddComponent<ConveyorBelt>();
    return belt;
}

}  // namespace content::templates
