#include "controls/PlayerInput.h"

#include <algorithm>

#include "controls/InputControl.h"
#include "controls/PlayerController.h"
#include "platform/core/Entity.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/joystick/Joystick.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

namespace {
// Seconds the capsule takes to reach its crouched or standing height.
constexpr float kSitDuration = 0.2f;
// Length of the headroom check above the rig, in capsule heights.
constexpr float kHeadroom = 1.5f;
// A floor jump throws the rig this many jump heights up.
constexpr float kFloorJumpFactor = 2.5f;
}  // namespace

void PlayerInput::Update() {
    InputControl* input = inputControl.Get();
    if (input && input->isSprint) {
        currentspeed = speedSprint;
        time += platform::Time::DeltaTime();
        if (time >= timeSprint) input->isSprint = false;
    } else {
        time = 0;
        currentspeed = speed;
    }

    platform::Joystick* stick = input ? input->joystick.Get() : nullptr;
    const platform::Vector2 pull = stick ? stick->Direction() : platform::Vector2(0);
    const platform::Transform& self = GetTransform();
    PlayerController* controller = playerCtr.Get();
    if (!controller) return;
    controller->moveInput = (self.Forward() * pull.y + self.Right() * pull.x) * currentspeed;

    if (!controller->isGround) return;
    controller->forward = std::min(1.f, glm::length(pull));
    // One toggle per press of C or of the crouch button: the button's flag is taken here, also
    // while a toggle runs, so a flag left set does not bob the rig up and down.
    const bool asked =
        platform::Input::GetKeyDown(platform::KeyCode::C) || (input && input->isSitdown);
    if (!asked) return;
    if (input) input->isSitdown = false;
    if (!sitCort.Running()) sitCort = StartRoutine(SitDown());
}

platform::Routine PlayerInput::SitDown() {
    PlayerController* controller = playerCtr.Get();
    platform::CharacterController* capsule =
        controller ? controller->characterController.Get() : nullptr;
    if (!capsule) co_return;
    const platform::Ref<platform::CharacterController> held(*capsule);
    const float from = capsule->Height();
    if (isSitting) {
        // Something over the crouched rig keeps it down: it hits nothing of its own layer.
        const std::uint32_t others =
            platform::Physics::kDefaultRaycastLayers & ~(1u << GetEntity().Layer());
        if (platform::Physics::Raycast(GetTransform().Position(), platform::Vector3(0, 1, 0),
                                       capsule->ScaledHeight() * kHeadroom, others,
                                       platform::QueryTriggerInteraction::Ignore))
            co_return;
    }
    isSitting = !isSitting;
    const float to = isSitting ? from * 0.5f : from * 2.f;
    speed = isSitting ? speed * 0.5f : speed * 2.f;
    jumpHeight = isSitting ? jumpHeight * 3.f : jumpHeight / 3.f;
    // The capsule is centred on the rig: the rig moves by half of each change, so its feet
    // stay where they stand instead of the capsule sinking into the floor or floating above it.
    const auto resize = [held](float h) {
        if (!held) return;
        const float before = held->ScaledHeight();
        held->SetHeight(h);
        platform::Transform& rig = held->GetTransform();
        rig.SetPosition(rig.Position() +
                        platform::Vector3(0, (held->ScaledHeight() - before) * 0.5f, 0));
    };
    platform::Tween ease = platform::Tween::To([held] { return held ? held->Height() : 0.f; },
                                               resize, to, kSitDuration);
    ease.SetEase(platform::Ease::Linear).SetLink(*capsule);
    co_await ease.WaitForCompletion();
}

void PlayerInput::Jump() {
    if (playerCtr) playerCtr->inertiaVelocity.y = jumpHeight;
}

void PlayerInput::FloorJump(float delay) {
    StartRoutine(DelayedJump(delay));
}

platform::Routine PlayerInput::DelayedJump(float delay) {
    co_await platform::Seconds{delay};
    if (playerCtr) playerCtr->inertiaVelocity.y = jumpHeight * kFloorJumpFactor;
}
