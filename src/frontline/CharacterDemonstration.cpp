/*
 * Sets the magazine entity's active state to the opposite of the drop flag.
 */
#include "frontline/CharacterDemonstration.h"

namespace Solvane::Frontline {

void CharacterDemonstration::DropMagazine(bool drop) {
    if (magazine) magazine->SetActive(!drop);
}

}  // namespace Solvane::Frontline
