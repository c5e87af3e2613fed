/*
 * Eases a stored height by a share of the remaining gap each frame and writes it as the local
 * position.
 */
#include "frontline/CameraHeight.h"

#include "frontline/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"

namespace Solvane::Frontline {

void CameraHeight::Update() {
    if (!characterController) {
        Log::ReferenceError(this, &GetEntity());
        return;
    }
    // At 60 frames a second, 12 / 60 = 0.2 of the gap.
    const float t = platform::math::Clamp01(interpolationSpeed * platform::Time::DeltaTime());
    height += (characterController->Height() * kEyeShare - height) * t;
    GetTransform().SetLocalPosition(platform::Vector3(0, height, 0));
}

}  // namespace Solvane::Frontline
