#pragma once
// Every NPC kind of the game: enemy soldiers, nextbots and allies. Each is one row of a table
// that holds its record (health, attack, speed, rate) and its look; registering the kinds makes,
// per kind, the template "npc/<name>", the icon sprite "npc/icon/<name>" and the shared
// `Character_Data` "npc/<name>" that points at both.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/templates/NpcLooks.h"
#include "core/vocabulary/Character_Data.h"
#include "core/vocabulary/Enums.h"

namespace platform {
class Assets;
}

namespace content::records {

/// One kind: its name, side, body and record.
struct NpcKind {
    std::string_view name;  ///< unique; asset names are "npc/<name>"
    TitleNpc side = TitleNpc::enemy;
    StateRagdoll stateRagdoll = StateRagdoll::notragdoll;
    Character_Data record;           ///< stats only; the template and icon are set on registration
    templates::SoldierLook soldier;  ///< the figure of an enemy soldier or ally
    templates::NextbotLook nextbot;  ///< the face of a nextbot
};

/// Every kind: the enemy soldiers, then the nextbots, then the allies.
std::span<const NpcKind> NpcKinds();
/// The kind named name, or nullptr.
const NpcKind* FindNpcKind(std::string_view name);

/// Asset name of a kind's template and record ("npc/<name>").
std::string NpcAssetName(std::string_view kind);
/// Asset name of a kind's icon sprite ("npc/icon/<name>").
std::string NpcIconName(std::string_view kind);

/// Registers the NPC animator controllers, and per kind its template, icon and record, in
/// assets. Does nothing the second time for the same assets.
void RegisterNpcKinds(platform::Assets& assets);
/// The registered record of kind, or nullptr.
std::shared_ptr<const Character_Data> NpcRecord(const platform::Assets& assets,
                                                std::string_view kind);
/// The registered records of every kind of a side, in table order (the spawn menus' order).
std::vector<std::shared_ptr<const Character_Data>> NpcRecords(const platform::Assets& assets,
                                                              TitleNpc side);

}  // namespace content::records
