#pragma once
// What every map scene holds besides its world: the per-map managers and the in-map canvas,
// wired together as the scene editor would.
#include <string>

#include "content/templates/PlayerRig.h"
#include "content/ui/GameCanvas.h"
#include "content/ui/TouchControls.h"
#include "content/worlds/Worlds.h"
#include "platform/input/Input.h"

namespace platform {
class Scene;
}
class GameManager;
class PoolingManager;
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
    ui::TouchControlsParts controls;
    templates::PlayerRigParts player;
    GameManager* game = nullptr;
    SFXManager* sound = nullptr;
    PoolingManager* pooling = nullptr;  ///< every kind's record; the spawn and fight buttons
};

/// The spawn button on the map canvas (shown while the crosshair points at the ground) and
/// its key.
inline constexpr const char* kSpawnButton = "Spawn Button";
inline constexpr platform::KeyCode kSpawnKey = platform::KeyCode::B;

/// Settings entry that shows (true, the default) or hides the on-screen controls.
inline constexpr const char* kShowTouchControlsSetting = "input.showTouchControls";

/// Builds the world of the map, the player at its start, its managers and its canvas with the
/// on-screen controls into scene.
MapSceneParts BuildMapScene(platform::Scene& scene, const MapSceneSetup& setup);

}  // namespace content::scenes
