// What loading a map costs, per map: the whole scene load (geometry, colliders, textures from
// the engine's cache, the navigation bake, waking every entity) against the bake alone, so the
// share of the bake shows. Target: every map loads in at most 200 ms of CPU on one core.
//   WorldLoad/<map>      LoadSceneNow of a scene holding just the world, textures cached
//   WorldLoadCold/<map>  the same in a fresh engine: the map's textures are painted too
//   WorldBake/<map>      NavigationSystem::BakeScene of the loaded map (collect + bake)
//   PaintTexture/<kind>  painting one 128 x 128 surface texture
// Times are the process's CPU time. The bake spreads its tiles over threads, so for the
// one-core figure run it pinned: taskset -c 3 build/release/bench/content/bench_content.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/art/Textures.h"
#include "content/worlds/Worlds.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Texture.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavigationSystem.h"

using namespace platform;

namespace {

std::unique_ptr<Engine> MakeEngine() {
    const auto dir = std::filesystem::temp_directory_path() / "spawnfield-bench-content";
    EngineOptions o;
    o.dataDir = (dir / "data").string();
    o.configDir = (dir / "config").string();
    o.stateDir = (dir / "state").string();
    auto engine = std::make_unique<Engine>(o);
    content::worlds::RegisterWorldViews(*engine);
    return engine;
}

std::string ViewOf(const benchmark::State& state) {
    return "world/" + content::worlds::WorldNames().at(std::size_t(state.range(0)));
}

void Label(benchmark::State& state) {
    state.SetLabel(content::worlds::WorldNames().at(std::size_t(state.range(0))));
}

void WorldLoad(benchmark::State& state) {
    auto engine = MakeEngine();
    const std::string scene = ViewOf(state);
    engine->LoadSceneNow(scene);  // paints and caches the map's textures
    for (auto _ : state) benchmark::DoNotOptimize(engine->LoadSceneNow(scene));
    state.counters["polygons"] = double(NavMesh::Current().PolygonCount());
    Label(state);
}

void WorldLoadCold(benchmark::State& state) {
    const std::string scene = ViewOf(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = MakeEngine();
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine->LoadSceneNow(scene));
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    Label(state);
}

void WorldBake(benchmark::State& state) {
    auto engine = MakeEngine();
    engine->LoadSceneNow(ViewOf(state));
    NavigationSystem& nav = NavigationSystem::Of(*engine);
    for (auto _ : state) nav.BakeScene(engine->ActiveScene());
    state.counters["polygons"] = double(nav.Mesh().PolygonCount());
    Label(state);
}

void EachWorld(benchmark::internal::Benchmark* b) {
    for (std::size_t i = 0; i < content::worlds::WorldNames().size(); ++i) b->Arg(int(i));
    b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}

void PaintTexture(benchmark::State& state) {
    using Painter = std::shared_ptr<Texture> (*)(const std::string&, content::art::Palette);
    static const std::pair<const char*, Painter> kKinds[] = {
        {"Planks", content::art::Planks},     {"SteelPlates", content::art::SteelPlates},
        {"Regolith", content::art::Regolith}, {"Asphalt", content::art::Asphalt},
        {"Brick", content::art::Brick},       {"Concrete", content::art::Concrete},
        {"Grass", content::art::Grass},       {"Water", content::art::Water},
        {"Stripes", content::art::Stripes},   {"Tiles", content::art::Tiles},
    };
    const auto& [label, paint] = kKinds[state.range(0)];
    const content::art::Palette palette{{0.6f, 0.5f, 0.4f, 1}, {0.3f, 0.25f, 0.2f, 1}};
    for (auto _ : state) benchmark::DoNotOptimize(paint("bench", palette));
    state.SetLabel(label);
}

}  // namespace

BENCHMARK(PaintTexture)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK(WorldLoad)->Apply(EachWorld);
BENCHMARK(WorldLoadCold)->Apply(EachWorld);
BENCHMARK(WorldBake)->Apply(EachWorld);
