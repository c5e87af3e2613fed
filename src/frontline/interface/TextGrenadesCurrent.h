#pragma once
// The grenades left, on the label of its entity, turning red as they run out.
#include "frontline/interface/ElementText.h"

namespace Solvane::Frontline::Interface {

class TextGrenadesCurrent : public ElementText {
  public:
    bool updateColor = true;  ///< the count turns red as it runs out
    float emptySpeed = 1.5f;  ///< white from 1 / emptySpeed of the total upwards
    platform::Color emptyColor{1, 0, 0, 1};

  protected:
    void Tick() override;
};

}  // namespace Solvane::Frontline::Interface
