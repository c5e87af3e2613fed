#pragma once
// An explosion: a flash of light for a moment, one of its sounds, and a blast that kills every
// living NPC it touches, leaving blood. With sound effects on it goes back to the effect pool
// after 3 seconds; with them off it stays where it went off, silent, and the pool makes a new
// one for the next explosion.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/LayerMask.h"

namespace platform {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace platform

namespace Solvane::Frontline::Legacy {

class ExplosionScript : public platform::Component {
  public:
    static constexpr float kReturnDelay = 3;     ///< seconds of game time before it goes back
    static constexpr float kBlastDamage = 1000;  ///< more than any NPC's health

    float lightDuration = 0.02f;                    ///< seconds of game time the flash lasts
    platform::Ref<platform::Transform> lightFlash;  ///< carries the flash's light
    std::vector<std::shared_ptr<platform::AudioClip>> explosionSounds;  ///< one is drawn
    platform::Ref<platform::AudioSource> audioSource;
    platform::LayerMask layerNPC;  ///< bodies the blast kills
    float despawnTime = 10;        ///< authored on the templates; the pool's return stands in

    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

  private:
    void SetFlash(bool on);
    float flashLeft_ = 0;  ///< seconds of game time until the flash ends
};

}  // namespace Solvane::Frontline::Legacy
