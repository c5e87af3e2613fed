#pragma once
// Lets go of a press-and-release control when it is hidden while a finger holds it: a hidden
// control hears no pointer up, so without this a gun-mode change under a held FIRE would leave
// the character firing, and firing again the moment the guns came back.
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class EventTrigger;
}

namespace content::ui {

class ReleaseOnHide : public platform::Component {
  public:
    platform::Ref<platform::EventTrigger> trigger;

    /// Starts following trigger's presses.
    void Awake() override;
    /// Reports a pointer up for every finger still down on the control.
    void OnDisable() override;

  private:
    std::vector<int> held_;  ///< pointer ids down on the control
};

/// Adds a ReleaseOnHide for trigger on its own entity.
ReleaseOnHide& AddReleaseOnHide(platform::EventTrigger& trigger);

}  // namespace content::ui
