/*
 * Spins the rotors every frame and flies the drone only while controlled_ is set. Player passes
 * the wanted state in each frame, and a change of it switches the two cameras. In flight the drag
 * is applied before the joystick, so movement already follows the new heading.
 */
#include "controls/Drone.h"

#include <algorithm>

#include "controls/CameraInputHandle.h"
#include "controls/InputControl.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/joystick/Joystick.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"

void Drone::Start() {
    if (platform::Camera* own = droneCamera.Get()) own->SetEnabled(controlled_);
}

void Drone::SetControlled(bool controlled) {
    // Repeated calls with the same state stop here and leave cameras and buttons alone.
    if (controlled == controlled_) return;
    controlled_ = controlled;
    // A climb or descend flag still set at hand-back would otherwise move the drone at the next
    // takeover.
    if (!controlled) isUp = isDown = false;
    if (platform::Camera* own = droneCamera.Get()) own->SetEnabled(controlled);
    if (platform::Camera* rig = rigCamera.Get()) rig->SetEnabled(!controlled);
}

void Drone::Update() {
    const float dt = platform::Time::DeltaTime();
    for (const auto& rotor : rotors)
        if (platform::Transform* r = rotor.Get())
            r->Rotate(platform::Vector3(0, rotorSpeed * dt, 0));
    if (controlled_) Fly(dt);
}

void Drone::Fly(float dt) {
    platform::Transform& self = GetTransform();
    if (CameraInputHandle* look = cameraInputHandle.Get()) {
        const platform::Vector2 drag = look->PlayerJoystickOutputVector();
        const float yaw = self.EulerAngles().y + drag.x * sensitivity;
        // The body takes yaw only and stays level; tilt goes to the camera, so looking down does
        // not steer the drone downwards.
        self.SetRotation(platform::math::Euler(0, yaw, 0));
        // With sensitivity 0.5 and maxPitch 60, a pitch of 50 and drag.y of -30 give 65, clamped
        // to 60.
        pitch_ = std::clamp(pitch_ - drag.y * sensitivity, -maxPitch, maxPitch);
        if (platform::Camera* own = droneCamera.Get())
            own->GetTransform().SetLocalRotation(platform::math::Euler(pitch_, 0, 0));
    }
    InputControl* input = inputControl.Get();
    platform::Joystick* stick = input ? input->joystick.Get() : nullptr;
    const platform::Vector2 pull = stick ? stick->Direction() : platform::Vector2(0);
    // Holding both buttons gives 1 - 1 = 0, so the height stays.
    const float climb = (isUp ? 1.f : 0.f) - (isDown ? 1.f : 0.f);
    const platform::Vector3 velocity = (self.Forward() * pull.y + self.Right() * pull.x) * speed +
                                       platform::Vector3(0, climb * climbSpeed, 0);
    if (velocity == platform::Vector3(0)) return;
    if (platform::CharacterController* body = capsule.Get())
        body->Move(velocity * dt);
    else
        self.SetPosition(self.Position() + velocity * dt);
}
