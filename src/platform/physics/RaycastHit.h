#pragma once
#include "platform/core/Math.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

/// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal,  ///< as `Physics::QueriesHitTriggers()` says
    Ignore,     ///< never
    Collide,    ///< always
};

/// One hit of a ray or shape cast. Pointers stay valid until the end of the frame.
struct RaycastHit {
    Vector3 point{0};         ///< world point hit (for a shape cast: the touching point)
    Vector3 normal{0, 1, 0};  ///< unit surface normal at the hit, towards the caster
    float distance = 0;       ///< metres along the cast direction from its origin
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  ///< the collider's rigid body, nullptr for static geometry
    Transform* transform = nullptr;  ///< the rigid body's transform, else the collider's
};

}  // namespace platform
