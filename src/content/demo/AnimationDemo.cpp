#include "content/demo/DemoScenes.h"
#include "platform/core/Engine.h"

namespace content {

// Placeholder until the animation layer lands: an empty scene.
void RegisterAnimationDemo(platform::Engine& engine) {
    engine.RegisterScene("demo/animation", [](platform::Scene&) {});
}

}  // namespace content
