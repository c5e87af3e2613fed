#pragma once

namespace platform {
class AudioSystem;
}

namespace app {

/// The SDL2 audio output: float32 stereo at 48 kHz (or the rate the device gives), whose
/// callback pulls samples from the engine's mixer. When no device opens the mixer keeps its
/// silent backend. Main thread for every call.
class AudioDevice {
  public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Opens the default output and attaches mixer to it. False (logged at info level) when
    /// there is no device; mixer then stays silent. mixer must outlive Close().
    bool Open(platform::AudioSystem& mixer);
    /// Stops the callback, then detaches the mixer. Safe to call twice.
    void Close();
    /// Sample rate of the open device; 0 when closed.
    int SampleRate() const { return sampleRate_; }

  private:
    unsigned int device_ = 0;
    int sampleRate_ = 0;
    platform::AudioSystem* mixer_ = nullptr;
    bool startedSubsystem_ = false;
};

}  // namespace app
