// A map scene's canvas driven through its buttons, by taps and keys as a player would: the ad
// popup the countdown brings up, the rating popup, the pause panel with its switches.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioFixture.h"
#include "audio/SFXManager.h"
#include "core/flow/GameManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "services/ManagerAds.h"

namespace {

using namespace platform;

// Game_1 opened directly, its first frame not yet run.
class MapCanvasScenario : public scenarios::ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1", /*adOffers=*/true));
        ASSERT_TRUE(GameManager::ins);
    }
};

TEST_F(MapCanvasScenario, TheCountdownOpensTheAdPopupAndItsCloseButtonLetsPlayGoOn) {
    // As if the remote timing had come in before the map: a popup every 3 s of play.
    ManagerAds::ins->timeShowAds = 3;
    RunFor(2.5f);
    EXPECT_FALSE(Shown("Ads Popup"));
    RunFor(0.6f);
    ASSERT_TRUE(Shown("Ads Popup"));
    EXPECT_EQ(Time::TimeScale(), 0.f);

    Tap("Close Button");
    EXPECT_FALSE(Shown("Ads Popup"));
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_TRUE(GameManager::ins->isingame);

    // The next one comes a full period later and Escape closes it too.
    RunFor(3.1f);
    ASSERT_TRUE(Shown("Ads Popup"));
    Key(KeyCode::Escape);
    EXPECT_FALSE(Shown("Ads Popup"));
    EXPECT_EQ(Time::TimeScale(), 1.f);
}

TEST_F(MapCanvasScenario, TheFifthStarOffersTheStorePageAndFewerStarsJustOk) {
    Frames(1);
    Find("Rate Popup").SetActive(true);
    Frames(1);
    EXPECT_FALSE(Shown("Rate Button"));
    EXPECT_FALSE(Shown("Rate Ok Button"));

    Tap("Star 3");
    EXPECT_TRUE(Find("Star 3").GetTransform().Find("Lit")->GetEntity().ActiveSelf());
    EXPECT_FALSE(Find("Star 4").GetTransform().Find("Lit")->GetEntity().ActiveSelf());
    EXPECT_TRUE(Shown("Rate Ok Button"));
    EXPECT_FALSE(Shown("Rate Button"));

    Key(KeyCode::Alpha5);
    EXPECT_TRUE(Shown("Rate Button"));
    EXPECT_FALSE(Shown("Rate Ok Button"));

    std::string opened;
    Application::SetOpenURLHandler([&opened](const std::string& url) { opened = url; });
    Tap("Rate Button");
    Application::SetOpenURLHandler(nullptr);
    EXPECT_NE(opened.find("details?id="), std::string::npos) << opened;
    EXPECT_FALSE(Shown("Rate Popup"));
    EXPECT_EQ(PlayerPrefs::GetInt("Rate"), 1);
    EXPECT_EQ(Time::TimeScale(), 1.f);
}

TEST_F(MapCanvasScenario, ThePausePanelStopsTheClockAndItsSwitchesReachTheSoundFront) {
    ASSERT_TRUE(SFXManager::ins);
    Frames(1);
    Tap("Pause Button");
    ASSERT_TRUE(Shown("Pause Panel"));
    EXPECT_EQ(Time::TimeScale(), 0.f);

    Tap("Sound On");
    EXPECT_FALSE(SFXManager::ins->isSFX);
    EXPECT_TRUE(Shown("Sound Off"));
    Tap("Music On");
    EXPECT_FALSE(SFXManager::ins->isMusic);
    Tap("Music Off");
    EXPECT_TRUE(SFXManager::ins->isMusic);
    EXPECT_TRUE(Shown("Music On"));

    Tap("Resume Button");
    EXPECT_FALSE(Shown("Pause Panel"));
    EXPECT_EQ(Time::TimeScale(), 1.f);
    // Escape pauses as the pause button does.
    Key(KeyCode::Escape);
    EXPECT_TRUE(Shown("Pause Panel"));
}

TEST_F(MapCanvasScenario, TheFightButtonWaitsForSpawnedEnemiesAndHomeLeadsToTheMenu) {
    RunFor(1.f);
    EXPECT_FALSE(Shown("Fight Button")) << "no NPC stands in a fresh map";
    Tap("Home Button");
    Frames(2);
    EXPECT_EQ(engine().ActiveScene().Name(), "GameMenu");
}

}  // namespace
