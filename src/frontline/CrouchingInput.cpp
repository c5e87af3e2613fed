/*
 * Translates the phases of the crouch action into calls on the movement. In hold mode, started and
 * canceled set the holding flag, which Update hands to TryCrouch; in toggle mode, performed flips
 * the crouch directly and Update does nothing.
 */
#include "frontline/CrouchingInput.h"

#include "frontline/CharacterBehaviour.h"
#include "frontline/Log.h"
#include "frontline/MovementBehaviour.h"
#include "platform/input/InputAction.h"

namespace Solvane::Frontline {

void CrouchingInput::Update() {
    // Sent every frame, also with false, so that letting go requests standing up.
    if (holdToCrouch && movementBehaviour) movementBehaviour->TryCrouch(holding);
}

void CrouchingInput::Crouch(const platform::InputActionContext& context) {
    // The input map outlives a switched-off rig (a dead player): nothing to crouch then.
    if (!IsActiveAndEnabled() || (movementBehaviour && !movementBehaviour->IsActiveAndEnabled()))
        return;
    if (!characterBehaviour || !movementBehaviour) {
        Log::ReferenceError(this, &GetEntity());
        return;
    }
    if (!characterBehaviour->IsCursorLocked()) return;
    if (context.canceled()) {
        holding = false;
    } else if (context.performed()) {
        if (!holdToCrouch) movementBehaviour->TryToggleCrouch();
    } else if (context.started()) {
        holding = true;
    }
}

}  // namespace Solvane::Frontline
