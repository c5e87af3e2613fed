/*
 * Turns the character's state into a size, a scale and two alphas, then moves the shown values one
 * step towards them on each tick. ComputeTargets only picks the goals; Tick keeps the current
 * values between calls, clamps the size and writes the result to the rect and the two canvas
 * groups. Awake has to find the movement component first, since Tick does nothing but log without
 * it.
 */
#include "frontline/interface/Crosshair.h"

#include <algorithm>
#include <cmath>

#include "frontline/CharacterBehaviour.h"
#include "frontline/Log.h"
#include "frontline/MovementBehaviour.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Solvane::Frontline::Interface {

using platform::Vector3;

void Crosshair::Awake() {
    Element::Awake();
    if (characterBehaviour)
        movementBehaviour = characterBehaviour->GetComponent<MovementBehaviour>();
    crosshairVisibility = 1;
    springCrosshairSizeDelta = Spring();
}

Crosshair::Targets Crosshair::ComputeTargets() {
    CharacterBehaviour& character = *characterBehaviour;
    Targets t;
    t.size = defaultScale + spreadIncrease.Evaluate(float(character.GetShotsFired()));
    // The zeros in Targets are the hidden state, so each early return leaves hidden whatever it
    // has not set yet.
    if (character.IsAiming()) return t;  // everything fades and shrinks away

    MovementBehaviour& movement = *movementBehaviour;
    const bool grounded = movement.IsGrounded();
    // Falling spreads the crosshair fully; rising spreads it with the climb's speed, up to 1.
    const float vertical = movement.GetVelocity().y;
    // Rising at 0.4 gives 0.4 * 50 = 20 extra size; any fall gives the full 50.
    const float air = vertical < 0 ? 1.f : std::min(std::abs(vertical), 1.f);
    const float jump = air * jumpingScaleAddition;
    if (character.IsCrouching()) t.size += crouchingScaleAddition;

    t.dotAlpha = 1;
    if (character.IsHolstered()) return t;  // the dot alone
    t.scale = 1;
    if (character.IsRunning()) {
        // Running ignores the movement input: 50 + 15 = 65 on the ground before shots, up to 115
        // in the air.
        t.size += (grounded ? 0.f : jump) + runningScaleAddition;
        t.crosshairAlpha = disabledVisibility;
        return t;
    }
    const platform::Vector2 input = character.GetInputMovement();
    // The squared length of the input is used, so half a stick push adds a quarter of
    // movementScaleAddition: 0.25 * 25 = 6.25.
    t.size += grounded ? movementScaleAddition * (input.x * input.x + input.y * input.y) : jump;
    const bool busy = character.IsInspecting() || character.IsReloading() ||
                      character.IsMeleeing() || character.IsThrowingGrenade() ||
                      character.IsLowered();
    t.crosshairAlpha = busy ? disabledVisibility : 1.f;
    return t;
}

void Crosshair::Tick() {
    // ComputeTargets dereferences the character and the movement unchecked, so this test must come
    // before it.
    if (!crosshairCanvasGroup || !dotCanvasGroup || !mainRectTransform || !characterBehaviour ||
        !movementBehaviour) {
        Log::ReferenceError(this, &GetEntity());
        return;
    }
    const Targets targets = ComputeTargets();

    const float dt = platform::Time::DeltaTime();
    dotVisibility =
        platform::math::Lerp(dotVisibility, targets.dotAlpha, dt * interpolationSpeedDot);
    crosshairLocalScale =
        platform::math::Lerp(crosshairLocalScale, targets.scale, dt * interpolationSpeed);
    crosshairVisibility =
        platform::math::Lerp(crosshairVisibility, platform::math::Clamp01(targets.crosshairAlpha),
                             dt * interpolationSpeed);

    // Crouching at rest asks for 50 - 20 = 30 when the shots add nothing, and the lower limit
    // lifts that to 50.
    const float size = platform::math::Clamp(targets.size, minMaxScale.x, minMaxScale.y);
    springCrosshairSizeDelta.UpdateEndValue(Vector3(size));
    const Vector3 eased = springCrosshairSizeDelta.Evaluate(interpolationSizeDelta);
    mainRectTransform->sizeDelta = platform::Vector2(eased.x, eased.y);
    mainRectTransform->GetTransform().SetLocalScale(Vector3(crosshairLocalScale));
    crosshairCanvasGroup->alpha = crosshairVisibility;
    dotCanvasGroup->alpha = dotVisibility;
}

}  // namespace Solvane::Frontline::Interface
