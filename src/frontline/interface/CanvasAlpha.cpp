/*
 * Eases the display group's alpha towards a target picked by the cursor lock, one step for each
 * tick that Element grants.
 */
#include "frontline/interface/CanvasAlpha.h"

#include "frontline/CharacterBehaviour.h"
#include "frontline/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace Solvane::Frontline::Interface {

void CanvasAlpha::Tick() {
    if (!canvasGroup || !characterBehaviour) {
        Log::ReferenceError(this, &GetEntity());
        return;
    }
    const float target = characterBehaviour->IsCursorLocked() ? 1.f : cursorUnlockedAlpha;
    // At 1/60 s and speed 12, a step closes 0.2 of the gap: 1 moves to 0.92 towards 0.6.
    canvasGroup->alpha = platform::math::Lerp(canvasGroup->alpha, target,
                                              platform::Time::DeltaTime() * interpolationSpeed);
}

}  // namespace Solvane::Frontline::Interface
