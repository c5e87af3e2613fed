/*
 * Saves the tutorial flag at once, then leaves the rest to the LoadMenu routine. That routine
 * starts the menu load with activation held back, and the bar's completion callback releases it.
 * Without a bar the release is immediate.
 */
#include "core/flow/TutorialComplete.h"

#include "core/flow/GameManager.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace {
constexpr float kBarTintSeconds = 1.f;    // the bar turns opaque white
constexpr float kWaitRealSeconds = 4.5f;  // before the menu starts loading
constexpr float kBarSeconds = 3.f;        // the menu comes in when the bar is full
}  // namespace

void TutorialComplete::OnEnable() {
    if (barImage) platform::Tween::ColorTo(*barImage, platform::Color::White(), kBarTintSeconds);
    platform::PlayerPrefs::SetString("Tutorial", "done");
    platform::PlayerPrefs::Save();
    StartRoutine(LoadMenu());
}

platform::Routine TutorialComplete::LoadMenu() {
    co_await platform::RealSeconds{kWaitRealSeconds};
    if (loadingObj) loadingObj->SetActive(true);
    asyncOperation = platform::SceneManager::LoadSceneAsync("GameMenu");
    asyncOperation->allowSceneActivation = false;
    // The callback captures this shared pointer rather than the component, so the operation stays
    // alive until the tween lets go of it.
    const auto op = asyncOperation;
    if (barImage)
        platform::Tween::FillAmount(*barImage, 1.f, kBarSeconds)
            .SetEase(platform::Ease::Linear)
            .OnComplete([op] { op->allowSceneActivation = true; });
    else
        op->allowSceneActivation = true;
    // Reached as soon as the tween has started, not when the bar is full.
    if (GameManager::ins)
        GameManager::ins->ResumeGame();
    else
        platform::Time::SetTimeScale(1);
}
