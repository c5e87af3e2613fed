// The player in the real maps, driven as a player would: it stands where the map starts it,
// seen through its own camera; the jump button takes it up and back down; holding the jetpack
// key flies it up until the fuel is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ScenarioFixture.h"
#include "app/InputBindings.h"
#include "content/scenes/MapScene.h"
#include "content/templates/ArsenalKit.h"
#include "frontline/Character.h"
#include "frontline/Movement.h"
#include "frontline/WeaponBehaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace platform;

class PlayerScenario : public scenarios::ScenarioFixture {
  protected:
    void Open(const std::string& map) {
        PlayerPrefs::SetString("Map", map);
        ASSERT_TRUE(engine().LoadSceneNow(map));
        player_ = &Find("Player");
        spawn_ = Feet();
    }
    Vector3 Feet() const { return player_->GetTransform().Position(); }

    Entity* player_ = nullptr;
    Vector3 spawn_{0};
};

class EveryMap : public PlayerScenario, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryMap, ThePlayerStandsOnTheFloorWhereTheMapStartsItAndSeesThroughItsOwnCamera) {
    Open(GetParam());
    RunFor(0.5f);
    const Vector3 settled = Feet();
    EXPECT_LT(math::Distance(settled, spawn_), 0.12f) << "it lands where it was put";
    RunFor(0.5f);
    EXPECT_LT(math::Distance(Feet(), settled), 0.001f) << "and neither slides nor sinks";
    EXPECT_TRUE(Solvane::Frontline::Movement::ins->IsGrounded());
    const Camera* main = Camera::Main();
    ASSERT_TRUE(main);
    EXPECT_EQ(&main->GetEntity().GetTransform().Root(), &player_->GetTransform());
    EXPECT_FALSE(Find("Spectator Camera").GetComponent<Camera>()->Enabled());
    // The hunt's player is a nextbot: it steers, and neither jumps nor holds a weapon.
    EXPECT_EQ(Shown("Jump Button"), std::string(GetParam()) != "Game_5");
    // The tutorial brings the joystick up in its walking step.
    EXPECT_EQ(Shown("Movement Joystick"), std::string(GetParam()) != "Game_Tutorial");
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMap,
                         ::testing::Values("Game_Tutorial", "Game_1", "Game_2", "Game_3", "Game_4",
                                           "Game_5"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(PlayerScenario, TheJumpButtonTakesThePlayerUpAboutAJumpHeightAndBackDown) {
    Open("Game_1");
    RunFor(0.5f);
    const float floor = Feet().y;
    Tap("Jump Button");
    float highest = floor;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        highest = std::max(highest, Feet().y);
    }
    const float jump = Solvane::Frontline::Movement::ins->jumpForce;
    EXPECT_NEAR(highest - floor, jump, 0.15f);
    EXPECT_NEAR(Feet().y, floor, 0.05f) << "landed again";
}

TEST_F(PlayerScenario, HoldingTheJetpackKeyFliesUpUntilTheFuelIsGoneThenThePlayerFallsBack) {
    BindDesktopDefaults();
    Open("Game_1");
    RunFor(0.5f);
    const float floor = Feet().y;
    auto& movement = *Solvane::Frontline::Movement::ins;

    Input::InjectKey(KeyCode::Q, true);
    RunFor(2.f);
    EXPECT_TRUE(movement.isFly);
    EXPECT_GT(Feet().y, floor + 5.f) << "climbing";
    EXPECT_NEAR(movement.manaFly, 3.f, 0.1f);
    RunFor(3.5f);
    EXPECT_EQ(movement.manaFly, 0.f);
    const float top = Feet().y;
    RunFor(0.5f);
    EXPECT_LT(Feet().y, top) << "the empty jetpack no longer lifts";
    Input::InjectKey(KeyCode::Q, false);
    Frames(1);
    EXPECT_FALSE(movement.isFly);
}

TEST_F(PlayerScenario, HiddenTouchControlsTakeNoTapsButTheKeysStillDriveThePlayer) {
    BindDesktopDefaults();
    engine().System<Settings>().SetBool(content::scenes::kShowTouchControlsSetting, false);
    Open("Game_1");
    RunFor(0.5f);
    const float floor = Feet().y;
    EXPECT_EQ(Find("Touch Controls").GetComponent<CanvasGroup>()->alpha, 0.f);
    Tap("Jump Button");
    RunFor(0.3f);
    EXPECT_NEAR(Feet().y, floor, 0.01f) << "the hidden jump button is not there to tap";

    Input::InjectKey(KeyCode::Q, true);
    RunFor(0.5f);
    Input::InjectKey(KeyCode::Q, false);
    EXPECT_GT(Feet().y, floor + 1.f) << "the jetpack key holds the hidden jetpack button";
}

// On the battleship's main deck: walk from the start to the foot of a locker, jump onto it,
// then fly up from its top with the jetpack. Keys as on the desktop; the movement keys reach
// the player through the on-screen joystick, Space through the jump action.
TEST_F(PlayerScenario, WalksToALockerJumpsOntoItAndFliesUpFromItsTop) {
    BindDesktopDefaults();
    Open("Game_1");
    RunFor(0.5f);
    const float deck = Feet().y;
    const auto holdUntil = [&](KeyCode key, auto done, float seconds) {
        Input::InjectKey(key, true);
        for (float t = 0; t < seconds && !done(); t += 1.f / 60.f) Frames(1);
        Input::InjectKey(key, false);
        RunFor(0.4f);  // comes to rest
    };
    // The starboard locker of the middle pair stands at x 9 .. 11, z -21.5 .. -18.5. Ahead
    // first: a weapon box may stand on the deck beside the start.
    holdUntil(
        KeyCode::W, [&] { return Feet().z >= -24.f; }, 5.f);
    holdUntil(
        KeyCode::D, [&] { return Feet().x >= 9.5f; }, 5.f);
    EXPECT_NEAR(Feet().x, 10.f, 0.6f);
    EXPECT_NEAR(Feet().z, -23.5f, 0.6f);
    EXPECT_NEAR(Feet().y, deck, 0.05f) << "walked on the deck";

    Input::InjectKey(KeyCode::W, true);
    Frames(2);
    Key(KeyCode::Space);
    RunFor(0.8f);
    Input::InjectKey(KeyCode::W, false);
    RunFor(0.6f);
    EXPECT_GT(Feet().z, -21.5f);
    EXPECT_NEAR(Feet().y, deck + 1.4f, 0.12f) << "standing on the locker";
    EXPECT_TRUE(Solvane::Frontline::Movement::ins->IsGrounded());

    Input::InjectKey(KeyCode::Q, true);
    RunFor(1.5f);
    Input::InjectKey(KeyCode::Q, false);
    EXPECT_GT(Feet().y, deck + 1.4f + 6.f) << "flown up from the locker";
}

// The assault rifle through the on-screen controls: holding FIRE empties rounds, RELOAD plays
// the arms' reload, which fills the magazine at its fill frame and frees the character at its
// end.
TEST_F(PlayerScenario, FireEmptiesRoundsAndTheReloadButtonRefillsThemAtTheClipsEnd) {
    Open("Game_1");
    RunFor(0.6f);
    ASSERT_NO_FATAL_FAILURE(TakeGun(content::templates::arsenal::ArsenalIndex("Assault Rifle")));
    auto& character = *Solvane::Frontline::Character::ins;
    ASSERT_TRUE(character.equippedWeapon);
    auto& rifle = *character.equippedWeapon;
    const int full = rifle.GetAmmunitionTotal();
    ASSERT_EQ(rifle.GetAmmunitionCurrent(), full);

    const Vector2 fire =
        Find("Fire Button").GetComponent<RectTransform>()->GetScreenRect().Center();
    Input::InjectTouchBegin(7, fire);
    RunFor(0.5f);
    Input::InjectTouchEnd(7, fire);
    Frames(1);
    const int left = rifle.GetAmmunitionCurrent();
    EXPECT_LT(left, full - 2) << "an automatic rifle fires while the button is held";

    Tap("Reload Button");
    EXPECT_TRUE(character.IsReloading());
    RunFor(1.f);
    EXPECT_EQ(rifle.GetAmmunitionCurrent(), left) << "not before the magazine seats";
    RunFor(1.5f);
    EXPECT_EQ(rifle.GetAmmunitionCurrent(), full);
    EXPECT_FALSE(character.IsReloading());
}

// Mouse look drags the look panel: the player turns about the vertical axis.
TEST_F(PlayerScenario, MouseLookTurnsThePlayerThroughTheLookPanel) {
    BindDesktopDefaults();
    Open("Game_1");
    RunFor(0.3f);
    const Vector3 before = player_->GetTransform().Forward();
    // Half a second of an unhurried move to the right: 5 pixels a frame.
    for (int i = 0; i < 30; ++i) {
        Input::InjectMouseMove(Vector2(0), Vector2(5, 0));
        Frames(1);
    }
    RunFor(0.2f);
    const Vector3 after = player_->GetTransform().Forward();
    EXPECT_GT(after.x, before.x + 0.3f) << "turned right";
    EXPECT_GT(after.z, 0.f) << "by less than a quarter turn";
    EXPECT_NEAR(after.y, 0.f, 1e-4f) << "the body only yaws";
}

// ---- Look speed ------------------------------------------------------------------------------

// Heading of the player's body about the vertical axis, degrees.
float Heading(const Entity& player) {
    const Vector3 f = player.GetTransform().Forward();
    return glm::degrees(std::atan2(f.x, f.z));
}
// The turn from one heading to another, within half a turn either way.
float Turn(float from, float to) {
    return std::remainder(to - from, 360.f);
}

struct LookCase {
    const char* name;
    // Mouse look through the look panel's feed, else a finger on the panel.
    bool mouse;
    // The screen, pixels.
    int width, height;
    // Frame time: at 60 fps some frames have no physics step, at 25 fps some have two.
    float dt;
    // Movements of stepPixels to the right, each followed by restFrames still frames (the
    // finger rests, the mouse stops).
    int steps;
    float stepPixels;
    int restFrames;
    // The whole turn: once for each pixel, at the slider's default.
    float degrees;
    friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }
};

// A finger's swipe across the whole width of the screen turns 180 degrees on any screen; the
// mouse turns 0.15 degrees a pixel.
const LookCase kLookCases[] = {
    {"finger_on_a_small_phone_at_60_fps", false, 844, 390, 1.f / 60, 8, 12, 0, 96 * 180.f / 844},
    {"finger_resting_between_moves_at_60_fps", false, 844, 390, 1.f / 60, 6, 12, 2,
     72 * 180.f / 844},
    {"finger_on_a_dense_phone_at_25_fps", false, 2400, 1080, 1.f / 25, 6, 40, 1,
     240 * 180.f / 2400},
    {"mouse_at_60_fps", true, 1280, 720, 1.f / 60, 20, 10, 0, 200 * 0.15f},
    {"mouse_stopping_between_moves_at_25_fps", true, 1280, 720, 1.f / 25, 10, 10, 2, 100 * 0.15f},
};

class LookSpeed : public PlayerScenario, public ::testing::WithParamInterface<LookCase> {
  protected:
    void TearDown() override {
        Screen::SetSize(1280, 720);
        PlayerScenario::TearDown();
    }
};

TEST_P(LookSpeed, EachMovementTurnsTheViewOnceByItsLength) {
    const LookCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    BindDesktopDefaults();
    Open("Game_1");
    RunFor(0.3f, c.dt);
    // Open look area, clear of the buttons: right of the middle, high up (y from the bottom).
    Vector2 at(0.68f * float(c.width), 0.7f * float(c.height));
    if (!c.mouse) {
        Input::InjectTouchBegin(7, at);
        Frames(2, c.dt);
    }
    const float before = Heading(*player_);
    for (int i = 0; i < c.steps; ++i) {
        at.x += c.stepPixels;
        if (c.mouse)
            Input::InjectMouseMove(Vector2(0), Vector2(c.stepPixels, 0));
        else
            Input::InjectTouchMove(7, at);
        Frames(1 + c.restFrames, c.dt);
    }
    Frames(3, c.dt);  // the finger rests, or the mouse has stopped, a while
    EXPECT_NEAR(Turn(before, Heading(*player_)), c.degrees, 0.01f);
    if (!c.mouse) Input::InjectTouchEnd(7, at);
    Frames(3, c.dt);
    EXPECT_NEAR(Turn(before, Heading(*player_)), c.degrees, 0.01f) << "lifting it turns nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, LookSpeed, ::testing::ValuesIn(kLookCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
