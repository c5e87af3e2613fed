#pragma once
// The chase sounds of the faces the hunt's player can wear: one looping two-second clip per
// face, "hunt_chase_1" ... "hunt_chase_4", unlike any of the wandering nextbots' own.
#include "content/sound/Synth.h"

namespace content::sound {

/// Clips of the player's chase sound, one per face.
inline constexpr int kHuntChaseClips = 4;

/// Variation v (0 .. kHuntChaseClips - 1): a pulsing bass growl under a rising-and-falling
/// whistle, each variation in its own key and pulse rate.
Samples HuntChase(int v);

}  // namespace content::sound
