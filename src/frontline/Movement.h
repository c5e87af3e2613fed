#pragma once
// The player's movement: walking on the character capsule with separate forward, sideways and
// backward factors, slower while aiming or crouched, eased on the ground and weak in the air,
// separate gravities for rising and falling, jumps, crouching with a head-room test before
// standing up, rigid bodies pushed on contact, and the jetpack: while its control is held and
// fuel (seconds of flight) lasts the player climbs at jump speed and the flight joystick turns
// the view.
#include <cstdint>

#include "frontline/MovementBehaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class CharacterController;
class Joystick;
}  // namespace platform

namespace Solvane::Frontline {

class CharacterBehaviour;

class Movement : public MovementBehaviour {
  public:
    /// Full jetpack: seconds of flight.
    static constexpr float kFullFuel = 5.f;

    /// The last movement created; never cleared, so test it before use.
    static platform::Ref<Movement> ins;

    float acceleration = 9.f;       ///< ground blend rate towards the wanted velocity, with input
    float accelerationInAir = 3.f;  ///< air acceleration
    float deceleration = 11.f;      ///< ground blend rate towards the wanted velocity, no input
    float speedWalking = 4.f;       ///< walking speed, m/s
    float speedAiming = 3.2f;       ///< speed while aiming, m/s
    float speedCrouching = 3.5f;    ///< speed while crouched, m/s
    float walkingMultiplierForward = 1.f;
    float walkingMultiplierSideways = 1.f;
    float walkingMultiplierBackwards = 1.f;
    float airControl = 0.8f;           ///< factor of the air acceleration
    float gravity = 1.1f;              ///< m/s², while falling (vertical velocity below 0)
    float jumpGravity = 1.f;           ///< m/s², while rising (vertical velocity 0 or more)
    float jumpForce = 100.f;           ///< a jump starts at sqrt(2 x jumpForce x jumpGravity) m/s
    float stickToGroundForce = 0.03f;  ///< metres moved down per frame while grounded
    bool canCrouch = true;
    bool canCrouchWhileFalling = false;  ///< crouching and standing up are possible in the air
    bool canJumpWhileCrouching = true;
    float crouchHeight = 1.f;                ///< capsule height while crouched, metres
    platform::LayerMask crouchOverlapsMask;  ///< layers that block standing up
    float rigidbodyPushForce = 1.f;          ///< factor of the push on rigid bodies

    platform::Ref<platform::CharacterController> controller;  ///< found on the first frame
    platform::Ref<CharacterBehaviour> playerCharacter;        ///< from the game-mode service
    float standingHeight = 0;       ///< capsule height on the first frame, metres
    platform::Vector3 velocity{0};  ///< the movement's own velocity, m/s
    bool isGrounded = false;
    bool wasGrounded = false;
    bool jumping = false;
    bool crouching = false;
    float lastJumpTime = 0;     ///< game time of the last take-off; 0 after landing
    bool isFly = false;         ///< the jetpack control is held
    float manaFly = kFullFuel;  ///< jetpack fuel, seconds of flight; refilled from outside
    platform::Ref<platform::Joystick> joystick;  ///< its axes turn the view during flight

    void Awake() override;
    /// A fresh (or revived) player starts with a full jetpack.
    void OnEnable() override;
    void Start() override;
    void Update() override;
    /// Stops head bumps and pushes rigid bodies the capsule runs into.
    void OnControllerColliderHit(const platform::ControllerColliderHit& hit) override;

    float GetLastJumpTime() override { return lastJumpTime; }
    float GetMultiplierForward() override { return walkingMultiplierForward; }
    float GetMultiplierSideways() override { return walkingMultiplierSideways; }
    float GetMultiplierBackwards() override { return walkingMultiplierBackwards; }
    platform::Vector3 GetVelocity() override;
    bool IsGrounded() override;
    bool WasGrounded() override { return wasGrounded; }
    bool IsJumping() override { return jumping; }
    bool CanCrouch(bool newCrouching) override;
    bool IsCrouching() override { return crouching; }
    void Jump() override;
    void Crouch(bool crouching) override;
    void TryCrouch(bool value) override;
    void TryToggleCrouch() override;
    void Fly() override;

    /// The jetpack control's press: flies, or jumps when the fuel is out.
    void OnFly();
    /// The jetpack control's release.
    void EndFly();
    /// Fills the jetpack (a pickup).
    void InitFly();

    /// Vertical speed of a take-off, m/s.
    float JumpSpeed() const;

  private:
    void MoveCharacter();
    platform::Routine TryUncrouch();
};

}  // namespace Solvane::Frontline
