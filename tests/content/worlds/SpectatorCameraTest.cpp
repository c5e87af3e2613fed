#include <gtest/gtest.h>

#include "content/templates/SpectatorCamera.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"

using namespace platform;
using content::templates::SpectatorCamera;

namespace {

class Spectator : public testing_support::EngineFixture {
  protected:
    void Make(bool standby) {
        engine().RegisterScene("test/spectator", [standby](Scene& s) {
            Entity& e = s.CreateEntity("Spectator Camera");
            e.GetTransform().SetPosition({0, 10, 0});
            e.GetTransform().SetEulerAngles({0, 90, 0});  // looking along +x
            auto& camera = e.AddComponent<Camera>();
            auto& spectator = e.AddComponent<SpectatorCamera>();
            spectator.speed = 6.f;
            if (standby) {
                camera.SetEnabled(false);
                spectator.flying = false;
                spectator.cameraOnlyWhileFlying = true;
            }
        });
        ASSERT_TRUE(engine().LoadSceneNow("test/spectator"));
        Frames(1);
        entity_ = engine().ActiveScene().Find("Spectator Camera");
    }
    Vector3 Position() const { return entity_->GetTransform().Position(); }
    void Tap(KeyCode key) {
        Input::InjectKey(key, true);
        Frames(1);
        Input::InjectKey(key, false);
        Frames(1);
    }
    void Hold(KeyCode key, float seconds) {
        Input::InjectKey(key, true);
        RunFor(seconds);
        Input::InjectKey(key, false);
        Frames(1);
    }
    Entity* entity_ = nullptr;
};

TEST_F(Spectator, flies_along_its_view_and_rises_at_the_set_speed) {
    Make(false);
    const Vector3 start = Position();
    Hold(KeyCode::W, 1.f);
    const Vector3 moved = Position() - start;
    EXPECT_NEAR(moved.x, 6.f, 0.5f);  // forward is +x
    EXPECT_NEAR(moved.y, 0.f, 1e-3f);
    EXPECT_NEAR(moved.z, 0.f, 1e-3f);
    const float y = Position().y;
    Hold(KeyCode::E, 0.5f);
    EXPECT_NEAR(Position().y - y, 3.f, 0.4f);
}

TEST_F(Spectator, keeps_flying_while_the_game_is_paused) {
    Make(false);
    Time::SetTimeScale(0);
    const Vector3 start = Position();
    Hold(KeyCode::S, 0.5f);
    EXPECT_NEAR(Position().x - start.x, -3.f, 0.4f);
    Time::SetTimeScale(1);
}

TEST_F(Spectator, toggle_key_stops_and_restarts_it) {
    Make(false);
    Tap(KeyCode::F2);
    const Vector3 parked = Position();
    Hold(KeyCode::W, 0.5f);
    EXPECT_EQ(Position(), parked);
    Tap(KeyCode::F2);
    Hold(KeyCode::W, 0.5f);
    EXPECT_GT(Position().x, parked.x + 1.f);
}

// The desktop app reports pointer motion as the desktop does: outside mouse look the pointer
// moves with no look delta; in mouse look it stays parked and only the delta comes in.
TEST_F(Spectator, right_button_drag_turns_the_view) {
    Make(false);
    Input::InjectMouseMove({100, 100}, Vector2(0));
    Frames(1);  // hovering alone turns nothing
    Input::InjectMouseButton(int(MouseButton::Right), true);
    Frames(1);
    Input::InjectMouseMove({200, 100}, Vector2(0));  // 100 pixels: 15 degrees at the default rate
    Frames(1);
    Input::InjectMouseButton(int(MouseButton::Right), false);
    Frames(1);
    Input::InjectMouseMove({400, 100}, Vector2(0));  // released: no more turning
    Frames(1);
    EXPECT_NEAR(math::EulerAngles(entity_->GetTransform().Rotation()).y, 105.f, 0.5f);
}

TEST_F(Spectator, mouse_look_turns_without_a_button) {
    Make(false);
    Input::InjectMouseMove({640, 360}, Vector2(-100, 50));  // left and up
    Frames(1);
    const Vector3 euler = math::EulerAngles(entity_->GetTransform().Rotation());
    EXPECT_NEAR(euler.y, 75.f, 0.5f);
    EXPECT_NEAR(math::DeltaAngle(0.f, euler.x), -7.5f, 0.5f);  // pitched up
}

TEST_F(Spectator, standby_draws_its_camera_only_while_flying) {
    Make(true);
    auto* camera = entity_->GetComponent<Camera>();
    EXPECT_FALSE(camera->Enabled());
    const Vector3 parked = Position();
    Hold(KeyCode::W, 0.3f);
    EXPECT_EQ(Position(), parked);
    Tap(KeyCode::F2);
    EXPECT_TRUE(camera->Enabled());
    Tap(KeyCode::F2);
    EXPECT_FALSE(camera->Enabled());
}

// A map's spectator hides the game's canvas while it flies. A popup or an ad that pauses the game
// during a flight must show on that canvas, so the pause lands the camera; a flight begun while
// the game is already paused goes on.
TEST_F(Spectator, a_pause_that_begins_in_flight_lands_it_and_shows_the_hidden_canvas) {
    Make(true);
    auto& spectator = *entity_->GetComponent<SpectatorCamera>();
    auto& canvas = engine().ActiveScene().CreateEntity("Game Canvas").AddComponent<Canvas>();
    spectator.hiddenWhileFlying.emplace_back(canvas);
    Tap(KeyCode::F2);
    ASSERT_TRUE(spectator.flying);
    ASSERT_FALSE(canvas.Enabled());
    Frames(3);
    EXPECT_TRUE(spectator.flying);

    Time::SetTimeScale(0);  // the periodic ad offer comes up
    Frames(1);
    EXPECT_FALSE(spectator.flying);
    EXPECT_TRUE(canvas.Enabled()) << "the popup's canvas is back";

    Tap(KeyCode::F2);  // flying on while paused, as before
    EXPECT_TRUE(spectator.flying);
    EXPECT_FALSE(canvas.Enabled());
    Frames(5);
    EXPECT_TRUE(spectator.flying) << "a pause that was there before the flight does not land it";
    Time::SetTimeScale(1);
}

}  // namespace
