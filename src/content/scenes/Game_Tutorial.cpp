#include "content/scenes/MapScene.h"
#include "content/scenes/SceneBuilders.h"

namespace content::scenes {

void BuildGame_Tutorial(platform::Scene& scene) {
    BuildMapScene(scene, {.sceneName = "Game_Tutorial"});
}

}  // namespace content::scenes
