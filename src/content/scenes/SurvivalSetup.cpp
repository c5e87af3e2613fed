/*
 * Turns map parts that are already built into a ready survival manager: spawn positions become
 * entities whose transforms it refers to, so the world, canvas and mode buttons in parts must be
 * filled in before this runs.
 */
#include "content/scenes/SurvivalSetup.h"

#include <string>

#include "content/scenes/MapScene.h"
#include "core/vocabulary/Enums.h"
#include "modes/ManagerSurvival.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace content::scenes {

using namespace platform;

ManagerSurvival& BuildSurvivalManager(Scene& scene, const MapSceneParts& parts) {
    ManagerSurvival& survival =
        scene.CreateEntity("ManagerSurvival").AddComponent<ManagerSurvival>();
    Entity& points = scene.CreateEntity("Survival Spawn Points");
    int n = 0;
    for (const Vector3& at : parts.world.survivalSpawns) {
        // The counter rises before it is used, so three spawns give "Spawn Point 1" to "Spawn
        // Point 3", in the same order as pos_Spawn.
        Entity& point = points.CreateChild("Spawn Point " + std::to_string(++n));
        point.GetTransform().SetPosition(at);
        survival.pos_Spawn.emplace_back(point.GetTransform());
    }
    survival.text = Ref<Text>(ui::BuildRoundBanner(parts.canvas, "ROUND 1"));
    // The round opens with a real gun in hand.
    if (Button* guns = parts.controls.modes.buttons[std::size_t(State_Gun::defaultGun)])
        survival.button = Ref<Button>(*guns);
    return survival;
}

}  // namespace content::scenes
