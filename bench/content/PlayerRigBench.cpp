// What the first-person player costs a frame: a map's world stepped with the player rig in it
// (capsule movement, camera look and height, the arms animator posing its clips, the arm IK)
// against the same world stepped alone. The rig walks (the walk bob plays) and reloads over
// and over, so every layer of the arms animator has work. Target: the rig adds at most
// 0.3 ms a frame on one core (RigFrame minus WorldFrame).
//   WorldFrame   one 1/60 s frame of "Game_1"'s world alone
//   RigFrame     the same frame with the player rig standing in it
// Times are CPU time per frame; run pinned for the one-core figure:
//   taskset -c 1 build/release/bench/content/bench_content --benchmark_filter=Frame
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "content/templates/PlayerRig.h"
#include "content/worlds/Worlds.h"
#include "frontline/Bootstraper.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.f / 60.f;

std::unique_ptr<Engine> MakeEngine(bool withRig) {
    const auto dir = std::filesystem::temp_directory_path() / "spawnfield-bench-rig";
    EngineOptions o;
    o.dataDir = (dir / "data").string();
    o.configDir = (dir / "config").string();
    o.stateDir = (dir / "state").string();
    auto engine = std::make_unique<Engine>(o);
    Solvane::Frontline::Bootstraper::InstallOn(*engine);
    engine->RegisterScene("bench/map", [withRig](Scene& scene) {
        const auto world =
            content::worlds::BuildWorld("Game_1", scene, content::worlds::SpectatorMode::None);
        if (!withRig) return;
        Entity& root = scene.CreateEntity("Player");
        root.GetTransform().SetPosition(world.playerSpawn + Vector3(0, 0.1f, 0));
        const auto rig = content::templates::BuildPlayerRig(root);
        rig.armsAnimator->SetFloat("Movement", 1);
    });
    engine->LoadSceneNow("bench/map");
    return engine;
}

void Frames(benchmark::State& state, bool withRig) {
    auto engine = MakeEngine(withRig);
    Animator* arms = nullptr;
    if (withRig)
        if (Entity* e = engine->ActiveScene().Find("Arms")) arms = e->GetComponent<Animator>();
    for (int i = 0; i < 120; ++i) engine->Step(kFrame);  // settle and warm up
    int frame = 0;
    for (auto _ : state) {
        if (arms && frame++ % 150 == 0)
            arms->Play("Reload", arms->GetLayerIndex("Layer Actions"), 0.f);
        engine->Step(kFrame);
    }
}

void WorldFrame(benchmark::State& state) {
    Frames(state, false);
}
BENCHMARK(WorldFrame)->Unit(benchmark::kMicrosecond);

void RigFrame(benchmark::State& state) {
    Frames(state, true);
}
BENCHMARK(RigFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
