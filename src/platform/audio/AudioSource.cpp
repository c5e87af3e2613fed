/*
 * Turns a source's settings into voices held by AudioSystem: one handle for the clip and a list
 * for the one-shots. OnEnable fetches the system and joins it, and OnDisable stops the sounds,
 * leaves and clears the pointer, so a null system_ means not registered. Setters store their value
 * and then call Refresh, which pushes it to live voices at once; the system's Render calls Refresh
 * too, which keeps gains in step with moving entities. Handles may go stale, so state is asked of
 * the system rather than kept here.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace platform {

AudioSource::~AudioSource() {
    if (system_) {
        StopAll();
        system_->RemoveSource(*this);
    }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Stopped before clip_ changes, because Time and SetTime convert this voice's frames with
    // clip_'s frequency.
    if (system_ && voice_) system_->StopVoice(voice_);
    voice_ = {};
    clip_ = std::move(clip);
    startTime_ = 0;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    Refresh();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.f, 3.f);
    Refresh();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    Refresh();
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.f, 1.f);
    Refresh();
}

void AudioSource::SetMinDistance(float metres) {
    minDistance_ = std::max(metres, 1e-4f);
    Refresh();
}

void AudioSource::SetMaxDistance(float metres) {
    maxDistance_ = std::max(metres, 1e-4f);
    Refresh();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    Refresh();
}

// Needs a non-null system_, for the ears. Mute only zeroes the gains, so the voice keeps advancing
// and unmuting picks it up further on.
AudioSystem::VoiceParams AudioSource::Params(float volumeScale, bool loop) const {
    Vector3 ears, right;
    system_->ListenerPose(ears, right);
    const float volume = mute_ ? 0.f : volume_ * volumeScale;
    return {AudioSystem::Gains(volume, spatialBlend_, minDistance_, maxDistance_,
                               GetTransform().Position(), ears, right),
            pitch_, loop};
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || !system_) {
        Log::Warning("AudioSource on '" + Name() + "' cannot play while disabled or inactive");
        return;
    }
    if (!clip_) return;
    // Only a paused clip voice takes this path; it wakes paused one-shots as well and leaves
    // startTime_ unused.
    if (system_->QueryVoice(voice_) == VoiceState::Paused) {
        SetPausedAll(false);
        return;
    }
    system_->StopVoice(voice_);
    // The voice counts in clip frames, not device frames: a start of 1.5 s in a 44100 Hz clip is
    // frame 66150.
    voice_ = system_->StartVoice(clip_, Params(1.f, loop_), startTime_ * clip_->Frequency());
    startTime_ = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource on '" + Name() + "': PlayOneShot was given no clip");
        return;
    }
    if (!IsActiveAndEnabled() || !system_) {
        Log::Warning("AudioSource on '" + Name() + "' cannot play while disabled or inactive");
        return;
    }
    const float scale = std::max(volumeScale, 0.f);
    // An empty handle means every slot was taken; such a one-shot is not recorded.
    if (VoiceHandle h = system_->StartVoice(std::move(clip), Params(scale, false), 0))
        oneShots_.push_back({h, scale});
}

void AudioSource::Pause() {
    SetPausedAll(true);
}

void AudioSource::UnPause() {
    SetPausedAll(false);
}

void AudioSource::SetPausedAll(bool paused) {
    if (!system_) return;
    system_->SetVoicePaused(voice_, paused);
    for (const OneShot& o : oneShots_) system_->SetVoicePaused(o.voice, paused);
}

void AudioSource::Stop() {
    StopAll();
    startTime_ = 0;
}

// Stopping an empty or stale handle does nothing, so this may run repeatedly. It leaves startTime_
// alone; Stop resets it.
void AudioSource::StopAll() {
    if (system_) {
        system_->StopVoice(voice_);
        for (const OneShot& o : oneShots_) system_->StopVoice(o.voice);
    }
    voice_ = {};
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    return AnyVoiceIs(VoiceState::Playing);
}

bool AudioSource::IsPaused() const {
    return AnyVoiceIs(VoiceState::Paused);
}

bool AudioSource::AnyVoiceIs(VoiceState state) const {
    if (!system_) return false;
    if (system_->QueryVoice(voice_) == state) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& o) { return system_->QueryVoice(o.voice) == state; });
}

float AudioSource::Time() const {
    double frame = 0;
    if (system_ && clip_) {
        const VoiceState s = system_->QueryVoice(voice_, &frame);
        if (s == VoiceState::Playing || s == VoiceState::Paused)
            return static_cast<float>(frame / clip_->Frequency());
        // An ended voice keeps its slot until Refresh or Play releases it, and its position then
        // lies at the clip's end, so 0 is reported instead.
        if (s == VoiceState::Finished) return 0.f;
    }
    return static_cast<float>(startTime_);
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the upper bound is 0, so any requested time becomes 0.
    const double t = std::clamp(static_cast<double>(seconds), 0.0,
                                clip_ ? static_cast<double>(clip_->Length()) : 0.0);
    if (system_ && clip_) {
        const VoiceState s = system_->QueryVoice(voice_);
        if (s == VoiceState::Playing || s == VoiceState::Paused) {
            system_->SetVoicePosition(voice_, t * clip_->Frequency());
            return;
        }
    }
    startTime_ = t;
}

// Ended voices are released here, which is what returns their slots to the pool of kMaxVoices.
// One-shots keep their own volume scale and are pushed with loop off, whatever loop_ says.
void AudioSource::Refresh() {
    if (!system_) return;
    if (voice_) {
        const VoiceState s = system_->QueryVoice(voice_);
        if (s == VoiceState::Free || s == VoiceState::Finished) {
            system_->StopVoice(voice_);
            voice_ = {};
        } else {
            system_->SetVoiceParams(voice_, Params(1.f, loop_));
        }
    }
    std::erase_if(oneShots_, [this](const OneShot& o) {
        const VoiceState s = system_->QueryVoice(o.voice);
        if (s == VoiceState::Free || s == VoiceState::Finished) {
            system_->StopVoice(o.voice);
            return true;
        }
        system_->SetVoiceParams(o.voice, Params(o.volumeScale, false));
        return false;
    });
}

void AudioSource::OnEnable() {
    // Room for the one-shots a source layers at once, so that playing them allocates nothing.
    if (oneShots_.capacity() == 0) oneShots_.reserve(kOneShotsReserved);
    system_ = &GetEngine().System<AudioSystem>();
    system_->AddSource(*this);
    // Comes last because Play refuses to run while system_ is null.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    if (!system_) return;
    // Must precede clearing system_, as StopAll reaches the voices through it.
    StopAll();
    system_->RemoveSource(*this);
    system_ = nullptr;
}

}  // namespace platform
