/*
 * Builds Game_3 through the shared map builder, leaving the mode at its default.
 */
#include "content/scenes/MapScene.h"
#include "content/scenes/SceneBuilders.h"

namespace content::scenes {

void BuildGame_3(platform::Scene& scene) {
    BuildMapScene(scene, {.sceneName = "Game_3"});
}

}  // namespace content::scenes
