#pragma once
// A weapon's magazine.
#include <cstdint>
#include <memory>

#include "frontline/MagazineBehaviour.h"

namespace Solvane::Frontline {

class Magazine : public MagazineBehaviour {
  public:
    std::int32_t ammunitionTotal = 10;         ///< rounds of a full magazine
    std::shared_ptr<platform::Sprite> sprite;  ///< heads-up display picture

    std::int32_t GetAmmunitionTotal() override { return ammunitionTotal; }
    std::shared_ptr<platform::Sprite> GetSprite() override { return sprite; }
};

}  // namespace Solvane::Frontline
