#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundCue.h"

namespace platform {

/// The authored table of named sounds, shared as an asset (`Assets::Add<SoundCueCatalogue>`).
/// Filled by content at start-up; read-only afterwards.
class SoundCueCatalogue {
  public:
    /// Adds a cue, replacing one of the same name.
    void Add(SoundCue cue);
    /// The cue named name, or nullptr.
    const SoundCue* Find(std::string_view name) const;
    /// Names of every cue, sorted.
    std::vector<std::string> Names() const;
    /// Number of cues.
    std::size_t Size() const { return cues_.size(); }

  private:
    std::map<std::string, SoundCue, std::less<>> cues_;
};

}  // namespace platform
