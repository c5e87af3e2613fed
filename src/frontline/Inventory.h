#pragma once
// The player's weapons: every WeaponBehaviour below this entity, in hierarchy order, of which
// at most one is active. An index is a weapon's position in `weapons`; the gun modes rely on
// the authored order.
#include <cstdint>
#include <vector>

#include "frontline/InventoryBehaviour.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {

class Inventory : public InventoryBehaviour {
  public:
    /// The last inventory created; never cleared, so test it before use.
    static platform::Ref<Inventory> ins;

    std::vector<platform::Ref<WeaponBehaviour>> weapons;  ///< filled by Init
    platform::Ref<WeaponBehaviour> equipped;              ///< the active weapon, or none
    std::int32_t equippedIndex = -1;                      ///< index of equipped in weapons

    void Awake() override;

    std::int32_t GetLastIndex() override;
    std::int32_t GetNextIndex() override;
    WeaponBehaviour* GetEquipped() override { return equipped.Get(); }
    std::int32_t GetEquippedIndex() override { return equippedIndex; }
    /// Collects the weapons below this entity (inactive ones too), deactivates each, then
    /// equips equippedAtStart.
    void Init(std::int32_t equippedAtStart) override;
    WeaponBehaviour* Equip(std::int32_t index) override;

    /// Reloads the weapon at _id, for a control to call; an invalid index does nothing.
    void Reload(std::int32_t _id);
};

}  // namespace Solvane::Frontline
