/*
 * Holds the small helpers that looks share, for glowing materials, primitive models and the timed
 * return to a pool.
 */
#include "content/templates/LookKit.h"

#include "platform/core/Assets.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "spawn/ReturnObjectPool.h"

namespace content::templates {

using namespace platform;

std::shared_ptr<Material> Glow(const char* name, Color color, Color emission) {
    auto m = std::make_shared<Material>(name, color);
    m->emissionColor = emission;
    return m;
}

std::shared_ptr<Material> SharedGlow(Assets& assets, const std::string& key, Color color,
                                     Color emission) {
    // A key that already exists wins: its material comes back as it is, and the colour and
    // emission passed in are ignored.
    if (auto m = assets.Get<Material>(key)) return m;
    return assets.Add<Material>(key, Glow(key.c_str(), color, emission));
}

Entity& Model(Entity& root, PrimitiveType shape, Vector3 scale, std::shared_ptr<Material> m,
              Vector3 offset) {
    // The scale goes on a child, so colliders and other children of root keep their own size.
    Entity& look = root.CreateChild("Model");
    look.GetTransform().SetLocalPosition(offset);
    look.GetTransform().SetLocalScale(scale);
    look.AddComponent<MeshRenderer>(Mesh::Primitive(shape), std::move(m));
    return look;
}

void ReturnAfter(Entity& root, float seconds) {
    root.AddComponent<ReturnObjectPool>().timeDelay = seconds;
}

}  // namespace content::templates
