#pragma once
#include "platform/physics/Joint.h"

namespace platform {

/// A ball joint with a cone limit and a twist limit (shoulders, hips, necks): the bodies share
/// the anchor; Axis() may tip away from its rest direction by up to SwingLimit1() degrees
/// towards the third axis (turning about SecondaryAxis()) and SwingLimit2() degrees towards
/// SecondaryAxis() (turning about the third axis), an elliptical cone between; the body may
/// twist about Axis() by up to ±TwistLimit() degrees.
class ConeTwistJoint : public Joint {
  public:
    /// JointKind::ConeTwist.
    JointKind Kind() const override { return JointKind::ConeTwist; }
    /// Cone half-angle about SecondaryAxis(), degrees in [0, 180].
    float SwingLimit1() const { return swing1_; }
    /// Cone half-angle about the third axis, degrees in [0, 180].
    float SwingLimit2() const { return swing2_; }
    /// Twist range ± about Axis(), degrees in [0, 180].
    float TwistLimit() const { return twist_; }
    /// Sets the three limits (clamped to [0, 180]).
    void SetLimits(float swing1Degrees, float swing2Degrees, float twistDegrees);
    /// Angle in degrees between Axis() now and at rest, relative to the connected body.
    float SwingAngle() const;
    /// Twist about Axis() from the rest pose, degrees in [-180, 180].
    float TwistAngle() const;

  private:
    float swing1_ = 45, swing2_ = 45, twist_ = 20;
};

}  // namespace platform
