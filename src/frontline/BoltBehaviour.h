#pragma once
// An animator-state behaviour of the arms: entering its state plays "Bolt Action" on the
// equipped weapon's own animator, so the weapon cycles its bolt in step with the arms.
#include "platform/anim/AnimatorStateBehaviour.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class CharacterBehaviour;
class InventoryBehaviour;

class BoltBehaviour : public platform::AnimatorStateBehaviour {
  public:
    platform::Ref<CharacterBehaviour> playerCharacter;           ///< cached
    platform::Ref<InventoryBehaviour> playerInventoryBehaviour;  ///< cached

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
};

}  // namespace Solvane::Frontline
