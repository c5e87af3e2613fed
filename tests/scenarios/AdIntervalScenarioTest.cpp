// The ad popup of a map comes after the interval the remote configuration sets, on a game
// started the way a player starts it: loading screen, menu, map button.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "services/ManagerAds.h"

namespace {

using namespace platform;

class AdIntervalScenario : public scenarios::ScenarioFixture {
  protected:
    // Starts the game on a used store and launches Game_1 from the menu; rewardedFill is the
    // chance that a rewarded ad loads.
    void StartIntoGame1(float rewardedFill) {
        std::ofstream(engine().ConfigDir() + "/remote_config.json")
            << R"({"Time_Show_Ads": 6, "Time_Show_Inter": 30})";
        // A short rewarded ad that closes itself once it has paid.
        Settings::Current().SetFloat("services.ads.rewarded.length", 1);
        Settings::Current().SetBool("services.ads.autoClose", true);
        Settings::Current().SetFloat("services.ads.rewarded.fill", rewardedFill);
        PlayerPrefs::SetString("Tutorial", "done");
        PlayerPrefs::Save();
        RestartGame();
        ASSERT_TRUE(engine().LoadSceneNow("Loading"));
        ASSERT_TRUE(RunUntilScene("GameMenu", 12.f));
        // The app-open splash offered at 8 s may still be up over the menu.
        ASSERT_TRUE(RunUntilPlaying(2.f));
        ASSERT_TRUE(ManagerAds::ins);
        ASSERT_EQ(ManagerAds::ins->timeShowAds, 6.f) << "the remote value came in while loading";
        Tap("Map Button Game_1");
        ASSERT_TRUE(RunUntilScene("Game_1", 2.5f));
    }
};

TEST_F(AdIntervalScenario, ThePopupComesAfterTheRemoteIntervalAndWatchingPaysAndClosesIt) {
    ASSERT_NO_FATAL_FAILURE(StartIntoGame1(1));
    RunFor(5.5f);
    EXPECT_FALSE(Shown("Ads Popup"));
    RunFor(0.7f);
    ASSERT_TRUE(Shown("Ads Popup"));
    EXPECT_EQ(Time::TimeScale(), 0.f);

    Tap("Watch Button");
    // The rewarded ad runs its length on real time, pays, and the popup closes behind it.
    for (int i = 0; i < 5 * 60 && Shown("Ads Popup"); ++i) Frames(1);
    EXPECT_FALSE(Shown("Ads Popup"));
    EXPECT_FALSE(Shown("No Ads Popup"));
    EXPECT_EQ(Time::TimeScale(), 1.f);
    const std::vector<std::string> events = AnalyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "SHOW_REWARDED"), events.end());
}

TEST_F(AdIntervalScenario, WithNoVideoReadyTheNoVideoPopupShowsOverTheOfferThatStays) {
    ASSERT_NO_FATAL_FAILURE(StartIntoGame1(0));
    RunFor(6.2f);
    ASSERT_TRUE(Shown("Ads Popup"));
    Tap("Watch Button");
    EXPECT_TRUE(Shown("No Ads Popup"));
    Key(KeyCode::Return);
    EXPECT_FALSE(Shown("No Ads Popup"));
    EXPECT_TRUE(Shown("Ads Popup")) << "nothing was granted; the offer stays until closed";
    EXPECT_EQ(Time::TimeScale(), 0.f);
    Tap("Close Button");
    EXPECT_FALSE(Shown("Ads Popup"));
    EXPECT_EQ(Time::TimeScale(), 1.f);
}

}  // namespace
