// Cost of posing animated figures: N animators, each playing a looping clip with K curves on
// K children (rotations and positions of four smooth keys), stepped frame by frame. The
// "allocs/frame" counter counts heap allocations inside the timed frames.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "platform/anim/AnimatableProperties.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/anim/AnimatorStateBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"

namespace {
// Running total kept by the replaced operator new below. Each benchmark that reports
// "allocs/frame" reads it just before and just after its timed loop and divides the difference by
// the iterations. It is atomic because any thread may allocate; relaxed order is enough, since
// only the total is used and no other data is published through it.
std::atomic<long long> allocations{0};
}  // namespace

// Replaces the global allocator for the whole program, so allocations made inside the engine and
// the standard library count too. The default array and nothrow forms forward here; the
// over-aligned forms do not, and stay uncounted.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be mistaken for exhausted memory; asking for at least
    // one byte keeps the rule that operator new returns a non-null pointer or throws.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replacements pair malloc with free; GCC cannot see that they belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
// Sized deallocation may be chosen instead of the plain form, so both must release with free to
// match the malloc above; free does not need the size.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace platform;

namespace {

// Builds a one-second clip that keys one curve per child. Even curves rotate and odd ones move, so
// both kinds of binding are exercised. The paths must match the "Bone0", "Bone1" children the
// benchmarks create.
std::shared_ptr<AnimationClip> MakeClip(const std::string& name, int curves, float phase) {
    auto clip = std::make_shared<AnimationClip>(name, 1.f);
    for (int i = 0; i < curves; ++i) {
        const std::string path = "Bone" + std::to_string(i);
        for (int k = 0; k <= 4; ++k) {
            const float t = k / 4.f;
            // The sign alternates from key to key, and k = 0 and k = 4 are both even, so the first
            // and last keys agree and the loop closes without a jump. For i = 3 and phase 10 the
            // swing goes from -23 + 10 = -13 to 23 + 10 = 33, giving heights of -0.13 and 0.33.
            const float swing = (k % 2 ? 1.f : -1.f) * (20.f + i) + phase;
            if (i % 2 == 0)
                clip->EulerRotation(path, t, {swing, 0, 0});
            else
                clip->Position(path, t, {0, 0.01f * swing, 0});
        }
    }
    return clip;
}

/// N figures of K bones; fading: every layer stays mid-way through a long cross-fade, so both
/// states' clips are sampled each frame.
void Pose(benchmark::State& state, bool fading) {
    const int figures = static_cast<int>(state.range(0));
    const int curves = static_cast<int>(state.range(1));
    Engine engine;
    auto controller = AnimatorControllerBuilder("Bench")
                          .State("A")
                          .Loop()
                          .Clip(MakeClip("A", curves, 0))
                          .State("B", 0.8f)
                          .Loop()
                          .Clip(MakeClip("B", curves, 10))
                          .Build();
    for (int f = 0; f < figures; ++f) {
        Entity& e = Entity::Create("Figure");
        for (int i = 0; i < curves; ++i) e.CreateChild("Bone" + std::to_string(i));
        Animator& a = e.AddComponent<Animator>(controller);
        // At 1/60 s a frame, a fade of 1e9 seconds cannot finish during a run, so the cost per
        // frame stays that of a blend.
        if (fading) a.CrossFadeInFixedTime("B", 1e9f);
    }
    for (int i = 0; i < 3; ++i) engine.Step(1.f / 60);  // warm-up: bindings resolved
    // Read after the warm-up, so that building the clips, entities and bindings is left out of the
    // count.
    const long long before = allocations.load();
    for (auto _ : state) engine.Step(1.f / 60);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
    // One item is one curve posed for one frame: 100 figures of 30 curves make 3,000 items a
    // frame, which lets the sizes be compared by rate.
    state.SetItemsProcessed(state.iterations() * figures * curves);
}

void BM_PoseAnimators(benchmark::State& state) {
    Pose(state, false);
}
// Each pair is figures, then curves per figure. The {100, 30} case is repeated in the cross-fading
// benchmark, so the two differ only by the fade.
BENCHMARK(BM_PoseAnimators)
    ->Args({1, 30})
    ->Args({100, 10})
    ->Args({100, 30})
    ->Args({1000, 10})
    ->Unit(benchmark::kMicrosecond);

void BM_PoseAnimatorsCrossFading(benchmark::State& state) {
    Pose(state, true);
}
BENCHMARK(BM_PoseAnimatorsCrossFading)->Args({100, 30})->Unit(benchmark::kMicrosecond);

/// One animatable float, as a UI graphic's alpha would be.
class Fader : public Component, public AnimatableProperties {
  public:
    float value = 0;
    // The sole property has index 0 and any other name gives -1, which is why the getter and
    // setter below can ignore their index.
    int FindAnimatedProperty(std::string_view name) const override {
        return name == "alpha" ? 0 : -1;
    }
    float GetAnimatedProperty(int) const override { return value; }
    void SetAnimatedProperty(int, float v) override { value = v; }
};

// N figures of K children whose faders' "alpha" a looping clip keys (four smooth keys each),
// optionally mid-way through a long cross-fade.
void BM_PoseAnimatedProperties(benchmark::State& state) {
    const int figures = static_cast<int>(state.range(0));
    const int curves = static_cast<int>(state.range(1));
    const bool fading = state.range(2) != 0;
    Engine engine;
    // Here phase scales the keys, where MakeClip adds it: with 0.5 the values alternate between
    // 0.05 and 0.45 instead of 0.1 and 0.9. The two states therefore hold different values to
    // blend.
    auto clip = [curves](const char* name, float phase) {
        auto c = std::make_shared<AnimationClip>(name, 1.f);
        for (int i = 0; i < curves; ++i)
            for (int k = 0; k <= 4; ++k)
                c->Property("Part" + std::to_string(i), "alpha", k / 4.f,
                            (k % 2 ? 0.9f : 0.1f) * phase);
        return c;
    };
    auto controller = AnimatorControllerBuilder("Faders")
                          .State("A")
                          .Loop()
                          .Clip(clip("A", 1))
                          .State("B", 0.8f)
                          .Loop()
                          .Clip(clip("B", 0.5f))
                          .Build();
    for (int f = 0; f < figures; ++f) {
        Entity& e = Entity::Create("Figure");
        // The child names must equal the clip's "Part" paths, and each child needs a Fader to
        // answer to "alpha", or the curves would have nothing to drive.
        for (int i = 0; i < curves; ++i)
            e.CreateChild("Part" + std::to_string(i)).AddComponent<Fader>();
        Animator& a = e.AddComponent<Animator>(controller);
        if (fading) a.CrossFadeInFixedTime("B", 1e9f);
    }
    for (int i = 0; i < 3; ++i) engine.Step(1.f / 60);
    const long long before = allocations.load();
    for (auto _ : state) engine.Step(1.f / 60);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * figures * curves);
}
BENCHMARK(BM_PoseAnimatedProperties)
    ->Args({100, 10, 0})
    ->Args({100, 10, 1})
    ->Unit(benchmark::kMicrosecond);

class Listener : public Component, public AnimationEventReceiver {
  public:
    long long heard = 0;
    void OnAnimationEvent(const AnimationEvent& e) override { heard += e.intParameter; }
};

class Watcher : public AnimatorStateBehaviour {
  public:
    double seen = 0;
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override {
        seen += info.normalizedTime;
    }
};

// N figures of 10 curves whose 0.25 s state fires an event with a long name about every frame
// and runs a state behaviour every frame.
void BM_PoseAnimatorsWithEventsAndBehaviours(benchmark::State& state) {
    const int figures = static_cast<int>(state.range(0));
    Engine engine;
    AnimatorControllerBuilder builder("Events");
    // At 1/60 s a step, a 0.25 s loop lasts 15 frames; the 16 events added below make that roughly
    // 1.07 events a frame for each figure.
    builder.State("A", 0.25f).Loop().Clip(MakeClip("A", 10, 0)).Behaviour<Watcher>();
    // The half-step offset spreads the events evenly from 1/32 to 31/32 of the loop, keeping them
    // off its start and end, where the wrap happens.
    for (int i = 0; i < 16; ++i)
        builder.Event((i + 0.5f) / 16, "OnAnimationEventWithALongName", "a long string argument");
    auto controller = builder.Build();
    long long* heard = nullptr;
    for (int f = 0; f < figures; ++f) {
        Entity& e = Entity::Create("Figure");
        for (int i = 0; i < 10; ++i) e.CreateChild("Bone" + std::to_string(i));
        // Overwritten for each figure, so after the loop it points at the last listener's sum;
        // that pointer is what DoNotOptimize receives at the end.
        heard = &e.AddComponent<Listener>().heard;
        e.AddComponent<Animator>(controller);
    }
    for (int i = 0; i < 3; ++i) engine.Step(1.f / 60);
    const long long before = allocations.load();
    for (auto _ : state) engine.Step(1.f / 60);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_PoseAnimatorsWithEventsAndBehaviours)->Arg(100)->Unit(benchmark::kMicrosecond);

// The same frames with clip-less states: the engine's and the animators' stepping alone.
void BM_StepAnimatorsWithoutClips(benchmark::State& state) {
    const int figures = static_cast<int>(state.range(0));
    Engine engine;
    auto controller = AnimatorControllerBuilder("Empty").State("A").Loop().Build();
    for (int f = 0; f < figures; ++f) {
        Entity& e = Entity::Create("Figure");
        // The hierarchy matches the {100, 30} case of BM_PoseAnimators, so the difference between
        // the two times approximates the cost of sampling and applying the clips.
        for (int i = 0; i < 30; ++i) e.CreateChild("Bone" + std::to_string(i));
        e.AddComponent<Animator>(controller);
    }
    for (int i = 0; i < 3; ++i) engine.Step(1.f / 60);
    for (auto _ : state) engine.Step(1.f / 60);
}
BENCHMARK(BM_StepAnimatorsWithoutClips)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
