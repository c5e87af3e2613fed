#include <gtest/gtest.h>

#include <string>

#include "ScenarioFixture.h"
#include "controls/CameraControl.h"
#include "controls/Drone.h"
#include "controls/InputControl.h"
#include "controls/Player.h"
#include "controls/PlayerController.h"
#include "controls/PlayerInput.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

namespace {

using namespace platform;

// The touch rig's yard as a player meets it, driven by the desktop's default keys (which hold
// the on-screen controls) and by taps.
class RigYardScenario : public scenarios::ScenarioFixture {
  protected:
    void Open() {
        BindDesktopDefaults();
        ASSERT_TRUE(engine().LoadSceneNow("Rig_Yard"));
        rig_ = Player::ins.Get();
        ASSERT_TRUE(rig_);
        ASSERT_TRUE(rig_->playerController && rig_->playerInput && rig_->inputControl &&
                    rig_->drone);
    }
    Transform& Body() const { return rig_->GetTransform(); }
    Vector3 At() const { return Body().Position(); }
    PlayerController& Walker() const { return *rig_->playerController; }
    /// Holds a key for the given seconds of frames.
    void Hold(KeyCode key, float seconds) {
        Input::InjectKey(key, true);
        RunFor(seconds);
        Input::InjectKey(key, false);
        Frames(1);
    }
    Player* rig_ = nullptr;
};

TEST_F(RigYardScenario, TheRigWalksSprintsCrouchesFliesItsDroneRidesTheLiftAndTheBelt) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // It lands at the start and stands still there.
    RunFor(0.5f);
    EXPECT_TRUE(Walker().isGround);
    const Vector3 start = At();
    RunFor(0.5f);
    EXPECT_EQ(At(), start) << "standing still makes no move";
    ASSERT_EQ(Camera::Main(), rig_->playerController->cameracontrol->m_camera.Get());
    // The first start stored the sensitivity.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("sensitivity"), 0.5f);

    // W walks it north at its walking speed; with Shift it sprints.
    Hold(KeyCode::W, 1);
    const float walked = At().z - start.z;
    EXPECT_GT(walked, 2.5f);
    Input::InjectKey(KeyCode::LeftShift, true);
    Frames(2);
    Input::InjectKey(KeyCode::LeftShift, false);
    EXPECT_TRUE(rig_->inputControl->isSprint);
    const float before = At().z;
    Hold(KeyCode::W, 1);
    EXPECT_GT(At().z - before, walked * 1.5f) << "a sprint runs faster";

    // C crouches it: half the speed, three times the jump; C again stands it up.
    const float walkSpeed = rig_->playerInput->speed;
    Key(KeyCode::C);
    RunFor(0.4f);
    EXPECT_TRUE(rig_->playerInput->isSitting);
    EXPECT_FLOAT_EQ(rig_->playerInput->speed, walkSpeed / 2);
    Key(KeyCode::C);
    RunFor(0.4f);
    EXPECT_FALSE(rig_->playerInput->isSitting);

    // X hands the controls and the view to the drone: W flies it, Space climbs, X comes back.
    Drone& drone = *rig_->drone;
    const Vector3 droneStart = drone.GetTransform().Position();
    Key(KeyCode::X);
    EXPECT_EQ(rig_->controlState, ControlState::DroneControl);
    EXPECT_EQ(Camera::Main(), drone.droneCamera.Get());
    EXPECT_TRUE(Shown("Climb Button"));
    EXPECT_FALSE(Shown("Jump Button"));
    const Vector3 rigWaits = At();
    Hold(KeyCode::W, 1);
    EXPECT_GT(drone.GetTransform().Position().z, droneStart.z + 3);
    EXPECT_NEAR(drone.GetTransform().Position().y, droneStart.y, 1e-3f) << "it keeps its height";
    Hold(KeyCode::Space, 0.5f);
    EXPECT_GT(drone.GetTransform().Position().y, droneStart.y + 1);
    EXPECT_EQ(At(), rigWaits);
    Key(KeyCode::X);
    EXPECT_EQ(rig_->controlState, ControlState::PlayerControl);
    EXPECT_EQ(Camera::Main(), rig_->playerController->cameracontrol->m_camera.Get());
    EXPECT_TRUE(Shown("Jump Button"));

    // On the lift, stepped onto at the foot of its trip, it rides up to the lookout.
    Entity& lift = Find("Lift");
    for (int i = 0; i < 900 && lift.GetTransform().Position().y > 0.06f; ++i) Frames(1);
    const Vector3 deck = lift.GetTransform().Position();
    ASSERT_LT(deck.y, 0.06f);
    rig_->PlayerTeleport(deck + Vector3(0, 0.15f + 0.95f, 0), Body().Rotation());
    RunFor(0.3f);
    EXPECT_EQ(Body().Parent(), &lift.GetTransform());
    const float low = At().y;
    RunFor(5.2f);  // its wait at the foot and its trip up
    EXPECT_GT(At().y, low + 4) << "up with the lift";
    EXPECT_EQ(Body().Parent(), &lift.GetTransform());

    // On the belt, with no input, it is carried towards -z.
    Entity& belt = Find("Conveyor");
    const Vector3 far = belt.GetTransform().Position() + Vector3(0, 1.1f, 6);
    rig_->PlayerTeleport(far, Body().Rotation());
    RunFor(0.3f);
    EXPECT_EQ(Body().Parent(), nullptr);
    EXPECT_TRUE(Walker().isConveyor);
    const float onBelt = At().z;
    RunFor(1);
    EXPECT_NEAR(onBelt - At().z, 4.25f, 0.3f);
}

TEST_F(RigYardScenario, AGameControllerAndTheMouseDriveTheSameControls) {
    ASSERT_NO_FATAL_FAILURE(Open());
    RunFor(0.5f);
    const Vector3 start = At();
    // The left stick walks the rig through the on-screen joystick.
    Input::InjectGamepadAxis(GamepadAxis::LeftY, 1);
    RunFor(1);
    Input::InjectGamepadAxis(GamepadAxis::LeftY, 0);
    EXPECT_GT(At().z - start.z, 2.5f);
    // The mouse's motion, while it looks, turns the rig through the look panel.
    const float yaw = Body().EulerAngles().y;
    for (int i = 0; i < 10; ++i) {
        Input::InjectMouseMove(Vector2(-1), Vector2(40, 0));
        Frames(1);
    }
    Input::InjectMouseMove(Vector2(-1), Vector2(0));
    Frames(2);
    EXPECT_GT(math::DeltaAngle(yaw, Body().EulerAngles().y), 5.f);
    // The pad's left arrow sends the drone up; its south button climbs it.
    Input::InjectGamepadButton(GamepadButton::DpadLeft, true);
    Frames(1);
    Input::InjectGamepadButton(GamepadButton::DpadLeft, false);
    Frames(1);
    ASSERT_EQ(rig_->controlState, ControlState::DroneControl);
    const float height = rig_->drone->GetTransform().Position().y;
    const float standing = At().y;
    Input::InjectGamepadButton(GamepadButton::South, true);
    RunFor(0.5f);
    Input::InjectGamepadButton(GamepadButton::South, false);
    Frames(1);
    EXPECT_GT(rig_->drone->GetTransform().Position().y, height + 1);
    EXPECT_NEAR(At().y, standing, 1e-3f) << "the south button does not make the waiting rig jump";
}

TEST_F(RigYardScenario, TheMenuButtonOpensTheYardAndItsHomeButtonGoesBack) {
    ASSERT_TRUE(engine().LoadSceneNow("GameMenu"));
    Frames(2);
    Tap("Rig Yard Button");
    EXPECT_TRUE(Shown("Loading View"));
    // A second tap, on it or on a map, starts no second load.
    EXPECT_FALSE(Find("Rig Yard Button").GetComponent<Button>()->interactable);
    EXPECT_FALSE(Find("Map Button Game_1").GetComponent<Button>()->interactable);
    ASSERT_TRUE(RunUntilScene("Rig_Yard", 10));
    Frames(2);
    Tap("Home Button");
    EXPECT_TRUE(RunUntilScene("GameMenu", 5));
}

}  // namespace
