#pragma once
// A motion whose offset is a location spring and a rotation spring, read as they stand. The
// applier of this game does not tick the motion layer, so such a motion only carries its springs.
#include "frontline/Motion.h"
#include "frontline/MotionType.h"
#include "frontline/Spring.h"

namespace Solvane::Frontline {

class SpringPairMotion : public Motion {
  public:
    MotionType motionType = MotionType::Camera;  ///< which transform the motion is meant for
    Spring springLocation;                       ///< location offset, metres
    Spring springRotation;                       ///< rotation offset, Euler degrees

    /// Nothing to advance: nothing in this game evaluates the motion layer.
    void Tick() override {}
    platform::Vector3 GetLocation() override { return springLocation.currentValue; }
    platform::Vector3 GetEulerAngles() override { return springRotation.currentValue; }
};

}  // namespace Solvane::Frontline
