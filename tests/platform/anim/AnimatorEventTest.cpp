/*
 * Plays small controllers in steps of a quarter second and compares the events that reach a
 * receiver with lines of text. Each line begins with the step number, so one comparison covers
 * when an event fired and in which order, besides its name and arguments. Event times are
 * fractions of the state's length, so the expected step follows from time, length and speed. Later
 * tests let a handler switch state or deactivate the entity while events are being delivered, or
 * leave the receiver out.
 */
#include <gtest/gtest.h>

#include "AnimTestSupport.h"

namespace {

using namespace platform;
using namespace anim_test;

// An expected line reads step, name, then the int, float and string arguments; those not given
// show as 0 or nothing, as in "2:Mid(7,0,)".
struct EventCase {
    const char* name;
    bool loop;
    float animatorSpeed;
    int frames;  // of a quarter second; the state lasts 1 s
    Lines expected;
    friend void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }
};

class AnimatorEvents : public AnimFixture, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimatorEvents, FireOnceWhenCrossedInTimeOrderWithTheirArguments) {
    const EventCase& c = GetParam();
    // The events are added last to first, so the expected order has to come from their times and
    // not from the order of the calls.
    auto ctrl = AnimatorControllerBuilder("Events")
                    .State("Walk", 1.f)
                    .Loop(c.loop)
                    .Event(1.f, "End", 2.5f)
                    .Event(0.5f, "Mid", 7)
                    .Event(0.f, "Start", "s")
                    .Build();
    Animator& a = Spawn(ctrl);
    a.speed = c.animatorSpeed;
    Quarters(c.frames);
    EXPECT_EQ(events_->lines, c.expected);
}

// At normal speed 0.5 is reached in step 2 and 1.0 in step 4, where a loop also passes its start
// again. At speed 6 one step covers 1.5 cycles; the expected lines are the crossings after 0.5 up
// to 1.5, which holds each event once: End and Start at 1, then Mid at 1.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorEvents,
    ::testing::Values(EventCase{"a_single_play_fires_each_event_once_even_at_the_steps_end",
                                false,
                                1.f,
                                8,
                                {"1:Start(0,0,s)", "2:Mid(7,0,)", "4:End(0,2.5,)"}},
                      EventCase{"a_loop_fires_again_after_the_wrap_with_the_end_before_the_start",
                                true,
                                1.f,
                                6,
                                {"1:Start(0,0,s)", "2:Mid(7,0,)", "4:End(0,2.5,)", "4:Start(0,0,s)",
                                 "6:Mid(7,0,)"}},
                      EventCase{"a_step_longer_than_a_cycle_fires_each_event_once",
                                true,
                                6.f,
                                1,
                                {"1:End(0,2.5,)", "1:Start(0,0,s)", "1:Mid(7,0,)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both times lie in the second step, between 0.25 and 0.5 s. The upper layer's event is earlier,
// so delivery layer by layer would give the wrong order.
TEST_F(AnimatorEvents, FromSeveralLayersArriveInTheOrderTheyWereCrossed) {
    auto ctrl = AnimatorControllerBuilder("Layers")
                    .Layer("Base")
                    .State("A", 1.f)
                    .Event(0.45f, "Late")
                    .Layer("Upper")
                    .State("B", 1.f)
                    .Event(0.3f, "Early")
                    .Build();
    Spawn(ctrl);
    Quarters(2);
    EXPECT_EQ(events_->lines, (Lines{"2:Early(0,0,)", "2:Late(0,0,)"}));
}

// Jump is crossed in step 2, and the log has no A.Update for that step: the handler's Play takes
// effect before the behaviours are called, so they see A left and B entered at once.
TEST_F(AnimatorEvents, HandlersMayPlayAnotherStateAndTheBehavioursFollow) {
    Lines log;
    auto ctrl = AnimatorControllerBuilder("Handler")
                    .State("A", 1.f)
                    .Event(0.5f, "Jump")
                    .Behaviour<HookRecorder>(&log, std::string("A"))
                    .State("B", 1.f)
                    .Behaviour<HookRecorder>(&log, std::string("B"))
                    .Build();
    Animator& a = Spawn(ctrl);
    events_->onEvent = [&a](const AnimationEvent& e) {
        if (e.functionName == "Jump") a.Play("B");
    };
    Quarters(2);
    EXPECT_EQ(Current(a), "B");
    EXPECT_EQ(log, (Lines{"1:A.Enter", "1:A.Update", "2:A.Exit", "2:B.Enter", "2:B.Update"}));
}

// Off and After are both crossed in step 2, so After is already due when the handler switches the
// entity off, and must still be dropped.
TEST_F(AnimatorEvents, StopWhenAHandlerDeactivatesTheEntity) {
    auto ctrl = AnimatorControllerBuilder("Off")
                    .State("A", 1.f)
                    .Event(0.3f, "Off")
                    .Event(0.4f, "After")
                    .State("B")
                    .Build();
    Animator& a = Spawn(ctrl);
    events_->onEvent = [&a](const AnimationEvent& e) {
        if (e.functionName == "Off") a.GetEntity().SetActive(false);
    };
    Quarters(2);
    EXPECT_EQ(events_->lines, (Lines{"2:Off(0,0,)"}));
}

TEST_F(AnimatorEvents, OfAStateEnteredByACrossFadeFireDuringTheFade) {
    // A reload faded in over a second: its magazine sound is due a quarter of the way in.
    auto ctrl = AnimatorControllerBuilder("Weapon")
                    .State("Idle", 1.f)
                    .Loop()
                    .State("Reload", 2.f)
                    .Event(0.25f, "MagazineOut")
                    .Event(0.75f, "MagazineIn")
                    .Build();
    Animator& a = Spawn(ctrl);
    Quarters(1);
    // The fade starts after step 1. MagazineOut is due 0.25 of 2 s later, two steps on, in step 3
    // with the fade half done; MagazineIn is due after 1.5 s, in step 7, when the fade is over.
    a.CrossFadeInFixedTime("Reload", 1.f);
    Quarters(2);
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_EQ(events_->lines, (Lines{"3:MagazineOut(0,0,)"}));
    Quarters(4);
    EXPECT_EQ(events_->lines, (Lines{"3:MagazineOut(0,0,)", "7:MagazineIn(0,0,)"}));
}

// Nothing on this entity receives events. Two seconds of a 1 s loop cross Step twice, at 0.5 and
// 1.5 s, yet one warning is expected.
TEST_F(AnimatorEvents, WithoutAReceiverWarnOncePerFunction) {
    Entity& e = Entity::Create("Mute");
    e.AddComponent<Animator>(
        AnimatorControllerBuilder("Mute").State("A", 1.f).Loop().Event(0.5f, "Step").Build());
    Quarters(8);
    EXPECT_EQ(log_->Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "'Step' has no receiver"));
}

}  // namespace
