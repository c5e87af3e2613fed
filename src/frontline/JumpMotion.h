#pragma once
// A motion of the jump take-off and the rise. Its fields are set by the scene; the applier of this
// game does not tick it, so it only carries its springs and references.
#include <memory>

#include "frontline/ACurves.h"
#include "frontline/Motion.h"
#include "frontline/MotionType.h"
#include "frontline/Spring.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

namespace Solvane::Frontline {

class FeelManager;
class MovementBehaviour;

class JumpMotion : public Motion {
  public:
    platform::Ref<FeelManager> feelManager;
    platform::Ref<MovementBehaviour> movementBehaviour;
    platform::Ref<platform::Animator> characterAnimator;
    MotionType motionType = MotionType::Camera;
    Spring springLocation;
    Spring springRotation;
    std::shared_ptr<const ACurves> playedCurves;

    /// Nothing to advance: nothing in this game evaluates the motion layer.
    void Tick() override {}
    platform::Vector3 GetLocation() override { return springLocation.currentValue; }
    platform::Vector3 GetEulerAngles() override { return springRotation.currentValue; }
};

}  // namespace Solvane::Frontline
