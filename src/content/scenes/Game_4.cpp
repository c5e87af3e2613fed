/*
 * Builds Game_4 through the shared map builder, with the mode set to Survival.
 */
#include "content/scenes/MapScene.h"
#include "content/scenes/SceneBuilders.h"

namespace content::scenes {

void BuildGame_4(platform::Scene& scene) {
    BuildMapScene(scene, {.sceneName = "Game_4", .mode = MapMode::Survival});
}

}  // namespace content::scenes
