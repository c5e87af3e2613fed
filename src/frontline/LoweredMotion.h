#pragma once
// A motion of the lowered weapon. Its fields are set by the scene; the applier of this game does
// not tick it, so it only carries its springs and references.
#include <memory>

#include "frontline/LowerData.h"
#include "frontline/Motion.h"
#include "frontline/Spring.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class CharacterBehaviour;
class InventoryBehaviour;
class LowerWeapon;

class LoweredMotion : public Motion {
  public:
    platform::Ref<LowerWeapon> lowerWeapon;
    platform::Ref<CharacterBehaviour> characterBehaviour;
    platform::Ref<InventoryBehaviour> inventoryBehaviour;
    Spring loweredSpringLocation;
    Spring loweredSpringRotation;
    std::shared_ptr<const LowerData> lowerData;

    /// Nothing to advance: nothing in this game evaluates the motion layer.
    void Tick() override {}
    platform::Vector3 GetLocation() override { return loweredSpringLocation.currentValue; }
    platform::Vector3 GetEulerAngles() override { return loweredSpringRotation.currentValue; }
};

}  // namespace Solvane::Frontline
