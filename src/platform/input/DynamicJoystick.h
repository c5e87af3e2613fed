#pragma once
#include "platform/input/Joystick.h"

namespace platform {

/// A floating joystick whose background follows the finger once it is pulled further than
/// moveThreshold (in radii).
class DynamicJoystick : public Joystick {
  public:
    /// Pull beyond which the background follows; kept non-negative.
    float MoveThreshold() const { return moveThreshold_; }
    void SetMoveThreshold(float v);

    void Start() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

  protected:
    void HandleInput(float magnitude, Vector2 normalised, Vector2 radius, Camera* camera) override;

  private:
    float moveThreshold_ = 1;
};

}  // namespace platform
