#pragma once

namespace platform {
class Engine;
}

namespace content {

/// Registers the engine's own demo scenes ("demo/routines", "demo/ui", "demo/physics",
/// "demo/navigation", "demo/animation", "demo/audio", "demo/sounds", "demo/render",
/// "demo/ragdoll", "demo/npcs" with every NPC kind on show, "demo/blood" with the player hit
/// at a beat, "demo/tools" with the tool gun's effects, "demo/effects" with the looks of
/// flashes, impacts, explosions and trails, "demo/drag" with the drag tool throwing an enemy
/// and "demo/weapons" with projectiles, impacts and explosions under a barrage) with engine, and
/// the view scenes of the maps ("world/Game_1" ...).
void RegisterDemoScenes(platform::Engine& engine);

// One per demo, each in its own file.
void RegisterRoutinesDemo(platform::Engine& engine);
void RegisterUiDemo(platform::Engine& engine);
void RegisterPhysicsDemo(platform::Engine& engine);
void RegisterNavigationDemo(platform::Engine& engine);
void RegisterAnimationDemo(platform::Engine& engine);
void RegisterAudioDemo(platform::Engine& engine);
void RegisterSoundsDemo(platform::Engine& engine);
void RegisterRenderDemo(platform::Engine& engine);
void RegisterRagdollDemo(platform::Engine& engine);
void RegisterNpcsDemo(platform::Engine& engine);
void RegisterBloodDemo(platform::Engine& engine);
void RegisterToolsDemo(platform::Engine& engine);
void RegisterEffectsDemo(platform::Engine& engine);
void RegisterDragDemo(platform::Engine& engine);
void RegisterWeaponsDemo(platform::Engine& engine);

}  // namespace content
