/*
 * Compares the animator's aim and run flags with those of the previous frame and turns each change
 * into a Hide or Reapply call on the equipped weapon's laser. Update looks the laser up again each
 * time it finds a weapon, and Input toggles the one that lookup stored.
 */
#include "frontline/LaserToggleInput.h"

#include "frontline/AHashes.h"
#include "frontline/InventoryBehaviour.h"
#include "frontline/LaserBehaviour.h"
#include "frontline/Log.h"
#include "frontline/WeaponAttachmentManagerBehaviour.h"
#include "frontline/WeaponBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/input/InputAction.h"

namespace Solvane::Frontline {

void LaserToggleInput::Update() {
    if (!animator || !inventoryBehaviour) {
        Log::ReferenceError(this, &GetEntity());
        return;
    }
    WeaponBehaviour* weapon = inventoryBehaviour->GetEquipped();
    if (!weapon) return;
    WeaponAttachmentManagerBehaviour* attachments = weapon->GetAttachmentManager();
    // A weapon without an attachment manager clears the reference, so a later press does nothing.
    laserBehaviour = attachments ? attachments->GetEquippedLaser() : nullptr;
    if (!laserBehaviour) return;

    const bool aiming = animator->GetBool(AHashes::Aim);
    const bool running = animator->GetBool(AHashes::Running);
    // Each edge once: hidden as the state starts, back as it was switched when it ends.
    const auto edge = [this](bool now, bool before, bool turnsOff) {
        if (!turnsOff || now == before) return;
        if (now)
            laserBehaviour->Hide();
        else
            laserBehaviour->Reapply();
    };
    edge(aiming, wasAiming, laserBehaviour->GetTurnOffWhileAiming());
    edge(running, wasRunning, laserBehaviour->GetTurnOffWhileRunning());
    // The flags are stored only after both comparisons; stored earlier, now would equal before and
    // no change would be seen.
    wasAiming = aiming;
    wasRunning = running;
}

void LaserToggleInput::Input(const platform::InputActionContext& context) {
    if (!IsActiveAndEnabled()) return;
    if (context.performed() && laserBehaviour) laserBehaviour->Toggle();
}

}  // namespace Solvane::Frontline
