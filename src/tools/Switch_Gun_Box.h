#pragma once
// A weapon box in the map: it offers one real weapon, drawn once from its candidates, free or
// behind a rewarded ad. Walking into it equips the weapon and enters the default-gun mode; the
// box then hides until its holder brings it back. The spawn menu's tool entries use the pooling
// manager's default box to equip a tool gun.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Entity;
class SpriteRenderer;
}  // namespace platform

class Player_Gun_Controller;
class UI_Change_Gun;

class Switch_Gun_Box : public platform::Component {
  public:
    std::vector<std::int32_t> id;   ///< inventory indices this box may hand out
    std::int32_t id_title_gun = 1;  ///< mode button to light when the box is taken
    /// The player's mode controller and the mode-button row; the live ones when not set (a
    /// map's boxes cannot point into the player template).
    platform::Ref<Player_Gun_Controller> controller;
    platform::Ref<UI_Change_Gun> ui_change_gun;
    std::int32_t idGun = 0;                                  ///< the index drawn at start
    platform::Ref<platform::SpriteRenderer> spriteRenderer;  ///< ad marker over the box
    platform::Ref<platform::SpriteRenderer> iconGun;         ///< picture of the offered weapon
    platform::Ref<platform::Entity> adsPortal;               ///< shown when an ad is asked
    platform::Ref<platform::Entity> freePortal;              ///< shown when the box is free
    bool isAds = false;                                      ///< taken by watching an ad

    /// Draws the weapon and shows the free or the ad look.
    void Start() override;
    /// The player takes the box: at once when free, through a rewarded ad otherwise.
    void OnTriggerEnter(platform::Collider& other) override;

    /// Grants the box's weapon: equip it with its reload, light button id_title_gun, enter the
    /// default-gun mode on it, hide the box.
    void ChooseAds();
    /// Equips inventory index _id as the tool gun, with its reload.
    void ChangeGun(std::int32_t _id);

  private:
    Player_Gun_Controller* Controller() const;
    UI_Change_Gun* ChangeUi() const;
};
