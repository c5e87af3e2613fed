/*
 * Works out each frame whether the weapon is lowered, from a toggled request or a nearby wall, and
 * passes the result to the animator. Lower only flips the request; Update weighs it against the
 * character's state, so a request outlasts a sprint or an aim and takes effect again afterwards.
 */
#include "frontline/LowerWeapon.h"

#include "frontline/AHashes.h"
#include "frontline/CharacterBehaviour.h"
#include "frontline/InventoryBehaviour.h"
#include "frontline/ItemAnimationDataBehaviour.h"
#include "frontline/Log.h"
#include "frontline/WallAvoidance.h"
#include "frontline/WeaponBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/input/InputAction.h"

namespace Solvane::Frontline {

void LowerWeapon::Update() {
    if (!characterAnimator || !characterBehaviour || !inventoryBehaviour) {
        Log::ReferenceError(this, &GetEntity());
        return;
    }
    CharacterBehaviour& c = *characterBehaviour;
    const bool wall = wallAvoidance && wallAvoidance->HasWall();
    lowered = (loweredPressed || wall) && !c.IsAiming() && !c.IsRunning() && !c.IsInspecting() &&
              !c.IsHolstered();
    if (stopWhileFiring && c.IsHoldingButtonFire()) lowered = false;
    WeaponBehaviour* weapon = inventoryBehaviour->GetEquipped();
    auto* data = weapon ? weapon->GetComponent<ItemAnimationDataBehaviour>() : nullptr;
    // Tested last, so neither a wall nor a request can lower a weapon that has no lowering data.
    if (!data || !data->GetLowerData()) lowered = false;
    characterAnimator->SetBool(AHashes::Lowered, lowered);
}

void LowerWeapon::Lower(const platform::InputActionContext& context) {
    if (!IsActiveAndEnabled() || !context.performed() || !characterBehaviour) return;
    CharacterBehaviour& c = *characterBehaviour;
    // A press in these states is dropped, not remembered for later.
    if (!c.IsCursorLocked() || c.IsAiming() || c.IsInspecting() || c.IsRunning() || c.IsHolstered())
        return;
    loweredPressed = !loweredPressed;
}

}  // namespace Solvane::Frontline
