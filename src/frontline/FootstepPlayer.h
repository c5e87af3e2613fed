#pragma once
// The player's footsteps: loops the walking or running clip while the movement is grounded
// and moving, the jetpack clip while it flies, and pauses otherwise. With sound effects off
// the loop is paused, except a flight loop already playing, which runs until the flight ends.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace platform

namespace Solvane::Frontline {

class MovementBehaviour;
class Movement;

class FootstepPlayer : public platform::Component {
  public:
    platform::Ref<MovementBehaviour> movementBehaviour;   ///< grounded flag and velocity
    platform::Ref<platform::Animator> characterAnimator;  ///< its bool "Running" picks the clip
    platform::Ref<platform::AudioSource> audioSource;     ///< the footstep source
    /// Compared with the squared speed, (metres per second) squared.
    float minVelocityMagnitude = 1.f;
    std::shared_ptr<platform::AudioClip> audioClipWalking;  ///< walking loop
    std::shared_ptr<platform::AudioClip> audioClipRunning;  ///< running loop
    std::shared_ptr<platform::AudioClip> audioClipFlying;   ///< jetpack loop
    platform::Ref<Movement> movement;  ///< its isFly flag says the jetpack is flying

    void Awake() override;
    void Update() override;
};

}  // namespace Solvane::Frontline
