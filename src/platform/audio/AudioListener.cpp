/*
 * Signs an enabled listener up with the engine's AudioSystem and takes it out again on disable or
 * destruction, while the volume calls go straight to the current engine's system.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace platform {

AudioListener::~AudioListener() {
    // Null after a disable, and also once the system itself has been destroyed, since its
    // destructor clears this pointer.
    if (system_) system_->RemoveListener(*this);
}

float AudioListener::Volume() {
    return Engine::Current().System<AudioSystem>().ListenerVolume();
}

void AudioListener::SetVolume(float volume) {
    Engine::Current().System<AudioSystem>().SetListenerVolume(volume);
}

void AudioListener::OnEnable() {
    system_ = &GetEngine().System<AudioSystem>();
    system_->AddListener(*this);
}

void AudioListener::OnDisable() {
    if (system_) system_->RemoveListener(*this);
    system_ = nullptr;
}

}  // namespace platform
