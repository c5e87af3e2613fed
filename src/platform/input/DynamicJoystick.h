#pragma once
#include "platform/input/FloatingJoystick.h"

namespace platform {

/// A floating joystick whose background also follows the finger once it is pulled further than
/// moveThreshold (in radii).
class DynamicJoystick : public FloatingJoystick {
  public:
    /// Pull beyond which the background follows; kept non-negative.
    float MoveThreshold() const { return moveThreshold_; }
    void SetMoveThreshold(float v);

    void Start() override;

  protected:
    void HandleInput(float magnitude, Vector2 normalised, Vector2 radius, Camera* camera) override;

  private:
    float moveThreshold_ = 1;
};

}  // namespace platform
