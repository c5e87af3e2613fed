#pragma once
// The gun modes and the weapon boxes of a map, wired as the scene editor would: the mode
// controller on the player, starting with the spawn gun; the mode interface on the canvas,
// driving the mode row and panels of the on-screen controls; a weapon box on every pickup spot
// of the world after the first (the jetpack's), under the map's holder, half of them offering
// the weapons that ask for an ad; and two boxes that stand nowhere: the one the game manager's
// reward hands out and the one the tool menu switches tool guns through.
#include <cstdint>
#include <vector>

namespace platform {
class Scene;
}
namespace Solvane::Frontline {
class Inventory;
}
class Player_Gun_Controller;
class Switch_Gun_Box;
class UI_Change_Gun;
class WeaponHolderManager;

namespace content::scenes {

struct MapSceneParts;

struct MapGunsParts {
    Player_Gun_Controller* controller = nullptr;
    UI_Change_Gun* modes = nullptr;
    WeaponHolderManager* holder = nullptr;  ///< "WeaponHolderManager"
    std::vector<Switch_Gun_Box*> boxes;     ///< the map's boxes, in spot order
    Switch_Gun_Box* rewardBox = nullptr;    ///< the game manager's ads_gun_box
    Switch_Gun_Box* toolSwitch = nullptr;   ///< the pooling manager's default_change_gun
};

/// The candidate lists of the map's boxes: the real weapons (inventory indices 1 to 18 that
/// the inventory holds) that need no ad, and those that do. While the inventory holds no real
/// weapon yet, every index it holds is offered free.
struct WeaponCandidates {
    std::vector<std::int32_t> free, ads;
};
WeaponCandidates CandidatesOf(const Solvane::Frontline::Inventory& inventory);

/// Builds them into scene for the map in parts (its player, canvas, controls, pooling and game
/// managers already built).
MapGunsParts BuildMapGuns(platform::Scene& scene, MapSceneParts& parts);

}  // namespace content::scenes
