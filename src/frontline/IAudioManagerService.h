#pragma once
// The framework's short-sound service: every sound gets its own throw-away entity.
#include <memory>

#include "frontline/AudioSettings.h"
#include "frontline/IGameService.h"
#include "platform/audio/AudioClip.h"

namespace Solvane::Frontline {

class IAudioManagerService : public IGameService {
  public:
    /// Plays clip once now; a null clip, or sound effects switched off, plays nothing.
    virtual void PlayOneShot(std::shared_ptr<platform::AudioClip> clip,
                             AudioSettings settings) = 0;
    /// Plays clip once after delay seconds of scaled time; the sound-effects switch is read
    /// when the sound is due.
    virtual void PlayOneShotDelayed(std::shared_ptr<platform::AudioClip> clip,
                                    AudioSettings settings, float delay) = 0;
};

}  // namespace Solvane::Frontline
