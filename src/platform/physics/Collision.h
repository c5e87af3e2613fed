#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class Collider;
class Rigidbody;
class Entity;
class Transform;

/// One point where two colliders touch, seen from the side that receives the event.
struct ContactPoint {
    Vector3 point{0};         ///< world position on the other collider's surface
    Vector3 normal{0, 1, 0};  ///< unit normal pointing out of the other collider, towards this one
    float separation = 0;     ///< signed distance between the surfaces, metres (< 0: overlap)
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

/// What OnCollisionEnter and OnCollisionExit receive. Refs are empty or dead when the other
/// side has gone (an exit sent because it was destroyed or deactivated).
struct Collision {
    Ref<Collider> collider;    ///< the other collider
    Ref<Rigidbody> rigidbody;  ///< the other collider's rigid body, empty for static geometry
    Ref<Entity> entity;        ///< the other collider's entity
    Ref<Transform> transform;  ///< the other collider's transform
    /// Velocity of the other side relative to this one at the contact, m/s (before the step
    /// for an enter).
    Vector3 relativeVelocity{0};
    /// Touching points of the step (empty for an exit).
    std::vector<ContactPoint> contacts;

    /// Number of contact points.
    int ContactCount() const { return static_cast<int>(contacts.size()); }
    /// The i-th contact; throws std::out_of_range when there is none.
    const ContactPoint& GetContact(int i) const { return contacts.at(static_cast<std::size_t>(i)); }
};

}  // namespace platform
