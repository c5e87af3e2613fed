#pragma once
// The on-screen controls of the first-person player, laid out as a phone shooter shows them:
// the movement joystick at the bottom left, the look panel over the right half of the screen,
// jump, crouch and jetpack at the right edge, the gun-mode row along the top with the controls
// of each mode (the guns' fire under the right thumb with reload, aim and grenade round it; the
// tool gun's fire in the same place; the spawn gun's controls the scene adds); the crosshair is
// the HUD's. Only the look; the scene binds the controls to the player. A mouse uses them as a
// finger does.
#include <memory>
#include <string>
#include "content/ui/GunModeBar.h"

#include "content/ui/UiArt.h"
#include "platform/core/Math.h"

namespace platform {
class Button;
class CanvasGroup;
class Entity;
class EventTrigger;
class FixedJoystick;
class Image;
struct Sprite;
}  // namespace platform

namespace content::ui {

struct TouchControlsParts {
    platform::Entity* root = nullptr;  ///< everything below; its group hides them (see SetShown)
    platform::CanvasGroup* group = nullptr;
    platform::FixedJoystick* joystick = nullptr;  ///< follows the movement keys when untouched
    platform::Entity* lookPanel = nullptr;        ///< a clear panel that takes drags
    GunModeBarParts modes;  ///< the mode row (beside root, over it) and the panels in root
    // Press-and-release controls: each reports pointer down and up.
    platform::EventTrigger* fire = nullptr;      ///< in the guns' panel
    platform::EventTrigger* aim = nullptr;       ///< in the guns' panel
    platform::EventTrigger* reload = nullptr;    ///< in the guns' panel
    platform::EventTrigger* grenade = nullptr;   ///< in the guns' panel
    platform::EventTrigger* toolFire = nullptr;  ///< in the tool gun's panel, where fire is
    platform::EventTrigger* jump = nullptr;
    platform::EventTrigger* crouch = nullptr;
    platform::EventTrigger* jetpack = nullptr;
    platform::Image* jetpackFuel = nullptr;  ///< filled share of the jetpack's ring
};

/// A round press-and-release control of diameter under parent, its centre at centre from the
/// anchor, with an icon (IconSprite) over a small word. Hidden while held, it reports the
/// pointer up of every finger and hold still on it (ReleaseOnHide).
platform::EventTrigger* RoundControl(platform::Entity& parent, const std::string& name,
                                     platform::Vector2 anchor, platform::Vector2 centre,
                                     float diameter, std::shared_ptr<platform::Sprite> icon,
                                     const std::string& label, platform::Color color,
                                     float fontSize);

/// A movement joystick's touch area named name at the bottom left of root, following the
/// movement keys and a controller's stick while untouched.
platform::FixedJoystick& MovementJoystick(platform::Entity& root, const std::string& name);

/// Builds the controls in layer (a canvas, or a layer on it such as a safe area), below
/// whatever the layer already holds (so the pause button and the popups stay on top of them).
TouchControlsParts BuildTouchControls(platform::Entity& layer);

/// Shows or hides the controls. Hidden controls take no touches, but the joystick still reports
/// the movement keys; the gun-mode row stays, with its keys.
void SetShown(TouchControlsParts& controls, bool shown);

}  // namespace content::ui
