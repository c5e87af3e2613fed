#pragma once
// The end of the barrel: the flash particles and light of every shot.
#include <cstdint>
#include <memory>

#include "frontline/MuzzleBehaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"

namespace Solvane::Frontline {

class Muzzle : public MuzzleBehaviour {
  public:
    platform::Ref<platform::Transform> socket;  ///< where shots leave
    std::shared_ptr<platform::Sprite> sprite;
    std::shared_ptr<platform::AudioClip> audioClipFire;
    platform::Template prefabFlashParticles;  ///< cloned under the socket on creation
    std::int32_t flashParticlesCount = 5;     ///< particles per shot
    platform::Template prefabFlashLight;      ///< cloned under the socket on creation
    float flashLightDuration = 0;             ///< seconds of game time the light stays on
    platform::Vector3 flashLightOffset{0};    ///< metres from the socket
    platform::Ref<platform::ParticleSystem> particles;
    platform::Ref<platform::Light> flashLight;

    void Awake() override;

    platform::Transform* GetSocket() override { return socket.Get(); }
    std::shared_ptr<platform::Sprite> GetSprite() override { return sprite; }
    std::shared_ptr<platform::AudioClip> GetAudioClipFire() override { return audioClipFire; }
    platform::ParticleSystem* GetParticlesFire() override { return particles.Get(); }
    std::int32_t GetParticlesFireCount() override { return flashParticlesCount; }
    platform::Light* GetFlashLight() override { return flashLight.Get(); }
    float GetFlashLightDuration() override { return flashLightDuration; }
    void Effect() override;

  private:
    platform::Routine DisableLight();
};

}  // namespace Solvane::Frontline
