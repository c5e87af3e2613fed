// An animator that plays, fades, fires events and calls behaviours frame after frame, as every
// NPC's does, allocates nothing once warmed up; nor when its pooled entity is put away and
// brought back.
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "HeapCount.h"

namespace {

using namespace platform;

// Receiver and behaviours write to one shared set of counts through pointers, so the test can copy
// it as a snapshot and compare differences later.
struct Counters {
    int events = 0, enters = 0, exits = 0, updates = 0;
};

class CountingReceiver : public Component, public AnimationEventReceiver {
  public:
    Counters* counters = nullptr;
    void OnAnimationEvent(const AnimationEvent&) override { ++counters->events; }
};

// Holds a borrowed pointer: the Counters passed to the builder must outlive every animator that
// still calls this behaviour.
class CountingBehaviour : public AnimatorStateBehaviour {
  public:
    explicit CountingBehaviour(Counters* c) : counters_(c) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++counters_->enters; }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++counters_->updates; }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { ++counters_->exits; }

  private:
    Counters* counters_;
};

class AnimatorAllocations : public anim_test::AnimFixture {};

TEST_F(AnimatorAllocations, StatesEventsAndBehavioursAfterWarmUpAllocateNothing) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    Counters counters;
    auto ctrl = AnimatorControllerBuilder("Fighter")
                    .State("Idle", 1.f)
                    .Loop()
                    .Event(0.5f, "Breathe")
                    .Behaviour<CountingBehaviour>(&counters)
                    .State("Attack", 0.5f)
                    .Loop()
                    .Event(0.3f, "Hit")
                    .Event(0.6f, "Swing")
                    .Behaviour<CountingBehaviour>(&counters)
                    .Build();
    Entity& npc = Entity::Create("Npc");
    npc.AddComponent<CountingReceiver>().counters = &counters;
    Animator& animator = npc.AddComponent<Animator>(ctrl);
    // One call runs 10 rounds of 80 frames, 800 in all, and switches state twice a round: once by
    // a fade and once by a direct Play.
    auto fight = [&] {
        for (int round = 0; round < 10; ++round) {
            animator.CrossFade("Attack", 0.1f);
            Frames(40);
            animator.Play("Idle");
            Frames(40);
        }
    };
    auto backFromItsPool = [&] {
        npc.SetActive(false);  // rewinds the animator
        Frames(1);
        npc.SetActive(true);
    };
    // The same work runs before the baseline, so whatever is allocated on first use already exists
    // when counting starts.
    fight();  // warm-up
    // Placed between the two fights, so storage dropped by the rewind would have to be allocated
    // again in the counted one.
    backFromItsPool();
    const Counters warm = counters;
    const std::uint64_t before = testing_support::HeapAllocations();
    fight();
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u);
    // These lower bounds keep the zero above from passing on an idle animator. Ten rounds with two
    // switches each give 20 enters and 20 exits, and 800 frames leave room above 700 updates.
    EXPECT_GE(counters.events - warm.events, 40) << "the events fired";
    EXPECT_GE(counters.enters - warm.enters, 20) << "the behaviours were called";
    EXPECT_GE(counters.exits - warm.exits, 20);
    EXPECT_GT(counters.updates - warm.updates, 700);
}

}  // namespace
