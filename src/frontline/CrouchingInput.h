#pragma once
// Feeds the crouch input action to the movement: a toggle, or with holdToCrouch a crouch that
// lasts only while the input is held.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
struct InputActionContext;
}

namespace Solvane::Frontline {

class CharacterBehaviour;
class MovementBehaviour;

class CrouchingInput : public platform::Component {
  public:
    platform::Ref<CharacterBehaviour> characterBehaviour;
    platform::Ref<MovementBehaviour> movementBehaviour;
    bool holdToCrouch = false;  ///< crouch only while the input is held
    bool holding = false;       ///< the crouch input is held

    void Update() override;
    /// The crouch input action's handler.
    void Crouch(const platform::InputActionContext& context);
};

}  // namespace Solvane::Frontline
