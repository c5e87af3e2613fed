// Whole frames of a fight (Fight.h) as the player would live them, and the ground ray the
// NPCs cast inside them. Each figure is measured in one run of this program: run it on one
// core for the targets,
//   taskset -c 0 build/release/bench/npc/bench_npc --benchmark_filter=Fight
//   FightFrames/N     3 s of 1/60 s frames after 2 s of warm-up: the median and the worst
//                     frame (CPU time of the thread), and the heap allocations per frame.
//                     The warm-up also runs on until the services' start-up has ended (the
//                     remote-config fetch and the log lines of its outcome, once a run, which
//                     allocate): those are not frames' work.
//                     Targets: worst within 3x the median at N = 500 and 1000; 0 allocations.
//   FightGroundRay/N  every NPC's ground ray (0.05 m above its feet, down, its own mask)
//                     and the ground check's sweep (a 0.2 m sphere from 0.5 m above its feet
//                     down past its reach, solids only: what the game casts) after each of 30
//                     frames, per cast, once the bodies the agents moved that frame have been
//                     brought up to date (timed apart, per frame); beside them the raw ray, the
//                     same ray straight through Bullet in the same world. N = 0 is the same
//                     casts from the same points on the map without NPCs ("raw" in the targets).
//                     Target: within 2x of the raw ray at N = 1000, the sweep likewise.
//   FightTargets      the ratios of the figures above, with each target's verdict.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <time.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Fight.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

using namespace platform;

namespace {

constexpr int kWarmupFrames = 120;
constexpr int kMeasuredFrames = 180;
constexpr int kRayFrames = 30;
constexpr float kGroundRaySkin = 0.05f;  // as the NPCs cast it
// The ground check's sweep, as the NPCs cast it.
constexpr float kGroundProbeLift = 0.5f;
constexpr float kGroundProbeRadius = 0.2f;

using bench::ThreadSeconds;

struct FrameFigures {
    double medianMs = 0, worstMs = 0, allocationsPerFrame = 0;
    // Mean milliseconds a frame of the parts the engine times (wall clock).
    double gameMs = 0, physicsMs = 0, navigationMs = 0, animationMs = 0;
};
std::map<int, FrameFigures> gFrames;
std::map<int, double> gRayMicros, gSweepMicros;
double gRawRayMicros = 0;  // the same rays straight through Bullet, in the N = 1000 world
// The points and the ray of the N = 1000 fight, cast again on the map without NPCs.
std::vector<Vector3> gRayOrigins;
float gRayLength = 1;
std::uint32_t gRayMask = Physics::kDefaultRaycastLayers;

void FightFrames(benchmark::State& state) {
    const int n = int(state.range(0));
    bench::Fight fight = bench::MakeFight(n);
    for (int i = 0; i < kWarmupFrames; ++i) fight.engine->Step(bench::kFrame);
    bench::SettleServices(fight);
    std::vector<double> frames;
    frames.reserve(kMeasuredFrames);
    std::uint64_t allocations = 0;
    FrameFigures f;
    Engine& engine = *fight.engine;
    for (auto _ : state) {
        frames.clear();
        const std::uint64_t before = bench::HeapAllocations();
        for (int i = 0; i < kMeasuredFrames; ++i) {
            const double t0 = ThreadSeconds();
            engine.Step(bench::kFrame);
            frames.push_back((ThreadSeconds() - t0) * 1e3);
            f.gameMs += engine.LastFrameTimings().game / kMeasuredFrames;
            f.physicsMs += engine.SystemMilliseconds<PhysicsWorld>() / kMeasuredFrames;
            f.navigationMs += engine.SystemMilliseconds<NavigationSystem>() / kMeasuredFrames;
            f.animationMs += engine.SystemMilliseconds<AnimatorSystem>() / kMeasuredFrames;
        }
        allocations = bench::HeapAllocations() - before;
    }
    const bench::FrameSpread spread = bench::Spread(frames);
    f.medianMs = spread.median;
    f.worstMs = spread.worst;
    f.allocationsPerFrame = double(allocations) / kMeasuredFrames;
    gFrames[n] = f;
    state.counters["npcs"] = double(fight.npcs.size());
    state.counters["median_ms"] = f.medianMs;
    state.counters["worst_ms"] = f.worstMs;
    state.counters["worst/median"] = f.worstMs / f.medianMs;
    state.counters["allocs/frame"] = f.allocationsPerFrame;
    state.counters["game_ms"] = f.gameMs;
    state.counters["physics_ms"] = f.physicsMs;
    state.counters["nav_ms"] = f.navigationMs;
    state.counters["anim_ms"] = f.animationMs;
}
BENCHMARK(FightFrames)->Arg(100)->Arg(500)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

void FightGroundRay(benchmark::State& state) {
    const int n = int(state.range(0));
    bench::Fight fight = bench::MakeFight(n);
    if (n > 0) {
        gRayOrigins.clear();
        gRayLength = fight.npcs.front()->maxdis + kGroundRaySkin;
        gRayMask = fight.npcs.front()->layerGround;
    }
    double seconds = 0, syncSeconds = 0, rawSeconds = 0, sweepSeconds = 0;
    long rays = 0;
    int hits = 0, sweepHits = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kRayFrames; ++frame) {
            fight.engine->Step(bench::kFrame);
            std::vector<Vector3> origins;
            if (n > 0) {
                for (NPC_Charater_Control* c : fight.npcs)
                    origins.push_back(c->GetTransform().Position() + Vector3(0, kGroundRaySkin, 0));
                gRayOrigins.insert(gRayOrigins.end(), origins.begin(), origins.end());
            } else {
                const std::size_t per = gRayOrigins.size() / kRayFrames;
                origins.assign(gRayOrigins.begin() + std::ptrdiff_t(per * std::size_t(frame)),
                               gRayOrigins.begin() + std::ptrdiff_t(per * std::size_t(frame + 1)));
            }
            // What the agents moved this frame is brought up to date first, on its own: that
            // is the frame's cost of its moved bodies, not a ray's.
            const double t0 = ThreadSeconds();
            PhysicsWorld::Of(*fight.engine).SyncTransforms();
            const double t1 = ThreadSeconds();
            for (const Vector3& from : origins)
                hits += Physics::Raycast(from, Vector3(0, -1, 0), gRayLength, gRayMask).has_value();
            const double t2 = ThreadSeconds();
            const float sweep = kGroundProbeLift - kGroundProbeRadius + gRayLength - kGroundRaySkin;
            for (const Vector3& from : origins)
                sweepHits +=
                    Physics::SphereCast(from + Vector3(0, kGroundProbeLift - kGroundRaySkin, 0),
                                        kGroundProbeRadius, Vector3(0, -1, 0), sweep, gRayMask,
                                        QueryTriggerInteraction::Ignore)
                        .has_value();
            sweepSeconds += ThreadSeconds() - t2;
            const double t3 = ThreadSeconds();
            if (n > 0) {
                // Bullet's own ray in the same world: every object, nothing brought up to date.
                auto& native =
                    *static_cast<btCollisionWorld*>(PhysicsWorld::Of(*fight.engine).NativeWorld());
                for (const Vector3& o : origins) {
                    const btVector3 from(o.x, o.y, o.z), to(o.x, o.y - gRayLength, o.z);
                    btCollisionWorld::ClosestRayResultCallback cb(from, to);
                    native.rayTest(from, to, cb);
                    benchmark::DoNotOptimize(cb.m_collisionObject);
                }
                rawSeconds += ThreadSeconds() - t3;
            }
            seconds += t2 - t1;
            syncSeconds += t1 - t0;
            rays += long(origins.size());
        }
    }
    const double micros = rays ? seconds * 1e6 / double(rays) : 0;
    gRayMicros[n] = micros;
    gSweepMicros[n] = rays ? sweepSeconds * 1e6 / double(rays) : 0;
    if (n > 0 && rays) gRawRayMicros = rawSeconds * 1e6 / double(rays);
    state.counters["npcs"] = double(fight.npcs.size());
    state.counters["us/ray"] = micros;
    state.counters["sync_us/frame"] = syncSeconds * 1e6 / kRayFrames;
    if (n > 0) state.counters["raw_us/ray"] = gRawRayMicros;
    state.counters["hit_share"] = rays ? double(hits) / double(rays) : 0;
    state.counters["us/sweep"] = gSweepMicros[n];
    state.counters["sweep_hit_share"] = rays ? double(sweepHits) / double(rays) : 0;
}
// The fight first: the map without NPCs casts its rays from the fight's points.
BENCHMARK(FightGroundRay)->Arg(1000)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

void FightTargets(benchmark::State& state) {
    for (auto _ : state) {
    }
    std::string report = "\nFight targets (one run, one core):\n";
    auto line = [&](const std::string& what, double value, double limit) {
        char text[200];
        std::snprintf(text, sizeof text, "  %-46s %8.2f  (target <= %g: %s)\n", what.c_str(), value,
                      limit, value <= limit ? "met" : "NOT met");
        report += text;
        state.counters[what] = value;
    };
    for (const auto& [n, f] : gFrames) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "  N = %4d: median %.2f ms, worst %.2f ms, %.1f allocations a frame; mean "
                      "game %.2f, physics %.2f, navigation %.2f, animation %.2f ms\n",
                      n, f.medianMs, f.worstMs, f.allocationsPerFrame, f.gameMs, f.physicsMs,
                      f.navigationMs, f.animationMs);
        report += text;
    }
    for (int n : {500, 1000})
        if (gFrames.count(n))
            line("worst/median frame at " + std::to_string(n),
                 gFrames[n].worstMs / gFrames[n].medianMs, 3);
    if (gFrames.count(100) && gFrames.count(1000))
        line("median at 1000 / median at 100", gFrames[1000].medianMs / gFrames[100].medianMs, 10);
    if (gRayMicros.count(1000) && gRayMicros.count(0)) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "  ground ray: %.3f us at 1000 NPCs, %.3f us raw in the same world, %.3f us "
                      "on the map alone\n",
                      gRayMicros[1000], gRawRayMicros, gRayMicros[0]);
        report += text;
        line("ground ray at 1000 / raw Bullet ray", gRayMicros[1000] / gRawRayMicros, 2);
        line("ground ray at 1000 / on the map alone", gRayMicros[1000] / gRayMicros[0], 2);
        std::snprintf(text, sizeof text,
                      "  ground sweep: %.3f us at 1000 NPCs, %.3f us on the map alone\n",
                      gSweepMicros[1000], gSweepMicros[0]);
        report += text;
        line("ground sweep at 1000 / on the map alone", gSweepMicros[1000] / gSweepMicros[0], 2);
    }
    if (bench::kCountsAllocations)
        for (const auto& [n, f] : gFrames)
            line("allocations a frame at " + std::to_string(n), f.allocationsPerFrame, 0);
    else
        report += "  allocations are not counted under AddressSanitizer\n";
    std::fputs(report.c_str(), stderr);
}
BENCHMARK(FightTargets)->Iterations(1);

}  // namespace
