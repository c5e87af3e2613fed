#include "content/demo/DemoScenes.h"
#include "platform/core/Engine.h"

namespace content {

// Placeholder until the render layer lands: an empty scene.
void RegisterRenderDemo(platform::Engine& engine) {
    engine.RegisterScene("demo/render", [](platform::Scene&) {});
}

}  // namespace content
