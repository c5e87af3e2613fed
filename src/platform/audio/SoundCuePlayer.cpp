/*
 * Turns a cue name into a playing source: look the cue up, draw a variation, then set up and start
 * a pooled source. A failure on the way logs a warning and returns an empty ref.
 */
#include "platform/audio/SoundCuePlayer.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundCueCatalogue.h"
#include "platform/audio/SoundCuePool.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

Ref<AudioSource> SoundCuePlayer::Play(std::string_view name) {
    const SoundCue* cue = catalogue ? catalogue->Find(name) : nullptr;
    if (!cue) {
        Log::Warning("SoundCuePlayer on '" + Name() + "': no sound cue named \"" +
                     std::string(name) + "\"");
        return {};
    }
    const SoundCueVariation* variation = cue->Draw(GetEngine().Rng());
    if (!variation || !variation->clip) {
        Log::Warning("SoundCuePlayer on '" + Name() + "': sound cue \"" + std::string(name) +
                     "\" has no clip to play");
        return {};
    }
    // Taken only once a clip is known, since Acquire may cut off another sound to free a source.
    AudioSource& source = GetEngine().System<SoundCuePool>().Acquire();
    source.SetClip(variation->clip);
    source.SetVolume(variation->volume);
    source.SetPitch(variation->pitch);
    source.Play();
    return Ref<AudioSource>(source);
}

}  // namespace platform
