// A pooled entity goes back and forth between its pool and play many times a second: once its
// hooks have run a few times, deactivating and activating it again takes no new storage.
#include <gtest/gtest.h>

#include "HeapCount.h"
#include "platform/core/Entity.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

struct Counter : platform::Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
    void Update() override {}
};

// A pooled instance's own timer: started on each activation, stopped by the deactivation or
// run out.
struct Timer : platform::Component {
    int rings = 0;
    void OnEnable() override { StartRoutine(Ring()); }
    platform::Routine Ring() {
        co_await platform::Seconds{0.05f};
        ++rings;
    }
};

class ActivationAllocations : public testing_support::EngineFixture {};

TEST_F(ActivationAllocations, a_pooled_entity_reactivated_after_warm_up_allocates_nothing) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    platform::Entity& e = engine().ActiveScene().CreateEntity("Pooled");
    auto& root = e.AddComponent<Counter>();
    e.AddComponent<Counter>();
    platform::Entity& child = e.CreateChild("Look");
    auto& look = child.AddComponent<Counter>();
    child.CreateChild("Spark").AddComponent<Counter>();
    Frames(1);
    // Out and back in every frame, as a busy pool's instance goes.
    const auto cycle = [&] {
        e.SetActive(false);
        e.SetActive(true);
        Frames(1);
    };
    for (int i = 0; i < 3; ++i) cycle();
    const std::uint64_t before = testing_support::HeapAllocations();
    for (int i = 0; i < 20; ++i) cycle();
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u);
    EXPECT_EQ(root.enables, 24);
    EXPECT_EQ(look.enables, 24) << "the children woke each time too";
}

TEST_F(ActivationAllocations, timers_started_stopped_and_run_out_after_warm_up_allocate_nothing) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    platform::Entity& e = engine().ActiveScene().CreateEntity("Pooled");
    auto& timer = e.AddComponent<Timer>();
    // Out early (the timer stopped) every other frame, and once in a while left to ring.
    const auto cycle = [&](int i) {
        if (i % 8 == 0) RunFor(0.1f);
        e.SetActive(false);
        e.SetActive(true);
        Frames(1);
    };
    for (int i = 0; i < 16; ++i) cycle(i);
    const int rung = timer.rings;
    const std::uint64_t before = testing_support::HeapAllocations();
    for (int i = 0; i < 40; ++i) cycle(i);
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u);
    EXPECT_EQ(timer.rings - rung, 5) << "the timers left alone rang";
}

}  // namespace
