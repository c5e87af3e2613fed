/*
 * Sets up a map's guns: the player's gun controller, the mode bar and the weapon boxes. The
 * inventory's weapons are first sorted by index into free ones and ones behind an ad, and the
 * boxes draw their candidates from those lists. Two more boxes are not placed at a spot but handed
 * to the game manager and the pooling manager.
 */
#include "content/scenes/MapGuns.h"

#include <string>

#include "content/scenes/MapScene.h"
#include "content/templates/WeaponBox.h"
#include "content/ui/GunCycle.h"
#include "core/flow/GameManager.h"
#include "frontline/Inventory.h"
#include "frontline/WeaponBehaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "spawn/PoolingManager.h"
#include "tools/Player_Gun_Controller.h"
#include "tools/Switch_Gun_Box.h"
#include "tools/UI_Change_Gun.h"
#include "tools/WeaponHolderManager.h"

namespace content::scenes {

using namespace platform;
using Solvane::Frontline::Inventory;
using Solvane::Frontline::WeaponBehaviour;

namespace {
// The mode button a taken box lights: the guns'.
constexpr std::int32_t kGunsButton = std::int32_t(State_Gun::defaultGun);

Switch_Gun_Box& HiddenBox(Scene& scene, const char* name, std::vector<std::int32_t> candidates) {
    Switch_Gun_Box& box = scene.CreateEntity(name).AddComponent<Switch_Gun_Box>();
    box.id = std::move(candidates);
    box.id_title_gun = kGunsButton;
    return box;
}
}  // namespace

WeaponCandidates CandidatesOf(const Inventory& inventory) {
    // The inventory's own order: every weapon below it, hidden ones too.
    const std::vector<WeaponBehaviour*> weapons =
        inventory.GetEntity().GetComponentsInChildren<WeaponBehaviour>(true);
    WeaponCandidates out;
    // The size is cast before the subtraction, so an empty inventory gives -1 and not a huge
    // unsigned number. With 3 weapons the last index is at most 2.
    const auto last =
        std::min<std::int32_t>(ui::GunCycle::kLastWeapon, std::int32_t(weapons.size()) - 1);
    for (std::int32_t i = ui::GunCycle::kFirstWeapon; i <= last; ++i)
        (weapons[std::size_t(i)]->isAds ? out.ads : out.free).push_back(i);
    // If the cycle's range holds no weapon, all of them are offered as free, whatever their isAds
    // says.
    if (out.free.empty() && out.ads.empty())
        for (std::int32_t i = 0; i < std::int32_t(weapons.size()); ++i) out.free.push_back(i);
    return out;
}

MapGunsParts BuildMapGuns(Scene& scene, MapSceneParts& parts) {
    MapGunsParts guns;
    Entity& player = *parts.player.root;
    guns.controller = &player.AddComponent<Player_Gun_Controller>();
    guns.controller->state_Gun = State_Gun::spawnGun;
    guns.modes = &parts.canvas.canvas->AddComponent<UI_Change_Gun>();
    ui::BindGunModeBar(parts.controls.modes, *guns.controller, *guns.modes);

    const WeaponCandidates candidates = CandidatesOf(*parts.player.inventory);
    // When one list is empty the other stands in for it, so a box goes without candidates only if
    // both are empty.
    const std::vector<std::int32_t>& paid =
        candidates.ads.empty() ? candidates.free : candidates.ads;
    const std::vector<std::int32_t>& free =
        candidates.free.empty() ? candidates.ads : candidates.free;
    std::vector<std::int32_t> every = candidates.free;
    every.insert(every.end(), candidates.ads.begin(), candidates.ads.end());

    Entity& holder = scene.CreateEntity("WeaponHolderManager");
    guns.holder = &holder.AddComponent<WeaponHolderManager>();
    const std::vector<Vector3>& spots = parts.world.pickupSpots;
    // Spot 0 gets no box. Five spots give boxes 1 to 4, with 1 and 3 free and 2 and 4 paid.
    for (std::size_t i = 1; i < spots.size(); ++i) {
        Switch_Gun_Box& box = templates::BuildWeaponBox(
            scene, "Switch_Gun_Box " + std::to_string(i), spots[i], &player.GetTransform());
        // Every other box offers the weapons behind an ad, the first one the free ones.
        box.id = i % 2 == 1 ? free : paid;
        box.id_title_gun = kGunsButton;
        box.controller = Ref<Player_Gun_Controller>(*guns.controller);
        box.ui_change_gun = Ref<UI_Change_Gun>(*guns.modes);
        guns.holder->objects.emplace_back(box.GetEntity());
        guns.boxes.push_back(&box);
    }

    // Kept out of the holder's objects and guns.boxes, which take only the boxes at pickup spots.
    guns.rewardBox = &HiddenBox(scene, "Reward Gun Box", every);
    if (parts.game) parts.game->ads_gun_box = Ref<Switch_Gun_Box>(*guns.rewardBox);
    // Carries no candidates of its own, only the guns' button index.
    guns.toolSwitch = &HiddenBox(scene, "Tool Gun Switch", {});
    if (parts.pooling) parts.pooling->default_change_gun = Ref<Switch_Gun_Box>(*guns.toolSwitch);
    return guns;
}

}  // namespace content::scenes
