/*
 * Adds the frame's look input to two target rotations, then either eases the transforms towards
 * them or, unsmoothed, turns the transforms by the same step. Start seeds the targets from the
 * current rotations, so that smoothing does not begin from the identity. Both paths pass the
 * camera through Clamp.
 */
#include "frontline/CameraLook.h"

#include <cmath>

#include "frontline/CharacterBehaviour.h"
#include "frontline/IGameModeService.h"
#include "frontline/ServiceLocator.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Solvane::Frontline {

using platform::Quaternion;
using platform::Vector3;

void CameraLook::Start() {
    if (auto* modes = ServiceLocator::Current().Find<IGameModeService>(*this))
        playerCharacter = modes->GetPlayerCharacter();
    // Without the service, the character the camera belongs to.
    if (!playerCharacter) playerCharacter = GetComponentInParent<CharacterBehaviour>();
    if (playerCharacter) rotationCharacter = playerCharacter->GetTransform().LocalRotation();
    rotationCamera = GetTransform().LocalRotation();
}

void CameraLook::LateUpdate() {
    // Paused, the view holds still.
    if (!playerCharacter || platform::Time::TimeScale() <= 0.f) return;
    const platform::Vector2 look =
        playerCharacter->IsCursorLocked() ? playerCharacter->GetInputLook() : platform::Vector2(0);
    const Quaternion yaw = platform::math::AngleAxis(look.x * sensitivity.x, Vector3(0, 1, 0));
    const Quaternion pitch = platform::math::AngleAxis(-look.y * sensitivity.y, Vector3(1, 0, 0));

    rotationCamera = Clamp(rotationCamera * pitch);
    rotationCharacter = rotationCharacter * yaw;

    platform::Transform& camera = GetTransform();
    platform::Transform& character = playerCharacter->GetTransform();
    if (smooth) {
        const float t = platform::Time::DeltaTime() * interpolationSpeed;
        camera.SetLocalRotation(
            Clamp(platform::math::Lerp(camera.LocalRotation(), rotationCamera, t)));
        character.SetRotation(platform::math::Lerp(character.Rotation(), rotationCharacter, t));
    } else {
        camera.SetLocalRotation(Clamp(camera.LocalRotation() * pitch));
        character.SetRotation(character.Rotation() * yaw);
    }
}

Quaternion CameraLook::Clamp(const Quaternion& q) const {
    // Dividing by w turns x into the tangent of half the pitch, so w must not be 0. An x / w of
    // 0.5 gives about 53 degrees and passes a limit of 60; an x / w of 1 gives 90, is cut to 60
    // and goes back as tan(30), about 0.577.
    const float x = q.x / q.w, y = q.y / q.w, z = q.z / q.w;
    const float pitch = 2.f * glm::degrees(std::atan(x));
    const float clamped = platform::math::Clamp(pitch, yClamp.x, yClamp.y);
    return Quaternion(1.f, std::tan(glm::radians(clamped) / 2.f), y, z);
}

}  // namespace Solvane::Frontline
