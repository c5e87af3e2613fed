#pragma once
// Instances a pool holds before anyone asks for one, so that a heavy fight finds its effects
// ready instead of cloning them mid-fight. Each is built inactive under the kind's parent and
// joins the end of its list. Its first wake (Awake, the first OnEnable) sets up what its parts
// keep, which allocates: WakeOnce does that ahead for kinds whose OnEnable shows nothing.
#include <memory>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "spawn/PoolAcquire.h"

namespace pool {

/// Adds instances of templ to list until it holds count; nothing without a valid template.
template <class T>
void Warm(const std::shared_ptr<const platform::Template>& templ,
          std::vector<platform::Ref<T>>& list, const platform::Ref<platform::Transform>& parent,
          int count) {
    if (!templ || !templ->Valid()) return;
    const platform::Template asleep(templ->Name(), [&templ](platform::Entity& root) {
        templ->Build(root);
        root.SetActive(false);
    });
    list.reserve(std::size_t(count > 0 ? count : 0));
    while (int(list.size()) < count)
        list.emplace_back(InstanceOf<T>(platform::Instantiate(asleep, parent.Get())));
}

/// Activates every free instance of list, then deactivates them all, so that handing them out
/// later finds them set up, and the engine's spares for their routines are as many as when all
/// are out at once. Only for kinds whose OnEnable neither sounds nor acts on the world.
template <class T>
void WakeOnce(const std::vector<platform::Ref<T>>& list) {
    std::vector<platform::Entity*> woken;
    woken.reserve(list.size());
    for (const platform::Ref<T>& ref : list) {
        T* instance = ref.Get();
        if (!instance || EntityOf(*instance).ActiveSelf()) continue;
        woken.push_back(&EntityOf(*instance));
        woken.back()->SetActive(true);
    }
    for (platform::Entity* entity : woken) entity->SetActive(false);
}

}  // namespace pool
