#pragma once
#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {

class AudioSource;
class SoundCueCatalogue;

/// Plays catalogue sounds by name (the sound-cue controller a scene's sound front holds).
class SoundCuePlayer : public Component {
  public:
    /// The catalogue the names are looked up in (shared asset); null knows no name.
    std::shared_ptr<SoundCueCatalogue> catalogue;

    /// Plays the cue called name with the default settings: one variation drawn from the
    /// engine's seeded Random, at its volume and pitch, flat, once, on a source of the engine's
    /// SoundCuePool. Returns that source; an unknown name, a cue without variations or a
    /// variation without a clip log a warning and return an empty ref.
    Ref<AudioSource> Play(std::string_view name);
};

}  // namespace platform
