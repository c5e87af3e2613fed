/*
 * Gathers the demos behind one call, which hands the same engine to each demo's own registration
 * function in turn and finishes with the view scenes of the maps.
 */
#include "content/demo/DemoScenes.h"

#include "content/worlds/Worlds.h"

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
    RegisterRagdollDemo(engine);
    RegisterNpcsDemo(engine);
    RegisterBloodDemo(engine);
    RegisterToolsDemo(engine);
    RegisterEffectsDemo(engine);
    RegisterDragDemo(engine);
    RegisterWeaponsDemo(engine);
    worlds::RegisterWorldViews(engine);
}

}  // namespace content
