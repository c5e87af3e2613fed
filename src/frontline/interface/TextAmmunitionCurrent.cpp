/*
 * Reads the magazine on each tick and writes the number and its colour separately, so the gun mode
 * holds back the number but not the colour.
 */
#include "frontline/interface/TextAmmunitionCurrent.h"

#include <string>

#include "frontline/WeaponBehaviour.h"
#include "platform/ui/Text.h"
#include "tools/Player_Gun_Controller.h"

namespace Solvane::Frontline::Interface {

void TextAmmunitionCurrent::Tick() {
    WeaponBehaviour* weapon = equippedWeaponBehaviour.Get();
    if (!weapon) return;
    const std::int32_t current = weapon->GetAmmunitionCurrent();
    const std::int32_t total = weapon->GetAmmunitionTotal();

    // Looked up again on each tick until a controller turns up, so this element may be created
    // before it.
    if (!player_gun) player_gun = Player_Gun_Controller::ins;
    const bool counting = !player_gun || player_gun->state_Gun == State_Gun::defaultGun;
    if (counting && text) text->SetText(std::to_string(current));
    if (updateColor && textMesh)
        textMesh->color = CountColor(current, total, emptyColor, emptySpeed);
}

}  // namespace Solvane::Frontline::Interface
