/*
 * Feeds the mixer's sound to SDL's audio device. Open starts the audio subsystem if needed, opens
 * the device, gives the mixer the rate and then lets the callback run, which SDL does on its own
 * thread. Close releases device, mixer and subsystem in that order, and also serves the destructor
 * and Open's failure path.
 */
#include "app/AudioDevice.h"

#include <SDL2/SDL.h>

#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

namespace app {
namespace {

void Pull(void* userdata, Uint8* stream, int bytes) {
    auto* mixer = static_cast<platform::AudioSystem*>(userdata);
    // A stereo frame is two 4-byte floats: 8192 bytes make 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    mixer->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::Open(platform::AudioSystem& mixer) {
    Close();
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            platform::Log::Info(std::string("no audio device (") + SDL_GetError() +
                                "); sound is silent");
            return false;
        }
        // Close quits the subsystem only if it was started here, not one that was already running.
        startedSubsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Pull;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // Only the rate may differ: format and channels are what the mixer writes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        platform::Log::Info(std::string("no audio device (") + SDL_GetError() +
                            "); sound is silent");
        Close();
        return false;
    }
    sampleRate_ = have.freq;
    mixer_ = &mixer;
    mixer.AttachDevice(sampleRate_);
    // SDL opens a device paused, so no callback runs before the mixer is attached.
    SDL_PauseAudioDevice(device_, 0);
    const char* driver = SDL_GetCurrentAudioDriver();
    platform::Log::Info("audio device open: " + std::to_string(sampleRate_) + " Hz stereo (" +
                        (driver ? driver : "unknown driver") + ")");
    return true;
}

void AudioDevice::Close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback to return
        device_ = 0;
    }
    if (mixer_) {
        mixer_->DetachDevice();
        mixer_ = nullptr;
    }
    sampleRate_ = 0;
    if (startedSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedSubsystem_ = false;
    }
}

}  // namespace app
