#pragma once
// The player's health bar: a filled image for the share of health left and a label
// "<hp>/500". Refreshed by the player's health whenever it changes.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class Player_Hp;

class HealthBarPlayer : public platform::Component {
  public:
    platform::Ref<platform::Image> image;  ///< fill amount = share of health
    platform::Ref<Player_Hp> player_hp;    ///< whose health is shown
    platform::Ref<platform::Text> text;    ///< "<hp>/500"
    /// Copies of text drawn around it as its outline; they show the same label.
    std::vector<platform::Ref<platform::Text>> outline;

    /// Refreshes the fill and the label from player_hp.
    void Init();
};
