#pragma once
// The base of the in-world guns (the spaceship's nose gun, the spawn gun's emitter): a muzzle
// point, the gun's record and where its bullets come from. Firing only raises the flag and
// shows the flash; what a shot does belongs to the derived gun.
#include <memory>

#include "core/vocabulary/Gun_Data.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Entity;
class Transform;
}  // namespace platform

class Pooling_Fx_Bullet;

class Gun : public platform::Component {
  public:
    platform::Ref<platform::Transform> first_pos_bullet;  ///< muzzle point where bullets start
    std::shared_ptr<const Gun_Data> gun_data;             ///< rate, bullet power and count
    platform::Ref<Pooling_Fx_Bullet> pooling_bullet;      ///< bullets and impacts
    bool isShot = false;                                  ///< the gun is firing
    float gun_rate = 0;                                   ///< seconds between shots
    platform::Ref<platform::Entity> muzzleFlash;          ///< muzzle-flash visual

    virtual void Shot_Gun();
    virtual void End_Shot_Gun();
};
