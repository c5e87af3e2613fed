// The tutorial as a new player meets it on a fresh store: from the loading screen into
// "Game_Tutorial", through its nine steps by the keys, the mouse and the taps a player would
// use, to the completion screen and the menu, with every step's analytics events in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "audio/SFXManager.h"
#include "content/scenes/TutorialSetup.h"
#include "content/ui/HelpText.h"
#include "content/ui/SpawnMenu.h"
#include "core/flow/GameManager.h"
#include "frontline/Movement.h"
#include "modes/Game_Tutorial_Manager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "spawn/PoolingManager.h"
#include "tools/Drag_Object_Player.h"
#include "tools/Player_Gun_Controller.h"

namespace {

using namespace platform;
using Solvane::Frontline::Movement;

// Heights and places on the training yard: the flight from the jetpack point to the weapon on
// the tower block's roof (7 m up, its middle 4 m north of the yard's centre).
constexpr float kJetpackBox = -14.5f;
constexpr float kOverTheRoof = 10.f;
constexpr float kTowerMiddle = 3.f;
constexpr float kLedge = 7.5f;
constexpr float kFlightPace = 4.f;  // metres a second
constexpr int kCloser = 12;
constexpr float kDragReach = 10.f;  // within the drag tool's reach
                                    // mouse steps down past the first place the spawn gun takes

class TutorialScenario : public scenarios::ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        BindDesktopDefaults();       // the desktop's keys and mouse
        ExpectError("spawn_place");  // the framework's trace of its sounds
    }
    Game_Tutorial_Manager& Tutorial() { return *Game_Tutorial_Manager::ins; }
    std::int32_t Step() { return Game_Tutorial_Manager::ins ? Tutorial()._index : -1; }
    // Runs frames until pred holds, for at most seconds of real frames; true when it does.
    bool RunUntil(const std::function<bool()>& pred, float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60.f) {
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }
    // The panel shown, by step; -1 for none.
    int PanelShown() {
        int shown = -1, count = 0;
        for (std::size_t i = 0; i < Tutorial().bgBlacks.size(); ++i)
            if (Tutorial().bgBlacks[i]->ActiveSelf()) shown = int(i), ++count;
        return count == 1 ? shown : -2;
    }
    void Mouse(float x, float y) {
        Input::InjectMouseMove(Vector2(-1), Vector2(x, y));
        Frames(1);
    }
    void Hold(KeyCode key, bool down) { Input::InjectKey(key, down); }
    // Metres from the player to the nearest active enemy.
    float NearestEnemy() {
        const Vector3 at = Find("Player").GetTransform().Position();
        float nearest = 1e9f;
        for (const DataPooling& kind : PoolingManager::ins->dataPoolings)
            for (const auto& npc : kind.npcPool)
                if (npc && npc->ActiveInHierarchy())
                    nearest = std::min(nearest, glm::length(npc->GetTransform().Position() - at));
        return nearest;
    }
};

TEST_F(TutorialScenario, a_new_player_goes_through_every_step_to_the_menu) {
    ASSERT_FALSE(PlayerPrefs::HasKey("Tutorial"));
    ASSERT_TRUE(engine().LoadSceneNow("Loading"));
    ASSERT_TRUE(RunUntilScene("Game_Tutorial", 12.f));
    ASSERT_TRUE(Game_Tutorial_Manager::ins);
    const auto mark = AnalyticsEvents().size();
    Frames(2);

    // Step 0: the welcome, nothing to do; no moving, no jetpack, no spawn menu yet.
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(PanelShown(), 0);
    EXPECT_FALSE(Shown(content::ui::kSpawnMenuButton));
    EXPECT_FALSE(Tutorial().shotButton->ActiveInHierarchy());
    EXPECT_FALSE(Tutorial().move_check->ActiveInHierarchy());
    EXPECT_FALSE(Tutorial().jeckButton->ActiveInHierarchy());
    // F1 held shows the keys in place of their prompt.
    EXPECT_TRUE(Shown(content::ui::kHelpPrompt));
    Hold(KeyCode::F1, true);
    EXPECT_TRUE(RunUntil([&] { return Shown(content::ui::kHelpText); }, 0.5f));
    EXPECT_FALSE(Shown(content::ui::kHelpPrompt));
    Hold(KeyCode::F1, false);
    EXPECT_TRUE(RunUntil([&] { return !Shown(content::ui::kHelpText); }, 0.5f));
    ASSERT_TRUE(RunUntil([&] { return Step() == 1; }, 4.5f));

    // Step 1: the look hint comes up; the mouse turns the view round.
    Frames(2);
    EXPECT_EQ(PanelShown(), 1);
    ASSERT_TRUE(RunUntil([&] { return Shown(content::scenes::kLookHint); }, 2.f));
    Transform& player = Find("Player").GetTransform();
    const Vector3 before = player.Forward();
    int moves = 0;
    for (; moves < 60 && Step() == 1; ++moves) Mouse(25, 0);
    EXPECT_GT(math::Angle(before, player.Forward()), 60.f);
    ASSERT_TRUE(RunUntil([&] { return Step() == 2; }, 1.f));
    EXPECT_FALSE(Shown(content::scenes::kLookHint)) << "its work done";
    // ... and back to face the lane north.
    for (int i = 0; i < moves; ++i) Mouse(-25, 0);
    Frames(10);
    ASSERT_GT(player.Forward().z, 0.995f);

    // Step 2: the joystick comes up; W walks the lane to the jetpack point.
    ASSERT_TRUE(RunUntil(
        [&] { return PanelShown() == 2 && Tutorial().move_check->ActiveInHierarchy(); }, 3.f));
    Hold(KeyCode::W, true);
    const bool reached = RunUntil([&] { return Step() == 3; }, 15.f);
    // On over the pad to its box, which fills the jetpack.
    RunUntil([&] { return player.Position().z > kJetpackBox; }, 2.f);
    Hold(KeyCode::W, false);
    ASSERT_TRUE(reached) << "at " << player.Position().z;

    // Step 3: the jetpack button comes up; Q and W fly to the tower roof.
    ASSERT_TRUE(RunUntil(
        [&] { return PanelShown() == 3 && Tutorial().jeckButton->ActiveInHierarchy(); }, 1.f));
    // Up over the roof's edge on the jetpack, along the lane at that height, and down onto it.
    // Short pushes of W keep the pace a walk, as a player would on a first flight.
    float lastZ = player.Position().z;
    for (int i = 0; i < 15 * 60 && player.Position().z < kTowerMiddle; ++i) {
        const float z = player.Position().z;
        Hold(KeyCode::Q, player.Position().y < kOverTheRoof);
        Hold(KeyCode::W, player.Position().y > kLedge && (z - lastZ) * 60.f < kFlightPace);
        lastZ = z;
        Frames(1);
    }
    Hold(KeyCode::Q, false);
    Hold(KeyCode::W, false);
    ASSERT_TRUE(RunUntil([&] { return Movement::ins->IsGrounded(); }, 3.f));
    EXPECT_GT(player.Position().y, kLedge - 1) << "on the roof";
    // A step onto the weapon box takes it.
    Hold(KeyCode::W, true);
    const bool landed = RunUntil([&] { return Step() == 4; }, 2.f);
    Hold(KeyCode::W, false);
    ASSERT_TRUE(landed) << "at " << player.Position().y << " " << player.Position().z;

    // Step 4: the gun from the box is in hand; the fire button and its arrow come up.
    ASSERT_TRUE(RunUntil([&] { return PanelShown() == 4; }, 1.f));
    EXPECT_EQ(Player_Gun_Controller::ins->state_Gun, State_Gun::defaultGun) << "the box's gun";
    EXPECT_TRUE(Tutorial().shotButton->ActiveInHierarchy());
    EXPECT_TRUE(Shown(content::scenes::kFireArrow));
    Frames(30);
    Input::InjectMouseButton(0, true);
    Frames(3);
    Input::InjectMouseButton(0, false);
    ASSERT_TRUE(RunUntil([&] { return Step() == 5; }, 2.f));
    EXPECT_FALSE(Shown(content::scenes::kFireArrow));

    // Step 5: the spawn menu's entry comes up; N opens the menu, Return picks the first enemy
    // (which takes the spawn gun), N closes it; looking down at the roof, B spawns it.
    ASSERT_TRUE(RunUntil([&] { return Shown(content::ui::kSpawnMenuButton); }, 1.f));
    const auto menuMark = AnalyticsEvents().size();
    Key(content::ui::kSpawnMenuKey);
    ASSERT_TRUE(Shown(content::ui::kSpawnMenu));
    {
        const auto all = AnalyticsEvents();
        const std::vector<std::string> opened(all.begin() + long(menuMark), all.end());
        EXPECT_EQ(opened, (std::vector<std::string>{"EDITOR_ENTER", "TUTORIAL_START_7",
                                                    "TUTORIAL_COMPLETE_6"}));
    }
    Key(KeyCode::Return);
    Key(content::ui::kSpawnMenuKey);
    ASSERT_FALSE(Shown(content::ui::kSpawnMenu));
    // Down the ramp at the back of the tower onto the yard, where things can be placed.
    Hold(KeyCode::W, true);
    const bool yard = RunUntil([&] { return player.Position().y < 0.5f; }, 10.f);
    Hold(KeyCode::W, false);
    ASSERT_TRUE(yard) << "at " << player.Position().y << " " << player.Position().z;
    int down = 0;
    for (; down < 40 && !Shown("Spawn Button"); ++down) Mouse(0, -8);
    ASSERT_TRUE(Shown("Spawn Button"));
    for (int i = 0; i < kCloser; ++i, ++down) Mouse(0, -8);  // a few steps ahead
    Key(KeyCode::B);
    ASSERT_TRUE(RunUntil([&] { return Step() == 6; }, 2.f));

    // Step 6: the fight button comes up; T starts the fight.
    ASSERT_TRUE(RunUntil([&] { return Shown("Fight Button"); }, 3.f));
    Tap("Fight Button");
    ASSERT_TRUE(RunUntil([&] { return Step() == 7; }, 2.f));

    // The fight is on, with no ad countdown and no chase music in the tutorial.
    ASSERT_TRUE(GameManager::ins && SFXManager::ins);
    EXPECT_FALSE(GameManager::ins->isingame);
    EXPECT_FALSE(SFXManager::ins->audioSourceUI->IsPlaying());

    // Step 7: the drag control comes up; Z grabs the enemy in reach, lets go: step 8.
    ASSERT_TRUE(RunUntil([&] { return PanelShown() == 7; }, 1.f));
    ASSERT_TRUE(Drag_Object_Player::Ins);
    // The enemy comes for the player; the crosshair is raised onto it.
    ASSERT_TRUE(RunUntil([&] { return NearestEnemy() < kDragReach; }, 8.f));
    for (int i = 0; i < 2 * down && !Shown("Drag Joystick"); ++i) Mouse(0, 4);
    ASSERT_TRUE(Shown("Drag Joystick"));
    Hold(KeyCode::Z, true);
    Frames(20);
    EXPECT_TRUE(Drag_Object_Player::Ins->isDrag);
    Hold(KeyCode::Z, false);
    Frames(2);
    ASSERT_TRUE(RunUntil([&] { return Step() == 8; }, 1.5f));

    // Step 8: time stops under the completion screen, which takes the player to the menu.
    ASSERT_TRUE(RunUntil([&] { return PanelShown() == 8; }, 0.5f));
    EXPECT_EQ(Time::TimeScale(), 0.f);
    EXPECT_TRUE(Shown("Tutorial Complete"));
    EXPECT_EQ(PlayerPrefs::GetString("Tutorial"), "done");
    ASSERT_TRUE(RunUntilScene("GameMenu", 10.f));
    EXPECT_EQ(Time::TimeScale(), 1.f);

    const auto all = AnalyticsEvents();
    std::vector<std::string> tutorial;
    for (auto it = all.begin() + long(mark) - 1; it != all.end(); ++it)
        if (it->rfind("TUTORIAL_", 0) == 0) tutorial.push_back(*it);
    EXPECT_EQ(
        tutorial,
        (std::vector<std::string>{
            "TUTORIAL_START_1", "TUTORIAL_COMPLETE_1", "TUTORIAL_START_2", "TUTORIAL_START_3",
            "TUTORIAL_COMPLETE_3", "TUTORIAL_START_4", "TUTORIAL_COMPLETE_4", "TUTORIAL_START_5",
            "TUTORIAL_START_6", "TUTORIAL_START_7", "TUTORIAL_COMPLETE_6", "TUTORIAL_COMPLETE_7",
            "TUTORIAL_START_8", "TUTORIAL_COMPLETE_8", "TUTORIAL_START_9", "TUTORIAL_COMPLETE_9",
            "TUTORIAL_START_10", "TUTORIAL_COMPLETE_10", "TUTORIAL_DONE"}));
}

}  // namespace
