#pragma once
// A weapon box in the map. Weapons, the inventory and the gun-mode controller are not in the
// game yet, so the box only holds what it will hand out; taking it closes the box.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

class Switch_Gun_Box : public platform::Component {
  public:
    std::vector<std::int32_t> id;   ///< inventory indices this box may hand out
    std::int32_t id_title_gun = 0;  ///< mode button to highlight when the box is taken
    std::int32_t idGun = 0;         ///< the inventory index chosen for this box
    bool isAds = false;             ///< taken by watching a rewarded ad

    /// Grants the box's weapon. Equipping waits for the inventory and the gun-mode controller;
    /// what exists now is the end of it: the box's own entity is deactivated.
    void ChooseAds();
};
