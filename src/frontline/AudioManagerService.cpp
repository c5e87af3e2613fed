#include "frontline/AudioManagerService.h"

#include "audio/SFXManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"

namespace Solvane::Frontline {

namespace {
// Scenes without a sound front (menus, tests) have never had their effects switched off.
bool EffectsOn() {
    return !SFXManager::ins || SFXManager::ins->isSFX;
}
}  // namespace

void AudioManagerService::PlayOneShot(std::shared_ptr<platform::AudioClip> clip,
                                      AudioSettings settings) {
    if (!clip || !EffectsOn()) return;

    platform::Entity& holder = platform::Entity::Create("Audio Source -> " + clip->Name());
    auto& source = holder.AddComponent<platform::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetVolume(settings.Volume());
    source.SetSpatialBlend(settings.SpatialBlend());
    source.PlayOneShot(clip);
    // Each framework sound is written to the log at error level: it is how the framework
    // traces its sounds, and the tests count on the line.
    platform::Log::Error(clip->Name());

    // Every throw-away entity goes with its clip, whatever the clean-up flag says: one that
    // stayed would pile up with each reload for the rest of the scene.
    StartRoutine(DestroySourceWhenFinished(source));
}

void AudioManagerService::PlayOneShotDelayed(std::shared_ptr<platform::AudioClip> clip,
                                             AudioSettings settings, float delay) {
    StartRoutine(PlayOneShotAfterDelay(OneShotCoroutine{std::move(clip), settings, delay}));
}

bool AudioManagerService::IsPlayingSource(const platform::Ref<platform::AudioSource>& source) {
    return source && source->IsPlaying();
}

platform::Routine AudioManagerService::PlayOneShotAfterDelay(OneShotCoroutine request) {
    co_await platform::Seconds{request.Delay};
    PlayOneShot(std::move(request.Clip), request.Settings);
}

platform::Routine AudioManagerService::DestroySourceWhenFinished(
    platform::Ref<platform::AudioSource> source) {
    while (IsPlayingSource(source)) co_await platform::NextFrame{};
    if (source) platform::Destroy(source->GetEntity());
}

}  // namespace Solvane::Frontline
