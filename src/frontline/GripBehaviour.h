#pragma once
// A grip under a weapon's barrel.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Texture.h"

namespace Solvane::Frontline {

class GripBehaviour : public platform::Component {
  public:
    virtual std::shared_ptr<platform::Sprite> GetSprite() = 0;
};

}  // namespace Solvane::Frontline
