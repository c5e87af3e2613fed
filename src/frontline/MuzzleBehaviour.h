#pragma once
// The end of the barrel: where shots leave, their sound and flash.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Texture.h"

namespace platform {
class Light;
class ParticleSystem;
class Transform;
}  // namespace platform

namespace Solvane::Frontline {

class MuzzleBehaviour : public platform::Component {
  public:
    /// Where shots leave the barrel.
    virtual platform::Transform* GetSocket() = 0;
    virtual std::shared_ptr<platform::Sprite> GetSprite() = 0;
    virtual std::shared_ptr<platform::AudioClip> GetAudioClipFire() = 0;
    /// The flash particles, or nullptr.
    virtual platform::ParticleSystem* GetParticlesFire() = 0;
    /// Particles emitted per shot.
    virtual std::int32_t GetParticlesFireCount() = 0;
    /// The flash light, or nullptr.
    virtual platform::Light* GetFlashLight() = 0;
    /// Seconds the flash light stays on.
    virtual float GetFlashLightDuration() = 0;
    /// Plays the flash of one shot.
    virtual void Effect() = 0;
};

}  // namespace Solvane::Frontline
