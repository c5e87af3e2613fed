#pragma once
#include "platform/physics/Joint.h"

namespace platform {

/// Angular limits of a hinge, degrees.
struct JointLimits {
    float min = -45;  ///< lowest angle, degrees, >= -180
    float max = 45;   ///< highest angle, degrees, <= 180
};

/// A hinge: the bodies share the anchor and turn about Axis() only, within Limits() when
/// UseLimits() is set.
class HingeJoint : public Joint {
  public:
    /// JointKind::Hinge.
    JointKind Kind() const override { return JointKind::Hinge; }
    /// Whether the angle is held within Limits().
    bool UseLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    /// Angle range in degrees (min and max are put in order and clamped to [-180, 180]).
    const JointLimits& Limits() const { return limits_; }
    void SetLimits(JointLimits limits);
    /// The current angle in degrees, [-180, 180]: this body's turn about Axis() from the rest
    /// pose, relative to the connected body, positive as math::AngleAxis turns.
    float Angle() const;

  private:
    bool useLimits_ = false;
    JointLimits limits_;
};

}  // namespace platform
