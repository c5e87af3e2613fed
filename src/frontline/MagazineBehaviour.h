#pragma once
// A weapon's magazine: how many rounds it holds.
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Texture.h"

namespace Solvane::Frontline {

class MagazineBehaviour : public platform::Component {
  public:
    /// Rounds of a full magazine.
    virtual std::int32_t GetAmmunitionTotal() = 0;
    virtual std::shared_ptr<platform::Sprite> GetSprite() = 0;
};

}  // namespace Solvane::Frontline
