#pragma once
// Turns the character about the vertical axis and its camera about the horizontal axis from
// the character's look input, with the pitch held inside yClamp. The look input is a movement
// (of a finger, the mouse) made during the frame, so it turns once a frame, after every
// update has set it: a per-physics-step turn would count it none, once or several times as
// the frame rate and the physics rate drift apart.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class CharacterBehaviour;

class CameraLook : public platform::Component {
  public:
    platform::Vector2 sensitivity{1, 1};  ///< degrees per unit of look input: x yaw, y pitch
    platform::Vector2 yClamp{-60, 60};    ///< least and greatest pitch, degrees
    bool smooth = false;                  ///< ease towards the target rotations
    float interpolationSpeed = 25.f;      ///< easing rate while smooth
    platform::Ref<CharacterBehaviour> playerCharacter;   ///< taken on the first frame
    platform::Quaternion rotationCharacter{1, 0, 0, 0};  ///< target rotation of the character
    platform::Quaternion rotationCamera{1, 0, 0, 0};     ///< target local rotation of the camera

    void Start() override;
    void LateUpdate() override;

    /// q with its pitch (rotation about x) held inside yClamp; not normalised.
    platform::Quaternion Clamp(const platform::Quaternion& q) const;
};

}  // namespace Solvane::Frontline
