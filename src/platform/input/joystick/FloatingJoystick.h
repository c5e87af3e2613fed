#pragma once
#include "platform/input/joystick/Joystick.h"

namespace platform {

/// A joystick whose background is hidden until a finger comes down, then appears under it and
/// stays there until the finger is lifted.
class FloatingJoystick : public Joystick {
  public:
    void Start() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
};

}  // namespace platform
