/*
 * Boarding and leaving swap the player's side for the ship's and set isFly, which gates all the
 * flying in Update. While it is set, each frame turns the camera pivot first, then sets the
 * velocity from the camera's axes, then rolls the body. The roll buttons only store a rate and a
 * flag that Update reads.
 */
#include "tools/Star_Ship_Controller.h"

#include "controls/CameraInputHandle.h"
#include "platform/core/Entity.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/joystick/Joystick.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace {
// A joystick pull shorter than this is no input: the ship keeps its velocity.
constexpr float kNoInput = 0.01f;
}  // namespace

void Star_Ship_Controller::Start() {
    // Physics moves the body in fixed steps; interpolation smooths the motion drawn between them.
    if (rb) rb->SetInterpolation(platform::RigidbodyInterpolation::Interpolate);
}

void Star_Ship_Controller::Update() {
    if (!isFly) return;
    // turn
    if (m_cameraInputHandle) {
        const platform::Vector2 drag = m_cameraInputHandle->PlayerJoystickOutputVector();
        CamControl(drag.x, drag.y);
    }
    // move along the view
    if (joystick && rb && mainCamera) {
        const platform::Vector3 pull(joystick->Horizontal(), 0, joystick->Vertical());
        // Tested before normalizing, so a centred stick neither brakes the ship nor yields a
        // direction from a near-zero vector.
        if (glm::length(pull) >= kNoInput) {
            // Only the direction of the pull counts: (0.3, 0, 0.4) becomes (0.6, 0, 0.8), which at
            // speed 5 is 3 m/s right and 4 m/s forward.
            const platform::Vector3 input = platform::math::Normalized(pull);
            const platform::Transform& view = mainCamera->GetTransform();
            const platform::Vector3 forward = platform::math::Normalized(view.Forward());
            const platform::Vector3 right = platform::math::Normalized(view.Right());
            rb->SetVelocity((forward * input.z + right * input.x) * speed);
        }
    }
    // roll
    if (isRot && rb) {
        platform::Transform& body = rb->GetTransform();
        const platform::Vector3 euler = body.EulerAngles();
        // Builds on the body's actual roll, not the stored one: 10 degrees at rate 30 over 0.02 s
        // gives 10.6.
        currentRotation = euler.z + rotateSpeed * platform::Time::DeltaTime();
        body.SetRotation(platform::math::Euler({euler.x, euler.y, currentRotation}));
    }
}

void Star_Ship_Controller::CamControl(float x, float y) {
    if (!rot_transform) return;
    const platform::Vector3 euler = rot_transform->EulerAngles();
    // The y drag is subtracted: with sensitivity 0.5, a drag of (10, 4) lowers the x angle by 2
    // and raises the y angle by 5.
    rot_transform->SetEulerAngles({euler.x - sensitivity * y, euler.y + sensitivity * x, euler.z});
}

void Star_Ship_Controller::OnShip() {
    if (player) player->SetActive(false);
    if (uI_Play) uI_Play->SetActive(false);
    if (uI_Ship) uI_Ship->SetActive(true);
    if (mainCamera) mainCamera->GetEntity().SetActive(true);
    if (player && pos_player) {
        platform::Transform& seated = player->GetTransform();
        // Parenting plus a zero local pose puts the character exactly on the seat and makes it
        // follow the ship.
        seated.SetParent(pos_player.Get(), false);
        seated.SetLocalPosition({0, 0, 0});
        seated.SetLocalEulerAngles({0, 0, 0});
    }
    isFly = true;
}

void Star_Ship_Controller::EndShip() {
    isFly = false;
    // The character steps out where its seat is, upright and facing the way the view looked;
    // left a child of the seat it would ride along with a coasting ship and roll with it.
    if (player && pos_player && player->GetTransform().Parent() == pos_player.Get()) {
        platform::Transform& character = player->GetTransform();
        const float yaw = rot_transform ? rot_transform->EulerAngles().y : 0.f;
        // Detached first, so the pose set next is a world pose that the ship no longer carries
        // along.
        character.SetParent(nullptr, true);
        character.SetPositionAndRotation(pos_player->Position(), platform::math::Euler(0, yaw, 0));
    }
    if (player) player->SetActive(true);
    if (uI_Play) uI_Play->SetActive(true);
    if (uI_Ship) uI_Ship->SetActive(false);
    if (mainCamera) mainCamera->GetEntity().SetActive(false);
}

void Star_Ship_Controller::OnRot(float _rot_Speed) {
    rotateSpeed = _rot_Speed;
    isRot = true;
}

void Star_Ship_Controller::EndRot() {
    isRot = false;
}
