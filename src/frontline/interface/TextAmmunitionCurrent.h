#pragma once
// The rounds left in the weapon in hand. The count is written only while the player holds a
// real gun (default-gun mode): the spawn gun and the tool guns keep the last count out of
// sight. Its colour turns red as the magazine runs out, whatever the mode.
#include "frontline/interface/ElementText.h"

class Player_Gun_Controller;

namespace platform {
class Text;
}

namespace Solvane::Frontline::Interface {

class TextAmmunitionCurrent : public ElementText {
  public:
    bool updateColor = true;  ///< the count turns red as it runs out
    float emptySpeed = 1.5f;  ///< white from 1 / emptySpeed of a full magazine upwards
    platform::Color emptyColor{1, 0, 0, 1};
    platform::Ref<platform::Text> text;  ///< the plain label the count is written on
    /// The player's gun modes; the live controller when none is set. Without any, the count
    /// is always written.
    platform::Ref<Player_Gun_Controller> player_gun;

  protected:
    void Tick() override;
};

}  // namespace Solvane::Frontline::Interface
