#pragma once
// The animator controllers of the NPCs. Each has, on its base layer, the five states the NPC
// controller plays by name ("Idle", "Run", "Attack", "Death", "Standup"), each with a clip:
// breathing, a run cycle, a swing, a fall and a rise. The humanoid clips move the standard
// figure of the soldier and ally templates (joints under "Body/Hips"); the nextbot clips move
// the face picture ("Body/Face/Sprite"). The ally's attack sends "Attack" and "EndAttack" at
// the start and end of the swing, for its melee hit.
#include <memory>

namespace platform {
class AnimatorController;
class Assets;
}  // namespace platform

namespace content::records {

/// Asset names of the controllers.
inline constexpr const char* kSoldierController = "npc/soldier";
inline constexpr const char* kAllyController = "npc/ally";
inline constexpr const char* kNextbotController = "npc/nextbot";

/// Seconds of one ally swing at pace 1 (the swing is paced to each kind's attack rate).
inline constexpr float kAllySwingSeconds = 0.85f;
/// Normalised times of the ally swing's events.
inline constexpr float kSwingStart = 0.38f;
inline constexpr float kSwingEnd = 0.72f;

/// Seconds of the stand-up state (the controller's stand-up lasts as long).
inline constexpr float kStandupSeconds = 2.25f;

/// Each controller, made once per assets and kept there under its name.
std::shared_ptr<platform::AnimatorController> SoldierController(platform::Assets& assets);
std::shared_ptr<platform::AnimatorController> AllyController(platform::Assets& assets);
std::shared_ptr<platform::AnimatorController> NextbotController(platform::Assets& assets);

}  // namespace content::records
