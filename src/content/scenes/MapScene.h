#pragma once
// What every map scene holds besides its world: the per-map managers and the in-map canvas,
// wired together as the scene editor would.
#include <string>

#include "content/ui/GameCanvas.h"

namespace platform {
class Scene;
}

namespace content::scenes {

struct MapSceneParts {
    ui::GameCanvasParts canvas;
};

/// Builds the world of sceneName, its managers and its canvas into scene.
MapSceneParts BuildMapScene(platform::Scene& scene, const std::string& sceneName);

}  // namespace content::scenes
