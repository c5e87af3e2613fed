/*
 * Asks the player's interactor on each tick what is in reach, and passes the answer to the
 * animator as a bool and to the label as text.
 */
#include "frontline/interface/TextInteraction.h"

#include <algorithm>
#include <cctype>

#include "frontline/CharacterBehaviour.h"
#include "frontline/Interactable.h"
#include "frontline/InteractorBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

namespace Solvane::Frontline::Interface {

void TextInteraction::Awake() {
    Element::Awake();
    animator = GetComponent<platform::Animator>();
}

void TextInteraction::Tick() {
    if (!searched_ && characterBehaviour) {
        // Set before the search, so a character without an interactor is searched only once.
        searched_ = true;
        interactorBehaviour = characterBehaviour->GetComponentInChildren<InteractorBehaviour>();
    }
    if (!interactorBehaviour || !interactorBehaviour->CanInteract()) return;

    Interactable* interactable = interactorBehaviour->GetInteractable();
    // Runs before the null check below, since a null interactable is what hides the prompt.
    if (animator) animator->SetBool(stateName, interactable != nullptr);
    if (!interactable || !textToModify) return;
    std::string text = interactable->GetInteractionText();
    // The unsigned char parameter matters: toupper is undefined for negative values other than
    // EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    textToModify->SetText(std::move(text));
}

}  // namespace Solvane::Frontline::Interface
