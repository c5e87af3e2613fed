// The player in the real maps, driven as a player would: it stands where the map starts it,
// seen through its own camera; the jump button takes it up and back down; holding the jetpack
// key flies it up until the fuel is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScenarioFixture.h"
#include "app/InputBindings.h"
#include "content/scenes/MapScene.h"
#include "frontline/Movement.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Settings.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using namespace platform;

class PlayerScenario : public scenarios::ScenarioFixture {
  protected:
    // The desktop's default bindings, as the app applies them.
    void BindDesktopDefaults() {
        app::InputBindings bindings;
        for (const app::ActionDefault& a : app::DefaultActions())
            bindings.actions[a.name] = app::ParseBindings(a.bindings).bindings;
        bindings.Apply(Input::Actions());
    }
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
    EXPECT_TRUE(Shown("Fire Button"));
    EXPECT_TRUE(Shown("Movement Joystick"));
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMap,
                         ::testing::Values("Game_Tutorial", "Game_1", "Game_2", "Game_3",
                                           "Game_4", "Game_5"),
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

}  // namespace
