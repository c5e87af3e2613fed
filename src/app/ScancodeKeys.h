#pragma once
#include "platform/input/Input.h"

namespace app {

/// The engine key at an SDL scancode (a physical key position, so W/A/S/D stay in place on
/// any keyboard layout); KeyCode::None when the game has no such key.
platform::KeyCode KeyFromScancode(int scancode);

}  // namespace app
