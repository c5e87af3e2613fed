#pragma once
// The base of every heads-up display element: it knows the player character, its inventory and
// the weapon in hand, and refreshes itself five times a second rather than every frame. Each
// refresh is one call of Tick(); what a refresh eases, it eases by the delta time of that one
// frame, so a display element settles about twelve times slower than a per-frame update would
// at sixty frames a second.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {
class CharacterBehaviour;
class IGameModeService;
class InventoryBehaviour;
class WeaponBehaviour;
}  // namespace Solvane::Frontline

namespace Solvane::Frontline::Interface {

class Element : public platform::Component {
  public:
    /// Seconds of frame time between two refreshes.
    static constexpr float kTickSeconds = 0.2f;

    IGameModeService* gameModeService = nullptr;  ///< taken on creation
    platform::Ref<CharacterBehaviour> characterBehaviour;
    platform::Ref<InventoryBehaviour> inventoryBehaviour;
    /// The weapon in hand, refreshed before each tick.
    platform::Ref<WeaponBehaviour> equippedWeaponBehaviour;
    float nextUpdate = 0;  ///< scaled seconds since the last tick

    /// Takes the game-mode service, its player and the player's inventory. Derived elements
    /// call this first.
    void Awake() override;
    /// Counts the frame's delta time; once 0.2 s are counted, refreshes the weapon in hand and
    /// ticks (only while there is an inventory).
    void Update() override;

  protected:
    /// One refresh of the element; nothing in the base.
    virtual void Tick() {}
};

}  // namespace Solvane::Frontline::Interface
