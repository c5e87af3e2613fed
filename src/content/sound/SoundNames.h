#pragma once

// Names of the game's sound cues in the "GameSounds" catalogue. The first group is played by
// name through the sound front; the others are the clips that weapons, movement, NPCs and
// tools carry (each cue holds that sound's variations, each variation clip is also an
// AudioClip asset named "<cue>_<n>", n from 1).
namespace content::sound::names {

// Played by name.
inline constexpr const char* kTap = "tap";
inline constexpr const char* kError = "error";
inline constexpr const char* kNextbotKill = "nextbot_kill";
inline constexpr const char* kDeath = "death-sound";
inline constexpr const char* kTeleportIn = "Teleport_In";
inline constexpr const char* kKillRampage = "kill_rampage";
inline constexpr const char* kKillDouble = "kill_double";
inline constexpr const char* kKillTriple = "kill_triple";
inline constexpr const char* kKillGodlike = "kill_godlike";
inline constexpr const char* kKillUnstopable = "kill_unstopable";

// Weapons.
inline constexpr const char* kFirePistol = "fire_pistol";
inline constexpr const char* kFireRifle = "fire_rifle";
inline constexpr const char* kFireShotgun = "fire_shotgun";
inline constexpr const char* kFireRocket = "fire_rocket";
inline constexpr const char* kFireTool = "fire_tool";
inline constexpr const char* kShipFire = "ship_fire";
inline constexpr const char* kFireEmpty = "fire_empty";  ///< the dry-fire click
inline constexpr const char* kReload = "reload";
inline constexpr const char* kReloadEmpty = "reload_empty";
inline constexpr const char* kReloadOpen = "reload_open";
inline constexpr const char* kReloadInsert = "reload_insert";
inline constexpr const char* kReloadClose = "reload_close";
inline constexpr const char* kHolster = "holster";
inline constexpr const char* kUnholster = "unholster";
inline constexpr const char* kBoltAction = "bolt_action";
inline constexpr const char* kMeleeKnife = "melee_knife";
inline constexpr const char* kGrenadeThrow = "grenade_throw";
inline constexpr const char* kLaserToggle = "laser_toggle";
inline constexpr const char* kExplosion = "explosion";

// Movement (loops).
inline constexpr const char* kFootstepWalk = "footstep_walk";
inline constexpr const char* kFootstepRun = "footstep_run";
inline constexpr const char* kJetpack = "jetpack_loop";

// Tools, NPCs, spawning, pickups, tutorial.
inline constexpr const char* kSpawnPlace = "spawn_place";      ///< the spawn gun's placement sound
inline constexpr const char* kDragLoop = "drag_loop";          ///< the drag tool's hum (loop)
inline constexpr const char* kBeamLoop = "beam_loop";          ///< the laser grenade's beam (loop)
inline constexpr const char* kNextbotChase = "nextbot_chase";  ///< a nextbot's own sound (loop)
inline constexpr const char* kHuntChase = "hunt_chase";        ///< the hunting player's face (loop)
inline constexpr const char* kNpcAttack = "npc_attack";
inline constexpr const char* kAllyAttack = "ally_attack";
inline constexpr const char* kPickup = "pickup";
inline constexpr const char* kTutorialStep = "tutorial_step";

/// Clip assets besides the catalogue.
/// The training instructor's line of tutorial step n (0 .. kTutorialSteps - 1) is the clip
/// asset kTutorialVoice + n ("tutorial_0" .. "tutorial_8").
inline constexpr const char* kTutorialVoice = "tutorial_";
inline constexpr int kTutorialSteps = 9;
inline constexpr const char* kChaseMusic = "chase_music";  ///< the chase music loop
inline constexpr const char* kPickupClip = "pickup";       ///< the pickup clip (jetpack, items)

/// The catalogue asset.
inline constexpr const char* kCatalogue = "GameSounds";

}  // namespace content::sound::names
