#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/core/Entity.h"

namespace platform {

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float kilograms) {
    mass_ = std::max(kilograms, 1e-4f);
}
Vector3 Rigidbody::Velocity() const {
    return velocity_;
}
void Rigidbody::SetVelocity(const Vector3& v) {
    velocity_ = v;
}
Vector3 Rigidbody::AngularVelocity() const {
    return angularVelocity_;
}
void Rigidbody::SetAngularVelocity(const Vector3& w) {
    angularVelocity_ = w;
}
void Rigidbody::SetIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
}
void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
}
void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(0.f, drag);
}
void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(0.f, drag);
}
void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
}
Vector3 Rigidbody::Position() const {
    return GetTransform().Position();
}
Quaternion Rigidbody::Rotation() const {
    return GetTransform().Rotation();
}

}  // namespace platform
