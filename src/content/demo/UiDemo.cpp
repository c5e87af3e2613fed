#include "content/demo/DemoScenes.h"
#include "platform/core/Engine.h"

namespace content {

// Placeholder until the ui layer lands: an empty scene.
void RegisterUiDemo(platform::Engine& engine) {
    engine.RegisterScene("demo/ui", [](platform::Scene&) {});
}

}  // namespace content
