/*
 * Copies the character's grenade count to the label on each tick and colours it by the share left.
 */
#include "frontline/interface/TextGrenadesCurrent.h"

#include <string>

#include "frontline/CharacterBehaviour.h"
#include "platform/ui/Text.h"

namespace Solvane::Frontline::Interface {

void TextGrenadesCurrent::Tick() {
    if (!textMesh || !characterBehaviour) return;
    const std::int32_t current = characterBehaviour->GetGrenadesCurrent();
    textMesh->SetText(std::to_string(current));
    // With 1 of 3 left, 1/3 * 1.5 = 0.5, halfway between emptyColor and white.
    if (updateColor)
        textMesh->color =
            CountColor(current, characterBehaviour->GetGrenadesTotal(), emptyColor, emptySpeed);
}

}  // namespace Solvane::Frontline::Interface
