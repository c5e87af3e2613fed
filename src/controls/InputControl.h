#pragma once
// The button states of the alternate touch rig, set by its on-screen buttons.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Joystick;
}

class InputControl : public platform::Component {
  public:
    platform::Ref<platform::Joystick> joystick;  ///< the rig's movement joystick
    bool isDrone = false;                        ///< drone control instead of on foot
    bool isSprint = false;   ///< sprinting; the rig clears it when its sprint time is over
    bool isSitdown = false;  ///< a crouch toggle is asked for; the rig takes it when it toggles

    /// Drone button: toggles isDrone.
    void OnDrone() { isDrone = !isDrone; }
    /// Sprint button: sets isSprint.
    void OnSprint() { isSprint = true; }
    /// The same as OnSprint, for a second binding.
    void Sprint() { isSprint = true; }
    /// Crouch button: toggles isSitdown.
    void OnSitDown() { isSitdown = !isSitdown; }
};
