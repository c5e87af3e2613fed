#include "content/demo/DemoScenes.h"

namespace content {

void RegisterDemoScenes(platform::Engine& engine) {
    RegisterRoutinesDemo(engine);
    RegisterUiDemo(engine);
    RegisterPhysicsDemo(engine);
    RegisterNavigationDemo(engine);
    RegisterAnimationDemo(engine);
    RegisterAudioDemo(engine);
    RegisterSoundsDemo(engine);
    RegisterRenderDemo(engine);
}

}  // namespace content
