/*
 * Serves four effect kinds through one shared acquire path and one shared queue of delayed
 * returns, which Update works off each frame.
 */
#include "spawn/Pooling_FX.h"

#include "platform/core/Transform.h"
#include "spawn/PoolAcquire.h"
#include "spawn/Pooling_Warm.h"

platform::Ref<Pooling_FX> Pooling_FX::ins;

namespace {
// Each record brings its own template, list and parent, so a busy kind never takes instances from
// another.
platform::Transform* From(Data_Fx& record, const platform::Vector3& pos) {
    return pool::Acquire(record._fx, record.fx_List, record._parent_fx, pos);
}
}  // namespace

void Pooling_FX::Awake() {
    ins = this;
}

void Pooling_FX::Start() {
    pool::WakeOnce(data_Fx_Concrete.fx_List);
    pool::WakeOnce(data_Fx_blood.fx_List);
}

void Pooling_FX::Update() {
    returns_.Update();
}

platform::Transform* Pooling_FX::GetFXConcrete(const platform::Vector3& pos) {
    return From(data_Fx_Concrete, pos);
}

platform::Transform* Pooling_FX::GetFXBlood(const platform::Vector3& pos) {
    return From(data_Fx_blood, pos);
}

platform::Transform* Pooling_FX::GetFxExplosion(const platform::Vector3& pos) {
    return From(data_Fx_Explosion, pos);
}

platform::Transform* Pooling_FX::GetFxRemove(const platform::Vector3& pos) {
    return From(data_Fx_Remove, pos);
}

void Pooling_FX::ReturnPoolFX(platform::Transform* particleSystem, float time) {
    // Accepting null lets a caller pass on the result of a Get call directly, even when there was
    // no template to clone.
    if (particleSystem) returns_.Schedule(particleSystem->GetEntity(), time, false);
}
