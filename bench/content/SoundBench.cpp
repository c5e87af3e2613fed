// What the game's sounds cost to make: the first RegisterGameSounds of a run synthesises every
// clip and reads the voice files (behind the loading bar); later registrations, in further
// engines of the same run, only hand out what was made.
//   SoundsMake         every synthesised clip of the catalogue, the chase music, the voices
//   SoundsChaseMusic   the chase music alone
//   SoundsRegister     RegisterGameSounds into fresh assets once the sounds exist
#include <benchmark/benchmark.h>

#include <string>

#include "content/sound/GameSounds.h"
#include "content/sound/SoundNames.h"
#include "content/sound/SoundRecipes.h"
#include "content/sound/VoiceLines.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"

namespace {

using namespace content::sound;

void SoundsMake(benchmark::State& state) {
    for (auto _ : state) {
        double seconds = 0;
        for (const SoundRecipe& r : GameSoundRecipes())
            for (int v = 0; v < r.clips; ++v)
                seconds += MakeClip(r.name, r.make(v), r.peak, r.loop)->Length();
        seconds += MakeClip(names::kChaseMusic, ChaseMusic(), 0.6f, true)->Length();
        for (const char* call : {names::kKillRampage, names::kKillDouble, names::kKillTriple,
                                 names::kKillGodlike, names::kKillUnstopable})
            for (const auto& take : LoadVoiceTakes(call)) seconds += take->Length();
        for (int step = 0; step < names::kTutorialSteps; ++step)
            if (auto line = LoadVoiceLine(names::kTutorialVoice + std::to_string(step)))
                seconds += line->Length();
        state.counters["audio_seconds"] = seconds;
    }
}
BENCHMARK(SoundsMake)->Unit(benchmark::kMillisecond);

void SoundsChaseMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ChaseMusic());
}
BENCHMARK(SoundsChaseMusic)->Unit(benchmark::kMillisecond);

void SoundsRegister(benchmark::State& state) {
    {
        platform::Assets warm;
        content::RegisterGameSounds(warm);
    }
    for (auto _ : state) {
        platform::Assets assets;
        content::RegisterGameSounds(assets);
        benchmark::DoNotOptimize(assets);
    }
}
BENCHMARK(SoundsRegister)->Unit(benchmark::kMicrosecond);

}  // namespace
