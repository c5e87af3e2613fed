#pragma once
// What every map scene holds besides its world: the per-map managers and the in-map canvas,
// wired together as the scene editor would.
#include <string>

#include "content/ui/GameCanvas.h"
#include "content/worlds/Worlds.h"

namespace platform {
class Scene;
}
class GameManager;
class SFXManager;

namespace content::scenes {

/// Which mode manager a map holds, if any: its live instance tells every component which
/// mode runs.
enum class MapMode { Sandbox, Survival, Hunt, Tutorial };

/// What differs between the map scenes.
struct MapSceneSetup {
    std::string sceneName;  ///< "Game_1" ... "Game_5", "Game_Tutorial"
    MapMode mode = MapMode::Sandbox;
};

struct MapSceneParts {
    worlds::WorldInfo world;
    ui::GameCanvasParts canvas;
    GameManager* game = nullptr;
    SFXManager* sound = nullptr;
};

/// Builds the world of the map, its managers and its canvas into scene.
MapSceneParts BuildMapScene(platform::Scene& scene, const MapSceneSetup& setup);

}  // namespace content::scenes
