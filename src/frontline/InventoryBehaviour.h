#pragma once
// The abstract inventory the character talks to: a set of weapons of which at most one is
// equipped. An index is a weapon's position in the inventory.
#include <cstdint>

#include "platform/core/Component.h"

namespace Solvane::Frontline {

class WeaponBehaviour;

class InventoryBehaviour : public platform::Component {
  public:
    /// The index before the equipped one, wrapping to the last.
    virtual std::int32_t GetLastIndex() = 0;
    /// The index after the equipped one, wrapping to the first.
    virtual std::int32_t GetNextIndex() = 0;
    /// The equipped weapon, or nullptr.
    virtual WeaponBehaviour* GetEquipped() = 0;
    /// Index of the equipped weapon; -1 while none is.
    virtual std::int32_t GetEquippedIndex() = 0;
    /// Collects the weapons and equips equippedAtStart; called once by the character.
    virtual void Init(std::int32_t equippedAtStart) = 0;
    /// Equips the weapon at index and returns the equipped weapon (unchanged when index is
    /// invalid or already equipped).
    virtual WeaponBehaviour* Equip(std::int32_t index) = 0;
};

}  // namespace Solvane::Frontline
