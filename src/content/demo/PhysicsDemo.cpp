#include "content/demo/DemoScenes.h"
#include "platform/core/Engine.h"

namespace content {

// Placeholder until the physics layer lands: an empty scene.
void RegisterPhysicsDemo(platform::Engine& engine) {
    engine.RegisterScene("demo/physics", [](platform::Scene&) {});
}

}  // namespace content
