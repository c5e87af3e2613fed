/*
 * Turns Ogg Vorbis data into a float clip through stb_vorbis. LoadVorbis reads a regular file
 * within the size limit and passes its bytes to DecodeVorbis, which decodes them to 16-bit
 * samples, scales those to floats and creates the clip. A failed read or decode logs a warning and
 * returns nullptr.
 */
#include "content/sound/VorbisClip.h"

#include <cstdlib>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

// The decoder is stb_vorbis (Debian's libstb-dev), compiled here; its code is not ours to
// bring up to our warning flags.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wunknown-warning-option"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#pragma GCC diagnostic ignored "-Wtype-limits"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace content::sound {

namespace {
// Voice files are a few seconds long; anything far larger is not one of ours.
constexpr std::size_t kMaxFileBytes = std::size_t(8) << 20;
}  // namespace

std::shared_ptr<platform::AudioClip> DecodeVorbis(std::span<const std::uint8_t> bytes,
                                                  std::string name, const std::string& what) {
    int channels = 0, rate = 0;
    short* pcm = nullptr;
    // The decoder takes its length as an int, so input over 1 GiB never reaches the cast: it gets
    // -1 and ends in the failure branch below.
    const int frames =
        bytes.size() > std::size_t(1) << 30
            ? -1
            : stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &rate, &pcm);
    if (frames <= 0 || !pcm || channels < 1 || channels > 2 || rate <= 0) {
        // A failed decode may leave pcm null, which free accepts, while a rejected format still
        // owns a buffer.
        std::free(pcm);
        platform::Log::Warning("VorbisClip: " + what + " is not an Ogg Vorbis sound");
        return nullptr;
    }
    // frames counts samples per channel and pcm is interleaved, so 1000 stereo frames give 2000
    // floats.
    std::vector<float> data(std::size_t(frames) * std::size_t(channels));
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = float(pcm[i]) / 32768.f;
    // The decoder allocates pcm with malloc and leaves it to the caller to free.
    std::free(pcm);
    return platform::AudioClip::Create(std::move(name), channels, rate, std::move(data));
}

std::shared_ptr<platform::AudioClip> LoadVorbis(const std::string& path, std::string name) {
    const platform::FileRead file = platform::AtomicFile::ReadRegular(path, kMaxFileBytes);
    if (file.status != platform::ReadStatus::Read) {
        platform::Log::Warning("VorbisClip: cannot open " + path +
                               (file.reason.empty() ? "" : ": " + file.reason));
        return nullptr;
    }
    return DecodeVorbis({reinterpret_cast<const std::uint8_t*>(file.text.data()), file.text.size()},
                        std::move(name), path);
}

}  // namespace content::sound
