/*
 * Runs the scene change as one routine: a collider tagged "Player" starts Teleport, which waits in
 * turn for a fade to 1, the asynchronous load and a fade to 0. Both fades work on the alpha that
 * Start sets to 0.
 */
#include "core/flow/PortalTeleport.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Solvane::Frontline {

void PortalTeleport::Start() {
    if (canvasGroup) canvasGroup->alpha = 0;
}

void PortalTeleport::OnTriggerEnter(platform::Collider& other) {
    if (other.GetEntity().CompareTag("Player")) StartRoutine(Teleport());
}

platform::Routine PortalTeleport::Teleport() {
    if (loadingScreen) loadingScreen->SetActive(true);
    if (sceneText) sceneText->SetText(displayName);
    co_await Fade(1.f);
    const auto op = platform::SceneManager::LoadSceneAsync(sceneToLoad);
    while (!op->IsDone()) co_await platform::NextFrame{};
    co_await Fade(0.f);
    GetEntity().SetActive(false);
}

platform::Routine PortalTeleport::Fade(float target) {
    if (!canvasGroup) co_return;
    const float from = canvasGroup->alpha;
    float elapsed = 0;
    while (elapsed < fadeDuration) {
        // Tested again after each wait, because the group may be destroyed while the routine is
        // suspended.
        if (!canvasGroup) co_return;
        canvasGroup->alpha = from + std::clamp(elapsed / fadeDuration, 0.f, 1.f) * (target - from);
        elapsed += platform::Time::DeltaTime();
        co_await platform::NextFrame{};
    }
    // The loop stops short of the exact target; with a fadeDuration of 0 this line is the whole
    // fade.
    if (canvasGroup) canvasGroup->alpha = target;
}

}  // namespace Solvane::Frontline
