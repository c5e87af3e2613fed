/*
 * Walks from the game-mode service to the player character, its inventory and the equipped weapon
 * when the state is entered, and plays a state on that weapon's animator; a missing link ends the
 * walk without effect.
 */
#include "frontline/BoltBehaviour.h"

#include "frontline/CharacterBehaviour.h"
#include "frontline/IGameModeService.h"
#include "frontline/InventoryBehaviour.h"
#include "frontline/ServiceLocator.h"
#include "frontline/WeaponBehaviour.h"
#include "platform/anim/Animator.h"

namespace Solvane::Frontline {

void BoltBehaviour::OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    if (!playerCharacter)
        if (auto* modes = ServiceLocator::Current().Find<IGameModeService>(*this))
            playerCharacter = modes->GetPlayerCharacter();
    if (!playerCharacter) return;
    if (!playerInventoryBehaviour) playerInventoryBehaviour = playerCharacter->GetInventory();
    if (!playerInventoryBehaviour) return;
    // Asked for on each entry, unlike the two cached references, since the equipped weapon can
    // change.
    WeaponBehaviour* weapon = playerInventoryBehaviour->GetEquipped();
    if (!weapon) return;
    if (auto* weaponAnimator = weapon->GetComponent<platform::Animator>())
        weaponAnimator->Play("Bolt Action");
}

}  // namespace Solvane::Frontline
