/*
 * Keeps exactly one of two entities active, as the character's tutorial flag says on each tick.
 */
#include "frontline/interface/TextTutorial.h"

#include "frontline/CharacterBehaviour.h"
#include "platform/core/Entity.h"

namespace Solvane::Frontline::Interface {

void TextTutorial::Awake() {
    Element::Awake();
    Show(false);
}

void TextTutorial::Tick() {
    // Without a character the flag counts as false, so the prompt shows.
    Show(characterBehaviour && characterBehaviour->IsTutorialTextVisible());
}

void TextTutorial::Show(bool tutorial) {
    if (textPrompt) textPrompt->SetActive(!tutorial);
    if (textTutorial) textTutorial->SetActive(tutorial);
}

}  // namespace Solvane::Frontline::Interface
