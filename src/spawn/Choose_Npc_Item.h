#pragma once
// One item of a spawn-menu grid: a kind, an object or a tool. A free item is chosen with a
// tap; a locked one asks for a rewarded ad first and is unlocked by it for as long as the map
// lasts (nothing is stored). Choosing a kind or an object puts the spawn gun in the hand;
// choosing a tool equips that tool gun.
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Entity;
class Image;
struct Sprite;
}  // namespace platform
class Popup_Choose_Npc;

class Choose_Npc_Item : public platform::Component {
  public:
    /// Inventory index of the first tool gun: the tools follow the spawn gun and the real
    /// weapons of the player's inventory.
    static constexpr std::int32_t kFirstToolGunIndex = 19;

    platform::Ref<Popup_Choose_Npc> popup;                ///< its grid
    std::int32_t index = 0;                               ///< place in the grid, set at fill
    std::shared_ptr<platform::Sprite> popupAds;           ///< background of a locked item
    std::shared_ptr<platform::Sprite> popupDefault;       ///< background of a free item
    std::shared_ptr<platform::Sprite> lightframeAds;      ///< highlight of a locked item
    std::shared_ptr<platform::Sprite> lightframeDefault;  ///< highlight of a free item
    platform::Ref<platform::Image> icon;                  ///< picture of what it places
    platform::Ref<platform::Image> lightframe;            ///< shown on the chosen item only
    platform::Ref<platform::Image> bgPopup;               ///< background
    platform::Ref<platform::Entity> select;               ///< shown on a free item
    platform::Ref<platform::Entity> ads;                  ///< the ad marker of a locked item
    bool isads = false;                                   ///< locked behind a rewarded ad
    bool isTool = false;                                  ///< an item of the tool tab

    /// Fills the item as grid place _index showing sprite, locked or free; unhighlighted.
    void Init(std::int32_t _index, std::shared_ptr<const platform::Sprite> sprite, bool locked);
    /// Bound to the item's button.
    void Choose();
    /// Equips tool `index` through the pooling manager's default weapon switch.
    void ChangeGun();
    /// Makes this the grid's choice: its highlight alone, and the pooling manager's `id_data`.
    void Select();
    /// The rewarded ad paid: selected, and free in look and rule until the map ends.
    void Unlock();

  private:
    void ShowLook(bool locked);
};
