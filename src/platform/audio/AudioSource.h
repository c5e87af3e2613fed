#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Component.h"

namespace platform {

class AudioClip;

/// A sound emitter on an entity: plays its clip (looping or once) and any number of one-shots
/// layered over it, flat or positional (spatial blend). Playback runs on real time through the
/// engine's AudioSystem. Deactivating the entity or disabling the source stops it. Main thread.
class AudioSource : public Component {
  public:
    ~AudioSource() override;

    /// The clip that Play plays (shared, may be null). Setting a different clip stops the
    /// source's own sound (not its one-shots); setting the same clip changes nothing.
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// Volume 0..1 (clamped); one-shots are scaled by it too.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    /// Playback speed and pitch factor, clamped to [0, 3]; 2 plays an octave up in half the time.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    /// Whether Play repeats the clip until stopped (one-shots never loop).
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    /// 0 plays flat (same gain everywhere), 1 fully positional; clamped to [0, 1].
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    /// Distance in metres within which a positional sound is at full volume (> 0, default 1).
    float MinDistance() const { return minDistance_; }
    void SetMinDistance(float metres);
    /// Distance in metres beyond which a positional sound attenuates no further (default 500).
    float MaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float metres);
    /// Silences the source without stopping it (time keeps going).
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    /// Whether enabling the source (on wake and every later enable) plays its clip. Default true.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    /// Plays the clip from Time() (0 unless set since the last stop), restarting it if it was
    /// playing; a paused source resumes where it was, as UnPause. Without a clip nothing
    /// happens; on an inactive or disabled source a warning is logged and nothing plays.
    void Play();
    /// Plays clip once on top of whatever the source plays, at Volume() * volumeScale, with the
    /// source's pitch and position. A null clip logs a warning.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);
    /// Holds the sound and its one-shots where they are; IsPlaying() is false until UnPause.
    void Pause();
    /// Resumes what Pause held.
    void UnPause();
    /// Ends the sound and every one-shot; Time() goes back to 0.
    void Stop();
    /// True while the clip or a one-shot of this source is sounding (not paused): a clip
    /// played once plays for its length divided by the pitch, in real seconds.
    bool IsPlaying() const;
    /// True while Pause holds a sound of this source.
    bool IsPaused() const;
    /// Playback position of the clip in seconds (0 .. its length).
    float Time() const;
    /// Moves the playback position (clamped to the clip's length); before Play, where it starts.
    void SetTime(float seconds);

    /// Joins the mixer; plays the clip when PlayOnAwake.
    void OnEnable() override;
    /// Stops every sound of the source and leaves the mixer.
    void OnDisable() override;

  private:
    friend class AudioSystem;
    using VoiceHandle = AudioSystem::VoiceHandle;
    using VoiceState = AudioSystem::VoiceState;
    struct OneShot {
        VoiceHandle voice;
        float volumeScale;
    };
    static constexpr std::size_t kOneShotsReserved = 8;

    /// Pushes volume, pitch, loop and the spatial gains to every voice; drops ended one-shots.
    void Refresh();
    AudioSystem::VoiceParams Params(float volumeScale, bool loop) const;
    void StopAll();
    void SetPausedAll(bool paused);
    bool AnyVoiceIs(VoiceState state) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    float spatialBlend_ = 0;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    bool mute_ = false;
    bool playOnAwake_ = true;

    AudioSystem* system_ = nullptr;  ///< set while registered; the system outlives its sources
    bool registered_ = false;
    VoiceHandle voice_;
    std::vector<OneShot> oneShots_;
    double startTime_ = 0;  ///< seconds where the next Play starts
};

}  // namespace platform
