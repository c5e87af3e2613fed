#pragma once
// Holds an on-screen press-and-release control while an input action is held, as a finger
// resting on it would: the desktop's keys and buttons reach the control's own handlers, so the
// game hears one path whatever the device.
#include <string>

#include "platform/core/Component.h"

namespace platform {
class EventTrigger;
}

namespace content::ui {

class ActionHold : public platform::Component {
  public:
    std::string action;  ///< "Map/Action" or a bare action name of the engine's input actions
    platform::Ref<platform::EventTrigger> trigger;

    void Update() override;
    /// Forgets a held action: the control's ReleaseOnHide lets go of it.
    void OnDisable() override;

  private:
    bool holding_ = false;
};

/// Adds an ActionHold for trigger on its own entity, and a ReleaseOnHide when it has none.
ActionHold& AddActionHold(platform::EventTrigger& trigger, const std::string& action);

}  // namespace content::ui
