#pragma once
// One tab of the spawn menu: a grid of items filled from the pooling manager's lists on its
// first frame (kinds, objects or tools), in list order.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/vocabulary/DataPooling.h"
#include "core/vocabulary/Data_Object.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Entity;
struct Sprite;
}  // namespace platform
class Choose_Npc_Item;

class Popup_Choose_Npc : public platform::Component {
  public:
    platform::Ref<platform::Entity> on_choose_npc;      ///< shown while the grid is open
    std::vector<platform::Ref<Choose_Npc_Item>> items;  ///< grid order; item i shows entry i

    /// Item i shows kind i: locked when its record is offered behind an ad, with its icon.
    void Init(const std::vector<DataPooling>& _dataPoolings);
    /// Item i shows object i, free.
    void InitObject(const std::vector<Data_Object>& data_Objects);
    /// Item i shows sprite i, locked where isads says so.
    void InitToolGun(const std::vector<std::shared_ptr<const platform::Sprite>>& sprites,
                     const std::vector<bool>& isads);
    void Open_Popup_Npc();
    void Close_Popup_Npc();
    /// The pooling manager's chosen kind becomes _index_Npc.
    void Choose_Npc(std::int32_t _index_Npc);
    /// No item of the grid is highlighted.
    void EndInitLightFrame();

  private:
    // Fills item i with what fill(i) gives for i below count; the items past the list's end
    // have nothing to show and are hidden.
    template <class Fill>
    void FillItems(std::size_t count, Fill fill);
};
