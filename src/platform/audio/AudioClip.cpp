/*
 * Builds audio clips of interleaved float samples, either decoded from WAV bytes or synthesised as
 * a tone, noise or silence. LoadWav reads a whole file and hands the bytes to LoadWavFromMemory,
 * which walks the chunks, checks the format and converts the samples to floats. The loaders and
 * generators finish in Create, which checks channels and rate before the private constructor runs.
 * Bad input is logged through Refuse and gives a null pointer, so callers must test the result.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace platform {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Assembles the little-endian value byte by byte, so neither host byte order nor alignment of p
// matters: 44 AC 00 00 gives 0xAC44, which is 44100.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// Converts one sample to a float in [-1, 1]. The caller must have checked the format and bit
// depth, since p is read without a bounds check.
float DecodeSample(const std::uint8_t* p, std::uint16_t format, int bits) {
    if (format == kFormatFloat) {
        float f;
        const std::uint32_t u = ReadU32(p);
        std::memcpy(&f, &u, sizeof f);
        // Infinities and NaN become silence, because clamp would let a NaN through.
        return std::isfinite(f) ? std::clamp(f, -1.f, 1.f) : 0.f;
    }
    switch (bits) {
        case 8:
            // 8-bit WAV samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
            // gives about 0.992.
            return (static_cast<int>(p[0]) - 128) / 128.f;
        case 16:
            return static_cast<std::int16_t>(ReadU16(p)) / 32768.f;
        // LoadWavFromMemory admits only 8, 16 and 24 bits for PCM, so this case means 24.
        default: {
            // Sign-extend the 24-bit value through the top of a 32-bit word.
            const std::int32_t v =
                static_cast<std::int32_t>(std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]) << 16 |
                                          std::uint32_t(p[2]) << 24) >>
                8;
            // Bytes 00 00 80 form 0x80000000, which shifts down to -8388608 and yields -1.
            return v / 8388608.f;
        }
    }
}

std::shared_ptr<AudioClip> Refuse(const std::string& name, const std::string& why) {
    Log::Warning("AudioClip '" + name + "': " + why + "; the clip is not loaded");
    return nullptr;
}

// Rounds to the nearest frame and turns negative durations into 0: 0.5 s at 44100 Hz is 22050
// frames.
int FrameCount(float seconds, int frequency) {
    return std::max(0, static_cast<int>(std::lround(static_cast<double>(seconds) * frequency)));
}

}  // namespace

// Divides by channels, so it relies on Create having refused zero.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> data)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      samples_(static_cast<int>(data.size() / channels)),
      data_(std::move(data)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples) {
    if (channels != 1 && channels != 2)
        return Refuse(name, std::to_string(channels) + " channels (only mono or stereo)");
    if (frequency <= 0) return Refuse(name, "sample rate " + std::to_string(frequency));
    // Drops a trailing partial frame: 7 stereo samples become 6. The channel check above must come
    // first, or the modulo could divide by zero.
    samples.resize(samples.size() - samples.size() % channels);
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), channels, frequency, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, std::string name) {
    if (name.empty()) name = std::filesystem::path(path).stem().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) return Refuse(name, "cannot open '" + path + "'");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return LoadWavFromMemory(bytes, std::move(name));
}

// Scans chunks until the data chunk, so a format chunk placed after it is not seen and the clip is
// refused.
std::shared_ptr<AudioClip> AudioClip::LoadWavFromMemory(std::span<const std::uint8_t> bytes,
                                                        std::string name) {
    const std::size_t size = bytes.size();
    const std::uint8_t* b = bytes.data();
    if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
        return Refuse(name, "not a RIFF/WAVE file");

    std::uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    bool truncated = false;
    std::size_t at = 12;
    // Each chunk needs 8 header bytes, a 4-byte id and a 4-byte size. This test also makes the
    // subtraction for available unable to wrap.
    while (at + 8 <= size) {
        const std::uint8_t* chunk = b + at;
        const std::size_t chunkSize = ReadU32(chunk + 4);
        const std::size_t body = at + 8;
        const std::size_t available = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16 || chunkSize > available)
                return Refuse(name, "damaged format chunk");
            format = ReadU16(b + body);
            channels = ReadU16(b + body + 2);
            rate = ReadU32(b + body + 4);
            blockAlign = ReadU16(b + body + 12);
            bits = ReadU16(b + body + 14);
            if (format == kFormatExtensible) {
                // The extensible header is 40 bytes long, and its sub-format at offset 24 holds
                // the real format tag, so the basic 16-byte minimum is not enough.
                if (chunkSize < 40 || available < 40)
                    return Refuse(name, "damaged extensible format chunk");
                format = ReadU16(b + body + 24);  // first two bytes of the sub-format GUID
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = b + body;
            // A declared size beyond the end of the input is cut to the bytes present, so a
            // shortened recording still loads what it has.
            dataSize = std::min(chunkSize, available);
            truncated = chunkSize > available;
            break;
        }
        if (chunkSize > available) break;
        // Chunks are padded to an even length that the size field leaves out: a 5-byte body at
        // offset 20 puts the next header at 26.
        at = body + chunkSize + (chunkSize & 1);
    }
    if (!haveFormat) return Refuse(name, "no format chunk");
    if (!data) return Refuse(name, "no data chunk");
    if (channels != 1 && channels != 2)
        return Refuse(name, std::to_string(channels) + " channels (only mono or stereo)");
    // The upper limit also keeps the later cast of rate to int in range.
    if (rate == 0 || rate > 384000) return Refuse(name, "sample rate " + std::to_string(rate));
    const bool pcm = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24);
    const bool flt = format == kFormatFloat && bits == 32;
    if (!pcm && !flt)
        return Refuse(name, "format " + std::to_string(format) + " with " + std::to_string(bits) +
                                " bits (only PCM 8/16/24-bit and float32)");
    const int bytesPerSample = bits / 8;
    // Decoding steps by bytesPerSample with no padding, so a frame must be exactly that times
    // channels, such as 4 for 16-bit stereo. The match also rules out a zero divisor below.
    if (blockAlign != bytesPerSample * channels) return Refuse(name, "inconsistent block size");

    // Integer division leaves out an incomplete last frame: 10 bytes at 4 per frame give 2 frames.
    const std::size_t frames = dataSize / blockAlign;
    if (truncated)
        Log::Warning("AudioClip '" + name + "': data chunk is cut short; " +
                     std::to_string(frames) + " whole frames are kept");
    std::vector<float> samples(frames * channels);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = DecodeSample(data + i * bytesPerSample, format, bits);
    return Create(std::move(name), channels, static_cast<int>(rate), std::move(samples));
}

// Generates a mono sine with linear fades at both ends, so it starts and stops without a jump.
std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float hz, float seconds,
                                           float amplitude, float fadeSeconds, int frequency) {
    if (frequency <= 0) return Refuse(name, "sample rate " + std::to_string(frequency));
    const int n = FrameCount(seconds, frequency);
    // Capping the fade at half the clip keeps the two ramps from overlapping in short tones.
    const int fade = std::min(FrameCount(fadeSeconds, frequency), n / 2);
    std::vector<float> s(n);
    for (int i = 0; i < n; ++i) {
        float env = 1.f;
        // The smallest of full level, fade-in and fade-out wins. With n = 100 and fade = 10, frame
        // 0 gets 0, frame 5 gets 0.5, frame 50 gets 1 and frame 99 gets 0. A zero fade skips this
        // to avoid dividing by zero.
        if (fade > 0)
            env =
                std::min({1.f, static_cast<float>(i) / fade, static_cast<float>(n - 1 - i) / fade});
        // Computed in double from the frame index, so rounding errors do not build up over a long
        // tone.
        const double phase = 2.0 * math::kPi * hz * i / frequency;
        s[i] = amplitude * env * static_cast<float>(std::sin(phase));
    }
    return Create(std::move(name), 1, frequency, std::move(s));
}

std::shared_ptr<AudioClip> AudioClip::Noise(std::string name, float seconds, float amplitude,
                                            std::uint64_t seed, int frequency) {
    if (frequency <= 0) return Refuse(name, "sample rate " + std::to_string(frequency));
    RandomGenerator rng(seed);
    std::vector<float> s(FrameCount(seconds, frequency));
    for (float& v : s) v = rng.Range(-amplitude, amplitude);
    return Create(std::move(name), 1, frequency, std::move(s));
}

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, float seconds, int channels,
                                              int frequency) {
    if (frequency <= 0) return Refuse(name, "sample rate " + std::to_string(frequency));
    // A count below 1 is raised to 1 for sizing only, as a negative one would convert to a huge
    // size; Create still receives the original count and refuses it.
    std::vector<float> s(static_cast<std::size_t>(FrameCount(seconds, frequency)) *
                         std::max(channels, 1));
    return Create(std::move(name), channels, frequency, std::move(s));
}

std::shared_ptr<AudioClip> AudioClip::Register(Assets& assets, std::shared_ptr<AudioClip> clip) {
    if (!clip) return nullptr;
    // The name is copied out before the call, since clip is moved from in the same argument list.
    const std::string name = clip->Name();
    return assets.Add<AudioClip>(name, std::move(clip));
}

}  // namespace platform
