#pragma once
// The per-map coordinator of play time. It counts the plays of each map, runs the countdown
// that pauses play and offers an ad every `ManagerAds::timeShowAds` seconds of play, grants the
// reward of a watched ad, brings up the rating popup over every fifth ad popup, pauses and
// resumes the game and takes the player home.
//
// The countdown runs on scaled time, so it stalls while the game is paused; it ends at its next
// tick once `isingame` is false (the popup is up or the player died). The rating check waits on
// real time, since the ad popup stops the clock.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Entity;
}
namespace Solvane::Frontline {
class Movement;
}
class Switch_Gun_Box;

class GameManager : public platform::Component {
  public:
    /// The last one created; never cleared, so test it before use.
    static platform::Ref<GameManager> ins;

    platform::Ref<platform::Entity> adsPopup;  ///< the ad offer shown when the countdown ends
    platform::Ref<Solvane::Frontline::Movement>
        movement;                                 ///< the player's, refuelled by the reward
    platform::Ref<Switch_Gun_Box> ads_gun_box;    ///< the box whose weapon the reward hands out
    platform::Ref<platform::Entity> popupNotAds;  ///< "no ad available"; the ads manager shows it
    bool isingame = false;                        ///< the countdown runs
    float timeDelay = 0;                          ///< seconds of play left in the countdown
    std::int32_t _intRate = 0;                    ///< ad popups shown in this map visit
    platform::Ref<platform::Entity> popopRate;    ///< the rating popup

    /// Starts the ad countdown from a full period (also the revival's restart).
    void InitAds();
    /// Time scale 0 / 1; the countdown simply stalls while paused.
    void PauseGame();
    void ResumeGame();
    /// Closes the ad popup and restarts the countdown; isInter also asks for a paced
    /// interstitial.
    void CloseInterAds(bool isInter);
    /// The popup's "watch an ad" button: the reward comes through the rewarded ad, or at once
    /// when ads are off.
    void RewardInterAds();
    /// Starts one rating check.
    void InitInterAds();
    /// The home button: an interstitial, then the menu.
    void LoadSceneAsyncByName();

    void Awake() override;
    void Start() override;

  private:
    /// Starts the countdown routine in place of any still running, so that a restart while
    /// counting (the hunt's reward closes the popup that way) never counts twice as fast.
    void StartCountDown();
    platform::Routine CountDown();
    platform::Routine RatingCheck();
    /// What a watched ad grants: a run boost, a full jetpack, the box's weapon; then the popup
    /// closes without an interstitial.
    void Reward();

    platform::RoutineHandle countDown_;
};
