#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip;
class RandomGenerator;

/// One way a cue may sound: a clip with its own volume and pitch.
struct SoundCueVariation {
    std::shared_ptr<AudioClip>
        clip;          ///< the sound (shared asset); a variation without one is silent
    float volume = 1;  ///< 0..1
    float pitch = 1;   ///< playback speed factor, 0..3
};

/// A named sound of the catalogue: each play draws one of its variations.
struct SoundCue {
    std::string name;                           ///< what callers play it by, letter for letter
    std::vector<SoundCueVariation> variations;  ///< drawn uniformly

    /// A variation drawn uniformly with rng (one draw); nullptr when there is none.
    const SoundCueVariation* Draw(RandomGenerator& rng) const;
};

}  // namespace platform
