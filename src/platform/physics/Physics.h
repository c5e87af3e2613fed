#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ray.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

/// Static view of the current engine's physics world (`PhysicsWorld`): settings and queries.
/// Queries see dynamic bodies as of the last step, kinematic bodies (and the colliders they
/// carry) at their transforms as they are now, and other static colliders where their
/// transforms stood at the last step or at the first query of the frame, whichever came later;
/// call SyncTransforms() after moving one of those to query it at its new place in the same
/// frame. Results are ordered nearest first. Main thread only.
class Physics {
  public:
    /// Every layer.
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    /// Every layer but 2 ("Ignore Raycast"): the default of every query.
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);
    /// Stand-in for an unlimited distance (metres).
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// Gravity acceleration, m/s²; default (0, -9.81, 0).
    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);
    /// Whether colliders on layers a and b (0-31) ignore each other; symmetric.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Whether queries with UseGlobal see triggers; default true.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    /// Moves static and kinematic colliders to their transforms now.
    static void SyncTransforms();

    /// Nearest hit of a ray within maxDistance metres, or nothing.
    static std::optional<RaycastHit> Raycast(
        const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
        std::uint32_t layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::optional<RaycastHit> Raycast(
        const Ray& ray, float maxDistance = kInfinity,
        std::uint32_t layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider the ray crosses, nearest first (one hit per collider).
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
        std::uint32_t layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Nearest hit of a sphere of radius swept from origin along direction. Colliders the
    /// sphere already overlaps at the origin are not reported.
    static std::optional<RaycastHit> SphereCast(
        const Vector3& origin, float radius, const Vector3& direction,
        float maxDistance = kInfinity, std::uint32_t layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Nearest hit of a box (half extents, orientation) swept from center along direction.
    static std::optional<RaycastHit> BoxCast(
        const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
        const Quaternion& orientation = Quaternion(1, 0, 0, 0), float maxDistance = kInfinity,
        std::uint32_t layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders overlapping a sphere, nearest centre first.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, std::uint32_t layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// True when any collider overlaps the sphere.
    static bool CheckSphere(const Vector3& position, float radius,
                            std::uint32_t layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders overlapping an oriented box, nearest centre first.
    static std::vector<Collider*> OverlapBox(
        const Vector3& center, const Vector3& halfExtents,
        const Quaternion& orientation = Quaternion(1, 0, 0, 0),
        std::uint32_t layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace platform
