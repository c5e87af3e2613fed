#include "content/scenes/MapScene.h"
#include "content/scenes/SceneBuilders.h"

namespace content::scenes {

void BuildGame_5(platform::Scene& scene) {
    BuildMapScene(scene, "Game_5");
}

}  // namespace content::scenes
