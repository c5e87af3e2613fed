// What a map's first frame costs when the game starts: the game's sounds, a fresh engine, the
// map scene built (its interface pictures painted or read back) and one frame. Target: at most
// 150 ms of CPU when warm.
//   MapStart/<map>/cold   an empty art cache: every picture painted, every sound made, all kept
//   MapStart/<map>/warm   the cache the cold run left: pictures and sounds read back
// Times are the process's CPU time (the sounds are made on up to four threads). The map's own
// share (geometry and navigation bake) is WorldLoad of bench_content.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/scenes/GameScenes.h"
#include "content/sound/GameSounds.h"
#include "platform/core/ArtCache.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;

const char* const kMaps[] = {"Game_1", "Game_3", "Game_5"};

void MapStart(benchmark::State& state) {
    const std::string map = kMaps[state.range(0)];
    const bool cold = state.range(1) == 0;
    const fs::path dir = fs::temp_directory_path() / "spawnfield-bench-mapstart";
    platform::ArtCache& cache = platform::ArtCache::Shared();
    cache.SetFolder((dir / "cache").string());
    // Quiet: the scene's services log their start at every load.
    platform::LogCapture quiet;
    auto start = [&] {
        benchmark::DoNotOptimize(content::MakeGameClips());
        platform::EngineOptions o;
        o.dataDir = (dir / "data").string();
        o.configDir = (dir / "config").string();
        o.stateDir = (dir / "state").string();
        auto engine = std::make_unique<platform::Engine>(o);
        content::RegisterGameScenes(*engine);
        engine->LoadSceneNow(map);
        engine->Step(1.f / 60.f);
        return engine;
    };
    start().reset();  // the process's one-time sounds of RegisterGameSounds
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            fs::remove_all(dir / "cache");
            state.ResumeTiming();
        }
        auto engine = start();
        state.PauseTiming();
        engine.reset();
        quiet.Clear();
        state.ResumeTiming();
    }
    state.counters["kept"] = double(cache.Stats().stored);
    state.SetLabel(map + (cold ? " cold" : " warm"));
    cache.SetFolder(platform::ArtCache::DefaultFolder());
}

}  // namespace

BENCHMARK(MapStart)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"map", "warm"})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(5);
