#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "support/EngineFixture.h"

namespace audio_test {

/// An engine with helpers to make clips and sources and to pull samples like a device.
class AudioFixture : public testing_support::EngineFixture {
  protected:
    platform::AudioSystem& Audio() { return engine().System<platform::AudioSystem>(); }

    static std::shared_ptr<platform::AudioClip> Clip(std::vector<float> samples, int channels = 1,
                                                     int frequency = 8000,
                                                     std::string name = "clip") {
        return platform::AudioClip::Create(std::move(name), channels, frequency,
                                           std::move(samples));
    }

    /// A source on a new entity at position, its clip set, nothing playing yet.
    platform::AudioSource& Source(std::shared_ptr<platform::AudioClip> clip,
                                  platform::Vector3 position = {0, 0, 0},
                                  const std::string& name = "Source") {
        platform::Entity& e = platform::Entity::Create(name);
        e.GetTransform().SetPosition(position);
        auto& s = e.AddComponent<platform::AudioSource>();
        s.SetPlayOnAwake(false);
        s.SetClip(std::move(clip));
        return s;
    }

    /// Pulls frames through the mixer; interleaved stereo.
    std::vector<float> Pull(int frames) {
        std::vector<float> out(2 * static_cast<std::size_t>(frames), 99.f);
        Audio().Mix(out.data(), frames);
        return out;
    }
};

/// Interleaves equal left and right channels.
inline std::vector<float> Both(const std::vector<float>& mono) {
    std::vector<float> out;
    for (float v : mono) {
        out.push_back(v);
        out.push_back(v);
    }
    return out;
}

}  // namespace audio_test
