#pragma once
// A motion of the recoil of shots. Its fields are set by the scene; the applier of this game does
// not tick it, so it only carries its springs and references.
#include <memory>

#include "frontline/Motion.h"
#include "frontline/MotionType.h"
#include "frontline/RecoilData.h"
#include "frontline/Spring.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class CharacterBehaviour;
class InventoryBehaviour;

class RecoilMotion : public Motion {
  public:
    platform::Ref<InventoryBehaviour> inventoryBehaviour;
    platform::Ref<CharacterBehaviour> characterBehaviour;
    MotionType motionType = MotionType::Camera;
    Spring recoilSpringLocation;
    Spring recoilSpringRotation;
    std::shared_ptr<const RecoilData> recoilCurves;

    /// Nothing to advance: nothing in this game evaluates the motion layer.
    void Tick() override {}
    platform::Vector3 GetLocation() override { return recoilSpringLocation.currentValue; }
    platform::Vector3 GetEulerAngles() override { return recoilSpringRotation.currentValue; }
};

}  // namespace Solvane::Frontline
