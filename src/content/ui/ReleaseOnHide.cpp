/*
 * Keeps a list of the pointers now down on a trigger through two listeners added in Awake, and on
 * disable replays a pointer up for each of them through the trigger's own event.
 */
#include "content/ui/ReleaseOnHide.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/ui/EventTrigger.h"

namespace content::ui {

using namespace platform;

void ReleaseOnHide::Awake() {
    if (!trigger) return;
    const Ref<ReleaseOnHide> self(this);
    trigger->onPointerDown.AddListener([self](const PointerEventData& e) {
        if (self) self->held_.push_back(e.pointerId);
    });
    trigger->onPointerUp.AddListener([self](const PointerEventData& e) {
        if (self) std::erase(self->held_, e.pointerId);
    });
}

void ReleaseOnHide::OnDisable() {
    if (!trigger) return;
    // The list is moved out first because each Invoke runs the up listener from Awake, which
    // erases from held_ and would upset a loop over it.
    const std::vector<int> held = std::move(held_);
    held_.clear();
    for (const int id : held) {
        PointerEventData up;
        up.pointerId = id;
        trigger->onPointerUp.Invoke(up);
    }
}

ReleaseOnHide& AddReleaseOnHide(EventTrigger& trigger) {
    ReleaseOnHide& release = trigger.GetEntity().AddComponent<ReleaseOnHide>();
    release.trigger = Ref<EventTrigger>(trigger);
    return release;
}

}  // namespace content::ui
