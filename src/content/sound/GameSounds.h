#pragma once
#include <functional>
#include <memory>
#include <string>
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

/// The clip name as this build's sound code makes it: read from the art cache when it holds
/// it, else made by make and kept there (a null clip is not kept). Any thread.
std::shared_ptr<platform::AudioClip> CachedSoundClip(
    const std::string& name, const std::function<std::shared_ptr<platform::AudioClip>()>& make);

/// Every clip of the game's sounds as a new run makes them: read from the art cache where it
/// holds them for this build's sound code, else synthesised or read from the voice files and
/// kept there. RegisterGameSounds makes them once a process; tests and benchmarks call this.
std::vector<std::shared_ptr<platform::AudioClip>> MakeGameClips();

}  // namespace content
