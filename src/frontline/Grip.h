#pragma once
// A grip under a weapon's barrel: only its picture is asked for.
#include <memory>

#include "frontline/GripBehaviour.h"

namespace Solvane::Frontline {

class Grip : public GripBehaviour {
  public:
    std::shared_ptr<platform::Sprite> sprite;

    std::shared_ptr<platform::Sprite> GetSprite() override { return sprite; }
};

}  // namespace Solvane::Frontline
