#pragma once
// The hunt's ad popup: it offers, for a rewarded ad, to become another nextbot. On opening it
// draws a face other than the player's, shows it with "BECOME <NAME> !" and lets the player
// hear that face's chase sound; closing it brings the current face's sound back. The watched
// ad (or ads being off) makes the player that nextbot, closes the popup and resumes play. With
// no ad ready the ads manager shows its "not available" popup and nothing changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
class Text;
struct Sprite;
}  // namespace platform
class HuntNpcMod;

class Hunt_Popup_Ads : public platform::Component {
  public:
    /// The faces on offer, in the player's order; two or more.
    std::vector<std::shared_ptr<platform::Sprite>> sprites;
    std::vector<std::string> nameNextBot;  ///< their names, same order
    platform::Ref<platform::Image> image;  ///< shows the offered face
    platform::Ref<HuntNpcMod> npcMod;      ///< the player's nextbot
    std::int32_t index = 0;                ///< the face on offer
    platform::Ref<platform::Text> text;    ///< the offer line

    void OnEnable() override;
    void OnDisable() override;

    /// Draws the offer.
    void Init();
    /// The watch button.
    void Reward_Ads();

  private:
    void Become();
};
