#include "content/demo/DemoScenes.h"
#include "platform/core/Engine.h"

namespace content {

// Placeholder until the audio layer lands: an empty scene.
void RegisterAudioDemo(platform::Engine& engine) {
    engine.RegisterScene("demo/audio", [](platform::Scene&) {});
}

}  // namespace content
