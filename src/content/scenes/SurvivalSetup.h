#pragma once
// The survival map's mode manager as the scene sets it up: a point entity at every survival
// spawn point of the arena, the round banner on the map canvas, and the button it presses at
// the start: the first inventory slot, so that the player meets round 1 with the rifle drawn.
namespace platform {
class Scene;
}
class ManagerSurvival;

namespace content::scenes {

struct MapSceneParts;

/// Creates "ManagerSurvival" with its points under "Survival Spawn Points", one per world
/// survival spawn point, and the round banner on the map canvas.
ManagerSurvival& BuildSurvivalManager(platform::Scene& scene, const MapSceneParts& parts);

}  // namespace content::scenes
