#pragma once
// Keeps the camera holder at nine tenths of the character capsule's height, eased, so the view
// sinks and rises smoothly with a crouch.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class CharacterController;
}

namespace Solvane::Frontline {

class CameraHeight : public platform::Component {
  public:
    /// Share of the capsule's height the camera stands at.
    static constexpr float kEyeShare = 0.9f;

    platform::Ref<platform::CharacterController> characterController;
    float interpolationSpeed = 12.f;  ///< easing rate, 1/s
    float height = 1.8f;              ///< current height, metres

    void Update() override;
};

}  // namespace Solvane::Frontline
