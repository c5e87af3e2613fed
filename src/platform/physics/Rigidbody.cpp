/*
 * Keeps a body's settings in the component and passes changes on to the PhysicsWorld while the
 * body is registered there, which is when world_ is set. Setters store the value first and then
 * notify the world, so they also work before the body is enabled. Velocity and pose are read from
 * the world when possible, otherwise from the stored fields or the transform. Forces and sleep
 * requests are not stored: outside the world they are dropped.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

// Covers destruction while still registered, so the world keeps no pointer to a dead body.
Rigidbody::~Rigidbody() {
    if (world_) world_->Unregister(*this);
}

void Rigidbody::OnEnable() {
    GetEngine().System<PhysicsWorld>().Register(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Unregister(*this);
}

// The floor keeps the mass positive: 0 or a negative value becomes 0.0001 kg.
void Rigidbody::SetMass(float kilograms) {
    mass_ = std::max(kilograms, 1e-4f);
    if (world_) world_->BodyChanged(*this);
}

// The simulation changes the velocity, so the world's value wins while registered; velocity_ only
// holds what was set through this component or its world.
Vector3 Rigidbody::Velocity() const {
    return world_ ? world_->BodyVelocity(*this) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    velocity_ = v;
    if (world_) world_->SetBodyVelocity(*this, v);
}

Vector3 Rigidbody::AngularVelocity() const {
    return world_ ? world_->BodyAngularVelocity(*this) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    angularVelocity_ = w;
    if (world_) world_->SetBodyAngularVelocity(*this, w);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the current value again does nothing, so repeating false on a moving body does not
    // stop it.
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    // Cleared before the world is notified, so a body made dynamic again starts from rest.
    if (!kinematic) velocity_ = angularVelocity_ = Vector3(0);
    if (world_) world_->BodyChanged(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity_ == useGravity) return;
    useGravity_ = useGravity;
    if (world_) world_->BodyChanged(*this);
}

// Negative drag would speed the body up, so it is raised to 0.
void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(0.f, drag);
    if (world_) world_->BodyChanged(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(0.f, drag);
    if (world_) world_->BodyChanged(*this);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    if (collisionDetection_ == mode) return;
    collisionDetection_ = mode;
    if (world_) world_->BodyChanged(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (world_) world_->BodyChanged(*this);
}

// BodyPose can fail even when world_ is set; the transform is then the answer. It fills both
// position and rotation, so the unused one is discarded.
Vector3 Rigidbody::Position() const {
    Vector3 p;
    Quaternion q;
    if (world_ && world_->BodyPose(*this, p, q)) return p;
    return GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
    Vector3 p;
    Quaternion q;
    if (world_ && world_->BodyPose(*this, p, q)) return q;
    return GetTransform().Rotation();
}

// ApplyForce expects a force or an impulse, so the two modes that ignore mass are multiplied by it
// first. A VelocityChange of 5 m/s on a 2 kg body is sent as an impulse of 10 N·s. The null
// position means the push goes through the centre of mass.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!world_ || isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            world_->ApplyForce(*this, force, nullptr, false);
            break;
        case ForceMode::Acceleration:
            world_->ApplyForce(*this, force * mass_, nullptr, false);
            break;
        case ForceMode::Impulse:
            world_->ApplyForce(*this, force, nullptr, true);
            break;
        case ForceMode::VelocityChange:
            world_->ApplyForce(*this, force * mass_, nullptr, true);
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!world_ || isKinematic_) return;
    // The four modes split into two independent questions: whether the push acts at once, and
    // whether it must be scaled by the mass.
    const bool impulse = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    const bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    world_->ApplyForce(*this, massless ? force * mass_ : force, &position, impulse);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!world_ || isKinematic_) return;
    const bool impulse = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    // Mass-independent modes scale by the mass only; the inertia shape still applies.
    const bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    world_->ApplyTorque(*this, massless ? torque * mass_ : torque, impulse);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
    if (!world_ || isKinematic_) return;
    const Vector3 centre = Position();
    // Distance to the nearest point of the body's colliders' bounds (or its centre).
    float distance = math::Distance(centre, position);
    bool anyCollider = false;
    for (Collider* c : GetEntity().GetComponentsInChildren<Collider>(false)) {
        // Colliders of child entities with a rigid body of their own belong to that body and must
        // not shorten the distance here.
        if (c->AttachedRigidbody() != this || !c->IsActiveAndEnabled()) continue;
        const Bounds b = c->Bounds();
        // Clamping gives the closest point of the box. An explosion inside the bounds clamps to
        // itself, so its distance is 0 and the body gets the full force.
        const Vector3 nearest = glm::clamp(position, b.Min(), b.Max());
        const float d = math::Distance(nearest, position);
        // The first collider replaces the centre distance instead of competing with it; later ones
        // keep the smallest.
        distance = anyCollider ? std::min(distance, d) : d;
        anyCollider = true;
    }
    if (radius > 0 && distance > radius) return;
    // Linear falloff: with radius 10 and distance 2.5 the scale is 0.75, and exactly at the radius
    // it is 0. A radius of 0 or less skips both the cut-off and the falloff.
    const float scale = radius > 0 ? 1.f - distance / radius : 1.f;
    // Lowering the source tilts the push upwards without affecting the distance. With the
    // explosion at the origin, the body at (3, 0, 0) and a modifier of 4, the direction is (3, 4,
    // 0) / 5 = (0.6, 0.8, 0).
    Vector3 direction = math::Normalized(centre - (position - Vector3(0, upwardsModifier, 0)));
    // A body centred exactly on the lowered source has no direction away from it, so it is pushed
    // straight up.
    if (direction == Vector3(0)) direction = math::kUp;
    AddForce(direction * (explosionForce * scale), mode);
}

bool Rigidbody::IsSleeping() const {
    return world_ && world_->BodySleeping(*this);
}

void Rigidbody::WakeUp() {
    if (world_) world_->SetBodySleeping(*this, false);
}

void Rigidbody::Sleep() {
    if (world_) world_->SetBodySleeping(*this, true);
}

// The null argument tells MoveBody to leave the rotation alone. Outside the world there is no step
// to move in, so the transform is set directly.
void Rigidbody::MovePosition(const Vector3& position) {
    if (world_)
        world_->MoveBody(*this, &position, nullptr);
    else
        GetTransform().SetPosition(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (world_)
        world_->MoveBody(*this, nullptr, &rotation);
    else
        GetTransform().SetRotation(rotation);
}

}  // namespace platform
