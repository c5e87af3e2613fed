#include "core/flow/GameManager.h"

#include <string>

#include "core/flow/MapLabels.h"
#include "frontline/Character.h"
#include "frontline/Movement.h"
#include "modes/RunningMode.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/sdk/Analytics.h"
#include "services/ManagerAds.h"
#include "tools/Switch_Gun_Box.h"

namespace {
constexpr float kCountdownTick = 1.f;      // game seconds per countdown step
constexpr float kRatingDelay = 1.5f;       // real seconds after an ad popup opens
constexpr int kRatingEvery = 5;            // the rating popup comes over every fifth ad popup
constexpr float kDefaultTimeShowAds = 50;  // the ads manager's own default period

// Seconds of play between two ad popups, read afresh from the ads manager each time.
float TimeShowAds() {
    return ManagerAds::ins ? ManagerAds::ins->timeShowAds : kDefaultTimeShowAds;
}
}  // namespace

platform::Ref<GameManager> GameManager::ins;

void GameManager::Awake() {
    ins = this;
}

void GameManager::Start() {
    // The tutorial has no ad countdown.
    if (!Mode::Tutorial()) InitAds();

    const std::string map = platform::PlayerPrefs::GetString("Map");
    const auto found = FindMapLabel(map);
    if (!found) return;
    const std::string key(found->scene);
    const int count = platform::PlayerPrefs::IncrementInt(key);
    platform::PlayerPrefs::Save();
    platform::sdk::Analytics::LogEvent("PLAY_" + std::string(found->label) + "_" +
                                       std::to_string(count));
}

void GameManager::InitAds() {
    isingame = true;
    timeDelay = TimeShowAds();
    StartCountDown();
}

void GameManager::StartCountDown() {
    StopRoutine(countDown_);
    countDown_ = StartRoutine(CountDown());
}

platform::Routine GameManager::CountDown() {
    while (isingame) {
        co_await platform::Seconds{kCountdownTick};
        timeDelay -= kCountdownTick;
        if (timeDelay <= 0) {
            isingame = false;
            timeDelay = TimeShowAds();
            if (adsPopup) adsPopup->SetActive(true);
            platform::Time::SetTimeScale(0);
            InitInterAds();
        }
    }
}

void GameManager::InitInterAds() {
    StartRoutine(RatingCheck());
}

platform::Routine GameManager::RatingCheck() {
    co_await platform::RealSeconds{kRatingDelay};
    _intRate += 1;
    if (platform::PlayerPrefs::GetInt("Rate") == 0 && _intRate % kRatingEvery == 0 && popopRate)
        popopRate->SetActive(true);
}

void GameManager::PauseGame() {
    platform::Time::SetTimeScale(0);
}

void GameManager::ResumeGame() {
    platform::Time::SetTimeScale(1);
}

void GameManager::CloseInterAds(bool isInter) {
    if (isInter && ManagerAds::ins) ManagerAds::ins->ShowAdsInterButton();
    if (adsPopup) adsPopup->SetActive(false);
    platform::Time::SetTimeScale(1);
    // timeDelay was reset when the popup opened: the next one comes a full period later.
    isingame = true;
    StartCountDown();
}

void GameManager::RewardInterAds() {
    // No ads manager at all counts as ads being off: the reward is granted at once.
    const platform::Ref<GameManager> self(this);
    if (ManagerAds::ins) {
        ManagerAds::ins->ShowRewarded([self](bool rewarded) {
            if (rewarded && self) self->Reward();
        });
        if (ManagerAds::ins && ManagerAds::ins->isAds) return;
    }
    Reward();
}

void GameManager::Reward() {
    if (Solvane::Frontline::Character::ins) Solvane::Frontline::Character::ins->OnRun();
    if (movement) movement->manaFly = Solvane::Frontline::Movement::kFullFuel;
    if (ads_gun_box) ads_gun_box->ChooseAds();
    CloseInterAds(false);
}

void GameManager::LoadSceneAsyncByName() {
    if (ManagerAds::ins) ManagerAds::ins->ShowInterstitial(nullptr);
    platform::sdk::Analytics::LogEvent("BUTTON_HOME");
    platform::SceneManager::LoadSceneAsync("GameMenu");
}
