#pragma once
#include <memory>
#include <vector>

namespace platform {
class Assets;
class AudioClip;
}  // namespace platform

namespace content {

/// Registers the game's sounds in the current engine's assets (see the overload).
void RegisterGameSounds();

/// Registers in assets the sound-cue catalogue "GameSounds" (every cue of
/// content/sound/SoundNames.h, each with several variations), each variation's clip as an
/// AudioClip asset "<cue>_<n>", the clips "chase_music" (a seamless loop) and "pickup", and
/// the tutorial instructor's lines "tutorial_0" .. "tutorial_8". The kill calls and the
/// instructor's lines are recorded voice files; one that cannot be read is replaced by a
/// synthesised fanfare, with a warning. The sounds are made on the first call of the process
/// (a few hundred milliseconds of CPU, spread over up to four threads, unless the art cache
/// holds them) and shared by every later one; does nothing when "GameSounds"
/// is already registered, so every scene may call it. Main thread.
void RegisterGameSounds(platform::Assets& assets);

/// Every clip of the game's sounds as a new run makes them: read from the art cache where it
/// holds them for this build's sound code, else synthesised or read from the voice files and
/// kept there. RegisterGameSounds makes them once a process; tests and benchmarks call this.
std::vector<std::shared_ptr<platform::AudioClip>> MakeGameClips();

}  // namespace content
