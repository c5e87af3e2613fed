#pragma once
// Turns the alternate rig's joystick into its movement input each frame, with a sprint that
// lasts timeSprint seconds of game time from the moment its flag is set, and a crouch that
// toggles on the key C or the crouch button: the capsule eases to half (or back to double)
// height over 0.2 s, the walking speed halves and the jump triples (and back). Standing up
// under something is refused.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class InputControl;
class PlayerController;

class PlayerInput : public platform::Component {
  public:
    platform::Ref<PlayerController> playerCtr;
    platform::RoutineHandle sitCort;  ///< the running crouch routine, if any
    bool isSitting = false;
    platform::Ref<InputControl> inputControl;
    float currentspeed = 0;  ///< m/s this frame
    float timeSprint = 3;    ///< seconds a sprint lasts
    float time = 0;          ///< seconds of the running sprint so far
    float jumpHeight = 5;    ///< vertical speed of a jump, m/s
    float speedSprint = 8;   ///< m/s
    float speed = 4;         ///< m/s

    /// Vertical speed becomes jumpHeight.
    void Jump();
    /// After delay seconds of game time the vertical speed becomes 2.5 x jumpHeight.
    void FloorJump(float delay);

    void Update() override;

  private:
    platform::Routine SitDown();
    platform::Routine DelayedJump(float delay);
};
