/*
 * Holds the settings shared by the joints and does the frame arithmetic behind their angles and
 * anchors. Setters pass through Changed, which tells the world the joint is registered with and,
 * where the geometry moved, drops the rest pose. Until a rest pose exists again, the relative
 * rotation reads as identity and both anchors coincide.
 */
#include "platform/physics/Joint.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

Joint::~Joint() {
    if (world_) world_->Unregister(*this);
}

void Joint::OnEnable() {
    // A broken joint stays out of the world even when it is switched on again.
    if (!broken_) GetEngine().System<PhysicsWorld>().Register(*this);
}

void Joint::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Joint::Changed(bool restPoseToo) {
    // Anchor, axis and connected body define the rest frame, so changing them voids it; limits and
    // break force leave the zero angle alone.
    if (restPoseToo) hasRest_ = false;
    if (world_) world_->JointChanged(*this);
}

Rigidbody* Joint::ConnectedBody() const {
    return connected_.Get();
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connected_ = Ref<Rigidbody>(body);
    Changed(true);
}

void Joint::SetAnchor(const Vector3& localPoint) {
    anchor_ = localPoint;
    Changed(true);
}

void Joint::SetAxis(const Vector3& localAxis) {
    // Too short to normalise; the old axis and rest pose stay.
    if (math::SqrMagnitude(localAxis) < 1e-12f) return;
    axis_ = math::Normalized(localAxis);
    Changed(true);
}

void Joint::SetSecondaryAxis(const Vector3& localAxis) {
    if (math::SqrMagnitude(localAxis) < 1e-12f) return;
    secondaryAxis_ = math::Normalized(localAxis);
    Changed(true);
}

void Joint::SetBreakForce(float newtons) {
    // NaN also fails this comparison and so reads as infinity.
    breakForce_ = newtons > 0 ? newtons : std::numeric_limits<float>::infinity();
    Changed(false);
}

void Joint::SetEnableCollision(bool collide) {
    enableCollision_ = collide;
    Changed(false);
}

bool Joint::IsConnected() const {
    return world_ && world_->JointConnected(*this);
}

Quaternion Joint::LocalFrameRotation() const {
    const Vector3 x = axis_;
    // Removes the part of the second axis that lies along x, leaving a right angle between them.
    Vector3 y = secondaryAxis_ - x * math::Dot(secondaryAxis_, x);
    // Too little is left to normalise. The helper is up unless x itself is nearly vertical, so its
    // own perpendicular part cannot vanish.
    if (math::SqrMagnitude(y) < 1e-8f) {
        // The second axis lies along the first: any perpendicular will do.
        const Vector3 helper = std::abs(x.y) < 0.9f ? math::kUp : math::kRight;
        y = helper - x * math::Dot(helper, x);
    }
    y = math::Normalized(y);
    const Vector3 z = glm::cross(x, y);
    return math::Normalized(glm::quat_cast(glm::mat3(x, y, z)));
}

float Joint::TwistDegrees(const Quaternion& q) {
    // A half turn about an axis perpendicular to x leaves the twist undefined; 180 is the value
    // chosen for it.
    if (std::abs(q.x) < 1e-9f && std::abs(q.w) < 1e-9f) return 180.f;
    // The half angle comes from x and w, and doubling it can pass the range: a half angle of 100
    // degrees gives 200, which wraps to -160.
    float a = 2.f * std::atan2(q.x, q.w) * math::kRad2Deg;
    if (a > 180.f) a -= 360.f;
    if (a < -180.f) a += 360.f;
    return a;
}

Vector3 Joint::WorldAnchor() const {
    return GetTransform().TransformPoint(anchor_);
}

Vector3 Joint::ConnectedWorldAnchor() const {
    if (!hasRest_) return WorldAnchor();
    // Position and rotation only: the connected body's scale plays no part, unlike in WorldAnchor.
    if (const Rigidbody* b = connected_.Get())
        return b->GetTransform().Position() + b->GetTransform().Rotation() * restPosition_;
    return restPosition_;
}

Quaternion Joint::RelativeRotation() const {
    if (!hasRest_) return math::Identity();
    const Quaternion own = GetTransform().Rotation() * LocalFrameRotation();
    Quaternion other = restRotation_;
    if (const Rigidbody* b = connected_.Get()) other = b->GetTransform().Rotation() * other;
    // Undoing the connected frame first leaves only this body's turn, expressed in that frame's
    // axes.
    return math::Normalized(glm::inverse(other) * own);
}

}  // namespace platform
