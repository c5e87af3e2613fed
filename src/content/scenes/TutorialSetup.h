#pragma once
// The tutorial map's step manager as the scene sets it up: one instruction panel per step on
// the map canvas (the last one the completion screen), the instructor's clip per step, the
// controls each step reveals (hidden until then), the check points on the jetpack and the
// weapon box, and the scene's checks that leave the steps the manager does not leave itself.
namespace platform {
class Entity;
class Scene;
}  // namespace platform
class Game_Tutorial_Manager;

namespace content::scenes {

struct MapSceneParts;

/// The texts of the instruction panels of steps 0 to 7 (step 8's is the completion screen).
inline constexpr const char* kTutorialPanelTexts[8] = {
    "WELCOME TO TRAINING",
    "LOOK AROUND\nDrag on the screen (mouse)",
    "WALK TO THE JETPACK\nJoystick (W A S D) to the glowing box on the pad ahead",
    "FLY UP TO THE WEAPON ON THE TOWER ROOF\nHold JETPACK (Q)",
    "SHOOT\nTap FIRE (left mouse button)",
    "SPAWN AN ENEMY\nSpawn menu (N): pick one. Down the ramp, aim at the ground: SPAWN (B)",
    "FIGHT IT\nTap FIGHT (T)",
    "GRAB IT AND DRAG IT AWAY\nHold the hand (Z) on it, turn, let go",
};
/// Entity names of the panels ("Tutorial Panel 0" ...) and of the hints.
inline constexpr const char* kTutorialPanel = "Tutorial Panel ";
inline constexpr const char* kLookHint = "Tutorial Look Hint";
inline constexpr const char* kFireArrow = "Tutorial Fire Arrow";
/// The parents the tutorial holds the spawn-menu entry and the fight button in.
inline constexpr const char* kSpawnMenuEntry = "Tutorial Spawn Menu Entry";
inline constexpr const char* kFightEntry = "Tutorial Fight Entry";
/// How far the view must turn in step 1, degrees, and the waits of the scene's checks.
inline constexpr float kLookAroundDegrees = 90.f;
inline constexpr float kCheckStepDelay = 0.5f;
inline constexpr float kFightHintDelay = 1.f;

/// Wires the scene's Game_Tutorial_Manager (built by BuildMapScene) into the map in parts;
/// complete is the completion screen, inactive, shown as the last step's panel.
Game_Tutorial_Manager& BuildTutorial(platform::Scene& scene, MapSceneParts& parts,
                                     platform::Entity& complete);

}  // namespace content::scenes
