/*
 * Turns the player's input into a velocity and moves the character capsule by it once per frame.
 * Update reads the ground contact, settles landing or take-off, moves the capsule and only then
 * remembers the contact for the next frame. Jumping, crouching and flight do not move the capsule
 * themselves: they change the shared velocity, flags and capsule size that MoveCharacter and the
 * controller work with. Flight runs after the move, so its climb speed takes effect in the
 * following frame.
 */
#include "frontline/Movement.h"

#include <cmath>

#include "frontline/Character.h"
#include "frontline/CharacterBehaviour.h"
#include "frontline/IGameModeService.h"
#include "frontline/ServiceLocator.h"
#include "modes/RunningMode.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/joystick/Joystick.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/sdk/Analytics.h"

namespace Solvane::Frontline {

using platform::Vector3;

namespace {
constexpr float kHuntForwardFactor = 1.5f;  ///< forward walking is faster in the hunt
constexpr float kPushLift = 0.35f;          ///< upward part of a rigid-body push
constexpr float kFlightLookFactor = 3.f;    ///< flight joystick axes to look input
}  // namespace

platform::Ref<Movement> Movement::ins;

namespace {
/// The game-mode service's player character, or nullptr.
CharacterBehaviour* ServicePlayer(const Movement& movement) {
    auto* modes = ServiceLocator::Current().Find<IGameModeService>(movement);
    return modes ? modes->GetPlayerCharacter() : nullptr;
}
}  // namespace

void Movement::Awake() {
    playerCharacter = ServicePlayer(*this);
    ins = this;
}

void Movement::OnEnable() {
    manaFly = kFullFuel;
}

void Movement::Start() {
    // A character added after the movement is not known to the service at creation yet: ask
    // again, then take the one beside us.
    if (!playerCharacter) playerCharacter = ServicePlayer(*this);
    if (!playerCharacter) playerCharacter = GetComponent<CharacterBehaviour>();
    controller = GetComponent<platform::CharacterController>();
    // Must be read before any crouch shrinks the capsule, because standing up restores this height
    // and the head-room test uses it.
    if (controller) standingHeight = controller->Height();
}

void Movement::Update() {
    // Without a capsule there is nothing to move (a player entity made only for the game flow).
    if (!controller) return;
    isGrounded = controller->IsGrounded();
    if (isGrounded && !wasGrounded) {
        jumping = false;
        lastJumpTime = 0;
    } else if (!isGrounded && wasGrounded) {
        // Covers walking off a ledge too, where Jump has not set the time.
        lastJumpTime = platform::Time::GameTime();
    }
    MoveCharacter();
    // Has to follow MoveCharacter, which recognises the first airborne frame by wasGrounded still
    // being true.
    wasGrounded = isGrounded;
    if (isFly) Fly();
}

void Movement::MoveCharacter() {
    const float dt = platform::Time::DeltaTime();
    platform::Vector2 input(0);
    if (playerCharacter) input = playerCharacter->GetInputMovement();
    // Only input longer than 1 is shortened: a diagonal (1, 1) becomes about (0.71, 0.71), while a
    // half-tilted stick keeps its slower pace.
    if (glm::length(input) > 1.f) input = glm::normalize(input);

    Vector3 local(0);
    // Crouching wins over aiming, and the directional multipliers count only when neither applies.
    if (crouching) {
        local = Vector3(input.x, 0, input.y) * speedCrouching;
    } else if (playerCharacter && playerCharacter->IsAiming()) {
        local = Vector3(input.x, 0, input.y) * speedAiming;
    } else {
        local.x = input.x * speedWalking * walkingMultiplierSideways;
        local.z = input.y * speedWalking *
                  (input.y > 0 ? walkingMultiplierForward : walkingMultiplierBackwards);
        if (Mode::Hunt()) local.z *= kHuntForwardFactor;
    }
    const Vector3 wanted = GetTransform().Rotation() * local;

    if (isGrounded) {
        // In the take-off frame the capsule still reports ground; skipping the blend keeps the
        // horizontal speed the jump began with.
        if (!jumping) {
            const bool hasInput = wanted != Vector3(0);
            // The share of the gap closed this frame: with acceleration 9 and a frame of 0.02 s it
            // is 0.18. The clamp keeps a long frame from overshooting the wanted velocity.
            const float t = platform::math::Clamp01(dt * (hasInput ? acceleration : deceleration));
            velocity.x += (wanted.x - velocity.x) * t;
            velocity.z += (wanted.z - velocity.z) * t;
        }
    } else {
        // Walking off a ledge starts the fall at rest; a jump keeps its take-off speed.
        if (wasGrounded && !jumping) velocity.y = 0;
        // Input adds to the velocity here instead of being blended towards: at a wanted 4 m/s the
        // defaults add 4 x 3 x 0.8 = 9.6 m/s per second.
        velocity += wanted * (accelerationInAir * airControl * dt);
        velocity.y -= (velocity.y < 0 ? gravity : jumpGravity) * dt;
    }

    // On the ground a fixed per-frame nudge keeps the capsule down on slopes and steps.
    const float vertical =
        controller->IsGrounded() && !jumping ? -stickToGroundForce : velocity.y * dt;
    // The vertical part is already a distance for this frame; x and z are still speeds and need
    // dt.
    controller->Move(Vector3(velocity.x * dt, vertical, velocity.z * dt));
}

void Movement::OnControllerColliderHit(const platform::ControllerColliderHit& hit) {
    // Hitting something on the way up ends the rise, so the fall begins at once instead of after
    // the remaining speed is used up.
    if (hit.moveDirection.y > 0 && velocity.y > 0) velocity.y = 0;
    if (platform::Rigidbody* body = hit.rigidbody.Get()) {
        const Vector3 force = (hit.moveDirection + Vector3(0, kPushLift, 0)) *
                              glm::length(velocity) * rigidbodyPushForce;
        body->AddForceAtPosition(force, hit.point);
    }
}

Vector3 Movement::GetVelocity() {
    return controller ? controller->Velocity() : Vector3(0);
}

bool Movement::IsGrounded() {
    return controller && controller->IsGrounded();
}

float Movement::JumpSpeed() const {
    // The take-off speed that reaches height h under gravity g is sqrt(2gh), so jumpForce acts
    // roughly as a height in metres. The defaults give sqrt(2 x 100 x 1), about 14.1 m/s.
    return std::sqrt(2.f * jumpForce * jumpGravity);
}

void Movement::Jump() {
    if (crouching && !canJumpWhileCrouching) return;
    if (!IsGrounded()) return;
    jumping = true;
    velocity.y = JumpSpeed();
    lastJumpTime = platform::Time::GameTime();
}

bool Movement::CanCrouch(bool newCrouching) {
    if (!canCrouch) return false;
    if (!IsGrounded()) {
        if (!canCrouchWhileFalling) return false;
    }
    if (newCrouching) return true;
    // Head room: nothing of the mask where the standing capsule's head would be.
    const float radius = controller ? controller->Radius() : 0.f;
    // Measured up from the entity's position, which Crouch keeps at the bottom of the capsule.
    const Vector3 head = GetTransform().Position() + Vector3(0, standingHeight, 0);
    return !platform::Physics::CheckSphere(head, radius, crouchOverlapsMask);
}

void Movement::Crouch(bool value) {
    crouching = value;
    if (!controller) return;
    const float height = crouching ? crouchHeight : standingHeight;
    controller->SetHeight(height);
    // A centre at half the height leaves the capsule's bottom at the entity's origin, so only the
    // top moves: a crouch height of 1 puts the centre at 0.5.
    controller->SetCenter(Vector3(0, height / 2, 0));
}

void Movement::TryCrouch(bool value) {
    if (value) {
        if (CanCrouch(true)) Crouch(true);
    } else {
        StartRoutine(TryUncrouch());
    }
}

platform::Routine Movement::TryUncrouch() {
    // Tests again until standing up is allowed, which also means being on the ground unless
    // canCrouchWhileFalling is set. The player stays crouched meanwhile.
    co_await platform::Until{[this] { return CanCrouch(false); }};
    Crouch(false);
}

void Movement::TryToggleCrouch() {
    TryCrouch(!crouching);
}

void Movement::OnFly() {
    isFly = true;
    // With no fuel the press becomes an ordinary jump, still bound by Jump's ground and crouch
    // tests.
    if (manaFly <= 0) {
        Jump();
        platform::sdk::Analytics::LogEvent("JETPACK_OUT");
    } else {
        platform::sdk::Analytics::LogEvent("JETPACK_USE");
    }
}

void Movement::EndFly() {
    isFly = false;
}

void Movement::InitFly() {
    manaFly = kFullFuel;
}

void Movement::Fly() {
    manaFly -= platform::Time::DeltaTime();
    const float h = joystick ? joystick->Horizontal() : 0.f;
    const float v = joystick ? joystick->Vertical() : 0.f;
    // Returning before the velocity is touched lets gravity take over; jumping stays set until
    // landing.
    if (manaFly <= 0) {
        manaFly = 0;
        return;
    }
    // Without this flag a climb from the ground would be cancelled, since MoveCharacter replaces
    // the vertical speed with the downward nudge while grounded and not jumping.
    jumping = true;
    velocity.y = JumpSpeed();
    if (Character::ins)
        Character::ins->AxisLookCamera(
            platform::Vector2(h * kFlightLookFactor, v * kFlightLookFactor));
}

}  // namespace Solvane::Frontline
