#pragma once
// The abstract movement the character and the camera pieces talk to: the ground state, the
// jump, the crouch and the jetpack flight of the player.
//
// The lifecycle hooks (Awake, Start, Update, FixedUpdate, LateUpdate) are the component's own,
// virtual and empty; a movement overrides the ones it needs.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Solvane::Frontline {

class MovementBehaviour : public platform::Component {
  public:
    /// Game time of the last take-off, seconds; 0 after landing.
    virtual float GetLastJumpTime() = 0;
    /// Factor of forward walking.
    virtual float GetMultiplierForward() = 0;
    /// Factor of sideways walking.
    virtual float GetMultiplierSideways() = 0;
    /// Factor of backward walking.
    virtual float GetMultiplierBackwards() = 0;
    /// Measured velocity of the capsule, m/s.
    virtual platform::Vector3 GetVelocity() = 0;
    /// The capsule touches the ground now (asked anew at each call).
    virtual bool IsGrounded() = 0;
    /// The capsule touched the ground in the previous frame.
    virtual bool WasGrounded() = 0;
    /// A jump (or a jetpack climb) is in progress.
    virtual bool IsJumping() = 0;
    /// Whether crouching down (newCrouching true) or standing up is possible now.
    virtual bool CanCrouch(bool newCrouching) = 0;
    /// The player is crouched.
    virtual bool IsCrouching() = 0;
    /// Jumps when the rules allow it; otherwise nothing.
    virtual void Jump() = 0;
    /// Crouches or stands up at once, without any test.
    virtual void Crouch(bool crouching) = 0;
    /// Crouches when possible (true), or stands up as soon as there is room (false).
    virtual void TryCrouch(bool value) = 0;
    /// TryCrouch with the opposite of the current crouch.
    virtual void TryToggleCrouch() = 0;
    /// One frame of jetpack flight.
    virtual void Fly() = 0;
};

}  // namespace Solvane::Frontline
