#include "content/demo/DemoScenes.h"
#include "platform/core/Engine.h"

namespace content {

// Placeholder until the navigation layer lands: an empty scene.
void RegisterNavigationDemo(platform::Engine& engine) {
    engine.RegisterScene("demo/navigation", [](platform::Scene&) {});
}

}  // namespace content
