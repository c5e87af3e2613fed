#include "spawn/PoolingObjectManager.h"

#include <string>

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

platform::Ref<PoolingObjectManager> PoolingObjectManager::ins;

namespace {
// A ready instance of a pooled kind at pos: the first inactive one of list, placed, activated
// and set upright; when every one is busy, a clone of the template at pos appended to list under
// parent.
platform::Transform& Acquire(const platform::Template& item,
                             std::vector<platform::Ref<platform::Transform>>& list,
                             platform::Transform* parent, const platform::Vector3& pos) {
    const platform::Quaternion upright(1, 0, 0, 0);
    for (const auto& instance : list) {
        if (!instance || instance->GetEntity().ActiveSelf()) continue;
        instance->SetPosition(pos);
        instance->GetEntity().SetActive(true);
        instance->SetRotation(upright);
        return *instance;
    }
    platform::Transform& clone = platform::Instantiate(item, pos, upright, parent).GetTransform();
    list.emplace_back(clone);
    return clone;
}
}  // namespace

void PoolingObjectManager::Awake() {
    ins = this;
}

platform::Transform* PoolingObjectManager::GetObject(const platform::Vector3& pos,
                                                     std::int32_t _index) {
    if (_index < 0 || static_cast<std::size_t>(_index) >= data_Objects.size()) {
        platform::Log::Warning("PoolingObjectManager: no object " + std::to_string(_index));
        return nullptr;
    }
    Data_Object& record = data_Objects[static_cast<std::size_t>(_index)];
    if (!record._item || !record._item->Valid()) {
        platform::Log::Warning("PoolingObjectManager: object " + std::to_string(_index) +
                               " has no template");
        return nullptr;
    }
    return &Acquire(*record._item, record.item_List, _parent_item.Get(), pos);
}

void PoolingObjectManager::ReturnPoolItem(platform::Transform& instance, float time) {
    StartRoutine(ReturnAfter(&instance, time));
}

platform::Routine PoolingObjectManager::ReturnAfter(platform::Ref<platform::Transform> instance,
                                                    float time) {
    co_await platform::Seconds{time};
    if (instance) instance->GetEntity().SetActive(false);
}
