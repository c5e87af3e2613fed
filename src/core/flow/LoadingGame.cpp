#include "core/flow/LoadingGame.h"

#include "platform/core/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "services/ManagerAds.h"

namespace {
constexpr float kBarSeconds = 8.5f;   // the bar alone lets the next scene in after this
constexpr float kAppOpenAfter = 8.f;  // game seconds before the app-open ad is offered
}  // namespace

void LoadingGame::Start() {
    // Only the presence of the key matters: any value, even "", means the tutorial is done.
    const char* next = platform::PlayerPrefs::HasKey("Tutorial") ? "GameMenu" : "Game_Tutorial";
    asyncOperation = platform::SceneManager::LoadSceneAsync(next);
    asyncOperation->allowSceneActivation = false;

    if (image) {
        const platform::Ref<LoadingGame> self(this);
        // Real time: a full-screen ad stops the game clock while it is up, and one still open
        // when the bar is due must not hold the next scene back.
        platform::Tween::FillAmount(*image, 1.f, kBarSeconds)
            .SetEase(platform::Ease::Linear)
            .SetUpdate(true)
            .OnComplete([self] {
                if (self) self->AllowActivation();
            });
    } else {
        AllowActivation();
    }
    StartRoutine(OfferAppOpenAd());
}

platform::Routine LoadingGame::OfferAppOpenAd() {
    co_await platform::Seconds{kAppOpenAfter};
    if (!ManagerAds::ins) co_return;
    subscribedTo_ = ManagerAds::ins;
    const platform::Ref<LoadingGame> self(this);
    subscription_ = ManagerAds::ins->closeOpenAds.Add([self] {
        if (self) self->AllowActivation();
    });
    ManagerAds::ins->ShowAppOpenAd();
}

void LoadingGame::AllowActivation() {
    if (asyncOperation) asyncOperation->allowSceneActivation = true;
}

void LoadingGame::OnDestroy() {
    if (subscription_ != 0 && subscribedTo_) subscribedTo_->closeOpenAds.Remove(subscription_);
    subscription_ = 0;
}
