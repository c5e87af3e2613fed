#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {
class AudioClip;
}

namespace content::sound {

/// The clip name decoded from the bytes of a whole Ogg Vorbis file (mono or stereo); nullptr
/// with a warning naming what when the bytes are not such a file.
std::shared_ptr<platform::AudioClip> DecodeVorbis(std::span<const std::uint8_t> bytes,
                                                  std::string name, const std::string& what);

/// The clip name read from the Ogg Vorbis file at path; nullptr with a warning when it is
/// missing, unreadable or damaged.
std::shared_ptr<platform::AudioClip> LoadVorbis(const std::string& path, std::string name);

}  // namespace content::sound
