#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class Assets;

/// Immutable sound data: interleaved float PCM in [-1, 1], one or two channels. Shared by
/// `std::shared_ptr` between the asset registry, sources and the mixer; never written after it
/// is made, so the mixer thread may read it while the main thread plays it.
class AudioClip {
  public:
    /// Makes a clip from interleaved samples. channels is 1 or 2 and frequency > 0, else
    /// nullptr and a logged warning; a trailing partial frame is dropped.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples);

    /// Loads a RIFF/WAVE file: PCM 8, 16 or 24 bit or float32, mono or stereo. Any other
    /// format, a missing or unreadable file and damaged headers give nullptr and a warning.
    /// name "" takes the file name without folder and extension.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string name = "");
    /// Same as LoadWav, from the bytes of a whole WAVE file held in memory.
    static std::shared_ptr<AudioClip> LoadWavFromMemory(std::span<const std::uint8_t> bytes,
                                                        std::string name);

    /// Mono sine wave of hz for seconds at amplitude (0..1), with linear fades of fadeSeconds
    /// at both ends (0: none). frequency is the sample rate.
    static std::shared_ptr<AudioClip> Tone(std::string name, float hz, float seconds,
                                           float amplitude = 0.5f, float fadeSeconds = 0.f,
                                           int frequency = 44100);
    /// Mono white noise in [-amplitude, amplitude], reproducible from seed.
    static std::shared_ptr<AudioClip> Noise(std::string name, float seconds, float amplitude,
                                            std::uint64_t seed, int frequency = 44100);
    /// Silence of seconds in channels (1 or 2).
    static std::shared_ptr<AudioClip> Silence(std::string name, float seconds, int channels = 1,
                                              int frequency = 44100);

    /// Registers clip in assets under its name; returns it (nullptr passes through).
    static std::shared_ptr<AudioClip> Register(Assets& assets, std::shared_ptr<AudioClip> clip);

    /// The clip's name (asset name, and what log lines show).
    const std::string& Name() const { return name_; }
    /// Length in seconds: Samples() / Frequency().
    float Length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }
    /// Number of channels: 1 (mono) or 2 (stereo, left first).
    int Channels() const { return channels_; }
    /// Sample rate in frames per second.
    int Frequency() const { return frequency_; }
    /// Number of frames (samples per channel).
    int Samples() const { return samples_; }
    /// Interleaved samples, Samples() * Channels() floats.
    std::span<const float> Data() const { return data_; }

  private:
    AudioClip(std::string name, int channels, int frequency, std::vector<float> data);

    std::string name_;
    int channels_;
    int frequency_;
    int samples_;
    std::vector<float> data_;
};

}  // namespace platform
