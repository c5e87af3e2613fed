#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace platform {

class AudioClip;
class AudioListener;
class AudioSource;

/// Left and right gains of one voice.
struct StereoGains {
    float left = 0;   ///< gain of the left output channel, >= 0
    float right = 0;  ///< gain of the right output channel, >= 0
};

/// The engine's mixer: owns every playing voice (the sound of a source and its one-shots).
/// Playback runs on real time, never on the scaled game clock: a time scale of 0 leaves
/// sounds playing. Two backends:
/// - silent (default): each frame advances every voice by the real seconds of the frame, so
///   headless runs and tests keep exact timing without producing samples;
/// - device: after `AttachDevice(rate)` voices advance only by the frames an audio device
///   pulls through `Mix`, which may be called from the device's own thread.
/// Spatial sounds use logarithmic roll-off: gain = minDistance / clamp(d, minDistance,
/// maxDistance), so 1 inside minDistance, min/d between, and min/max from maxDistance on; the
/// stereo pan follows the listener's right vector (balance law: the far side fades to 0).
class AudioSystem : public EngineSystem {
  public:
    /// Most voices that play at once; further requests are refused. The first refusal logs a
    /// warning; the next ones are quiet until half the voices are free again.
    static constexpr int kMaxVoices = 256;

    /// Made by `engine.System<AudioSystem>()`.
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    /// Device playback: from now on voices advance by the frames pulled through Mix at
    /// sampleRate frames per second (> 0). Main thread; call before the device starts pulling.
    void AttachDevice(int sampleRate);
    /// Back to the silent backend. Main thread; call after the device has stopped calling Mix
    /// and before the engine is destroyed.
    void DetachDevice();
    /// True between AttachDevice and DetachDevice.
    bool DeviceAttached() const;
    /// Sample rate given to AttachDevice, 0 when no device is attached.
    int DeviceSampleRate() const;

    /// Writes frames (>= 0) of interleaved stereo floats (left, right) into out: every voice
    /// mixed with its gains and pitch (linear interpolation), clamped to [-1, 1]; advances the
    /// voices. Without an attached device, or while the application is paused, writes
    /// silence. Safe from any thread while the main thread plays and stops sources; holds the
    /// mixer's lock only to copy and write back voice state; does not allocate.
    void Mix(float* interleavedStereo, int frames);

    /// Global volume applied after every source (0..1, clamped); the listener's volume.
    float ListenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);
    /// The listener whose pose is the ears: the enabled one enabled last; nullptr when none
    /// (the ears are then at the world origin, facing +z).
    AudioListener* ActiveListener() const;

    /// Voices that are playing or paused right now (main thread).
    int VoiceCount() const;

    /// Logarithmic roll-off gain at distance metres (see the class comment); minDistance > 0.
    static float Attenuation(float distance, float minDistance, float maxDistance);
    /// Gains of a source of volume at sourcePosition for ears at listenerPosition whose right
    /// is listenerRight (unit), blended flat (spatialBlend 0) to positional (1).
    static StereoGains Gains(float volume, float spatialBlend, float minDistance, float maxDistance,
                             const Vector3& sourcePosition, const Vector3& listenerPosition,
                             const Vector3& listenerRight);

    /// After the systems that move things (physics, agents, animators).
    int Order() const override { return 100; }
    /// Silent backend: advances every playing voice by the real seconds since the last frame.
    void EarlyUpdate() override;
    /// Pushes each source's volume, pitch and spatial gains to its voices; frees ended voices.
    void Render() override;
    /// While the application is paused nothing advances and Mix writes silence.
    void ApplicationPause(bool paused) override;
    /// Detaches the device and ends every voice.
    void Shutdown() override;

  private:
    friend class AudioSource;
    friend class AudioListener;

    /// A voice slot and the generation that owned it when it was started.
    struct VoiceHandle {
        std::uint32_t index = UINT32_MAX;
        std::uint32_t generation = 0;
        explicit operator bool() const { return index != UINT32_MAX; }
    };
    /// What a source sets on its voice every frame.
    struct VoiceParams {
        StereoGains gains;
        float pitch = 1;
        bool loop = false;
    };
    enum class VoiceState : std::uint8_t { Free, Playing, Paused, Finished };

    struct Voice {
        std::shared_ptr<AudioClip> clip;  ///< main thread only; keeps the samples alive
        const float* data = nullptr;      ///< read by Mix
        int frames = 0;
        int channels = 1;
        int frequency = 1;
        double position = 0;  ///< in clip frames
        VoiceParams params;
        VoiceState state = VoiceState::Free;
        std::uint32_t generation = 0;
        std::uint32_t seeks = 0;  ///< bumped by SetVoicePosition so Mix keeps the new position
    };
    /// A voice as Mix sees it between its two short locked sections.
    struct MixJob {
        std::uint32_t index;
        std::uint32_t generation;
        std::uint32_t seeks;
        const float* data;
        int frames;
        int channels;
        double position;
        double step;
        StereoGains gains;
        bool loop;
        bool finished;
    };

    // Used by AudioSource and AudioListener (main thread).
    VoiceHandle StartVoice(std::shared_ptr<AudioClip> clip, const VoiceParams& params,
                           double startFrame);
    void SetVoiceParams(VoiceHandle h, const VoiceParams& params);
    void SetVoicePaused(VoiceHandle h, bool paused);
    void SetVoicePosition(VoiceHandle h, double frame);
    void StopVoice(VoiceHandle h);
    /// State of the voice (Free when h no longer owns its slot); position in frames if asked.
    VoiceState QueryVoice(VoiceHandle h, double* position = nullptr) const;
    void AddSource(AudioSource& s);
    void RemoveSource(AudioSource& s);
    void AddListener(AudioListener& l);
    void RemoveListener(AudioListener& l);
    /// Ears: position and right vector of the active listener.
    void ListenerPose(Vector3& position, Vector3& right) const;

    /// Adds one voice into out and advances it; flags a clip that does not loop when it ends.
    static void MixVoice(MixJob& job, float* out, int frames);
    Voice* Slot(VoiceHandle h);
    const Voice* Slot(VoiceHandle h) const;
    void ReleaseSlot(Voice& v);
    void AdvanceSilent(double seconds);

    Engine& engine_;
    mutable std::mutex mutex_;  ///< guards voices_, released_ and mixing_; held briefly
    std::mutex mixMutex_;       ///< one Mix at a time (guards jobs_)
    std::vector<Voice> voices_;
    std::vector<MixJob> jobs_;                          ///< Mix's scratch, sized once
    std::vector<std::shared_ptr<AudioClip>> released_;  ///< clips Mix may still be reading
    std::vector<std::shared_ptr<AudioClip>> dropping_;  ///< released_ handed over by Render
    bool warnedBusy_ = false;                           ///< a refusal has been logged
    bool mixing_ = false;
    int deviceRate_ = 0;
    bool appPaused_ = false;
    double lastRealtime_ = 0;
    std::atomic<float> listenerVolume_{1.f};

    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    std::size_t warnedListeners_ = 1;
};

}  // namespace platform
