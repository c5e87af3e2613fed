/*
 * Puts the effects and music switches in front of the cue player and the audio source. The chase
 * music is silenced through its volume and not stopped, so raising the volume is enough to bring
 * it back.
 */
#include "audio/SFXManager.h"

#include "modes/RunningMode.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundCuePlayer.h"

platform::Ref<SFXManager> SFXManager::ins;

void SFXManager::Awake() {
    ins = this;
}

void SFXManager::PLaySound(std::string_view _name) {
    if (!isSFX) return;
    if (soundController) soundController->Play(_name);
}

void SFXManager::PlayOnshotUI() {
    if (isSFX) PLaySound("tap");
}

void SFXManager::PlayJeckpart() {
    if (!isSFX) return;
    if (audioSourceUI) audioSourceUI->PlayOneShot(jeckpart);
}

void SFXManager::PlayBgm() {
    if (!isMusic || !audioSourceUI) return;
    audioSourceUI->SetVolume(kChaseVolume);
    // The tutorial and the survival waves keep the chase music off; only its volume follows.
    if (Mode::Tutorial() || Mode::Survival()) return;
    // Testing first keeps the repeated calls from restarting the track.
    if (!audioSourceUI->IsPlaying()) audioSourceUI->Play();
}

void SFXManager::PauseBgm() {
    if (audioSourceUI) audioSourceUI->SetVolume(0.f);
}

void SFXManager::IsSFX(bool _isSfx) {
    isSFX = _isSfx;
}

void SFXManager::IsMusic(bool _isMusic) {
    isMusic = _isMusic;
    // Switching music on changes no volume here; the next PlayBgm does that.
    if (!_isMusic) PauseBgm();
}
