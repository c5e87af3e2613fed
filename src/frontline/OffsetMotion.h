#pragma once
// A motion of the state offsets. Its fields are set by the scene; the applier of this game does not
// tick it, so it only carries its springs and references.
#include "frontline/FeelState.h"
#include "frontline/Motion.h"
#include "frontline/MotionType.h"
#include "frontline/Spring.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

namespace Solvane::Frontline {

class CharacterBehaviour;
class FeelManager;
class InventoryBehaviour;

class OffsetMotion : public Motion {
  public:
    platform::Ref<FeelManager> feelManager;
    platform::Ref<platform::Animator> characterAnimator;
    platform::Ref<CharacterBehaviour> characterBehaviour;
    platform::Ref<InventoryBehaviour> inventoryBehaviour;
    MotionType motionType = MotionType::Camera;
    Spring springLocation;
    Spring springRotation;
    FeelState feelState;

    /// Nothing to advance: nothing in this game evaluates the motion layer.
    void Tick() override {}
    platform::Vector3 GetLocation() override { return springLocation.currentValue; }
    platform::Vector3 GetEulerAngles() override { return springRotation.currentValue; }
};

}  // namespace Solvane::Frontline
