/*
 * Tests when an animator takes a transition and how the change then runs: conditions, triggers,
 * exit times, transitions from any state and cross-fades. Most tests build a small controller with
 * states A and B, change parameters, step quarter-second frames and look at which state is
 * current. Parameters are read when a frame is stepped, so they must be set before the Quarters
 * call that is meant to see them. Builder calls such as If, ExitTime and Duration act on the
 * transition added last, which makes the order of building significant.
 */
#include <gtest/gtest.h>

#include "AnimTestSupport.h"

namespace {

using namespace platform;
using namespace anim_test;

// ---- Conditions ---------------------------------------------------------------------------

struct ConditionCase {
    const char* name;
    // Receives the builder straight after the transition was added, so the condition it adds lands
    // on A -> B.
    std::function<void(AnimatorControllerBuilder&)> condition;  // on the transition A -> B
    // Runs after the spawn and before the only frame; cases that rest on default values pass the
    // empty lambda nothing.
    std::function<void(Animator&)> set;
    bool taken;
    friend void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }
};

class AnimatorCondition : public AnimFixture,
                          public ::testing::WithParamInterface<ConditionCase> {};

// One frame is enough to decide, because the transition has neither an exit time nor a duration:
// if its conditions hold, B is already current when that frame ends.
TEST_P(AnimatorCondition, DecidesWhetherTheTransitionIsTaken) {
    const ConditionCase& c = GetParam();
    AnimatorControllerBuilder b("Conditions");
    b.Float("F").Int("I").Bool("Off").Bool("On", true).Trigger("T");
    b.State("A").Loop().State("B").Loop().Transition("A", "B");
    c.condition(b);
    Animator& a = Spawn(b.Build());
    c.set(a);
    Quarters(1);
    EXPECT_EQ(Current(a), c.taken ? "B" : "A");
}

const auto nothing = [](Animator&) {};

// Comparisons are tried on both sides of the limit or right on it. With Greater 0.5, a value of
// 0.6 passes and 0.5 does not; 0.5 is exact as a float, so the strict cases really compare equal
// numbers. The last case sets only one of two conditions, showing that they are joined by and.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorCondition,
    ::testing::Values(
        ConditionCase{"If_passes_on_a_true_bool", [](auto& b) { b.If("Off"); },
                      [](Animator& a) { a.SetBool("Off", true); }, true},
        ConditionCase{"If_blocks_on_a_false_bool", [](auto& b) { b.If("Off"); }, nothing, false},
        ConditionCase{"IfNot_passes_on_a_false_bool", [](auto& b) { b.IfNot("Off"); }, nothing,
                      true},
        ConditionCase{"IfNot_blocks_on_a_bool_that_defaults_to_true",
                      [](auto& b) { b.IfNot("On"); }, nothing, false},
        ConditionCase{"float_Greater_passes_above_the_threshold",
                      [](auto& b) { b.Greater("F", 0.5f); },
                      [](Animator& a) { a.SetFloat("F", 0.6f); }, true},
        ConditionCase{"float_Greater_is_strict", [](auto& b) { b.Greater("F", 0.5f); },
                      [](Animator& a) { a.SetFloat("F", 0.5f); }, false},
        ConditionCase{"float_Less_passes_below_the_threshold", [](auto& b) { b.Less("F", 0.5f); },
                      [](Animator& a) { a.SetFloat("F", 0.4f); }, true},
        ConditionCase{"float_Less_is_strict", [](auto& b) { b.Less("F", 0.5f); },
                      [](Animator& a) { a.SetFloat("F", 0.5f); }, false},
        ConditionCase{"int_Equals_passes_on_the_value", [](auto& b) { b.Equals("I", 3); },
                      [](Animator& a) { a.SetInteger("I", 3); }, true},
        ConditionCase{"int_Equals_blocks_on_another_value", [](auto& b) { b.Equals("I", 3); },
                      [](Animator& a) { a.SetInteger("I", 4); }, false},
        ConditionCase{"int_NotEqual_blocks_on_the_value", [](auto& b) { b.NotEqual("I", 3); },
                      [](Animator& a) { a.SetInteger("I", 3); }, false},
        ConditionCase{"int_NotEqual_passes_on_the_default", [](auto& b) { b.NotEqual("I", 3); },
                      nothing, true},
        ConditionCase{"int_Greater_passes_above", [](auto& b) { b.Greater("I", 2); },
                      [](Animator& a) { a.SetInteger("I", 3); }, true},
        ConditionCase{"int_Greater_is_strict", [](auto& b) { b.Greater("I", 2); },
                      [](Animator& a) { a.SetInteger("I", 2); }, false},
        ConditionCase{"int_Less_passes_below", [](auto& b) { b.Less("I", 2); },
                      [](Animator& a) { a.SetInteger("I", 1); }, true},
        ConditionCase{"a_set_trigger_passes", [](auto& b) { b.If("T"); },
                      [](Animator& a) { a.SetTrigger("T"); }, true},
        ConditionCase{"a_reset_trigger_blocks", [](auto& b) { b.If("T"); },
                      [](Animator& a) {
                          // Both calls come before the frame, so the transition must see the
                          // trigger as cleared and not as a request still waiting.
                          a.SetTrigger("T");
                          a.ResetTrigger("T");
                      },
                      false},
        ConditionCase{"every_condition_must_hold", [](auto& b) { b.If("Off").Greater("F", 0.5f); },
                      [](Animator& a) { a.SetBool("Off", true); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

using AnimatorTrigger = AnimFixture;

// Jump is used by the transitions in both directions, with Armed as a second condition on A -> B
// only. That separates testing a trigger from using it up.
TEST_F(AnimatorTrigger, IsConsumedOnlyByTheTransitionThatTakesIt) {
    auto c = AnimatorControllerBuilder("Triggers")
                 .Trigger("Jump")
                 .Bool("Armed")
                 .State("A")
                 .Loop()
                 .State("B")
                 .Loop()
                 .Transition("A", "B")
                 .If("Jump")
                 .If("Armed")
                 .Transition("B", "A")
                 .If("Jump")
                 .Build();
    Animator& a = Spawn(c);
    a.SetTrigger("Jump");
    // Armed is still false, so three frames test the transition without taking it, and the trigger
    // stays set throughout.
    Quarters(3);
    EXPECT_EQ(Current(a), "A");
    EXPECT_TRUE(a.GetBool("Jump")) << "an untaken transition must leave the trigger set";

    a.SetBool("Armed", true);
    Quarters(1);
    EXPECT_EQ(Current(a), "B");
    EXPECT_FALSE(a.GetBool("Jump"));
    // Two more frames give B -> A the chance to fire. If taking A -> B had left Jump set, the
    // animator would be back in A after one of them.
    Quarters(2);
    EXPECT_EQ(Current(a), "B") << "the consumed trigger must not also take B -> A";
}

// ---- Exit time ----------------------------------------------------------------------------

struct ExitCase {
    const char* name;
    bool loop;
    // In lengths of A. As A lasts 1 s, the number is also the time in seconds.
    float exitTime;
    int frame;  // first quarter-second frame that ends in B (state A lasts 1 s)
    friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
};

class AnimatorExitTime : public AnimFixture, public ::testing::WithParamInterface<ExitCase> {};

// Steps up to 12 frames, which is 3 s, and stops at the first that ends in B. A result of 0 means
// that B was not reached at all.
TEST_P(AnimatorExitTime, SwitchesOnTheFrameThatReachesIt) {
    const ExitCase& c = GetParam();
    auto ctrl = AnimatorControllerBuilder("Exit")
                    .State("A", 1.f)
                    .Loop(c.loop)
                    .State("B")
                    .Loop()
                    .Transition("A", "B")
                    .ExitTime(c.exitTime)
                    .Build();
    Animator& a = Spawn(ctrl);
    int reached = 0;
    for (int f = 1; f <= 12 && !reached; ++f) {
        Quarters(1);
        if (Current(a) == "B") reached = f;
    }
    EXPECT_EQ(reached, c.frame);
}

// A single play is held at 1, so an exit time of 1.5 counts as reached there, in frame 4. On a
// loop, 0 is not met by the start itself but by the wrap after 1 s, also frame 4, and 2.25 is
// measured from the start over several cycles, giving frame 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorExitTime,
    ::testing::Values(ExitCase{"once_at_three_quarters", false, 0.75f, 3},
                      ExitCase{"once_past_the_end_waits_for_the_end", false, 1.5f, 4},
                      ExitCase{"looping_at_one_half", true, 0.5f, 2},
                      ExitCase{"looping_at_zero_comes_round_at_the_wrap", true, 0.f, 4},
                      ExitCase{"looping_past_one_counts_whole_cycles", true, 2.25f, 9}),
    [](const auto& info) { return std::string(info.param.name); });

// An exit time below 1 on a loop comes round in each cycle, here at 0.5 and 1.5. The conditions
// must hold in the frame that passes it, so a bool set at 0.75 has to wait until 1.5.
TEST_F(AnimatorExitTime, OnALoopWaitsForTheNextCycleWhenConditionsCameLate) {
    auto ctrl = AnimatorControllerBuilder("Exit")
                    .Bool("Go")
                    .State("A", 1.f)
                    .Loop()
                    .State("B")
                    .Transition("A", "B")
                    .ExitTime(0.5f)
                    .If("Go")
                    .Build();
    Animator& a = Spawn(ctrl);
    Quarters(3);  // 0.75: the exit time passed while Go was false
    a.SetBool("Go", true);
    Quarters(2);  // 1.25
    EXPECT_EQ(Current(a), "A");
    Quarters(1);  // 1.5
    EXPECT_EQ(Current(a), "B");
}

// ---- Any state ----------------------------------------------------------------------------

using AnimatorAnyState = AnimFixture;

std::shared_ptr<AnimatorController> AnyStateController(Lines* log, bool toSelf) {
    AnimatorControllerBuilder b("Any");
    // Bools rather than triggers, because they stay true after the change. Die therefore asks for
    // Dead again in each later frame, which is the situation toSelf is about.
    b.Bool("Go").Bool("Die");
    b.State("A").Loop().State("B").Loop();
    b.State("Dead", 1.f).Loop().Behaviour<HookRecorder>(log, std::string("Dead"));
    b.Transition("A", "B").If("Go");
    // CanTransitionToSelf decides whether this transition may fire while Dead is already playing.
    b.AnyState("Dead").If("Die").CanTransitionToSelf(toSelf);
    return b.Build();
}

// One animator starts in A and the other is put in B, and both end in Dead. For the first, Go and
// Die are true together, so A -> B was possible as well but had to give way although it was added
// earlier.
TEST_F(AnimatorAnyState, LeavesEveryStateAndComesBeforeTheStatesOwnTransitions) {
    Lines log;
    auto c = AnyStateController(&log, false);
    Animator& fromA = Spawn(c, "FromA");
    Animator& fromB = Spawn(c, "FromB");
    fromB.Play("B");
    fromA.SetBool("Go", true);
    fromA.SetBool("Die", true);
    fromB.SetBool("Die", true);
    Quarters(1);
    EXPECT_EQ(Current(fromA), "Dead");
    EXPECT_EQ(Current(fromB), "Dead");
}

// Without permission Dead is entered once and runs on for four frames of its 1 s length, to 1.0.
// With permission it is entered in the first frame and in the four after it, five times in all,
// and its time is back at 0 at the end.
TEST_F(AnimatorAnyState, DoesNotRestartTheStateItLeadsToUnlessAllowed) {
    struct Case {
        bool toSelf;
        double timeAfter;  // normalised time of Dead after four more quarter frames
        int enters;
    };
    // Kept outside the loop and separate per round: the first animator is not removed before the
    // second round, so its recorder may still write while the second animator is stepped.
    Lines logs[2];
    int i = 0;
    for (const Case& c : {Case{false, 1.0, 1}, Case{true, 0.0, 5}}) {
        Lines& log = logs[i++];
        Animator& a = Spawn(AnyStateController(&log, c.toSelf));
        a.SetBool("Die", true);
        Quarters(1);
        Quarters(4);
        EXPECT_DOUBLE_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, c.timeAfter) << c.toSelf;
        // Matches the end of the line only, since the frame number in front differs from one entry
        // to the next.
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [](const std::string& l) { return l.ends_with("Dead.Enter"); }),
                  c.enters)
            << c.toSelf;
    }
}

// ---- Cross-fades --------------------------------------------------------------------------

struct FadeCase {
    const char* name;
    // Chooses the unit of duration: seconds if true, lengths of the source state A if false.
    bool fixed;
    float duration;
    int framesUntilDone;  // after the frame that starts the fade
    friend void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }
};

class AnimatorFade : public AnimFixture, public ::testing::WithParamInterface<FadeCase> {};

// A lasts 2 s, so a normalised duration of 0.5 is 1 s or four frames, while a fixed 0.5 s is two
// frames. The frame that starts the fade only sets it up, and progress begins with the next one.
TEST_P(AnimatorFade, BlendsClipWeightsOverTheTransitionDuration) {
    const FadeCase& c = GetParam();
    AnimatorControllerBuilder b("Fade");
    b.Bool("Go").State("A", 2.f).Loop().Clip("a_clip").State("B", 1.f).Loop().Clip("b_clip");
    b.Transition("A", "B").If("Go");
    if (c.fixed)
        b.FixedDuration(c.duration);
    else
        b.Duration(c.duration);
    Animator& a = Spawn(b.Build());
    a.SetBool("Go", true);
    Quarters(1);
    ASSERT_TRUE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("B"));

    Quarters(1);
    // One frame into the fade this is 0.25 for the normalised case and 0.5 for the fixed one. The
    // clip of A has the rest of the weight, so the two weights add up to 1.
    const float progress = 0.25f / (c.fixed ? c.duration : c.duration * 2.f);
    auto current = a.GetCurrentAnimatorClipInfo(0);
    auto next = a.GetNextAnimatorClipInfo(0);
    ASSERT_EQ(current.size(), 1u);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(current[0].clipName, "a_clip");
    EXPECT_FLOAT_EQ(current[0].weight, 1.f - progress);
    EXPECT_EQ(next[0].clipName, "b_clip");
    EXPECT_FLOAT_EQ(next[0].weight, progress);

    // One frame of the fade has been stepped already and the last is left for the next call, hence
    // minus 2. The fixed case steps 0 frames here, and framesUntilDone must not be below 2.
    Quarters(c.framesUntilDone - 2);
    EXPECT_TRUE(a.IsInTransition(0));
    Quarters(1);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_EQ(Current(a), "B");
    // B starts at 0 when the fade starts and advances during it. With its length of 1 s it stands
    // at 1.0 after four frames and at 0.5 after two, rather than starting over when the fade ends.
    EXPECT_DOUBLE_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25 * c.framesUntilDone);
    ASSERT_EQ(a.GetCurrentAnimatorClipInfo(0).size(), 1u);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorClipInfo(0)[0].weight, 1.f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorFade,
                         ::testing::Values(FadeCase{"normalised_to_the_source_length", false, 0.5f,
                                                    4},
                                           FadeCase{"fixed_in_seconds", true, 0.5f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
