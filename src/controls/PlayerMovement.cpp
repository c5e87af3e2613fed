/*
 * Polls the held keys once per frame and moves before turning, so a frame's step follows the
 * heading it began with.
 */
#include "controls/PlayerMovement.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

void PlayerMovement::Update() {
    using platform::Input;
    using platform::KeyCode;
    platform::Transform& t = GetTransform();
    // Scaling by frame time keeps speed independent of frame rate: 10 m/s over a 0.02 s frame is
    // 0.2 m.
    const float step = movementSpeed * platform::Time::DeltaTime();
    platform::Vector3 move(0);
    if (Input::GetKey(KeyCode::W)) move += t.Forward();
    if (Input::GetKey(KeyCode::S)) move -= t.Forward();
    const bool left = Input::GetKey(KeyCode::A), right = Input::GetKey(KeyCode::D);
    if (left && !right) move -= t.Right();
    if (right && !left) move += t.Right();
    t.SetPosition(t.Position() + move * step);
    t.Rotate(platform::Vector3(0, Input::GetAxis("Mouse X") * lookatspeed, 0),
             platform::Space::World);
}
