/*
 * Forwards the static physics and layer calls to the physics world of the current engine. Each
 * call finds that world through World(), which relies on the one-entry cache in PhysicsWorld::Of,
 * so settings, layer names and query results all belong to the world and none are kept here.
 * CheckSphere and GetMask add a small step of their own to what the world returns.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

// Returns the engine's physics world, remembering the last engine asked for. The cache has a
// single entry: a call for another engine does the full lookup and replaces it, so switching back
// and forth between two engines gains nothing from it.
PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    // Queries come in thousands per frame; a system lookup by type for each would show.
    if (&engine == cachedEngine_ && cachedWorld_) return *cachedWorld_;
    PhysicsWorld& world = engine.System<PhysicsWorld>();
    // Engine and world are stored as a pair, and only after the lookup has returned, so a lookup
    // that throws leaves the earlier pair intact.
    cachedEngine_ = &engine;
    cachedWorld_ = &world;
    return world;
}

namespace {
// The current engine is read anew on every call, so a change of engine takes effect at the next
// one. Settings made through this class therefore apply to one engine's world, not to all of them.
PhysicsWorld& World() {
    return PhysicsWorld::Of(Engine::Current());
}
}  // namespace

Vector3 Physics::Gravity() {
    return World().Gravity();
}
void Physics::SetGravity(const Vector3& gravity) {
    World().SetGravity(gravity);
}
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    World().IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return World().GetIgnoreLayerCollision(a, b);
}
bool Physics::QueriesHitTriggers() {
    return World().QueriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    World().SetQueriesHitTriggers(hit);
}
void Physics::SyncTransforms() {
    World().SyncTransforms();
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction,
                                           float maxDistance, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    return World().Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance,
                                           std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    // The ray is only taken apart here, so both overloads give the same result for the same origin
    // and direction.
    return World().Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    return World().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Vector3& origin, float radius,
                                              const Vector3& direction, float maxDistance,
                                              std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    return World().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::BoxCast(const Vector3& center, const Vector3& halfExtents,
                                           const Vector3& direction, const Quaternion& orientation,
                                           float maxDistance, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    return World().BoxCast(center, halfExtents, direction, orientation, maxDistance, layerMask,
                           triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius,
                                              std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    return World().OverlapSphere(position, radius, layerMask, triggers);
}

bool Physics::CheckSphere(const Vector3& position, float radius, std::uint32_t layerMask,
                          QueryTriggerInteraction triggers) {
    // Collects the whole overlap list just to see whether it is empty, so it costs no less than
    // OverlapSphere. The default masks differ: this one leaves out layer 2, while OverlapSphere
    // takes every layer, so the two can disagree when called without a mask.
    return !World().OverlapSphere(position, radius, layerMask, triggers).empty();
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    return World().OverlapBox(center, halfExtents, orientation, layerMask, triggers);
}

// Names belong to the world, so a layer number looked up under one engine need not fit another.
int LayerMask::NameToLayer(std::string_view name) {
    return World().LayerByName(name);
}

std::string LayerMask::LayerToName(int layer) {
    return World().LayerName(layer);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    World().SetLayerName(layer, std::move(name));
}

// Joins the bits of the named layers: "Default" (0) and "Water" (4) give 1 | 16 = 17. An empty
// list gives 0, a mask that matches no layer, and a repeated name changes nothing.
std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    // An unknown name comes back as -1 and must be skipped, since shifting by a negative count is
    // undefined. The unsigned 1u lets layer 31 use the top bit.
    for (std::string_view n : names)
        if (const int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
    return mask;
}

}  // namespace platform
