// Whole frames of a fight on a real map (the NPC benchmarks' fight of 100 NPCs on "Game_1")
// with and without a battle's worth of fire: 50 automatic weapons at 600 rounds a minute
// (500 bullets a second from the projectile pool, each meeting an NPC or the map and leaving
// blood or an impact) and 20 explosions a second from the effect pool. Each figure is measured
// in one run of this program: run it on one core for the targets,
//   taskset -c 0 build/release/bench/weapons/bench_weapons
//   WeaponsFrames/0   the fight alone; /1 the fight under fire; /2 and /3 under the bullets
//                     alone and the explosions alone, to tell their costs apart. After the
//                     services' start-up and 15 s of warm-up (so the pools have grown to what
//                     the fire needs), 3 s of 1/60 s frames: the median and the worst frame
//                     (CPU time of the thread), the heap allocations per frame, and the bullets
//                     in flight and explosions alive at the end.
//   WeaponsTargets    frame under fire / frame without it (target <= 2) and allocations per
//                     frame under fire (target 0), each with its verdict.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Fight.h"
#include "content/demo/Barrage.h"
#include "frontline/Character.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "spawn/Pooling_FX.h"
#include "spawn/Pooling_Fx_Bullet.h"

using namespace platform;

namespace {

constexpr int kNpcs = 100;
constexpr int kWarmupFrames = 900;
constexpr int kMeasuredFrames = 180;

using bench::ThreadSeconds;

template <class List>
int Active(const List& list) {
    int n = 0;
    for (const auto& r : list) {
        auto* p = r.Get();
        if (!p) continue;
        const Entity* e;
        if constexpr (std::is_same_v<std::decay_t<decltype(*p)>, Entity>)
            e = p;
        else
            e = &p->GetEntity();
        n += e->ActiveSelf() ? 1 : 0;
    }
    return n;
}

struct Figures {
    double medianMs = 0, worstMs = 0, allocationsPerFrame = 0;
    int bulletsInFlight = 0, explosionsAlive = 0, bulletInstances = 0;
    int bloodInstances = 0, impactInstances = 0, explosionInstances = 0;
};
std::map<int, Figures> gFigures;

void WeaponsFrames(benchmark::State& state) {
    // 0: no fire; 1: bullets and explosions; 2: bullets only; 3: explosions only.
    const int fire = int(state.range(0));
    const bool underFire = fire != 0;
    bench::Fight fight = bench::MakeFight(kNpcs);
    bench::SettleServices(fight);
    Engine& engine = *fight.engine;
    if (underFire) {
        auto& barrage =
            engine.ActiveScene().CreateEntity("Barrage").AddComponent<content::Barrage>();
        if (auto& player = Solvane::Frontline::Character::ins)
            barrage.centre = player->GetTransform().Position();
        if (fire == 2) barrage.explosionsPerSecond = 0;
        if (fire == 3) barrage.shooters = 0;
    }
    for (int i = 0; i < kWarmupFrames; ++i) engine.Step(bench::kFrame);
    std::vector<double> frames;
    frames.reserve(kMeasuredFrames);
    Figures f;
    for (auto _ : state) {
        frames.clear();
        const std::uint64_t before = bench::HeapAllocations();
        for (int i = 0; i < kMeasuredFrames; ++i) {
            const double t0 = ThreadSeconds();
            engine.Step(bench::kFrame);
            frames.push_back((ThreadSeconds() - t0) * 1e3);
        }
        f.allocationsPerFrame = double(bench::HeapAllocations() - before) / double(kMeasuredFrames);
    }
    const bench::FrameSpread spread = bench::Spread(frames);
    f.medianMs = spread.median;
    f.worstMs = spread.worst;
    if (Pooling_Fx_Bullet::ins) {
        f.bulletsInFlight = Active(Pooling_Fx_Bullet::ins->data_Bullet.shotGun_List);
        f.bulletInstances = int(Pooling_Fx_Bullet::ins->data_Bullet.shotGun_List.size());
    }
    if (Pooling_FX::ins) {
        f.explosionsAlive = Active(Pooling_FX::ins->data_Fx_Explosion.fx_List);
        f.bloodInstances = int(Pooling_FX::ins->data_Fx_blood.fx_List.size());
        f.impactInstances = int(Pooling_FX::ins->data_Fx_Concrete.fx_List.size());
        f.explosionInstances = int(Pooling_FX::ins->data_Fx_Explosion.fx_List.size());
    }
    gFigures[fire] = f;
    state.counters["median_ms"] = f.medianMs;
    state.counters["worst_ms"] = f.worstMs;
    state.counters["allocs/frame"] = f.allocationsPerFrame;
    state.counters["bullets_in_flight"] = f.bulletsInFlight;
    state.counters["bullet_instances"] = f.bulletInstances;
    state.counters["explosions_alive"] = f.explosionsAlive;
    // The pools' sizes: what the map's warm pools must hold for this fight.
    state.counters["blood_instances"] = f.bloodInstances;
    state.counters["impact_instances"] = f.impactInstances;
    state.counters["explosion_instances"] = f.explosionInstances;
}
BENCHMARK(WeaponsFrames)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

void WeaponsTargets(benchmark::State& state) {
    for (auto _ : state) {
    }
    if (!gFigures.count(0) || !gFigures.count(1)) return;
    const Figures& calm = gFigures[0];
    const Figures& fire = gFigures[1];
    const double ratio = fire.medianMs / calm.medianMs;
    state.counters["fire/calm"] = ratio;
    state.counters["fire_allocs/frame"] = fire.allocationsPerFrame;
    std::printf(
        "\nWeapons targets (one run, one core):\n"
        "  frame without fire %.2f ms, under fire %.2f ms (worst %.2f; %d bullets in flight, %d "
        "explosions alive)\n"
        "  under fire / without                      %6.2f  (target <= 2: %s)\n"
        "  allocations a frame under fire            %6.2f  (target 0: %s)\n",
        calm.medianMs, fire.medianMs, fire.worstMs, fire.bulletsInFlight, fire.explosionsAlive,
        ratio, ratio <= 2 ? "met" : "NOT met", fire.allocationsPerFrame,
        fire.allocationsPerFrame == 0 ? "met" : "NOT met");
}
BENCHMARK(WeaponsTargets)->Iterations(1);

}  // namespace
