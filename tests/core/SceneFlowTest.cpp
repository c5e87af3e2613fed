// The chain of scenes: loading screen -> tutorial or menu -> map, the end of the tutorial, the
// scene portal and the frame-rate limiter.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/CoreTestKit.h"
#include "core/flow/LimitFramerate.h"
#include "core/flow/ListButtonMenuScene.h"
#include "core/flow/LoadMap.h"
#include "core/flow/LoadingGame.h"
#include "core/flow/MenuSelectMapButton.h"
#include "core/flow/PortalTeleport.h"
#include "core/flow/TutorialComplete.h"
#include "platform/core/Application.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Texture.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using core_test::ActiveSceneName;
using core_test::Events;
using platform::PlayerPrefs;

// Base for the tests here: the scenes are registered before each test, so a test can load them by
// name. RegisterScenes is kept apart from SetUp because a test that calls Restart has to register
// the scenes again before its next load.
class SceneFlowTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterScenes();
    }

    // The chain's scenes: a loading screen, the tutorial, a menu with a button per map, and
    // empty maps.
    void RegisterScenes() {
        // The screen gets an empty bar and the component that fills it. The image is handed over
        // while the scene is being built, before a frame runs.
        engine().RegisterScene("Loading", [](platform::Scene& s) {
            auto& e = s.CreateEntity("Loading");
            auto& bar = e.AddComponent<platform::Image>();
            bar.SetFillAmount(0);
            e.AddComponent<LoadingGame>().image = &bar;
        });
        engine().RegisterScene("Game_Tutorial", [](platform::Scene& s) { s.CreateEntity("Yard"); });
        engine().RegisterScene("GameMenu", [](platform::Scene& s) {
            auto& e = s.CreateEntity("Menu");
            auto& bar = e.AddComponent<platform::Image>();
            bar.SetFillAmount(0);
            auto& load = e.AddComponent<LoadMap>();
            load.image = &bar;
            for (const char* map : {"Game_1", "Game_2", "Game_3", "Game_4", "Game_5"}) {
                auto& b = e.CreateChild(map).AddComponent<platform::Button>();
                // The listener keeps a reference to the LoadMap component. That holds because the
                // component sits on the parent of the button, in the same scene. The map name is
                // copied into the listener, so it does not depend on the loop.
                b.onClick.AddListener(
                    [&load, name = std::string(map)] { load.LoadSceneAsyncByName(name); });
                // The list gives LoadMap its map buttons. The test that presses several buttons in
                // a row relies on it: a button left out here would not be covered by that check in
                // the same way.
                load.buttonList.push_back(&b);
            }
        });
        for (const char* map : {"Game_1", "Game_2", "Game_3", "Game_4", "Game_5"})
            engine().RegisterScene(map, [](platform::Scene& s) { s.CreateEntity("World"); });
    }

    // Works only while GameMenu is the active scene. Neither the entity nor the component is
    // checked, so a call after the map has loaded would dereference null.
    LoadMap& Menu() { return *engine().ActiveScene().Find("Menu")->GetComponent<LoadMap>(); }
    // The entity of a button carries the name of the map it starts, so the same string finds the
    // button and names the scene. Like Menu(), it needs GameMenu to be active.
    platform::Button& MapButton(const char* map) {
        return *engine().ActiveScene().Find(map)->GetComponent<platform::Button>();
    }
};

// ---- Loading screen --------------------------------------------------------------------------

struct LoadingCase {
    const char* name;
    // Runs before the loading screen is loaded and writes the keys that the case is about.
    std::function<void()> seedStore;
    const char* expectedScene;
};
// GoogleTest finds this overload by argument type and prints the name of the case. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const LoadingCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadingScreenTest : public SceneFlowTest, public testing::WithParamInterface<LoadingCase> {};

// The two runs stand on either side of the 8.5 s mark: 8.3 s is too early, and 8.3 + 0.4 = 8.7 s
// is late enough. The gap of two 0.1 s frames on each side keeps float rounding from deciding the
// result.
TEST_P(LoadingScreenTest, goes_on_when_the_bar_is_full_at_eight_and_a_half_seconds) {
    // The store has to be filled before the load, so that the loading screen finds the key
    // whenever it looks for it.
    GetParam().seedStore();
    ASSERT_TRUE(engine().LoadSceneNow("Loading"));

    RunFor(8.3f, 0.1f);
    EXPECT_EQ(ActiveSceneName(engine()), "Loading") << "the next scene is held back";
    RunFor(0.4f, 0.1f);
    EXPECT_EQ(ActiveSceneName(engine()), GetParam().expectedScene);
}

// The cases show that the presence of the "Tutorial" key decides, not its value or type: an empty
// string and the integer 0 both lead to the menu. A store that holds some other key still counts
// as fresh.
INSTANTIATE_TEST_SUITE_P(
    Store, LoadingScreenTest,
    testing::Values(LoadingCase{"fresh_store_goes_to_the_tutorial", [] {}, "Game_Tutorial"},
                    LoadingCase{"tutorial_done_goes_to_the_menu",
                                [] { PlayerPrefs::SetString("Tutorial", "done"); }, "GameMenu"},
                    LoadingCase{"an_empty_tutorial_value_still_counts",
                                [] { PlayerPrefs::SetString("Tutorial", ""); }, "GameMenu"},
                    LoadingCase{"a_tutorial_value_of_another_type_still_counts",
                                [] { PlayerPrefs::SetInt("Tutorial", 0); }, "GameMenu"},
                    LoadingCase{"other_keys_do_not_count",
                                [] { PlayerPrefs::SetString("Map", "Game_1"); }, "Game_Tutorial"}),
    [](const auto& info) { return std::string(info.param.name); });

// Closing the ad cuts the wait short. The ad closes at 7.9 + 0.3 = 8.2 s and one frame brings the
// clock to 8.3 s, a moment at which the parameterised test above still sees the loading screen.
TEST_F(SceneFlowTest, an_app_open_ad_closed_before_the_bar_is_full_lets_the_menu_in_at_once) {
    PlayerPrefs::SetString("Tutorial", "done");
    ExpectError("App open ad is not ready yet");  // the ads manager's own line when none is held
    ManagerAds& ads = core_test::InertAdsManager(engine());
    ASSERT_TRUE(engine().LoadSceneNow("Loading"));

    RunFor(7.9f, 0.1f);
    // The count is the number of listeners on the event, so it tells when the loading screen
    // starts to wait for the ad to close and when it stops.
    EXPECT_EQ(ads.closeOpenAds.Count(), 0u) << "the ad is offered only after 8 s";
    RunFor(0.3f, 0.1f);
    ASSERT_EQ(ads.closeOpenAds.Count(), 1u);

    ads.closeOpenAds.Invoke();  // the player closes the app-open ad at 8.2 s
    Frames(1, 0.1f);
    EXPECT_EQ(ActiveSceneName(engine()), "GameMenu");
    EXPECT_EQ(ads.closeOpenAds.Count(), 0u) << "the subscription ends with the loading screen";

    // The listener belonged to a component of an unloaded scene. Had it stayed subscribed, this
    // call would run it on a destroyed object.
    ads.closeOpenAds.Invoke();  // a later app-open ad must not reach the dead screen
    Frames(1, 0.1f);
    EXPECT_EQ(ActiveSceneName(engine()), "GameMenu");
}

// The ad is offered but its close event is not raised here. The clock stops at 8.1 s and 0.6 s
// more of real time passes, 8.7 s in all, so the menu comes in only if the bar runs on real time.
TEST_F(SceneFlowTest, an_app_open_ad_still_open_when_the_bar_is_full_does_not_hold_the_menu) {
    PlayerPrefs::SetString("Tutorial", "done");
    ExpectError("App open ad is not ready yet");
    core_test::InertAdsManager(engine());
    ASSERT_TRUE(engine().LoadSceneNow("Loading"));
    RunFor(8.1f, 0.1f);
    platform::Time::SetTimeScale(0);  // the ad card stops the game clock while it is up

    RunFor(0.6f, 0.1f);
    EXPECT_EQ(ActiveSceneName(engine()), "GameMenu");
}

// Follows the stored key through a whole cycle: the end of the tutorial writes it, the menu loads,
// and after a restart the loading screen reads it and skips the tutorial.
TEST_F(SceneFlowTest, finishing_the_tutorial_sends_the_next_start_to_the_menu) {
    // First start: the tutorial runs and ends with time stopped.
    ASSERT_TRUE(engine().LoadSceneNow("Game_Tutorial"));
    auto& end = engine().ActiveScene().CreateEntity("Complete");
    // The entity is switched off before the component is added, so that activation can wait until
    // the image and the loading view are set. Activating it is what starts the ending.
    end.SetActive(false);
    auto& bar = end.AddComponent<platform::Image>();
    // Starts fully transparent, so that the later check for an alpha of 1 proves that the
    // component changed it.
    bar.color = {1, 1, 1, 0};
    bar.SetFillAmount(0);
    auto& loadingView = engine().ActiveScene().CreateEntity("Loading view");
    loadingView.SetActive(false);
    auto& complete = end.AddComponent<TutorialComplete>();
    complete.barImage = &bar;
    complete.loadingObj = &loadingView;
    platform::Time::SetTimeScale(0);

    end.SetActive(true);
    // Checked before a frame has run: the key is written on activation, so quitting during the
    // ending does not bring the tutorial back.
    EXPECT_EQ(PlayerPrefs::GetString("Tutorial"), "done");

    // The wait is bracketed by 4.4 s and 4.4 + 0.2 = 4.6 s. With a time scale of 0, a wait on
    // scaled time would not end at all.
    RunFor(4.4f, 0.1f);
    EXPECT_FALSE(loadingView.ActiveSelf()) << "4.5 real seconds pass even with time stopped";
    EXPECT_EQ(platform::Time::TimeScale(), 0.f);
    RunFor(0.2f, 0.1f);
    EXPECT_TRUE(loadingView.ActiveSelf());
    EXPECT_EQ(platform::Time::TimeScale(), 1.f);

    // The bar starts at about 4.5 s and needs 3 s, so the menu is due at about 7.5 s. The checks
    // fall at 4.6 + 2.8 = 7.4 s and at 7.8 s.
    RunFor(2.8f, 0.1f);
    EXPECT_EQ(ActiveSceneName(engine()), "Game_Tutorial") << "the bar takes 3 s";
    EXPECT_FLOAT_EQ(bar.color.a, 1.f) << "the bar turned opaque once time ran again";
    RunFor(0.4f, 0.1f);
    EXPECT_EQ(ActiveSceneName(engine()), "GameMenu");

    // The next start of the game reads the stored key from disk.
    Restart();
    // The scenes have to be registered again after Restart, or the next load would find no
    // "Loading" scene.
    RegisterScenes();
    ASSERT_TRUE(engine().LoadSceneNow("Loading"));
    RunFor(8.7f, 0.1f);
    EXPECT_EQ(ActiveSceneName(engine()), "GameMenu");
}

// ---- Map launch ------------------------------------------------------------------------------

struct LaunchCase {
    // Serves as the scene to load, the value expected under "Map" and the name of the test case.
    const char* scene;
    const char* counterKey;  ///< "" when nothing is counted
    const char* event;       ///< "" when nothing is sent
};
void PrintTo(const LaunchCase& c, std::ostream* os) {
    *os << c.scene;
}

class MapLaunchTest : public SceneFlowTest, public testing::WithParamInterface<LaunchCase> {};

// The name and the count are checked right after the call, before a frame runs, so they are stored
// at the start of the launch and not when the map comes in. The two runs then bracket the 2 s bar
// at 1.9 s and 2.2 s.
TEST_P(MapLaunchTest, remembers_counts_and_loads_behind_a_two_second_bar) {
    const LaunchCase& c = GetParam();
    ASSERT_TRUE(engine().LoadSceneNow("GameMenu"));
    Frames(1, 0.1f);

    Menu().LoadSceneAsyncByName(c.scene);
    EXPECT_EQ(PlayerPrefs::GetString("Map"), c.scene);
    if (*c.counterKey) {
        EXPECT_EQ(PlayerPrefs::GetInt(c.counterKey), 1);
        // Comparing the whole list also proves that no second event was sent.
        EXPECT_EQ(Events(), std::vector<std::string>{c.event});
    } else {
        EXPECT_TRUE(Events().empty());
        // A name without a counter must not raise the counter of another map, so the five keys are
        // checked one by one.
        for (int i = 1; i <= 5; ++i)
            EXPECT_FALSE(PlayerPrefs::HasKey("StartGame_" + std::to_string(i)));
    }

    RunFor(1.9f, 0.1f);
    EXPECT_EQ(ActiveSceneName(engine()), "GameMenu");
    RunFor(0.3f, 0.1f);
    EXPECT_EQ(ActiveSceneName(engine()), c.scene) << "an uncounted name still loads";
}

// The number at the end of an event is the launch count after this launch. Each case starts with a
// fresh store, so it is 1 here; the tests below show 2 and the largest int in the same place.
INSTANTIATE_TEST_SUITE_P(
    Maps, MapLaunchTest,
    testing::Values(LaunchCase{"Game_1", "StartGame_1", "START_BATTLESHIP_1"},
                    LaunchCase{"Game_2", "StartGame_2", "START_SPACECOLONIES_1"},
                    LaunchCase{"Game_3", "StartGame_3", "START_URBANMONTERS_1"},
                    LaunchCase{"Game_4", "StartGame_4", "START_SURVIVAL_1"},
                    LaunchCase{"Game_5", "StartGame_5", "START_HUNT_1"},
                    LaunchCase{"Game_Tutorial", "", ""}),
    [](const auto& info) { return std::string(info.param.scene); });

// Adding one to the largest int would be signed overflow, which is undefined in C++. The count has
// to stay at 2147483647, and the event carries that same number.
TEST_F(SceneFlowTest, a_launch_count_at_the_largest_int_stays_there) {
    PlayerPrefs::SetInt("StartGame_1", std::numeric_limits<int>::max());
    ASSERT_TRUE(engine().LoadSceneNow("GameMenu"));
    Frames(1, 0.1f);
    Menu().LoadSceneAsyncByName("Game_1");
    EXPECT_EQ(PlayerPrefs::GetInt("StartGame_1"), std::numeric_limits<int>::max());
    EXPECT_EQ(Events(), std::vector<std::string>{"START_BATTLESHIP_2147483647"});
}

// The first pass stores 1 and the second, after a restart, reads it back and stores 2. The event
// list holds just the second event because it starts afresh with the new run, while the store
// carries over.
TEST_F(SceneFlowTest, launching_a_map_twice_counts_up_and_survives_a_restart) {
    for (int launch = 1; launch <= 2; ++launch) {
        if (launch == 2) {
            Restart();
            RegisterScenes();
        }
        ASSERT_TRUE(engine().LoadSceneNow("GameMenu"));
        Frames(1, 0.1f);
        // Pressing the button goes through the listener set in RegisterScenes, unlike the tests
        // that call LoadMap directly.
        MapButton("Game_4").Press();
        RunFor(2.2f, 0.1f);
        ASSERT_EQ(ActiveSceneName(engine()), "Game_4");
    }
    EXPECT_EQ(PlayerPrefs::GetInt("StartGame_4"), 2);
    EXPECT_EQ(Events(), std::vector<std::string>{"START_SURVIVAL_2"}) << "this run's event";
}

// The second press tries another map and the third repeats the first one. Neither may replace the
// stored map, send another event or change the scene that loads.
TEST_F(SceneFlowTest, after_one_map_button_every_map_button_is_inert) {
    ASSERT_TRUE(engine().LoadSceneNow("GameMenu"));
    Frames(1, 0.1f);

    MapButton("Game_2").Press();
    MapButton("Game_3").Press();
    MapButton("Game_2").Press();

    EXPECT_EQ(PlayerPrefs::GetString("Map"), "Game_2");
    EXPECT_EQ(Events(), std::vector<std::string>{"START_SPACECOLONIES_1"});
    RunFor(2.2f, 0.1f);
    EXPECT_EQ(ActiveSceneName(engine()), "Game_2");
}

TEST_F(SceneFlowTest, menu_buttons_switched_off_as_a_list_ignore_taps) {
    ASSERT_TRUE(engine().LoadSceneNow("GameMenu"));
    // Added by hand to the loaded menu, since the registered scene has no such component.
    auto& list = engine().ActiveScene().CreateEntity("List").AddComponent<ListButtonMenuScene>();
    list.buttons = {&MapButton("Game_1"), &MapButton("Game_5")};
    Frames(1, 0.1f);

    // Init is what switches the listed buttons off. A press that got through would store "Map" and
    // send an event, so the absence of both shows that the taps were dropped.
    list.Init();
    MapButton("Game_1").Press();
    MapButton("Game_5").Press();
    EXPECT_FALSE(PlayerPrefs::HasKey("Map"));
    EXPECT_TRUE(Events().empty());
}

TEST_F(SceneFlowTest, a_chosen_map_button_shows_its_chosen_picture_at_native_size) {
    auto& e = engine().ActiveScene().CreateEntity("Map button");
    auto& rect = e.AddComponent<platform::RectTransform>();
    // A size unlike that of the sprite, so the 320 by 180 found at the end can only come from the
    // click.
    rect.sizeDelta = {10, 10};
    auto& picture = e.AddComponent<platform::Image>();
    auto chosen = std::make_shared<platform::Sprite>();
    chosen->rect = {0, 0, 320, 180};
    auto& button = e.AddComponent<MenuSelectMapButton>();
    button.bg = &picture;
    button.onbg = chosen;

    button.OnClickBg();
    EXPECT_EQ(picture.sprite, chosen);
    EXPECT_EQ(rect.sizeDelta.x, 320.f);
    EXPECT_EQ(rect.sizeDelta.y, 180.f);
}

// ---- Portal ----------------------------------------------------------------------------------

struct PortalCase {
    // One run of the portal at a given time scale, with the alpha values it should show.
    const char* name;
    float timeScale;
    // The first value is read right after the trigger, before a frame runs, so it is 0.
    std::vector<float> fadeIn;  ///< alpha seen after each frame until the load starts
};
void PrintTo(const PortalCase& c, std::ostream* os) {
    *os << c.name;
}

class PortalTest : public SceneFlowTest, public testing::WithParamInterface<PortalCase> {};

// Follows one trip from start to end: hidden at first, deaf to an object that is not the player,
// then fading in, loading, fading out and switching itself off.
TEST_P(PortalTest, a_player_fades_in_the_loading_screen_loads_and_fades_it_out) {
    const PortalCase& c = GetParam();
    ASSERT_TRUE(engine().LoadSceneNow("Game_1"));
    // The portal lives across the load it starts, as its fade-out needs.
    auto& root = engine().ActiveScene().CreateEntity("Portal");
    // The test also reads the group and the root after the load, so these references would dangle
    // if the portal went with its scene.
    engine().KeepAcrossLoads(root);
    auto& screen = root.CreateChild("Loading screen");
    screen.SetActive(false);
    auto& group = screen.AddComponent<platform::CanvasGroup>();
    auto& label = screen.AddComponent<platform::Text>();
    auto& portal = root.AddComponent<Solvane::Frontline::PortalTeleport>();
    portal.displayName = "Space colonies";
    portal.sceneToLoad = "Game_2";
    portal.loadingScreen = &screen;
    portal.canvasGroup = &group;
    portal.sceneText = &label;
    auto& stranger = engine().ActiveScene().CreateEntity("Crate");
    auto& strangerBox = stranger.AddComponent<platform::BoxCollider>();
    auto& player = engine().ActiveScene().CreateEntity("Player");
    // The tag is what sets the player apart: the crate has the same kind of collider but no such
    // tag.
    player.SetTag("Player");
    auto& playerBox = player.AddComponent<platform::BoxCollider>();
    platform::Time::SetTimeScale(c.timeScale);
    Frames(1, 0.25f);
    EXPECT_EQ(group.alpha, 0.f) << "hidden from the first frame";

    portal.OnTriggerEnter(strangerBox);
    Frames(2, 0.25f);
    EXPECT_FALSE(screen.ActiveSelf()) << "only the player uses the portal";

    portal.OnTriggerEnter(playerBox);
    EXPECT_TRUE(screen.ActiveSelf());
    EXPECT_EQ(label.GetText(), "Space colonies");
    std::vector<float> seen{group.alpha};
    // The limit of 20 values ends the loop if the load never starts, so a broken portal fails the
    // test instead of hanging it.
    while (ActiveSceneName(engine()) == "Game_1" && seen.size() < 20) {
        Frames(1, 0.25f);
        seen.push_back(group.alpha);
    }
    // The last value is the one of the frame the new scene came in.
    seen.pop_back();
    // Exact comparison of floats works here because the steps of 0.25 and 0.5 have exact binary
    // forms.
    EXPECT_EQ(seen, c.fadeIn);

    // Twenty frames of 0.25 s are 5 s, ample for the fade-out when the fade-in takes 1 s at normal
    // speed.
    Frames(20, 0.25f);
    EXPECT_EQ(ActiveSceneName(engine()), "Game_2");
    EXPECT_EQ(group.alpha, 0.f);
    EXPECT_FALSE(root.ActiveSelf()) << "the portal switches itself off at the end";
}

// The fade follows scaled time. A frame of 0.25 s adds 0.25 at normal speed, so 1 is reached after
// four frames; at double speed it adds 0.5 and two frames are enough.
INSTANTIATE_TEST_SUITE_P(
    TimeScale, PortalTest,
    testing::Values(PortalCase{"normal_time", 1.f, {0.f, 0.25f, 0.5f, 0.75f, 1.f}},
                    PortalCase{"double_time", 2.f, {0.f, 0.5f, 1.f}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Frame-rate limiter ----------------------------------------------------------------------

TEST_F(SceneFlowTest, the_frame_rate_limit_forces_its_rate_and_gives_back_the_platform_pacing) {
    // These settings are static and outlive a test, so they are reset here and again at the end.
    platform::Application::ResetState();
    // The values 2 and 60 differ from the forced 0 and 15, so both the change and the return to
    // them can be seen.
    platform::Application::SetVSyncCount(2);
    platform::Application::SetTargetFrameRate(60);
    auto& limiter = engine()
                        .ActiveScene()
                        .CreateEntity("Limit")
                        .AddComponent<Solvane::Frontline::LimitFramerate>();
    // The limiter works as added, with its default limit and rate, and needs one frame to apply
    // them.
    Frames(1);
    EXPECT_EQ(platform::Application::VSyncCount(), 0);
    EXPECT_EQ(platform::Application::TargetFrameRate(), 15);

    // Clearing the flag takes effect on the next frame and brings back the values found before the
    // limit, not fixed defaults.
    limiter.limit = false;
    Frames(1);
    EXPECT_EQ(platform::Application::VSyncCount(), 2);
    EXPECT_EQ(platform::Application::TargetFrameRate(), 60);
    platform::Application::ResetState();
}

}  // namespace
