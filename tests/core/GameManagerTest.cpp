// The map's game manager: play counters, the ad countdown on game time, the rating popup over
// every fifth ad popup, the reward of a watched ad, and the home button.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/CoreTestKit.h"
#include "core/flow/GameManager.h"
#include "frontline/Character.h"
#include "frontline/Movement.h"
#include "frontline/ServiceKit.h"
#include "modes/Game_Tutorial_Manager.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"
#include "tools/Switch_Gun_Box.h"

namespace {

using core_test::ActiveSceneName;
using core_test::Events;
using platform::PlayerPrefs;
using platform::Time;

// A coarse frame keeps the minute-long countdowns cheap. The 0.15 s tolerances below allow for one
// such frame plus rounding.
constexpr float kDt = 0.1f;

// Holds a registered map with a game manager and drives it frame by frame. The usual order in a
// test is to seed the store, create the inert ads manager, call Enter, then run frames, because
// the manager picks up the stored map and the ad period once its scene is running.
class GameManagerTest : public testing_support::EngineFixture {
  protected:
    // Registers scene builders without loading a map, which leaves each test free to prepare the
    // store and the ads manager first.
    void SetUp() override {
        EngineFixture::SetUp();
        frontline_test::RegisterGameModeService();
        Register();
    }

    // A map scene as the in-map canvas holds it: the manager, its popups, the player with
    // character and movement, and the reward's weapon box.
    void Register(bool tutorial = false) {
        // All the maps share one layout and differ by name. The tutorial test calls this a second
        // time, so that the same names are then built with the tutorial manager in them.
        for (const char* map : {"Game_1", "Game_2", "Game_3", "Game_4", "Game_5", "Game_Tutorial"})
            engine().RegisterScene(map, [tutorial](platform::Scene& s) {
                if (tutorial) s.CreateEntity("Tutorial").AddComponent<Game_Tutorial_Manager>();
                auto& player = s.CreateEntity("Player");
                player.AddComponent<Solvane::Frontline::Character>();
                auto& movement = player.AddComponent<Solvane::Frontline::Movement>();
                auto& box = s.CreateEntity("Reward box").AddComponent<Switch_Gun_Box>();
                auto& canvas = s.CreateEntity("Canvas");
                auto& popup = canvas.CreateChild("Ads popup");
                popup.SetActive(false);
                auto& rate = canvas.CreateChild("Rate popup");
                rate.SetActive(false);
                // The canvas is already active here and the references follow on the next lines,
                // so nothing the manager does while being added can depend on them.
                auto& gm = canvas.AddComponent<GameManager>();
                gm.adsPopup = &popup;
                gm.popopRate = &rate;
                gm.movement = &movement;
                gm.ads_gun_box = &box;
            });
        engine().RegisterScene("GameMenu", [](platform::Scene& s) { s.CreateEntity("Menu"); });
    }

    // The map name has to be stored before the load: the play counter goes by the value under
    // "Map", and a scene loaded without it counts nothing.
    void Enter(const std::string& map) {
        PlayerPrefs::SetString("Map", map);
        ASSERT_TRUE(engine().LoadSceneNow(map));
    }

    // Looks the manager up afresh on each call, since another load brings another manager. Valid
    // once Enter has succeeded.
    GameManager& Gm() { return *GameManager::ins; }
    platform::Entity& AdsPopup() { return *Gm().adsPopup; }
    platform::Entity& RatePopup() { return *Gm().popopRate; }

    /// Runs frames until pred holds; returns the real seconds it took, or -1 after limit.
    float RunUntil(const std::function<bool()>& pred, float limit) {
        // The predicate is tested before the first frame, so a condition that already holds gives
        // 0. Callers that assert a result above 0 thereby reject both a timeout and a popup that
        // was open from the start. The sum is of frame lengths, hence real seconds whatever the
        // time scale.
        float t = 0;
        while (!pred()) {
            if (t > limit) return -1;
            Frames(1, kDt);
            t += kDt;
        }
        return t;
    }
};

// ---- Play counter ----------------------------------------------------------------------------

struct PlayCase {
    const char* map;    ///< value under "Map"
    const char* event;  ///< prefix of the event, "" when nothing is counted
};
void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.map;
}

class PlayCounterTest : public GameManagerTest, public testing::WithParamInterface<PlayCase> {};

TEST_P(PlayCounterTest, each_start_of_the_map_counts_under_its_scene_name) {
    const PlayCase& c = GetParam();
    for (int start = 1; start <= 2; ++start) {  // the second start is a restart after death
        Enter(c.map);
        Frames(1, kDt);
    }
    // An empty prefix marks a map that is not counted.
    if (*c.event) {
        // The counter's key is the map name itself, and each event ends in the count after the
        // increase: two starts give 1 and then 2.
        EXPECT_EQ(PlayerPrefs::GetInt(c.map), 2);
        EXPECT_EQ(Events(), (std::vector<std::string>{std::string(c.event) + "1",
                                                      std::string(c.event) + "2"}));
    } else {
        EXPECT_TRUE(Events().empty());
        // Tries all five map keys, because a start wrongly counted under another map would
        // otherwise go unnoticed.
        for (int i = 1; i <= 5; ++i) EXPECT_FALSE(PlayerPrefs::HasKey("Game_" + std::to_string(i)));
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, PlayCounterTest,
                         testing::Values(PlayCase{"Game_1", "PLAY_BATTLESHIP_"},
                                         PlayCase{"Game_2", "PLAY_SPACECOLONIES_"},
                                         PlayCase{"Game_3", "PLAY_URBANMONTERS_"},
                                         PlayCase{"Game_4", "PLAY_SURVIVAL_"},
                                         PlayCase{"Game_5", "PLAY_HUNT_"},
                                         PlayCase{"Game_Tutorial", ""}),
                         [](const auto& info) { return std::string(info.param.map); });

TEST_F(GameManagerTest, a_play_count_at_the_largest_int_stays_there_on_disk_too) {
    // One more start would overflow a signed int. The count must stay at 2147483647, and the event
    // carries that same number.
    PlayerPrefs::SetInt("Game_2", std::numeric_limits<int>::max());
    Enter("Game_2");
    Frames(1, kDt);
    EXPECT_EQ(PlayerPrefs::GetInt("Game_2"), std::numeric_limits<int>::max());
    EXPECT_EQ(Events().back(), "PLAY_SPACECOLONIES_2147483647");
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Game_2"), std::numeric_limits<int>::max());
}

TEST_F(GameManagerTest, a_map_opened_without_a_stored_map_counts_nothing) {
    // Bypasses Enter so that nothing is stored under "Map". The scene's own name is not enough to
    // make the start count.
    ASSERT_TRUE(engine().LoadSceneNow("Game_3"));
    Frames(1, kDt);
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("Game_3"));
}

// ---- Ad countdown ----------------------------------------------------------------------------

struct CountdownCase {
    const char* name;
    float timeScale;
    float pausedFirst;  ///< real seconds the game is paused right after the start
    // Measured from the start of the countdown and including the pause.
    float expectedRealSeconds;
};
void PrintTo(const CountdownCase& c, std::ostream* os) {
    *os << c.name;
}

class CountdownTest : public GameManagerTest, public testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownTest, the_ad_popup_opens_after_the_period_of_unpaused_play) {
    const CountdownCase& c = GetParam();
    // Created before the map is entered, so its 60 s period is there when the countdown starts.
    core_test::InertAdsManager(engine(), 60);
    Enter("Game_1");
    Frames(1, kDt);  // first frame: the countdown starts
    Time::SetTimeScale(c.timeScale);
    if (c.pausedFirst > 0) {
        Gm().PauseGame();
        RunFor(c.pausedFirst, kDt);
        // Twenty real seconds have passed in the paused case, yet the full 60 are still to run.
        EXPECT_FLOAT_EQ(Gm().timeDelay, 60.f) << "a paused game does not count down";
        Gm().ResumeGame();
    }

    const float waited = RunUntil([&] { return AdsPopup().ActiveSelf(); }, 200);
    // The wait was timed from the resume, so the pause is added back: 20 s paused and 60 s played
    // make 80.
    EXPECT_NEAR(waited + c.pausedFirst, c.expectedRealSeconds, 0.15f);
    EXPECT_EQ(Time::TimeScale(), 0.f);
    EXPECT_FALSE(Gm().isingame);
    EXPECT_FLOAT_EQ(Gm().timeDelay, 60.f) << "reset for the next period";
}

// The countdown runs on game time, so at scale 2 its 60 s pass in 30 real ones. A pause adds its
// own length, 60 + 20 = 80.
INSTANTIATE_TEST_SUITE_P(Clocks, CountdownTest,
                         testing::Values(CountdownCase{"normal_time", 1.f, 0.f, 60.f},
                                         CountdownCase{"double_time", 2.f, 0.f, 30.f},
                                         CountdownCase{"twenty_seconds_in_the_spawn_menu", 1.f,
                                                       20.f, 80.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, the_tutorial_has_no_ad_countdown) {
    Register(/*tutorial=*/true);
    // A period of 5 s fits six times into the 30 s run, so a countdown that had started would have
    // opened the popup.
    core_test::InertAdsManager(engine(), 5);
    Enter("Game_Tutorial");
    RunFor(30, kDt);
    EXPECT_FALSE(Gm().isingame);
    EXPECT_FALSE(AdsPopup().ActiveSelf());
}

TEST_F(GameManagerTest, death_stops_the_countdown_and_revival_restarts_it_from_a_full_period) {
    core_test::InertAdsManager(engine(), 60);
    Enter("Game_2");
    RunFor(30, kDt);
    // Clearing this flag is how a death reaches the countdown, which sees it at its next tick.
    Gm().isingame = false;  // the player dies
    // Together with the 30 s already played this is far beyond the 60 s period.
    RunFor(100, kDt);
    EXPECT_FALSE(AdsPopup().ActiveSelf());
    // The routine has finished and is not just waiting, so setting the flag again would not be
    // enough to go on: InitAds has to start a new one.
    EXPECT_EQ(Gm().RoutineCount(), 0u) << "the countdown ended at its next tick";

    Gm().InitAds();  // revival
    EXPECT_FLOAT_EQ(Gm().timeDelay, 60.f);
    // A full 60 s, not the 30 s that were left when the player died.
    const float waited = RunUntil([&] { return AdsPopup().ActiveSelf(); }, 200);
    EXPECT_NEAR(waited, 60.f, 0.15f);
}

TEST_F(GameManagerTest, closing_the_popup_resumes_play_and_the_next_popup_comes_a_period_later) {
    core_test::InertAdsManager(engine(), 10);
    Enter("Game_1");
    // Must be above 0: a timeout returns -1, and 0 would mean the popup was open at once.
    ASSERT_GT(RunUntil([&] { return AdsPopup().ActiveSelf(); }, 20), 0);

    Gm().CloseInterAds(true);
    EXPECT_FALSE(AdsPopup().ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_TRUE(Gm().isingame);
    // Timed from the closing, so the new period starts there.
    EXPECT_NEAR(RunUntil([&] { return AdsPopup().ActiveSelf(); }, 20), 10.f, 0.15f);
}

TEST_F(GameManagerTest, restarting_the_countdown_while_it_runs_does_not_count_twice) {
    core_test::InertAdsManager(engine(), 60);
    Enter("Game_5");
    // Half the period is used up, which makes both possible mistakes visible. A second routine on
    // the same timeDelay would use up the 60 s in 30, and a countdown that was not reset would
    // also end after 30.
    RunFor(30, kDt);
    Gm().CloseInterAds(false);  // the hunt's reward closes the popup while counting
    Gm().InitAds();             // and a revival restarts from a full period
    const float waited = RunUntil([&] { return AdsPopup().ActiveSelf(); }, 200);
    EXPECT_NEAR(waited, 60.f, 0.15f);
}

// ---- Rating popup ----------------------------------------------------------------------------

struct RatingCase {
    const char* name;
    // A function and not a value, because the parameter list is built before the fixture exists;
    // the store has to be written inside the test.
    std::function<void()> seedStore;
    bool offered;  ///< whether the fifth and tenth popups bring the rating popup
};
void PrintTo(const RatingCase& c, std::ostream* os) {
    *os << c.name;
}

class RatingTest : public GameManagerTest, public testing::WithParamInterface<RatingCase> {};

TEST_P(RatingTest, every_fifth_ad_popup_brings_the_rating_popup_a_second_and_a_half_later) {
    GetParam().seedStore();
    core_test::InertAdsManager(engine(), 2);
    Enter("Game_5");
    for (int popup = 1; popup <= 10; ++popup) {
        SCOPED_TRACE("ad popup " + std::to_string(popup));
        ASSERT_GT(RunUntil([&] { return AdsPopup().ActiveSelf(); }, 10), 0);
        // Holds for popups 5 and 10, and for none where a rating is already stored.
        const bool expected = GetParam().offered && popup % 5 == 0;
        // The two runs bracket the delay of 1.5 s: still hidden at 1.4 s, open at 1.6 s.
        RunFor(1.4f, kDt);  // time is stopped: the wait is in real seconds
        EXPECT_FALSE(RatePopup().ActiveSelf());
        RunFor(0.2f, kDt);
        // The popup count goes on even when the player has rated and no rating popup follows.
        EXPECT_EQ(Gm()._intRate, popup);
        EXPECT_EQ(RatePopup().ActiveSelf(), expected);
        // Hidden by hand so that the next round's check for a closed rating popup starts afresh.
        RatePopup().SetActive(false);
        // Without this, time would stay stopped and the next countdown, which runs on game time,
        // would never finish.
        Gm().CloseInterAds(false);
    }
}

// A stored 0 must act like a missing key; a stored 1 ends the offers.
INSTANTIATE_TEST_SUITE_P(
    Store, RatingTest,
    testing::Values(RatingCase{"never_asked", [] {}, true},
                    RatingCase{"rate_zero", [] { PlayerPrefs::SetInt("Rate", 0); }, true},
                    RatingCase{"already_rated", [] { PlayerPrefs::SetInt("Rate", 1); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Reward ----------------------------------------------------------------------------------

class RewardTest : public GameManagerTest {
  protected:
    // Opens the ad popup with a half-empty jetpack.
    void OpenPopup(bool adsOn) {
        // The pointer is kept so a test can fire the reward callback itself. The entity is kept
        // across loads, so it survives the Enter below.
        ads_ = &core_test::InertAdsManager(engine(), 5, adsOn);
        Enter("Game_1");
        ASSERT_GT(RunUntil([&] { return AdsPopup().ActiveSelf(); }, 10), 0);
        // Set after the load, because the scene builds a new Movement. Half of the full 5 leaves a
        // refill to see.
        movement().manaFly = 2.5f;
        box_ = Gm().ads_gun_box;
    }
    Solvane::Frontline::Movement& movement() { return *Gm().movement; }

    // Shared by both ways to the reward, so that a granted reward means the same with ads off and
    // with ads on.
    void ExpectGranted() {
        EXPECT_FLOAT_EQ(movement().manaFly, 5.f);
        // The normal crouching speed is 3.5, so doubled it reads 7.
        EXPECT_FLOAT_EQ(movement().speedCrouching, 7.f) << "the run boost doubles it";
        EXPECT_FALSE(box_->GetEntity().ActiveSelf()) << "the reward box has been taken";
        EXPECT_FALSE(AdsPopup().ActiveSelf());
        EXPECT_EQ(Time::TimeScale(), 1.f);
        EXPECT_TRUE(Gm().isingame);
    }

    ManagerAds* ads_ = nullptr;
    platform::Ref<Switch_Gun_Box> box_;
};

TEST_F(RewardTest, with_ads_off_the_watch_button_grants_the_reward_at_once) {
    OpenPopup(/*adsOn=*/false);
    Gm().RewardInterAds();
    ExpectGranted();

    Gm().isingame = false;  // no further ad popup stops the clock during the boost
    // Stops just short of the 15 s boost; the 0.2 s that follow carry the clock to 15.1 s.
    RunFor(14.9f, kDt);
    EXPECT_FLOAT_EQ(movement().speedCrouching, 7.f);
    RunFor(0.2f, kDt);
    EXPECT_FLOAT_EQ(movement().speedCrouching, 3.5f) << "the boost ends after 15 s";
}

TEST_F(RewardTest, with_ads_on_the_reward_waits_for_the_watched_ad) {
    OpenPopup(/*adsOn=*/true);
    Gm().RewardInterAds();
    // Asking for the ad must not grant anything yet: the jetpack is still half empty.
    EXPECT_FLOAT_EQ(movement().manaFly, 2.5f);
    EXPECT_TRUE(AdsPopup().ActiveSelf()) << "the popup stays until the ad pays out";
    // Fatal, so that the test ends here if no callback was set, before trying to call it.
    ASSERT_TRUE(ads_->OnCompleteRewardMethod);

    ads_->OnCompleteRewardMethod(true);
    ExpectGranted();
}

// ---- Home ------------------------------------------------------------------------------------

TEST_F(GameManagerTest, the_home_button_reports_and_goes_back_to_the_menu) {
    Enter("Game_4");
    // Lets the manager start, so the play event is logged ahead of the button's.
    Frames(1, kDt);
    Gm().LoadSceneAsyncByName();
    // The scene change is not immediate and needs frames to complete.
    Frames(2, kDt);
    EXPECT_EQ(ActiveSceneName(engine()), "GameMenu");
    EXPECT_EQ(Events(), (std::vector<std::string>{"PLAY_SURVIVAL_1", "BUTTON_HOME"}));
}

}  // namespace
