#pragma once
// A motion of leaning. Its fields are set by the scene; the applier of this game does not
// tick it, so it only carries its springs and references.
#include <memory>

#include "frontline/LeaningData.h"
#include "frontline/MotionType.h"
#include "frontline/Spring.h"
#include "frontline/SpringPairMotion.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

namespace Solvane::Frontline {

class CharacterBehaviour;
class InventoryBehaviour;

class LeaningMotion : public SpringPairMotion {
  public:
    platform::Ref<InventoryBehaviour> inventoryBehaviour;
    platform::Ref<CharacterBehaviour> characterBehaviour;
    platform::Ref<platform::Animator> characterAnimator;
    std::shared_ptr<const LeaningData> leaningCurves;
};

}  // namespace Solvane::Frontline
