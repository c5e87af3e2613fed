#pragma once
// The spaceship's on-screen controls, shown while the ship is flown: the flight joystick at the
// bottom left, the look panel over the right half, the fire button under the right thumb with
// the two roll buttons beside it and the leave button at the top right. Also the boarding
// button that the ship's sensor shows while the player is near. The desktop's keys and a game
// controller hold the same buttons through the input actions named here.
#include <string>

namespace platform {
class Entity;
class EventTrigger;
class FixedJoystick;
}  // namespace platform
class CameraInputHandle;

namespace content::ui {

/// Input actions of the ship's buttons (the look and the fire are the player's own).
inline constexpr const char* kBoardShipAction = "Player/Board Ship";
inline constexpr const char* kLeaveShipAction = "Player/Leave Ship";
inline constexpr const char* kRollLeftAction = "Player/Roll Left";
inline constexpr const char* kRollRightAction = "Player/Roll Right";

struct ShipControlsParts {
    platform::Entity* root = nullptr;  ///< "Ship Controls", hidden until boarding
    platform::FixedJoystick* joystick = nullptr;
    CameraInputHandle* look = nullptr;  ///< on the look panel
    platform::EventTrigger* fire = nullptr;
    platform::EventTrigger* rollLeft = nullptr;
    platform::EventTrigger* rollRight = nullptr;
    platform::EventTrigger* leave = nullptr;
};

/// Builds the ship's controls in layer, below whatever it already holds, hidden.
ShipControlsParts BuildShipControls(platform::Entity& layer);

/// Builds the hidden boarding button in layer, above the player's controls.
platform::EventTrigger& BuildBoardButton(platform::Entity& layer);

}  // namespace content::ui
