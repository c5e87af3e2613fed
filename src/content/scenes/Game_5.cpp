/*
 * Builds Game_5 through the shared map builder, with the mode set to Hunt.
 */
#include "content/scenes/MapScene.h"
#include "content/scenes/SceneBuilders.h"

namespace content::scenes {

void BuildGame_5(platform::Scene& scene) {
    BuildMapScene(scene, {.sceneName = "Game_5", .mode = MapMode::Hunt});
}

}  // namespace content::scenes
