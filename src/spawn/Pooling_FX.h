#pragma once
// The map's effect pools: concrete impacts, blood, explosions and the removal effect. Bullets
// and explosions place impacts and blood, rockets and grenades explosions, the remove tool its
// effect. An effect returns by being deactivated: by its own timer on the template, or by a
// return asked of this manager after a delay.
#include "core/vocabulary/Data_Fx.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "spawn/PoolReturns.h"

namespace platform {
class Transform;
}

class Pooling_FX : public platform::Component {
  public:
    /// The last one created; never cleared, so test it before use.
    static platform::Ref<Pooling_FX> ins;

    Data_Fx data_Fx_Concrete;   ///< a bullet's impact on the world
    Data_Fx data_Fx_blood;      ///< a hit on an NPC
    Data_Fx data_Fx_Explosion;  ///< a rocket's or grenade's explosion
    Data_Fx data_Fx_Remove;     ///< an NPC taken off the map by the remove tool

    /// A ready effect at pos (see pool::Acquire); nullptr only without a template.
    platform::Transform* GetFXConcrete(const platform::Vector3& pos);
    platform::Transform* GetFXBlood(const platform::Vector3& pos);
    platform::Transform* GetFxExplosion(const platform::Vector3& pos);
    platform::Transform* GetFxRemove(const platform::Vector3& pos);
    /// Deactivates the effect time seconds of game time from now; null is ignored.
    void ReturnPoolFX(platform::Transform* particleSystem, float time);

    void Awake() override;
    /// Sets up the impacts and blood the scene put in the lists (explosions go off when woken).
    void Start() override;
    void Update() override;

  private:
    pool::PoolReturns returns_;
};
