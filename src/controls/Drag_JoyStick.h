#pragma once
// The drag tool's on-screen joystick. Pressing it starts a drag and shows its background under
// the finger; releasing it ends the drag and puts the background back. Pulled further than
// moveThreshold (in radii), the background follows the finger, and the alternate rig's camera, when
// there is one, turns by as much.
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/input/joystick/Joystick.h"

class Drag_Object_Player;

class Drag_JoyStick : public platform::Joystick {
  public:
    /// Pull beyond which the background follows, radii; kept non-negative.
    float moveThreshold = 1.f;
    platform::Vector3 first_Pos{0};          ///< the background's local position at start
    platform::Ref<Drag_Object_Player> drag;  ///< the player's drag tool

    /// The threshold.
    float MoveThreshold() const { return moveThreshold; }
    /// Stores the absolute value of value.
    void MoveThreshold(float value);

    void Start() override;
    void OnPointerDown(const platform::PointerEventData& eventData) override;
    void OnPointerUp(const platform::PointerEventData& eventData) override;

  protected:
    void HandleInput(float magnitude, platform::Vector2 normalised, platform::Vector2 radius,
                     platform::Camera* camera) override;
};
