#pragma once
// The alternate rig's on-screen controls, laid out as the player's: the movement joystick at
// the bottom left, the look panel over the right half, and under the right thumb the jump,
// crouch and sprint buttons on foot, the climb and descend buttons while the drone flies, the
// drone toggle and the view (projection) toggle, and a home button at the top left. Only the
// look; the scene binds the controls to the rig.
#include <vector>

#include "content/ui/TouchControls.h"

namespace platform {
class Button;
class Entity;
class EventTrigger;
}  // namespace platform

namespace content::ui {

struct RigControlsParts {
    TouchControlsParts base;  ///< joystick, look panel, jump and crouch; the gun's controls off
    platform::EventTrigger* sprint = nullptr;
    platform::EventTrigger* drone = nullptr;
    platform::EventTrigger* view = nullptr;
    platform::EventTrigger* climb = nullptr;    ///< inactive until the drone flies
    platform::EventTrigger* descend = nullptr;  ///< inactive until the drone flies
    std::vector<platform::Entity*> onFoot;      ///< shown while the rig walks
    std::vector<platform::Entity*> flying;      ///< shown while the drone flies
    platform::Button* home = nullptr;
};

/// Builds the controls on canvas.
RigControlsParts BuildRigControls(platform::Entity& canvas);

}  // namespace content::ui
