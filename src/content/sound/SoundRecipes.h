#pragma once
#include <span>

#include "content/sound/Synth.h"

namespace content::sound {

/// How one synthesised cue is made and placed in the catalogue. Clips are made at the level
/// they play at in the game (the framework plays many of them at volume 1): well below full
/// scale, so that a burst of gunfire, an explosion, a kill call and the chase music together
/// stay below the mixer's clamp.
struct SoundRecipe {
    const char* name;              ///< cue name (SoundNames.h)
    int clips;                     ///< distinct clips made, variant 0 .. clips - 1
    Samples (*make)(int variant);  ///< renders one variant (deterministic)
    float peak;                    ///< peak of each clip: its level in the game's mix (< 1)
    float volume;                  ///< catalogue volume of the variations
    float pitchSpread;             ///< extra variations at pitch 1 +- this (0: none)
    bool loop;                     ///< the clip is a seamless loop
};

/// Every synthesised cue of the game, in catalogue order.
std::span<const SoundRecipe> GameSoundRecipes();

/// The chase music: a tense 8-second loop (120 beats a minute, four bars) that joins its end
/// to its start without a seam.
Samples ChaseMusic();

/// A short three-note fanfare that stands in for a kill call whose voice files are missing;
/// level 1..5 raises it.
Samples KillFanfare(int level, int variant);

}  // namespace content::sound
