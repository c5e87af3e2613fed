#pragma once
// A practice target (an entity tagged "Target"): remembers that a rocket has hit it, so that
// only the first hit sets off its explosion.
#include "platform/core/Component.h"

namespace Solvane::Frontline::Legacy {

class TargetScript : public platform::Component {
  public:
    bool isHit = false;  ///< a rocket has hit it
};

}  // namespace Solvane::Frontline::Legacy
