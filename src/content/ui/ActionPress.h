#pragma once
// Presses an on-screen button when an input action is performed, as a tap on its centre would:
// only while the button is shown, interactable and not covered there (a popup over it). The
// desktop's keys and a controller's buttons reach the button's own handlers, so the game hears
// one path whatever the device.
#include <string>

#include "platform/core/Component.h"
#include "platform/input/InputAction.h"

namespace platform {
class Button;
}

namespace content::ui {

class ActionPress : public platform::Component {
  public:
    std::string action;  ///< "Map/Action" of the engine's input actions
    platform::Ref<platform::Button> button;

    /// Subscribes to the action (made if missing, so bindings may come later).
    void Awake() override;

  private:
    void OnAction(const platform::InputActionContext& context);
};

/// Adds an ActionPress for button on its own entity, on the "Player" map's action.
ActionPress& AddActionPress(platform::Button& button, const std::string& action);

/// The "Player" map's action of that name, made with type when missing.
platform::InputAction& PlayerAction(const std::string& name, platform::InputActionType type);

}  // namespace content::ui
