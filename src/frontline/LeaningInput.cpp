/*
 * Keeps the lean axis from the input handler and writes it to the animator each frame, with a flag
 * telling whether it is non-zero.
 */
#include "frontline/LeaningInput.h"

#include "frontline/CharacterBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/input/InputAction.h"

namespace Solvane::Frontline {

void LeaningInput::Update() {
    isLeaning = leaningInput != 0;
    if (!characterAnimator) return;
    characterAnimator->SetFloat("Leaning Input", leaningInput);
    characterAnimator->SetBool("Leaning", isLeaning);
}

void LeaningInput::Lean(const platform::InputActionContext& context) {
    const bool accepts = characterBehaviour && characterBehaviour->IsCursorLocked();
    // An event that arrives while the cursor is unlocked zeroes the axis.
    leaningInput = accepts ? context.ReadFloat() : 0.f;
}

}  // namespace Solvane::Frontline
