// The game's scene chain run for real: the loading scene with its services, then the tutorial
// or the menu, then a map launched by tapping its button, as a player would. Reads what the
// game leaves behind: the active scene, the preferences store and the analytics file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace {

using namespace platform;

using GameFlowScenario = scenarios::ScenarioFixture;

TEST_F(GameFlowScenario, LoadingIsTheFirstSceneOfTheBuild) {
    ASSERT_FALSE(engine().SceneNames().empty());
    EXPECT_EQ(engine().SceneNames().front(), "Loading");
    for (const char* name :
         {"GameMenu", "Game_Tutorial", "Game_1", "Game_2", "Game_3", "Game_4", "Game_5"})
        EXPECT_TRUE(engine().HasScene(name)) << name;
}

TEST_F(GameFlowScenario, AFreshStoreGoesFromTheLoadingScreenToTheTutorialWhenTheBarIsFull) {
    ASSERT_TRUE(engine().LoadSceneNow("Loading"));
    RunUntilScene("Game_Tutorial", 8.3f);
    EXPECT_EQ(ActiveScene(), "Loading") << "the bar takes 8.5 s";
    EXPECT_TRUE(RunUntilScene("Game_Tutorial", 1.f));
    // The services of the first scene live on in the tutorial.
    EXPECT_NE(engine().PersistentScene().Find("Services"), nullptr);
}

TEST_F(GameFlowScenario, AUsedStoreReachesTheMenuAndTheSurvivalButtonLaunchesItsMap) {
    PlayerPrefs::SetString("Tutorial", "done");
    PlayerPrefs::Save();
    RestartGame();
    ASSERT_TRUE(engine().LoadSceneNow("Loading"));
    ASSERT_TRUE(RunUntilScene("GameMenu", 9.f));
    // The app-open splash offered at 8 s may still be up over the menu.
    ASSERT_TRUE(RunUntilPlaying(2.f));

    Tap("Map Button Game_4");
    EXPECT_EQ(PlayerPrefs::GetString("Map"), "Game_4");
    EXPECT_EQ(ActiveScene(), "GameMenu") << "the map waits for its 2 s bar";
    ASSERT_TRUE(RunUntilScene("Game_4", 2.5f));
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("StartGame_4"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Game_4"), 1);

    // Home, and the same map once more: both counters go on.
    Tap("Home Button");
    ASSERT_TRUE(RunUntilScene("GameMenu", 1.f));
    Tap("Map Button Game_4");
    ASSERT_TRUE(RunUntilScene("Game_4", 2.5f));
    Frames(2);

    std::vector<std::string> flow;
    for (const std::string& e : AnalyticsEvents())
        if (e.starts_with("START_") || e.starts_with("PLAY_") || e.starts_with("BUTTON_"))
            flow.push_back(e);
    EXPECT_EQ(flow, (std::vector<std::string>{"START_SURVIVAL_1", "PLAY_SURVIVAL_1", "BUTTON_HOME",
                                              "START_SURVIVAL_2", "PLAY_SURVIVAL_2"}));
}

TEST_F(GameFlowScenario, TheEndOfTheTutorialMarksItDoneAndTheNextStartGoesToTheMenu) {
    ASSERT_TRUE(engine().LoadSceneNow("Game_Tutorial"));
    Frames(2);  // the tutorial's first step is up (its panel shown, the others hidden)
    // The tutorial's last step switches this on, possibly with time stopped.
    Time::SetTimeScale(0);
    Find("Tutorial Complete").SetActive(true);
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetString("Tutorial"), "done");
    RunFor(4.4f);
    EXPECT_FALSE(Shown("Loading View"));
    // 4.5 real seconds on, the loading view shows and the menu comes after a 3 s bar.
    ASSERT_TRUE(RunUntilScene("GameMenu", 3.3f));
    EXPECT_EQ(Time::TimeScale(), 1.f);

    RestartGame();
    ASSERT_TRUE(engine().LoadSceneNow("Loading"));
    EXPECT_TRUE(RunUntilScene("GameMenu", 9.f));
}

TEST_F(GameFlowScenario, OneTapOnAMapButtonMakesEveryMapButtonInert) {
    PlayerPrefs::SetString("Tutorial", "");
    ASSERT_TRUE(engine().LoadSceneNow("GameMenu"));
    Frames(1);
    Tap("Map Button Game_2");
    Tap("Map Button Game_5");
    ASSERT_TRUE(RunUntilScene("Game_2", 2.5f));
    EXPECT_EQ(PlayerPrefs::GetInt("StartGame_2"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("StartGame_5"), 0);
}

}  // namespace

namespace {

struct MapButtonCase {
    const char* scene;
    const char* startEvent;
    friend void PrintTo(const MapButtonCase& c, std::ostream* os) { *os << c.scene; }
};

class EveryMapButton : public scenarios::ScenarioFixture,
                       public ::testing::WithParamInterface<MapButtonCase> {};

TEST_P(EveryMapButton, LoadsItsOwnMapAndCountsItsLaunch) {
    const MapButtonCase c = GetParam();
    platform::PlayerPrefs::SetString("Tutorial", "done");
    ASSERT_TRUE(engine().LoadSceneNow("GameMenu"));
    Frames(1);
    Tap(std::string("Map Button ") + c.scene);
    ASSERT_TRUE(RunUntilScene(c.scene, 2.5f));
    Frames(1);
    EXPECT_EQ(platform::PlayerPrefs::GetString("Map"), c.scene);
    const std::vector<std::string> events = AnalyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), c.startEvent), events.end());
}

INSTANTIATE_TEST_SUITE_P(Menu, EveryMapButton,
                         ::testing::Values(MapButtonCase{"Game_1", "START_BATTLESHIP_1"},
                                           MapButtonCase{"Game_2", "START_SPACECOLONIES_1"},
                                           MapButtonCase{"Game_3", "START_URBANMONTERS_1"},
                                           MapButtonCase{"Game_4", "START_SURVIVAL_1"},
                                           MapButtonCase{"Game_5", "START_HUNT_1"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
