#pragma once
// The animator controller of the first-person arms and their weapon: the locomotion layer, the
// overlay layer of shots, the holster layer, the actions layer (reloads, inspect) and the two
// arm layers of the grenade throw and the knife. Every action state ends with the event that
// tells the character the action is over; the reloads fill the weapon at the frame the new
// magazine seats, a cycled reload one round per insert until the weapon is full.
#include <memory>

namespace platform {
class AnimatorController;
class AnimatorControllerBuilder;
class Assets;
}  // namespace platform

namespace content::records {

/// Asset name of the controller in the engine's assets.
inline constexpr const char* kPlayerArmsController = "Player Arms";

/// Normalised times of the events the reload and throw states send (also what tests check).
inline constexpr float kReloadFillTime = 0.62f;  ///< the new magazine seats
inline constexpr float kReloadEndTime = 0.94f;   ///< the arms are back at rest
inline constexpr float kGrenadeReleaseTime = 0.45f;
inline constexpr float kInsertFillTime = 0.6f;  ///< a cycled reload's round goes in
/// Lengths in seconds of the reload states, which the weapons' own animators match.
inline constexpr float kReloadSeconds = 2.1f;
inline constexpr float kReloadEmptySeconds = 2.5f;
inline constexpr float kReloadEmptyFillTime = 0.55f;
inline constexpr float kReloadOpenSeconds = 0.45f;
inline constexpr float kReloadInsertSeconds = 0.55f;
inline constexpr float kReloadCloseSeconds = 0.6f;
inline constexpr float kBoltSeconds = 0.6f;

/// The transitions of a cycled reload on the builder's current layer, which holds "Reload
/// Open", "Reload Insert" and "Reload Close": the insert repeats while "Reloading" is set (the
/// character clears it once the weapon is full), then the port closes. The arms and every
/// weapon model share them.
void CycledReloadTransitions(platform::AnimatorControllerBuilder& b);

/// The controller, made once per engine and kept in assets under kPlayerArmsController.
std::shared_ptr<platform::AnimatorController> PlayerArmsController(platform::Assets& assets);

}  // namespace content::records
