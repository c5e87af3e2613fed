/*
 * Serves two kinds of pickup from separate records through one helper around pool::Acquire, while
 * their delayed returns share returns_, advanced by Update.
 */
#include "spawn/Pooling_Item.h"

#include "platform/core/Transform.h"
#include "spawn/PoolAcquire.h"

platform::Ref<Pooling_Item> Pooling_Item::ins;

namespace {
platform::Transform* From(Data_Item& record, const platform::Vector3& pos) {
    return pool::Acquire(record._item, record.item_List, record._parent_item, pos);
}
}  // namespace

void Pooling_Item::Awake() {
    ins = this;
}

void Pooling_Item::Update() {
    returns_.Update();
}

platform::Transform* Pooling_Item::GetItemHp(const platform::Vector3& pos) {
    return From(data_item_hp, pos);
}

platform::Transform* Pooling_Item::GetItemReload(const platform::Vector3& pos) {
    return From(data_item_reload, pos);
}

void Pooling_Item::ReturnPoolItem(platform::Transform* particleSystem, float time) {
    // The null test comes first because GetEntity is called through the pointer; false leaves the
    // body's velocity alone.
    if (particleSystem) returns_.Schedule(particleSystem->GetEntity(), time, false);
}
