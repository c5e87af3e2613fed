#pragma once
// The on-screen controls of the first-person player, laid out as a phone shooter shows them:
// the movement joystick at the bottom left, the look panel over the right half of the screen,
// the fire button under the right thumb with jump, crouch and jetpack beside it, reload and
// aim above it and the weapon slots along the top (the crosshair is the HUD's). Only the look;
// the scene binds the controls to the player. A mouse uses them as a finger does.
#include <string>
#include <vector>

#include "content/ui/UiArt.h"
#include "platform/core/Math.h"

namespace platform {
class Button;
class CanvasGroup;
class Entity;
class EventTrigger;
class FixedJoystick;
class Image;
}  // namespace platform

namespace content::ui {

/// Weapon slots shown along the top of the screen.
inline constexpr int kInventorySlots = 3;

struct TouchControlsParts {
    platform::Entity* root = nullptr;  ///< everything below; its group hides them (see SetShown)
    platform::CanvasGroup* group = nullptr;
    platform::FixedJoystick* joystick = nullptr;  ///< follows the movement keys when untouched
    platform::Entity* lookPanel = nullptr;        ///< a clear panel that takes drags
    // Press-and-release controls: each reports pointer down and up.
    platform::EventTrigger* fire = nullptr;
    platform::EventTrigger* aim = nullptr;
    platform::EventTrigger* jump = nullptr;
    platform::EventTrigger* crouch = nullptr;
    platform::EventTrigger* jetpack = nullptr;
    platform::EventTrigger* reload = nullptr;
    platform::Image* jetpackFuel = nullptr;    ///< filled share of the jetpack's ring
    std::vector<platform::Button*> inventory;  ///< slot 0 .. kInventorySlots-1; keys 1, 2, 3
};

/// A round press-and-release control of diameter under parent, its centre at centre from the
/// anchor, with an icon over a small word.
platform::EventTrigger* RoundControl(platform::Entity& parent, const std::string& name,
                                     platform::Vector2 anchor, platform::Vector2 centre,
                                     float diameter, Icon icon, const std::string& label,
                                     platform::Color color, float fontSize);

/// Builds the controls in layer (a canvas, or a layer on it such as a safe area), below
/// whatever the layer already holds (so the pause button and the popups stay on top of them).
TouchControlsParts BuildTouchControls(platform::Entity& layer);

/// Shows or hides the controls. Hidden controls take no touches (nor the number keys of the
/// slots), but the joystick still reports the movement keys.
void SetShown(TouchControlsParts& controls, bool shown);

}  // namespace content::ui
