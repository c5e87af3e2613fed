#include "content/scenes/MapScene.h"

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"

namespace content::scenes {

using namespace platform;

MapSceneParts BuildMapScene(Scene& scene, const std::string& sceneName) {
    (void)sceneName;
    MapSceneParts parts;
    parts.canvas = ui::BuildGameCanvas(scene);
    return parts;
}

}  // namespace content::scenes
