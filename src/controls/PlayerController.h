#pragma once
// Moves the alternate rig's capsule once a frame for its Player: a sphere cast down finds the
// ground (and a moving platform to ride, by its tag "Platform"), gravity pulls the rig down,
// ground steeper than the slope limit slides it, a conveyor carries it towards -z, and the
// movement input of PlayerInput walks it. Standing still on walkable ground it does not move.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class CharacterController;
}
class CameraControl;
class Player;

class PlayerController : public platform::Component {
  public:
    platform::Ref<Player> player;
    platform::Ref<platform::CharacterController> characterController;
    platform::Ref<CameraControl> cameracontrol;
    bool isGround = false;                 ///< the last ground check hit
    float groundAngle = 0;                 ///< degrees between the ground normal and up
    platform::Vector3 groundNormal{0};     ///< normal of the last ground hit
    float forward = 0;                     ///< joystick deflection (0 to 1), 1 on a conveyor
    bool ProjectMoveOnGround = false;      ///< slide the movement input along the ground plane
    platform::Vector3 moveVelocity{0};     ///< last applied velocity, m/s
    float slopeLimit = 45;                 ///< degrees; steeper ground makes the rig slide
    float inertiaDampingTime = 0.1f;       ///< seconds, base smoothing time of inertia damping
    float slopeStartForce = 3;             ///< slide force base
    float slopeAcceleration = 3;           ///< slide force exponent
    float gravity = 10;                    ///< downward acceleration, m/s²
    platform::Vector3 moveInput{0};        ///< wanted horizontal velocity, m/s, from PlayerInput
    platform::Vector3 inertiaVelocity{0};  ///< vertical speed, slide and conveyor velocity, m/s
    platform::LayerMask Ground;            ///< layers the ground check hits
    bool isConveyor = false;               ///< the rig stands on a conveyor

    /// One movement step: ground check, gravity and slope, then the move.
    void PlayerControl();
    /// Leaves the ground: the inertia is damped, then the vertical speed becomes the jump's.
    void OnFly();
    /// Shakes the rig's camera.
    void PlayerShake();

  private:
    void GroundCheck();
    void ApplyGravity(float dt);
    void Move(float dt);
    void DampInertia(float dt);
};
