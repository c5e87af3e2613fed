#pragma once
// The player's health: 500 points, lowered by NPC hits and grenades, raised by the health
// pickup. Every hit while the blood overlay is hidden flashes it. Reaching 0 health, or
// standing where no ground is left within 1000 m below, kills the player: the corpse takes
// the player's place, every enemy idles, the death screen comes up, the ad countdown stops
// and the death is counted for the map. The fall check runs while the player's entity is
// active and ends with it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Entity;
class Transform;
}  // namespace platform

class HealthBarPlayer;

class Player_Hp : public platform::Component {
  public:
    static constexpr float kMaxHp = 500;  ///< full health

    float hp = 0;                                    ///< current health, 0 to 500
    platform::Ref<platform::Entity> dead_model;      ///< corpse shown in the player's place
    platform::Ref<platform::Transform> pos_fly_die;  ///< origin of the fall check ray
    platform::Ref<platform::Entity> bloodEffect;     ///< the blood overlay (with BloodUIFX)
    platform::Ref<HealthBarPlayer> health;           ///< the health bar

    /// A hit of _dame points; 0 or less kills.
    void ChangeHp(float _dame);
    /// The health pickup: 100 points, never above full health.
    void AddHealth();
    /// Full health and a fresh bar.
    void InitHealth();
    /// After a revival: full health, no firing or flight left over, the weapon reloaded.
    void Init_ReSpawn();
    /// The player dies (once: a player already dead does not die again).
    void IsDie();

    void OnEnable() override;

  private:
    platform::Routine FlyDieCheck();
    platform::Routine ReloadAfterRespawn();
};
