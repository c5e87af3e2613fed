#pragma once
// The map's projectile pools: bullets (also the tool guns' shots), rockets, the spaceship's
// bullets, the orbital strike's beam grenade and the grenade the player throws. A projectile
// returns by being deactivated: by its own hit, by its own timer on the template, or by a
// return asked of this manager after a delay, which also stops its body.
#include "core/vocabulary/Data_Bullet.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "spawn/PoolReturns.h"

namespace platform {
class Entity;
}

class Pooling_Fx_Bullet : public platform::Component {
  public:
    /// The last one created; never cleared, so test it before use.
    static platform::Ref<Pooling_Fx_Bullet> ins;

    Data_Bullet data_Bullet;        ///< bullets and tool shots
    Data_Bullet data_rocket;        ///< the rocket launcher's rockets
    Data_Bullet data_shipBullet;    ///< the spaceship gun's bullets
    Data_Bullet data_grenade;       ///< the orbital strike's beam grenade
    Data_Bullet data_throwGrenade;  ///< the grenade the player throws

    /// A ready projectile at pos (see pool::Acquire); nullptr only without a template.
    platform::Entity* GetBullet(const platform::Vector3& pos);
    platform::Entity* GetRocket(const platform::Vector3& pos);
    platform::Entity* GetShipBullet(const platform::Vector3& pos);
    platform::Entity* GetGrenade(const platform::Vector3& pos);
    platform::Entity* GetThrowGrenade(const platform::Vector3& pos);
    /// Deactivates the projectile time seconds of game time from now, then zeroes its body's
    /// velocity; null is ignored.
    void ReturnPoolBullet(platform::Entity* particleSystem, float time);

    void Awake() override;
    /// Sets up the bullets the scene put in their list (rockets and grenades act when woken).
    void Start() override;
    void Update() override;

  private:
    pool::PoolReturns returns_;
};
