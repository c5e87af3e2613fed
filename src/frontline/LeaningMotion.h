#pragma once
// A motion of leaning. Its fields are set by the scene; the applier of this game does not
// tick it, so it only carries its springs and references.
#include <memory>

#include "frontline/LeaningData.h"
#include "frontline/Motion.h"
#include "frontline/MotionType.h"
#include "frontline/Spring.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

namespace Solvane::Frontline {

class CharacterBehaviour;
class InventoryBehaviour;

class LeaningMotion : public Motion {
  public:
    platform::Ref<InventoryBehaviour> inventoryBehaviour;
    platform::Ref<CharacterBehaviour> characterBehaviour;
    platform::Ref<platform::Animator> characterAnimator;
    MotionType motionType = MotionType::Camera;
    Spring springLocation;
    Spring springRotation;
    std::shared_ptr<const LeaningData> leaningCurves;

    /// Nothing to advance: nothing in this game evaluates the motion layer.
    void Tick() override {}
    platform::Vector3 GetLocation() override { return springLocation.currentValue; }
    platform::Vector3 GetEulerAngles() override { return springRotation.currentValue; }
};

}  // namespace Solvane::Frontline
