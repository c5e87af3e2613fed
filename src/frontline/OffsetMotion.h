#pragma once
// A motion of the state offsets. Its fields are set by the scene; the applier of this game does not
// tick it, so it only carries its springs and references.
#include "frontline/FeelState.h"
#include "frontline/MotionType.h"
#include "frontline/Spring.h"
#include "frontline/SpringPairMotion.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

namespace Solvane::Frontline {

class CharacterBehaviour;
class FeelManager;
class InventoryBehaviour;

class OffsetMotion : public SpringPairMotion {
  public:
    platform::Ref<FeelManager> feelManager;
    platform::Ref<platform::Animator> characterAnimator;
    platform::Ref<CharacterBehaviour> characterBehaviour;
    platform::Ref<InventoryBehaviour> inventoryBehaviour;
    FeelState feelState;
};

}  // namespace Solvane::Frontline
