/*
 * Keeps the cone and twist limits within range and measures the joint's present swing and twist
 * from its rest pose.
 */
#include "platform/physics/ConeTwistJoint.h"

#include <algorithm>

namespace platform {

void ConeTwistJoint::SetLimits(float swing1Degrees, float swing2Degrees, float twistDegrees) {
    swing1_ = std::clamp(swing1Degrees, 0.f, 180.f);
    swing2_ = std::clamp(swing2Degrees, 0.f, 180.f);
    twist_ = std::clamp(twistDegrees, 0.f, 180.f);
    Changed(false);
}

float ConeTwistJoint::SwingAngle() const {
    // Twist leaves the x axis where it is, so only swing moves this tip.
    const Vector3 tip = RelativeRotation() * math::kRight;
    return math::Angle(math::kRight, tip);
}

float ConeTwistJoint::TwistAngle() const {
    return TwistDegrees(RelativeRotation());
}

}  // namespace platform
