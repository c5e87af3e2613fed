/*
 * Turns a performed input action into a button press: Awake subscribes OnAction to the action, and
 * OnAction passes it on while the button can be reached.
 */
#include "content/ui/ActionPress.h"

#include "content/ui/KeyShortcut.h"
#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace content::ui {

using namespace platform;

namespace {
constexpr const char* kPlayerMap = "Player";
}

InputAction& PlayerAction(const std::string& name, InputActionType type) {
    return Input::Actions().AddMap(kPlayerMap).AddAction(name, type);
}

void ActionPress::Awake() {
    PlayerAction(action, InputActionType::Button)
        .performed.Add([this](const InputActionContext& c) { OnAction(c); }, Ref<Object>(this));
}

void ActionPress::OnAction(const InputActionContext&) {
    // The subscription is not dropped when the component is disabled or its entity hidden, so both
    // are checked on every call.
    if (!Enabled() || !GetEntity().ActiveInHierarchy() || !button) return;
    if (KeyShortcut::Reachable(*button)) button->Press();
}

ActionPress& AddActionPress(Button& button, const std::string& action) {
    ActionPress& press = button.GetEntity().AddComponent<ActionPress>();
    press.action = action;
    press.button = Ref<Button>(button);
    return press;
}

}  // namespace content::ui
