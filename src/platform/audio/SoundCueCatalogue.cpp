/*
 * Keeps the cues in a sorted map under their own names, so listing them needs no sort.
 */
#include "platform/audio/SoundCueCatalogue.h"

namespace platform {

void SoundCueCatalogue::Add(SoundCue cue) {
    // A separate copy, so that the key does not refer into the cue being moved.
    std::string key = cue.name;
    cues_.insert_or_assign(std::move(key), std::move(cue));
}

const SoundCue* SoundCueCatalogue::Find(std::string_view name) const {
    auto it = cues_.find(name);
    return it == cues_.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundCueCatalogue::Names() const {
    std::vector<std::string> out;
    out.reserve(cues_.size());
    for (const auto& [name, cue] : cues_) out.push_back(name);
    return out;
}

}  // namespace platform
