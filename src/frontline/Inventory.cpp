/*
 * Keeps one list of weapons and switches which of them is active. Init has to run first, since it
 * fills the list that Equip and Reload index. The last and next index methods only compute a
 * neighbour and leave the switch itself to Equip.
 */
#include "frontline/Inventory.h"

#include "frontline/WeaponBehaviour.h"

namespace Solvane::Frontline {

platform::Ref<Inventory> Inventory::ins;

void Inventory::Awake() {
    ins = this;
}

std::int32_t Inventory::GetLastIndex() {
    // With 4 weapons, index 0 gives -1 here and wraps to 3; with nothing equipped, -1 gives -2 and
    // wraps the same way.
    const std::int32_t last = equippedIndex - 1;
    return last < 0 ? static_cast<std::int32_t>(weapons.size()) - 1 : last;
}

std::int32_t Inventory::GetNextIndex() {
    const std::int32_t next = equippedIndex + 1;
    return next > static_cast<std::int32_t>(weapons.size()) - 1 ? 0 : next;
}

void Inventory::Init(std::int32_t equippedAtStart) {
    weapons.clear();
    for (WeaponBehaviour* weapon : GetEntity().GetComponentsInChildren<WeaponBehaviour>(true))
        weapons.emplace_back(weapon);
    // All are switched off first because Equip deactivates only the weapon it replaces.
    for (auto& weapon : weapons) weapon->GetEntity().SetActive(false);
    Equip(equippedAtStart);
}

WeaponBehaviour* Inventory::Equip(std::int32_t index) {
    if (weapons.empty() || index < 0 || index >= static_cast<std::int32_t>(weapons.size()) ||
        index == equippedIndex)
        return equipped.Get();
    if (equipped) equipped->GetEntity().SetActive(false);
    equippedIndex = index;
    equipped = weapons[static_cast<std::size_t>(index)];
    if (equipped) equipped->GetEntity().SetActive(true);
    return equipped.Get();
}

void Inventory::Reload(std::int32_t _id) {
    if (_id < 0 || _id >= static_cast<std::int32_t>(weapons.size())) return;
    if (WeaponBehaviour* weapon = weapons[static_cast<std::size_t>(_id)].Get()) weapon->Reload();
}

}  // namespace Solvane::Frontline
