#pragma once
// Lowers the weapon near walls or on request. Only the state the character reads is here yet.
#include "platform/core/Component.h"

namespace Solvane::Frontline {

class LowerWeapon : public platform::Component {
  public:
    bool lowered = false;         ///< the weapon is lowered this frame
    bool loweredPressed = false;  ///< the lower input asked for it

    bool IsLowered() const { return lowered; }
};

}  // namespace Solvane::Frontline
