#pragma once
// Layer numbers that the contact code tests by number. Other masks are tuning values set in
// the templates.

namespace GameLayer {
/// The player's colliders: pickups, boxes, checkpoints, the spaceship's sensors and the hunt
/// sight ray react only to this layer.
inline constexpr int player = 6;
/// Enemy and nextbot body colliders; the only layer an ally's melee hit hurts.
inline constexpr int enemyBody = 7;
/// Colliders of an NPC that the virus tool turned to the player's side.
inline constexpr int convertedAlly = 11;
}  // namespace GameLayer
