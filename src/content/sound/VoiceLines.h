#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform {
class AudioClip;
}

namespace content::sound {

/// Number of recorded takes of each voice line ("<stem>_1.ogg" .. "<stem>_<n>.ogg").
inline constexpr int kVoiceTakes = 2;

/// Loads the takes of the voice line stem (e.g. "kill_double") from the asset folder's
/// "voice/" files. A take that is missing or damaged is skipped with a warning; the result may
/// be empty.
std::vector<std::shared_ptr<platform::AudioClip>> LoadVoiceTakes(const std::string& stem);

/// Loads the single voice line "voice/<name>.ogg" (Ogg Vorbis, made from the WAV master of the
/// same name by make_voice.sh) as a clip named name; nullptr with a warning when it is missing
/// or damaged.
std::shared_ptr<platform::AudioClip> LoadVoiceLine(const std::string& name);

}  // namespace content::sound
