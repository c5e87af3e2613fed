/*
 * Chooses each frame between walking the rig through PlayerController and flying the drone, and
 * offers calls that teleport it, turn its camera or take control away. While canControl is false,
 * Update returns before choosing, so controlState keeps its last value. The linked components are
 * optional, and each is checked before use.
 */
#include "controls/Player.h"

#include "controls/CameraControl.h"
#include "controls/Drone.h"
#include "controls/InputControl.h"
#include "controls/PlayerController.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"

platform::Ref<Player> Player::ins;

namespace {
// A teleport sets the position again until it reads back this close (metres), at most this often.
constexpr float kTeleportTolerance = 1e-5f;
constexpr int kTeleportAttempts = 8;
}  // namespace

void Player::Awake() {
    ins = this;
}

void Player::OnEnable() {
    canControl = true;
}

void Player::Update() {
    if (!canControl) return;
    // Without an input control, controlState keeps whatever was assigned to it.
    if (inputControl)
        controlState =
            inputControl->isDrone ? ControlState::DroneControl : ControlState::PlayerControl;
    // Called in both modes, since the drone must also hear when it loses control; it ignores an
    // unchanged value.
    if (drone) drone->SetControlled(controlState == ControlState::DroneControl);
    if (controlState == ControlState::PlayerControl && playerController)
        playerController->PlayerControl();
}

void Player::IsDie(float) {
    IsDie();
}

void Player::X2Speed() {
    if (inputControl) inputControl->isSprint = true;
}

void Player::PlayerTeleport(const platform::Vector3& position,
                            const platform::Quaternion& rotation) {
    platform::CharacterController* capsule =
        playerController ? playerController->characterController.Get() : nullptr;
    if (capsule) capsule->SetEnabled(false);
    platform::Transform& t = GetTransform();
    t.SetPositionAndRotation(position, rotation);
    // The call above is the first attempt, so at most seven more follow. Only the position is
    // repeated, not the rotation.
    for (int i = 1; i < kTeleportAttempts &&
                    platform::math::Magnitude(t.Position() - position) > kTeleportTolerance;
         ++i)
        t.SetPosition(position);
    if (capsule) capsule->SetEnabled(true);
}

void Player::SetVerticalValue(float value) {
    if (playerController && playerController->cameracontrol)
        playerController->cameracontrol->_mouseVerticalValue = value;
}

void Player::LookDirection(const platform::Vector3& eulerAngles) {
    // Control goes even when there is no camera to turn.
    canControl = false;
    if (playerController && playerController->cameracontrol)
        playerController->cameracontrol->GetTransform().SetEulerAngles(eulerAngles);
}
