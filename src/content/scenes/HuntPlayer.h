#pragma once
// The hunt map's player as a nextbot, as the scene sets it up: a face on a pivot in front of a
// raised camera that looks over it, a touch body that kills enemies, the chase sound, the kill
// counter at the top, and only the joystick and the look panel among the on-screen controls
// (the weapon's keys are off while the hunt runs). The ad popup offers another face.
namespace content::scenes {

struct MapSceneParts;

/// Turns the map's first-person player into the hunting nextbot.
void BuildHuntPlayer(MapSceneParts& parts);

}  // namespace content::scenes
