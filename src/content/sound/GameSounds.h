#pragma once

namespace platform {
class Assets;
}

namespace content {

/// Registers the game's sounds in the current engine's assets (see the overload).
void RegisterGameSounds();

/// Registers in assets the sound-cue catalogue "GameSounds" (every cue of
/// content/sound/SoundNames.h, each with several variations), each variation's clip as an
/// AudioClip asset "<cue>_<n>", the clips "chase_music" (a seamless loop) and "pickup", and
/// the tutorial instructor's lines "tutorial_0" .. "tutorial_8". The kill calls and the
/// instructor's lines are recorded voice files; one that cannot be read is replaced by a
/// synthesised fanfare, with a warning. The sounds are made on the first call of the process
/// (a few hundred milliseconds of CPU, spread over up to four threads) and shared by every
/// later one; does nothing when "GameSounds"
/// is already registered, so every scene may call it. Main thread.
void RegisterGameSounds(platform::Assets& assets);

}  // namespace content
