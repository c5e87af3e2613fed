/*
 * Hands out projectiles from five pools that differ only in their record: each getter passes its
 * own Data_Bullet to one helper, which asks pool::Acquire for an instance. Delayed returns from
 * all five share returns_, which Update advances.
 */
#include "spawn/Pooling_Fx_Bullet.h"

#include "spawn/PoolAcquire.h"
#include "spawn/Pooling_Warm.h"

platform::Ref<Pooling_Fx_Bullet> Pooling_Fx_Bullet::ins;

namespace {
platform::Entity* From(Data_Bullet& record, const platform::Vector3& pos) {
    return pool::Acquire(record._shotGun, record.shotGun_List, record._parent_ShotGun, pos);
}
}  // namespace

void Pooling_Fx_Bullet::Awake() {
    ins = this;
}

void Pooling_Fx_Bullet::Start() {
    // WakeOnce skips instances that are already active, so one in use by now is not switched off.
    pool::WakeOnce(data_Bullet.shotGun_List);
}

void Pooling_Fx_Bullet::Update() {
    returns_.Update();
}

platform::Entity* Pooling_Fx_Bullet::GetBullet(const platform::Vector3& pos) {
    return From(data_Bullet, pos);
}

platform::Entity* Pooling_Fx_Bullet::GetRocket(const platform::Vector3& pos) {
    return From(data_rocket, pos);
}

platform::Entity* Pooling_Fx_Bullet::GetShipBullet(const platform::Vector3& pos) {
    return From(data_shipBullet, pos);
}

platform::Entity* Pooling_Fx_Bullet::GetGrenade(const platform::Vector3& pos) {
    return From(data_grenade, pos);
}

platform::Entity* Pooling_Fx_Bullet::GetThrowGrenade(const platform::Vector3& pos) {
    return From(data_throwGrenade, pos);
}

void Pooling_Fx_Bullet::ReturnPoolBullet(platform::Entity* particleSystem, float time) {
    // The true asks for the body to be stopped as well; pickups pass false.
    if (particleSystem) returns_.Schedule(*particleSystem, time, true);
}
