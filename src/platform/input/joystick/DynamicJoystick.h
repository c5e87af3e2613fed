#pragma once
#include "platform/input/joystick/FloatingJoystick.h"

namespace platform {

/// A floating joystick whose background also follows the finger once it is pulled further than
/// moveThreshold (in radii).
class DynamicJoystick : public FloatingJoystick {
  public:
    /// Pull beyond which the background follows, in radii (>= 0; the setter stores the
    /// absolute value and Start cleans up a value set directly).
    float moveThreshold = 1;

    /// The threshold in radii.
    float MoveThreshold() const { return moveThreshold; }
    /// Stores the absolute value of v.
    void SetMoveThreshold(float v);

    void Start() override;

  protected:
    void HandleInput(float magnitude, Vector2 normalised, Vector2 radius, Camera* camera) override;
};

}  // namespace platform
