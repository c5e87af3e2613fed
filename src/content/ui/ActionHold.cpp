#include "content/ui/ActionHold.h"

#include "content/ui/ReleaseOnHide.h"

#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/input/InputAction.h"
#include "platform/ui/EventTrigger.h"

namespace content::ui {

using namespace platform;

namespace {
// Pointer id of a held action: none of the mouse's or the fingers'.
constexpr int kActionPointer = -100;

PointerEventData ActionPointer() {
    PointerEventData data;
    data.pointerId = kActionPointer;
    return data;
}
}  // namespace

void ActionHold::Update() {
    const InputAction* a = Input::Actions().FindAction(action);
    const bool held = a && a->IsPressed();
    if (held == holding_ || !trigger) return;
    holding_ = held;
    if (held)
        trigger->onPointerDown.Invoke(ActionPointer());
    else
        trigger->onPointerUp.Invoke(ActionPointer());
}

void ActionHold::OnDisable() {
    // The control's ReleaseOnHide reports this hold's pointer up with its fingers', once.
    holding_ = false;
}

ActionHold& AddActionHold(EventTrigger& trigger, const std::string& action) {
    if (!trigger.GetComponent<ReleaseOnHide>()) AddReleaseOnHide(trigger);
    ActionHold& hold = trigger.GetEntity().AddComponent<ActionHold>();
    hold.action = action;
    hold.trigger = Ref<EventTrigger>(trigger);
    return hold;
}

}  // namespace content::ui
