#include "frontline/interface/Element.h"

#include "frontline/CharacterBehaviour.h"
#include "frontline/IGameModeService.h"
#include "frontline/InventoryBehaviour.h"
#include "frontline/ServiceLocator.h"
#include "frontline/WeaponBehaviour.h"
#include "platform/core/Time.h"

namespace Solvane::Frontline::Interface {

void Element::Awake() {
    gameModeService = ServiceLocator::Current().Find<IGameModeService>(*this);
    if (gameModeService) characterBehaviour = gameModeService->GetPlayerCharacter();
    if (characterBehaviour) inventoryBehaviour = characterBehaviour->GetInventory();
}

void Element::Update() {
    nextUpdate += platform::Time::DeltaTime();
    if (nextUpdate < kTickSeconds) return;
    // What is left over the 0.2 s is dropped: the next tick comes a full 0.2 s later.
    nextUpdate = 0;
    if (!inventoryBehaviour) return;
    equippedWeaponBehaviour = inventoryBehaviour->GetEquipped();
    Tick();
}

}  // namespace Solvane::Frontline::Interface
