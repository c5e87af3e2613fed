/*
 * Hands out the spawn menu's objects by kind index through pool::Acquire and queues their delayed
 * returns, which Update must carry out each frame.
 */
#include "spawn/PoolingObjectManager.h"

#include <string>

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "spawn/PoolAcquire.h"

platform::Ref<PoolingObjectManager> PoolingObjectManager::ins;

void PoolingObjectManager::Awake() {
    ins = this;
}

void PoolingObjectManager::Update() {
    returns_.Update();
}

platform::Transform* PoolingObjectManager::GetObject(const platform::Vector3& pos,
                                                     std::int32_t _index) {
    if (_index < 0 || static_cast<std::size_t>(_index) >= data_Objects.size()) {
        platform::Log::Warning("PoolingObjectManager: no object " + std::to_string(_index));
        return nullptr;
    }
    Data_Object& record = data_Objects[static_cast<std::size_t>(_index)];
    // Tested ahead of Acquire, which would otherwise still reuse a free instance: a kind without a
    // valid template yields nothing even when its list holds one.
    if (!record._item || !record._item->Valid()) {
        platform::Log::Warning("PoolingObjectManager: object " + std::to_string(_index) +
                               " has no template");
        return nullptr;
    }
    return pool::Acquire(record._item, record.item_List, _parent_item, pos);
}

void PoolingObjectManager::ReturnPoolItem(platform::Transform& instance, float time) {
    // The false means the return only deactivates the object and does not zero its body's
    // velocity.
    returns_.Schedule(instance.GetEntity(), time, false);
}
