/*
 * Runs the rig's movement in a fixed order: the ground check sets isGround and the slope, gravity
 * turns them into inertiaVelocity, and the move adds moveInput and applies the sum. Jumps enter by
 * writing inertiaVelocity.y from outside this step. Without a capsule, the ground check and the
 * move do nothing.
 */
#include "controls/PlayerController.h"

#include <cmath>

#include "controls/CameraControl.h"
#include "controls/Player.h"
#include "controls/PlayerInput.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

using platform::Vector3;

namespace {
// Reach of the ground check below the capsule's lower tip, metres.
constexpr float kGroundReach = 0.1f;
// Vertical speed of a rig resting on the ground, m/s: it keeps it pressed down.
constexpr float kRestingFall = -2.f;
// Speed along -z a conveyor gives, m/s, and the factor of the resting velocity it moves with.
constexpr float kConveyorPull = -1.f;
constexpr float kConveyorRestFactor = 4.25f;
// Below this speed (m/s) a jump drops the inertia at once instead of damping it.
constexpr float kInertiaStop = 0.1f;
// Smoothing time of the damping: the base over this when inertia and movement agree, else the
// base times this over their angle in degrees.
constexpr float kAlignedDampingDivisor = 1.5f;
constexpr float kAngledDampingFactor = 60.f;
const Vector3 kUp(0, 1, 0);
const Vector3 kDown(0, -1, 0);
}  // namespace

void PlayerController::PlayerControl() {
    const float dt = platform::Time::DeltaTime();
    GroundCheck();
    ApplyGravity(dt);
    Move(dt);
}

void PlayerController::GroundCheck() {
    platform::Transform& rig = GetTransform();
    platform::CharacterController* capsule = characterController.Get();
    if (!capsule) return;
    const float radius = capsule->ScaledRadius();
    // The sphere starts at the rig's position with the capsule's radius, so that radius is
    // subtracted: height 2 and radius 0.5 give 1 - 0.5 + 0.1 = 0.6.
    const float reach = capsule->ScaledHeight() * 0.5f - radius + kGroundReach;
    const auto hit =
        platform::Physics::SphereCast(rig.Position(), radius, kDown, reach, Ground.value,
                                      platform::QueryTriggerInteraction::Ignore);
    if (!hit) {
        if (rig.Parent()) rig.SetParent(nullptr);
        // groundAngle and groundNormal keep the last hit's values, which the later steps go on
        // reading in the air.
        isGround = false;
        return;
    }
    isGround = true;
    groundAngle = platform::math::Angle(kUp, hit->normal);
    if (!std::isfinite(groundAngle)) groundAngle = 0;
    groundNormal = hit->normal;
    platform::Transform* ground = hit->transform;
    // This check decides the rig's parent: on ground without the tag, a parent set elsewhere is
    // removed too.
    if (ground && ground->GetEntity().CompareTag("Platform")) {
        if (rig.Parent() != ground) rig.SetParent(ground);
    } else if (rig.Parent()) {
        rig.SetParent(nullptr);
    }
}

void PlayerController::ApplyGravity(float dt) {
    Vector3& inertia = inertiaVelocity;
    if (!isGround)
        inertia.y -= gravity * dt;
    else
        inertia.y = inertia.y > 0 ? inertia.y - gravity * dt : kRestingFall;
    if (groundAngle <= slopeLimit) {
        // Walkable ground discards sideways inertia each frame, which ends a slide at once.
        inertia.x = 0;
        if (isConveyor) {
            inertia.z = kConveyorPull;
            forward = 1;
        } else {
            inertia.z = 0;
        }
        return;
    }
    // The normal vanishes when projected on its own plane, leaving only the downward pull. The
    // defaults give 3 to the power of 3 = 27, so a 60 degree slope accelerates the rig by about
    // 23.4 m/s².
    const Vector3 slide =
        platform::math::ProjectOnPlane(platform::math::Normalized(groundNormal) +
                                           kDown * std::pow(slopeStartForce, slopeAcceleration),
                                       groundNormal);
    inertia += slide * dt;
}

void PlayerController::Move(float dt) {
    platform::CharacterController* capsule = characterController.Get();
    if (!capsule) return;
    if (!isGround) {
        moveVelocity = moveInput + inertiaVelocity;
        capsule->Move(moveVelocity * dt);
        return;
    }
    const Vector3 walk =
        ProjectMoveOnGround ? platform::math::ProjectOnPlane(moveInput, groundNormal) : moveInput;
    moveVelocity = walk + inertiaVelocity;
    // The exact comparison works because ApplyGravity assigns this very constant; a slide then
    // alters y, so a sliding rig does not count as resting.
    const bool resting = moveInput == Vector3(0) && inertiaVelocity.y == kRestingFall;
    if (!resting)
        capsule->Move(moveVelocity * dt);
    else if (isConveyor)
        capsule->Move(moveVelocity * kConveyorRestFactor * dt);
}

void PlayerController::OnFly() {
    DampInertia(platform::Time::DeltaTime());
    // Set after the damping, which would shrink the jump speed along with the rest.
    if (player && player->playerInput) inertiaVelocity.y = player->playerInput->jumpHeight;
}

void PlayerController::DampInertia(float dt) {
    const Vector3 inertia = platform::math::ProjectOnPlane(inertiaVelocity, groundNormal);
    const Vector3 move = platform::math::ProjectOnPlane(moveVelocity, groundNormal);
    float angle = platform::math::Angle(inertia, move);
    if (!std::isfinite(angle)) angle = 0;
    if (platform::math::Magnitude(inertiaVelocity + moveVelocity) <= kInertiaStop) {
        inertiaVelocity = Vector3(0);
        return;
    }
    // With a base of 0.1 s, 30 degrees gives 0.2 s and 90 degrees about 0.067 s. The separate case
    // for 0 also avoids dividing by zero.
    const float smoothTime = angle == 0 ? inertiaDampingTime / kAlignedDampingDivisor
                                        : inertiaDampingTime * kAngledDampingFactor / angle;
    // The rate starts at zero on each call, so nothing carries over from an earlier damping step.
    Vector3 rate(0);
    inertiaVelocity = platform::math::SmoothDamp(inertiaVelocity, Vector3(0), rate, smoothTime, dt);
}

void PlayerController::PlayerShake() {
    if (cameracontrol) cameracontrol->CameShake(Vector3(10, 0, -30), 1, 5);
}
