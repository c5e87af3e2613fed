#pragma once
// The framework's short sounds. Every sound gets a throw-away entity "Audio Source -> <clip>"
// at the scene origin with its own audio source; the entity is destroyed in the frame after its
// clip stops (or with its scene, if that unloads first), with or without automatic clean-up.
// Nothing is made while the sound-effects switch is off: the switch is read when a sound is
// due, so a delayed sound whose switch went off during the wait is dropped.
#include <memory>

#include "frontline/IAudioManagerService.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class AudioSource;
}

namespace Solvane::Frontline {

class AudioManagerService : public platform::Component, public IAudioManagerService {
  public:
    /// One delayed request.
    struct OneShotCoroutine {
        std::shared_ptr<platform::AudioClip> Clip;
        AudioSettings Settings;
        float Delay = 0;  ///< seconds of scaled time
    };

    void PlayOneShot(std::shared_ptr<platform::AudioClip> clip, AudioSettings settings) override;
    void PlayOneShotDelayed(std::shared_ptr<platform::AudioClip> clip, AudioSettings settings,
                            float delay) override;
    /// False for a missing source, else whether it is playing.
    static bool IsPlayingSource(const platform::Ref<platform::AudioSource>& source);

  private:
    platform::Routine PlayOneShotAfterDelay(OneShotCoroutine request);
    platform::Routine DestroySourceWhenFinished(platform::Ref<platform::AudioSource> source);
};

}  // namespace Solvane::Frontline
