#pragma once
#include "platform/input/joystick/Joystick.h"

namespace platform {

/// A joystick whose background stays where the scene put it.
class FixedJoystick : public Joystick {};

}  // namespace platform
