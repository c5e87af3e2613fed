#pragma once
// Start-up of the framework, before the first scene is built: a fresh service locator with
// the game-mode service and, on the persistent "Sound Manager" entity, the audio service.

namespace platform {
class Engine;
}

namespace Solvane::Frontline {

class Bootstraper {
  public:
    /// Name of the entity that carries the audio service across scene loads.
    static constexpr const char* kSoundManagerName = "Sound Manager";

    /// Makes the locator and registers both services on the current engine.
    static void Initialize();
    /// Has Initialize run on engine just before its first scene is built.
    static void InstallOn(platform::Engine& engine);
};

}  // namespace Solvane::Frontline
