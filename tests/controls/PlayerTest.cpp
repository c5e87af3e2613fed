/*
 * Checks what the player object decides for the rig: whether it may move, where it is put, and
 * whether the controls drive the rig or the drone. The first tests call the player directly and
 * compare the rig's pose before and after some frames. The drone tests add a drone that shares the
 * rig's input control and look panel, so the control state decides which of the two reacts to the
 * same stick and drag. A press of the drone button takes effect in the frame that follows it.
 */
#include <gtest/gtest.h>

#include "RigFixture.h"
#include "platform/input/Input.h"

namespace rig_test {
namespace {

// No frame runs before these checks, so both references must already point at this fixture's
// components once the rig is built.
TEST_F(RigFixture, TheLatestRigAndCameraAreTheLiveOnes) {
    EXPECT_EQ(Player::ins.Get(), player);
    EXPECT_EQ(CameraControl::ins.Get(), cameraControl);
}

TEST_F(RigFixture, DeathStopsTheRigUntilControlIsGivenBackOrTheRigIsEnabledAgain) {
    // The rig starts 2 m up, so that gravity would visibly move it in any frame where it still had
    // control.
    StandAt(Vector3(0), 2);
    Step(1);
    player->IsDie(3);
    const Vector3 held = Position();
    Step(10);
    EXPECT_EQ(Position(), held) << "no gravity without control";
    player->IsControl(true);
    Step(10);
    EXPECT_LT(Position().y, held.y);
    // The second way back: control returns through disabling and enabling the component, without a
    // call to IsControl.
    player->IsDie();
    player->SetEnabled(false);
    player->SetEnabled(true);
    EXPECT_TRUE(player->canControl);
}

TEST_F(RigFixture, LookDirectionTakesControlAndTurnsTheCamera) {
    Step(1);
    player->LookDirection(Vector3(10, 90, 0));
    EXPECT_FALSE(player->canControl);
    const Vector3 e = camera->GetTransform().EulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3f);
    EXPECT_NEAR(e.y, 90, 1e-3f);
}

// ---- The teleport ----------------------------------------------------------------------------

TEST_F(RigFixture, TheTeleportPutsTheRigThereWithItsCapsuleOnAgain) {
    Step(2);
    const Vector3 to(12, 3, -7);
    const platform::Quaternion facing = platform::math::Euler(0, 135, 0);
    player->PlayerTeleport(to, facing);
    // Checked before any frame runs, since gravity would pull the rig away from the target.
    EXPECT_LT(platform::math::Magnitude(Position() - to), 1e-5f);
    EXPECT_LT(platform::math::Angle(rig->GetTransform().Rotation(), facing), 1e-3f);
    EXPECT_TRUE(capsule->Enabled());
    // 120 frames are 2 s, ample for the drop of 2 m from a centre at y 3 to one at about 1. The
    // stick is at rest, so x and z must not drift.
    Step(120);  // it falls from there onto the floor, where it was put
    EXPECT_NEAR(Position().x, 12, 1e-3f);
    EXPECT_NEAR(Position().z, -7, 1e-3f);
    EXPECT_NEAR(Position().y, kHalfHeight, 0.1f);
}

TEST_F(RigFixture, TheTeleportFromARidingPlatformLandsAtTheWorldPoint) {
    // The deck is 0.5 thick and centred at 0.25, so its top is at y 0.5, the height the rig is
    // stood on below.
    platform::Entity& deck = Solid("Deck", Vector3(4, 0.25f, 0), Vector3(3, 0.5f, 3));
    deck.SetTag("Platform");
    deck.GetTransform().SetRotation(platform::math::Euler(0, 30, 0));
    StandAt(Vector3(4, 0.5f, 0));
    Step(2);
    // Riding makes the rig a child of the deck, which is both rotated and away from the origin. A
    // target written as a local position would therefore end up elsewhere in the world.
    ASSERT_EQ(rig->GetTransform().Parent(), &deck.GetTransform());
    player->PlayerTeleport(Vector3(-5, 1.05f, 5), platform::Quaternion(1, 0, 0, 0));
    EXPECT_LT(platform::math::Magnitude(Position() - Vector3(-5, 1.05f, 5)), 1e-5f);
}

// ---- The drone switch --------------------------------------------------------------------------

class DroneTest : public RigFixture {
  protected:
    void SetUp() override {
        RigFixture::SetUp();
        platform::Entity& d = engine().ActiveScene().CreateEntity("Drone");
        // The drone shares the rig's layer, which keeps it out of the controller's ground mask of
        // layer 0.
        d.SetLayer(kRigLayer);
        d.GetTransform().SetPosition(Vector3(0, 3, 5));
        droneCapsule = &d.AddComponent<platform::CharacterController>();
        droneCapsule->SetRadius(0.3f);
        droneCapsule->SetHeight(0.6f);
        platform::Entity& eye = d.CreateChild("Drone Camera");
        droneCamera = &eye.AddComponent<platform::Camera>();
        drone = &d.AddComponent<Drone>();
        drone->inputControl = platform::Ref<InputControl>(*input);
        drone->cameraInputHandle = platform::Ref<CameraInputHandle>(*look);
        drone->droneCamera = platform::Ref<platform::Camera>(*droneCamera);
        drone->rigCamera = platform::Ref<platform::Camera>(*camera);
        drone->capsule = platform::Ref<platform::CharacterController>(*droneCapsule);
        drone->speed = 6;
        // With both sensitivities and the panel's factor at 1, a drag of 30 turns the drone by 30
        // degrees, which keeps the expected angles readable.
        drone->sensitivity = 1;
        player->drone = platform::Ref<Drone>(*drone);
        cameraControl->sensitivity = 1;
        look->_speedRotate = 1;
        Step(2);
    }
    /// One frame of a drag on the look panel, let go after it.
    void Drag(Vector2 delta) {
        platform::PointerEventData data;
        data.pointerId = -200;
        data.delta = delta;
        look->OnDrag(data);
        // The frame runs between the drag and the release, so the movement is read while the panel
        // is still held, and just once.
        Step(1);
        look->OnPointerUp(data);
    }
    Drone* drone = nullptr;
    platform::CharacterController* droneCapsule = nullptr;
    platform::Camera* droneCamera = nullptr;
};

TEST_F(DroneTest, TheDroneButtonHandsTheControlsAndTheViewToTheDroneAndBack) {
    EXPECT_TRUE(camera->Enabled());
    EXPECT_FALSE(droneCamera->Enabled());
    input->OnDrone();
    Step(1);
    EXPECT_EQ(player->controlState, ControlState::DroneControl);
    EXPECT_TRUE(drone->Controlled());
    EXPECT_TRUE(droneCamera->Enabled());
    EXPECT_FALSE(camera->Enabled());

    const Vector3 rigAt = Position();
    const Vector3 droneAt = drone->GetTransform().Position();
    stick->Hold(Vector2(0, 1));
    Drag(Vector2(30, 10));
    // With the frame inside Drag this makes 30 frames, or 0.5 s, so at speed 6 the drone flies 3
    // m.
    Step(29);
    EXPECT_EQ(Position(), rigAt) << "the rig waits while the drone flies";
    EXPECT_NEAR(rig->GetTransform().EulerAngles().y, 0, 1e-3f) << "the drag turns the drone";
    EXPECT_NEAR(drone->GetTransform().EulerAngles().y, 30, 1e-3f);
    EXPECT_NEAR(drone->Pitch(), -10, 1e-3f);
    const Vector3 flown = drone->GetTransform().Position() - droneAt;
    EXPECT_NEAR(platform::math::Magnitude(flown), 6 * 30 * kDt, 0.05f);
    // The drone is pitched by 10 degrees here. Flying along its view would change its height by
    // about 3 x sin 10 = 0.52 m, so the stick moves it by its heading alone.
    EXPECT_NEAR(flown.y, 0, 1e-4f) << "it keeps its height";

    // The climb lasts from OnUp to EndUp, here 10 frames or 1/6 s, with the stick still held
    // forward.
    drone->OnUp();
    Step(10);
    drone->EndUp();
    EXPECT_GT(drone->GetTransform().Position().y, droneAt.y + 0.4f);

    input->OnDrone();
    // The stick is let go before the switching frame, so the parked position is read with nothing
    // being steered.
    stick->Hold(Vector2(0));
    Step(1);
    EXPECT_EQ(player->controlState, ControlState::PlayerControl);
    EXPECT_FALSE(drone->Controlled());
    EXPECT_TRUE(camera->Enabled());
    EXPECT_FALSE(droneCamera->Enabled());
    const Vector3 parked = drone->GetTransform().Position();
    stick->Hold(Vector2(0, 1));
    Step(10);
    EXPECT_EQ(drone->GetTransform().Position(), parked) << "the stick walks the rig again";
    EXPECT_GT(Position().z, rigAt.z + 0.3f);
}

TEST_F(DroneTest, WithoutAnInputControlThePlayerKeepsItsState) {
    // The state is set directly, without the button, and the frame must neither reset it for lack
    // of an input control nor take the drone's control away.
    player->controlState = ControlState::DroneControl;
    player->inputControl = platform::Ref<InputControl>();
    Step(1);
    EXPECT_EQ(player->controlState, ControlState::DroneControl);
    EXPECT_TRUE(drone->Controlled());
}

}  // namespace
}  // namespace rig_test
