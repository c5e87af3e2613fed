#pragma once
// A check point of the tutorial map: a trigger on a pickup (the jetpack box or the weapon box)
// that advances the tutorial the first time the player walks in, and has the pickup's holder
// bring the pickup back later, so a player who misses it can take it again.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Solvane::Frontline {
class Jeckpack_Box;
class JeckpackHolderManager;
}  // namespace Solvane::Frontline
class Game_Tutorial_Manager;
class Switch_Gun_Box;
class WeaponHolderManager;

class PointCheckTutorial : public platform::Component {
  public:
    /// Set on the jetpack point, with the point's box.
    platform::Ref<Solvane::Frontline::JeckpackHolderManager> jeckpackHolder;
    platform::Ref<Solvane::Frontline::Jeckpack_Box> jeckpackBox;
    /// Set on the weapon point, with the point's box.
    platform::Ref<WeaponHolderManager> weaponHolder;
    platform::Ref<Switch_Gun_Box> weaponBox;
    /// The step manager; the live one when not set.
    platform::Ref<Game_Tutorial_Manager> managerTutorial;
    std::int32_t index = 0;  ///< player entries counted so far

    /// The first entry of the player: the jetpack point enters step 3, the weapon point step 4,
    /// unless the tutorial is there or past it already.
    void OnTriggerEnter(platform::Collider& other) override;
};
