/*
 * Picks one of a cue's variations at random; an empty cue costs no draw.
 */
#include "platform/audio/SoundCue.h"

#include "platform/core/Random.h"

namespace platform {

const SoundCueVariation* SoundCue::Draw(RandomGenerator& rng) const {
    if (variations.empty()) return nullptr;
    return &variations[rng.Range(0, static_cast<int>(variations.size()))];
}

}  // namespace platform
