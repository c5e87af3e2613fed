#pragma once
// The one way every pool of the game hands out an instance. A pooled kind is a template, the
// list of its instances so far and their parent. An instance is free while its own entity is
// inactive: the first free one in list order is placed at the asked position, activated and
// set upright (identity rotation); when every instance is busy the template is cloned there,
// under the parent, and the clone joins the end of the list. Lists only grow, so the number of
// instances of a kind is the most that were ever busy at once. The caller turns the instance
// afterwards when it needs a direction.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

namespace pool {

/// The entity of an instance held as an entity or as its transform.
inline platform::Entity& EntityOf(platform::Entity& e) {
    return e;
}
inline platform::Entity& EntityOf(platform::Transform& t) {
    return t.GetEntity();
}

/// What a list of T holds for a fresh clone: the entity itself or its transform.
template <class T>
T& InstanceOf(platform::Entity& e);
template <>
inline platform::Entity& InstanceOf<platform::Entity>(platform::Entity& e) {
    return e;
}
template <>
inline platform::Transform& InstanceOf<platform::Transform>(platform::Entity& e) {
    return e.GetTransform();
}

/// A ready instance of the kind at pos: a free one of list reused, else a clone of
/// templ appended to list under parent. nullptr only when every instance is busy and there is
/// no template to clone (a warning names the kind). Instances destroyed by someone else are
/// skipped, never reused.
template <class T>
T* Acquire(const std::shared_ptr<const platform::Template>& templ,
           std::vector<platform::Ref<T>>& list, const platform::Ref<platform::Transform>& parent,
           const platform::Vector3& pos) {
    for (const platform::Ref<T>& ref : list) {
        T* instance = ref.Get();
        if (!instance) continue;
        platform::Entity& entity = EntityOf(*instance);
        if (entity.ActiveSelf()) continue;
        platform::Transform& t = entity.GetTransform();
        t.SetPosition(pos);
        entity.SetActive(true);
        t.SetRotation(platform::math::Identity());
        return instance;
    }
    if (!templ || !templ->Valid()) {
        platform::Log::Warning("pool: no template to clone for a kind whose " +
                               std::to_string(list.size()) + " instances are all busy");
        return nullptr;
    }
    platform::Entity& clone =
        platform::Instantiate(*templ, pos, platform::math::Identity(), parent.Get());
    T& instance = InstanceOf<T>(clone);
    list.emplace_back(instance);
    return &instance;
}

}  // namespace pool
