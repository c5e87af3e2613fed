#pragma once
// An animator-state behaviour that plays its clip through the audio service when its state is
// entered.
#include <memory>

#include "frontline/AudioSettings.h"
#include "platform/anim/AnimatorStateBehaviour.h"

namespace platform {
class AudioClip;
}

namespace Solvane::Frontline {

class IAudioManagerService;

class PlaySoundBehaviour : public platform::AnimatorStateBehaviour {
  public:
    std::shared_ptr<platform::AudioClip> clip;            ///< set on the state
    AudioSettings settings;                               ///< volume 1, flat, cleaned up
    IAudioManagerService* audioManagerService = nullptr;  ///< fetched on first use

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
};

}  // namespace Solvane::Frontline
