/*
 * Stores a hinge's limits and reads its angle as the twist from the rest pose.
 */
#include "platform/physics/HingeJoint.h"

#include <algorithm>

namespace platform {

void HingeJoint::SetUseLimits(bool use) {
    useLimits_ = use;
    Changed(false);
}

void HingeJoint::SetLimits(JointLimits limits) {
    // Ordered first, then clamped: {30, -200} becomes {-180, 30}.
    const float lo = std::clamp(std::min(limits.min, limits.max), -180.f, 180.f);
    const float hi = std::clamp(std::max(limits.min, limits.max), -180.f, 180.f);
    limits_ = {lo, hi};
    Changed(false);
}

float HingeJoint::Angle() const {
    return TwistDegrees(RelativeRotation());
}

}  // namespace platform
