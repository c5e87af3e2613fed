/*
 * Mixes and times voices held in a fixed pool of slots. Sources start, change and stop voices by
 * handle; playing ones advance either in EarlyUpdate by real time or, with a device attached, in
 * Mix by the frames pulled. Mix copies the playing voices into jobs under mutex_, renders them
 * unlocked, then locks again to write positions back. Generation and seek counters tell it which
 * results are outdated, and clips released meanwhile wait in released_ until Render drops them.
 * The source and listener lists are not covered by the mutex and belong to the main thread.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace platform {

// Both vectors get their full size here. Mix makes at most one job per voice, so jobs_ cannot
// overflow, and voices_ keeps its size, so slot indices stay valid.
AudioSystem::AudioSystem(Engine& engine) : engine_(engine), voices_(kMaxVoices), jobs_(kMaxVoices) {
    lastRealtime_ = engine_.Clock().realtime;
}

// Clears the back pointers so that components destroyed later do not call into a dead system.
AudioSystem::~AudioSystem() {
    for (AudioSource* s : sources_) s->system_ = nullptr;
    for (AudioListener* l : listeners_) l->system_ = nullptr;
}

void AudioSystem::AttachDevice(int sampleRate) {
    if (sampleRate <= 0) {
        Log::Warning("AudioSystem: AttachDevice needs a positive sample rate, got " +
                     std::to_string(sampleRate));
        return;
    }
    std::lock_guard lock(mutex_);
    deviceRate_ = sampleRate;
}

void AudioSystem::DetachDevice() {
    std::lock_guard lock(mutex_);
    deviceRate_ = 0;
    // The device has already played the time since the last frame; without this reset the next
    // EarlyUpdate would count it a second time.
    lastRealtime_ = engine_.Clock().realtime;
}

bool AudioSystem::DeviceAttached() const {
    return DeviceSampleRate() > 0;
}

int AudioSystem::DeviceSampleRate() const {
    std::lock_guard lock(mutex_);
    return deviceRate_;
}

void AudioSystem::MixVoice(MixJob& job, float* out, int frames) {
    const int ch = job.channels;
    for (int f = 0; f < frames; ++f) {
        // Frames after the end add nothing to out, leaving the other voices' sound there
        // untouched.
        if (job.position >= job.frames) break;
        const int i0 = static_cast<int>(job.position);
        // The fraction between two frames is the blend weight: at position 2.25, with samples 0.2
        // and 0.6 in frames 2 and 3, the result is 0.2 + 0.4 * 0.25 = 0.3.
        const float t = static_cast<float>(job.position - i0);
        int i1 = i0 + 1;
        // Past the last frame a loop interpolates towards its first frame, a single play
        // towards silence.
        if (i1 >= job.frames) i1 = job.loop ? 0 : -1;
        float s[2] = {0, 0};
        for (int c = 0; c < ch; ++c) {
            const float a = job.data[i0 * ch + c];
            const float b = i1 >= 0 ? job.data[i1 * ch + c] : 0.f;
            s[c] = a + (b - a) * t;
        }
        out[2 * f] += s[0] * job.gains.left;
        // A mono clip feeds its single sample to both sides; the gains alone place it.
        out[2 * f + 1] += (ch == 2 ? s[1] : s[0]) * job.gains.right;
        job.position += job.step;
        if (job.loop && job.position >= job.frames)
            job.position = std::fmod(job.position, static_cast<double>(job.frames));
    }
    if (job.position >= job.frames) job.finished = true;
}

void AudioSystem::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    // Cleared first, since voices are added into the buffer and the early return below must leave
    // silence.
    std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.f);
    // Held for the whole mix to protect jobs_, and taken before mutex_. Main-thread calls take
    // only mutex_, so they do not wait for the rendering.
    std::lock_guard mixLock(mixMutex_);
    int count = 0;
    {
        std::lock_guard lock(mutex_);
        if (deviceRate_ <= 0 || appPaused_) return;
        for (std::uint32_t i = 0; i < voices_.size(); ++i) {
            const Voice& v = voices_[i];
            if (v.state != VoiceState::Playing) continue;
            // Clip frames per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz device steps
            // by exactly 1, and pitch 0 stands still.
            const double step = static_cast<double>(v.params.pitch) * v.frequency /
                                static_cast<double>(deviceRate_);
            jobs_[count++] = MixJob{
                i,          v.generation, v.seeks,        v.data,        v.frames, v.channels,
                v.position, step,         v.params.gains, v.params.loop, false};
        }
        // Set under the same lock as the copying, so that no clip whose data pointer is now in a
        // job can be freed before mixing ends.
        mixing_ = true;
    }
    // The clips stay alive without the lock: a slot released meanwhile parks its clip in
    // released_ until mixing_ is false again.
    for (int j = 0; j < count; ++j) MixVoice(jobs_[j], out, frames);
    const float master = listenerVolume_.load(std::memory_order_relaxed);
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i] * master, -1.f, 1.f);
    {
        std::lock_guard lock(mutex_);
        for (int j = 0; j < count; ++j) {
            const MixJob& job = jobs_[j];
            Voice& v = voices_[job.index];
            // The slot may have been released, and even given to another sound, during the
            // unlocked part; this job's result then belongs to nobody.
            if (v.generation != job.generation || v.state == VoiceState::Free) continue;
            // A changed count means SetVoicePosition ran during the mix. Its position wins, and an
            // end reached from the old position is ignored.
            if (v.seeks == job.seeks) {
                v.position = job.position;
                if (job.finished) v.state = VoiceState::Finished;
            }
        }
        mixing_ = false;
    }
}

void AudioSystem::SetListenerVolume(float volume) {
    listenerVolume_.store(std::clamp(volume, 0.f, 1.f), std::memory_order_relaxed);
}

AudioListener* AudioSystem::ActiveListener() const {
    return listeners_.empty() ? nullptr : listeners_.back();
}

int AudioSystem::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) {
        return v.state == VoiceState::Playing || v.state == VoiceState::Paused;
    }));
}

// With a minimum of 1 and a maximum of 500, distance 4 gives 0.25 and distance 1000 gives 1 / 500
// = 0.002. The lower bound of 1e-4 avoids dividing by zero, and raising hi to at least lo keeps
// the clamp's bounds in order.
float AudioSystem::Attenuation(float distance, float minDistance, float maxDistance) {
    const float lo = std::max(minDistance, 1e-4f);
    const float hi = std::max(maxDistance, lo);
    return lo / std::clamp(distance, lo, hi);
}

StereoGains AudioSystem::Gains(float volume, float spatialBlend, float minDistance,
                               float maxDistance, const Vector3& sourcePosition,
                               const Vector3& listenerPosition, const Vector3& listenerRight) {
    const float blend = std::clamp(spatialBlend, 0.f, 1.f);
    const Vector3 d = sourcePosition - listenerPosition;
    const float distance = glm::length(d);
    const float att = Attenuation(distance, minDistance, maxDistance);
    // The sine of the angle off straight ahead, from -1 at the left to 1 at the right. A source at
    // the ears has no direction, so it is centred instead of dividing by zero.
    const float pan =
        distance > 1e-6f ? std::clamp(glm::dot(d / distance, listenerRight), -1.f, 1.f) : 0.f;
    const float left3d = att * std::min(1.f, 1.f - pan);
    const float right3d = att * std::min(1.f, 1.f + pan);
    // At distance 4, minimum 1, pan 0.5, volume 1 and blend 0.5, the positional gains are 0.125
    // left and 0.25 right, and the results 0.5625 and 0.625.
    return {volume * ((1.f - blend) + blend * left3d), volume * ((1.f - blend) + blend * right3d)};
}

void AudioSystem::EarlyUpdate() {
    const double now = engine_.Clock().realtime;
    const double elapsed = now - lastRealtime_;
    // Moves on even when AdvanceSilent returns early, so time spent under a device is not made up
    // afterwards.
    lastRealtime_ = now;
    if (elapsed > 0) AdvanceSilent(elapsed);
}

void AudioSystem::AdvanceSilent(double seconds) {
    std::lock_guard lock(mutex_);
    if (deviceRate_ > 0 || appPaused_) return;
    for (Voice& v : voices_) {
        if (v.state != VoiceState::Playing) continue;
        // Half a second of a 44100 Hz clip at pitch 2 adds 44100 frames.
        v.position += seconds * v.frequency * v.params.pitch;
        if (v.position < v.frames) continue;
        if (v.params.loop && v.frames > 0)
            v.position = std::fmod(v.position, static_cast<double>(v.frames));
        else
            v.state = VoiceState::Finished;
    }
}

void AudioSystem::Render() {
    // Refresh stops and updates voices only: no source joins or leaves the list meanwhile.
    for (AudioSource* s : sources_) s->Refresh();
    {
        std::lock_guard lock(mutex_);
        // While a mix is running its jobs may still point into these clips, so the handover waits
        // for a later frame. Swapping under the lock and clearing outside it keeps clip
        // destruction from holding up Mix.
        if (!mixing_) dropping_.swap(released_);
    }
    dropping_.clear();  // the clips go; both lists keep their storage
    if (warnedBusy_ && VoiceCount() <= kMaxVoices / 2) warnedBusy_ = false;
    if (listeners_.size() > warnedListeners_) {
        Log::Warning("AudioSystem: " + std::to_string(listeners_.size()) +
                     " audio listeners are enabled; the one enabled last is used");
    }
    // Remembering the count makes the warning appear only when it rises: a steady two stays quiet,
    // but dropping to one and returning to two warns again.
    warnedListeners_ = std::max<std::size_t>(1, listeners_.size());
}

void AudioSystem::ApplicationPause(bool paused) {
    std::lock_guard lock(mutex_);
    appPaused_ = paused;
}

void AudioSystem::Shutdown() {
    std::lock_guard lock(mutex_);
    deviceRate_ = 0;
    for (Voice& v : voices_)
        if (v.state != VoiceState::Free) ReleaseSlot(v);
}

// Takes the first free slot and returns its handle, or an empty one for a null clip or a full
// pool. The samples are reached by raw pointer, which stays valid because the slot shares
// ownership of the clip.
AudioSystem::VoiceHandle AudioSystem::StartVoice(std::shared_ptr<AudioClip> clip,
                                                 const VoiceParams& params, double startFrame) {
    if (!clip) return {};
    VoiceHandle h;
    {
        std::lock_guard lock(mutex_);
        for (std::uint32_t i = 0; i < voices_.size(); ++i) {
            Voice& v = voices_[i];
            if (v.state != VoiceState::Free) continue;
            v.data = clip->Data().data();
            v.frames = clip->Samples();
            v.channels = clip->Channels();
            v.frequency = clip->Frequency();
            v.position = std::clamp(startFrame, 0.0, static_cast<double>(v.frames));
            v.params = params;
            // A start at the clip's end, or a clip without frames, yields a voice that has already
            // finished but still occupies its slot until stopped.
            v.state = v.position < v.frames ? VoiceState::Playing : VoiceState::Finished;
            v.clip = std::move(clip);
            h = {i, v.generation};
            break;
        }
    }
    // The clip is moved only into a slot that was found, so its name can still be read here.
    if (!h && !warnedBusy_) {
        warnedBusy_ = true;
        Log::Warning("AudioSystem: all " + std::to_string(kMaxVoices) + " voices are busy; '" +
                     clip->Name() +
                     "' is not played, nor any other sound until half the voices are free");
    }
    return h;
}

// Turns a handle into its live slot, or null when it is empty, out of range or outdated. The
// caller must hold mutex_ for as long as it uses the pointer.
AudioSystem::Voice* AudioSystem::Slot(VoiceHandle h) {
    if (!h || h.index >= voices_.size()) return nullptr;
    Voice& v = voices_[h.index];
    return v.generation == h.generation && v.state != VoiceState::Free ? &v : nullptr;
}

const AudioSystem::Voice* AudioSystem::Slot(VoiceHandle h) const {
    return const_cast<AudioSystem*>(this)->Slot(h);
}

// Expects mutex_ to be held. Raising the generation invalidates every handle to the slot: one made
// with generation 7 no longer matches once the slot is at 8, even after a new sound moves in.
void AudioSystem::ReleaseSlot(Voice& v) {
    v.state = VoiceState::Free;
    ++v.generation;
    v.data = nullptr;
    if (mixing_) released_.push_back(std::move(v.clip));
    v.clip.reset();
}

void AudioSystem::SetVoiceParams(VoiceHandle h, const VoiceParams& params) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Slot(h)) v->params = params;
}

void AudioSystem::SetVoicePaused(VoiceHandle h, bool paused) {
    std::lock_guard lock(mutex_);
    Voice* v = Slot(h);
    if (!v) return;
    // Only these two transitions exist, so pausing or resuming cannot revive a finished voice.
    if (paused && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
    if (!paused && v->state == VoiceState::Paused) v->state = VoiceState::Playing;
}

void AudioSystem::SetVoicePosition(VoiceHandle h, double frame) {
    std::lock_guard lock(mutex_);
    Voice* v = Slot(h);
    if (!v) return;
    v->position = std::clamp(frame, 0.0, static_cast<double>(v->frames));
    ++v->seeks;
}

void AudioSystem::StopVoice(VoiceHandle h) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Slot(h)) ReleaseSlot(*v);
}

AudioSystem::VoiceState AudioSystem::QueryVoice(VoiceHandle h, double* position) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Slot(h);
    if (!v) return VoiceState::Free;
    if (position) *position = v->position;
    return v->state;
}

void AudioSystem::AddSource(AudioSource& s) {
    if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) sources_.push_back(&s);
}

void AudioSystem::RemoveSource(AudioSource& s) {
    std::erase(sources_, &s);
}

void AudioSystem::AddListener(AudioListener& l) {
    // Erasing first moves a listener that is already present to the back, the place ActiveListener
    // reads.
    std::erase(listeners_, &l);
    listeners_.push_back(&l);
}

void AudioSystem::RemoveListener(AudioListener& l) {
    std::erase(listeners_, &l);
}

void AudioSystem::ListenerPose(Vector3& position, Vector3& right) const {
    if (const AudioListener* l = ActiveListener()) {
        position = l->GetTransform().Position();
        right = l->GetTransform().Right();
    } else {
        position = math::kZero;
        right = math::kRight;
    }
}

}  // namespace platform
