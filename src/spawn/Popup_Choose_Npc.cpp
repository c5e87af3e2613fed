/*
 * Fills a fixed grid of items from one of three list types and opens, closes or unhighlights that
 * grid. The three Init methods differ only in the small function they hand to FillItems, which
 * turns an index into a sprite and a locked flag. That index is also given to the item.
 */
#include "spawn/Popup_Choose_Npc.h"

#include <utility>

#include "core/vocabulary/Enums.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "spawn/Choose_Npc_Item.h"
#include "spawn/PoolingManager.h"

// With 12 items and 9 entries, items 0 to 8 are filled, 9 to 11 are hidden and a warning is
// logged.
template <class Fill>
void Popup_Choose_Npc::FillItems(std::size_t count, Fill fill) {
    if (items.size() > count)
        platform::Log::Warning("Popup_Choose_Npc: " + GetEntity().Name() + " has " +
                               std::to_string(items.size()) + " items for " +
                               std::to_string(count) + " entries; the rest are hidden");
    for (std::size_t i = 0; i < items.size(); ++i) {
        Choose_Npc_Item* item = items[i].Get();
        if (!item) continue;
        const bool shown = i < count;
        item->GetEntity().SetActive(shown);
        // Must come before fill(i), which indexes the source list unchecked and would read past
        // its end.
        if (!shown) continue;
        auto [sprite, locked] = fill(i);
        item->Init(static_cast<std::int32_t>(i), std::move(sprite), locked);
    }
}

void Popup_Choose_Npc::Init(const std::vector<DataPooling>& _dataPoolings) {
    FillItems(_dataPoolings.size(), [&](std::size_t i) {
        const auto& data = _dataPoolings[i].npc_data;
        // A kind without npc_data still takes its place in the grid, with no icon and unlocked, so
        // later indices do not shift.
        return std::pair(data ? data->iconUi : nullptr, data && data->stateAds == StateAds::ads);
    });
}

void Popup_Choose_Npc::InitObject(const std::vector<Data_Object>& data_Objects) {
    FillItems(data_Objects.size(),
              [&](std::size_t i) { return std::pair(data_Objects[i].ui_sprite, false); });
}

void Popup_Choose_Npc::InitToolGun(
    const std::vector<std::shared_ptr<const platform::Sprite>>& sprites,
    const std::vector<bool>& isads) {
    // isads may be shorter than sprites: with 6 sprites and 4 flags, items 4 and 5 are unlocked.
    FillItems(sprites.size(),
              [&](std::size_t i) { return std::pair(sprites[i], i < isads.size() && isads[i]); });
}

void Popup_Choose_Npc::Open_Popup_Npc() {
    if (on_choose_npc) on_choose_npc->SetActive(true);
}

void Popup_Choose_Npc::Close_Popup_Npc() {
    if (on_choose_npc) on_choose_npc->SetActive(false);
}

void Popup_Choose_Npc::Choose_Npc(std::int32_t _index_Npc) {
    if (PoolingManager::ins) PoolingManager::ins->id_data = _index_Npc;
}

void Popup_Choose_Npc::EndInitLightFrame() {
    for (const auto& item : items)
        if (item && item->lightframe) item->lightframe->GetEntity().SetActive(false);
}
