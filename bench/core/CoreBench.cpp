// Frame-loop costs of the engine core: hook walks, routine resumption, template instantiation.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Template.h"

using namespace platform;

namespace {

class Spinner : public Component {
  public:
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

class Idle : public Component {};

void BM_FrameWith10000Updates(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 10000; ++i) Entity::Create("E").AddComponent<Spinner>();
    // This untimed step takes the one-time work for newly created components out of the measured
    // frames.
    engine.Step(1.f / 60);
    for (auto _ : state) engine.Step(1.f / 60);
    // Counts updates, not frames, so the reported rate is per Update call: 3 iterations make 30000
    // items.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10000Updates)->Unit(benchmark::kMicrosecond);

// The same frame where the components have no Update: the walk should skip them.
void BM_FrameWith10000ComponentsWithoutUpdate(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 10000; ++i) Entity::Create("E").AddComponent<Idle>();
    engine.Step(1.f / 60);
    for (auto _ : state) engine.Step(1.f / 60);
}
BENCHMARK(BM_FrameWith10000ComponentsWithoutUpdate)->Unit(benchmark::kMicrosecond);

class Looper : public Component {
  public:
    long long resumes = 0;
    Routine Loop() {
        for (;;) {
            co_await NextFrame{};
            // Counted after the co_await, so a routine's run up to its first suspension adds
            // nothing.
            ++resumes;
        }
    }
};

void BM_Resume10000Routines(benchmark::State& state) {
    Engine engine;
    auto& owner = Entity::Create("Owner").AddComponent<Looper>();
    // All the routines share one owner, so its single counter sums the resumptions of all 10000.
    for (int i = 0; i < 10000; ++i) owner.StartRoutine(owner.Loop());
    engine.Step(1.f / 60);
    for (auto _ : state) engine.Step(1.f / 60);
    state.SetItemsProcessed(owner.resumes);
}
BENCHMARK(BM_Resume10000Routines)->Unit(benchmark::kMicrosecond);

void BM_Instantiate20EntityTemplate(benchmark::State& state) {
    Engine engine;
    Template t("Soldier", [](Entity& root) {
        root.AddComponent<Spinner>();
        Entity* parent = &root;
        for (int i = 1; i < 20; ++i) {
            Entity& kid = parent->CreateChild("Part");
            kid.AddComponent<Idle>();
            // Every fifth part becomes the parent of the next ones: parts 1-5 hang under the root,
            // 6-10 under part 5, 11-15 under part 10 and 16-19 under part 15, which makes 20
            // entities with the root.
            if (i % 5 == 0) parent = &kid;
        }
    });
    int made = 0;
    for (auto _ : state) {
        Entity& e = Instantiate(t, Vector3(1, 0, 1), math::Identity());
        benchmark::DoNotOptimize(&e);
        // Clearing the scene every 256 instances (5120 entities) keeps its size from growing with
        // the iteration count; the clearing itself runs with the clock paused.
        if (++made % 256 == 0) {
            state.PauseTiming();
            for (Entity* root : engine.ActiveScene().RootEntities()) Destroy(*root);
            engine.Step(0);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Instantiate20EntityTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
