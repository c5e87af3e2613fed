#pragma once
// A keyboard-and-mouse mover for trying a scene on the desktop: W and S move the entity forward
// and back, A and D sideways (not both at once), and the mouse's horizontal motion turns it
// about the world vertical.
#include "platform/core/Component.h"

class PlayerMovement : public platform::Component {
  public:
    float movementSpeed = 10;  ///< m/s
    float lookatspeed = 5;     ///< degrees per unit of "Mouse X"

    void Update() override;
};
