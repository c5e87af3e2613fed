/*
 * Drives the Animator through controllers built in code, checking playback speed, damped floats,
 * direct state changes, behaviour hooks, controller swaps, deactivation and time scale. A test
 * builds a controller, spawns an animator on it, sets parameters or asks for a state, steps
 * quarter-second frames with Quarters, then reads back state info, parameters or a log. Hook logs
 * put the frame number first, as in 2:B.Enter, so they pin down both order and timing. Play shows
 * in the state info at once while the hooks of the change wait for the next frame, so the place of
 * Quarters between calls matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnimTestSupport.h"

namespace {

using namespace platform;
using namespace anim_test;

// ---- Playback rate ------------------------------------------------------------------------

struct RateCase {
    // Becomes the suffix of the GoogleTest name through the lambda below, so it must be unique in
    // its list and hold only letters, digits and underscores.
    const char* name;
    float animatorSpeed, stateSpeed, rateParameter;
    bool loop;
    double expected;  // normalised time of a 2 s state after 1 s
    // GoogleTest finds this by argument-dependent lookup and prints the case name on failure
    // instead of the raw bytes of the struct.
    friend void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }
};

class AnimatorRate : public AnimFixture, public ::testing::WithParamInterface<RateCase> {};

// The three speeds multiply: after 1 s the 2 s state stands at animator * state * parameter / 2. A
// parameter of 3 gives 1.5, which a looping state keeps and a single play holds at 1. A product of
// -1 leaves the time at 0 rather than running backwards.
TEST_P(AnimatorRate, AdvancesNormalisedTimeBySpeeds) {
    const RateCase& c = GetParam();
    auto ctrl = AnimatorControllerBuilder("Rate")
                    .Float("Rate", 1.f)
                    .State("A", 2.f)
                    .Loop(c.loop)
                    .Speed(c.stateSpeed)
                    .SpeedParameter("Rate")
                    .Build();
    Animator& a = Spawn(ctrl);
    a.speed = c.animatorSpeed;
    // Set before the first frame, so that the whole second runs at the tested rate and not partly
    // at the default of 1.
    a.SetFloat("Rate", c.rateParameter);
    Quarters(4);
    // Quarter seconds and the speeds used are exact in binary, so the sums carry no rounding error
    // to allow for.
    EXPECT_DOUBLE_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorRate,
    ::testing::Values(RateCase{"at_speed_one", 1, 1, 1, true, 0.5},
                      RateCase{"animator_speed_doubles_it", 2, 1, 1, true, 1.0},
                      RateCase{"state_speed_halves_it", 1, 0.5f, 1, true, 0.25},
                      RateCase{"a_looping_state_grows_past_one", 1, 1, 3, true, 1.5},
                      RateCase{"a_single_play_stops_at_one", 1, 1, 3, false, 1.0},
                      RateCase{"a_negative_rate_holds_still", 1, 1, -1, true, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Float damping ------------------------------------------------------------------------

struct DampCase {
    const char* name;
    // Both are in seconds. The step is an argument of SetFloat, so damping advances per call and
    // this test needs no frames.
    float dampTime, deltaTime;
    int steps;
    float expected;  // from 0 towards 1: 1 - (1 + w t) e^(-w t), w = 2 / dampTime
    friend void PrintTo(const DampCase& c, std::ostream* os) { *os << c.name; }
};

class AnimatorDamping : public AnimFixture, public ::testing::WithParamInterface<DampCase> {};

// With a damp time of 0.5 the spring has w = 4, so one step of 0.1 s gives 1 - 1.4 * e^-0.4 =
// 0.06155. A second step gives 1 - 1.8 * e^-0.8 = 0.19121, the same as a single step of 0.2 s,
// which holds only if the spring is solved exactly and not by small linear steps.
TEST_P(AnimatorDamping, ApproachesTheTargetAsACriticallyDampedSpring) {
    const DampCase& c = GetParam();
    Animator& a = Spawn(AnimatorControllerBuilder("Damp").Float("Speed").State("A").Build());
    // The velocity reached in one call must carry over to the next; starting each step from rest
    // would make two short steps fall behind one long step.
    for (int i = 0; i < c.steps; ++i) a.SetFloat("Speed", 1.f, c.dampTime, c.deltaTime);
    EXPECT_NEAR(a.GetFloat("Speed"), c.expected, 1e-6f);
}

// The zero cases guard the divisions: no damp time jumps straight to the target, and no elapsed
// time leaves the value at 0 even after three calls. The last case runs 10 s at w = 20, long
// enough for the remaining distance to vanish.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorDamping,
    ::testing::Values(
        DampCase{"one_tenth_second_of_half_second_damping", 0.5f, 0.1f, 1, 0.0615519f},
        DampCase{"two_steps_of_a_tenth", 0.5f, 0.1f, 2, 0.1912079f},
        DampCase{"one_step_of_a_fifth_matches_two_of_a_tenth", 0.5f, 0.2f, 1, 0.1912079f},
        DampCase{"half_a_second_of_one_second_damping", 1.f, 0.5f, 1, 0.2642411f},
        DampCase{"no_damp_time_sets_at_once", 0.f, 0.1f, 1, 1.f},
        DampCase{"no_delta_time_changes_nothing", 0.5f, 0.f, 3, 0.f},
        DampCase{"never_overshoots", 0.1f, 0.05f, 200, 1.f}),
    [](const auto& info) { return std::string(info.param.name); });

// The damped call leaves the value moving upwards. A plain set to 0.5 must also stop it, since a
// damped step towards 0.5 from 0.5 stays put only when no velocity is left over. This is a TEST_F
// on a parameterised fixture, so it must not call GetParam.
TEST_F(AnimatorDamping, PlainSetFloatDropsTheSpringsVelocity) {
    Animator& a = Spawn(AnimatorControllerBuilder("Damp").Float("Speed").State("A").Build());
    a.SetFloat("Speed", 1.f, 0.5f, 0.1f);
    a.SetFloat("Speed", 0.5f);
    a.SetFloat("Speed", 0.5f, 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0.5f);
}

// ---- Play and CrossFade -------------------------------------------------------------------

using AnimatorPlay = AnimFixture;

std::shared_ptr<AnimatorController> TwoStates(Lines* log) {
    // Loop and Behaviour apply to the state named last, so only A records its hooks. The log is
    // held by pointer and has to outlive the frames that write to it.
    return AnimatorControllerBuilder("Two")
        .State("A", 1.f)
        .Loop()
        .Behaviour<HookRecorder>(log, std::string("A"))
        .State("B", 2.f)
        .Loop()
        .Build();
}

// Three requests for A while A plays are ignored: time runs on from 0.5 to 0.75 and no fade
// begins. Passing a start time, even 0, turns the request into a real restart.
TEST_F(AnimatorPlay, AskingForThePlayingStateDoesNotRestartItUnlessATimeIsGiven) {
    Lines log;
    Animator& a = Spawn(TwoStates(&log));
    Quarters(2);
    a.Play("A");
    a.CrossFade("A", 0.5f);
    a.CrossFadeInFixedTime("A", 0.5f);
    EXPECT_FALSE(a.IsInTransition(0));
    Quarters(1);
    EXPECT_DOUBLE_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75);
    EXPECT_EQ(std::count(log.begin(), log.end(), "1:A.Enter"), 1);

    a.Play("A", 0, 0.f);
    // The new time is visible before another frame runs, while the exit and enter hooks are logged
    // only in frame 4, the next one stepped.
    EXPECT_DOUBLE_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0);
    Quarters(1);
    EXPECT_NE(std::find(log.begin(), log.end(), "4:A.Exit"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "4:A.Enter"), log.end())
        << "a restart enters again";
}

// Without a layer argument, Play finds Jump on the upper layer and leaves the base layer in A. A
// state can also be named by the hash of its full path, layer name first.
TEST_F(AnimatorPlay, ByHashAndOnTheFirstLayerThatHasTheState) {
    auto ctrl = AnimatorControllerBuilder("Layers")
                    .Layer("Base Layer")
                    .State("A")
                    .State("B")
                    .Layer("Upper", 0.f)
                    .State("Idle")
                    .State("Jump")
                    .Build();
    Animator& a = Spawn(ctrl);
    a.Play("Jump");
    EXPECT_EQ(Current(a, 1), "Jump");
    EXPECT_EQ(Current(a, 0), "A");
    a.Play(Animator::StringToHash("Base Layer.B"), 0);
    EXPECT_EQ(Current(a, 0), "B");
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.B"));
    EXPECT_EQ(a.GetLayerIndex("Upper"), 1);
    EXPECT_EQ(a.GetLayerIndex("Missing"), -1);
    EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 0.f);
    // Layer weights are clamped, so 3 is stored as 1.
    a.SetLayerWeight(1, 3.f);
    EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 1.f);
}

struct CrossFadeCase {
    const char* name;
    // The durations and offsets use different units. CrossFade measures the fade in lengths of A
    // and the offset in lengths of B, while CrossFadeInFixedTime takes seconds for both.
    std::function<void(Animator&)> start;  // from A (1 s), playing at 0.5, to B (2 s)
    // Counts the quarter frames for which the fade is still running; 0 means that B is already
    // current when the call returns.
    int framesInTransition;
    double nextStartTime;
    friend void PrintTo(const CrossFadeCase& c, std::ostream* os) { *os << c.name; }
};

class AnimatorCrossFade : public AnimFixture,
                          public ::testing::WithParamInterface<CrossFadeCase> {};

// Half of A's 1 s length is 0.5 s, so that fade takes two frames. The fixed fade of 0.75 s takes
// three, and its offset of 1 s is 0.5 of B's 2 s length.
TEST_P(AnimatorCrossFade, FadesForItsDurationFromItsOffset) {
    const CrossFadeCase& c = GetParam();
    Lines log;
    Animator& a = Spawn(TwoStates(&log));
    Quarters(2);
    c.start(a);
    // A fade of no duration has no next state to ask about, so B is looked up as the current state
    // in that case.
    const auto next =
        c.framesInTransition ? a.GetNextAnimatorStateInfo(0) : a.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(next.IsName("B"));
    EXPECT_DOUBLE_EQ(next.normalizedTime, c.nextStartTime);
    for (int f = 0; f < c.framesInTransition; ++f) {
        // Checked before each step, so the loop proves that the fade lasts its full count and the
        // check after it proves that it lasts no longer.
        EXPECT_TRUE(a.IsInTransition(0)) << f;
        Quarters(1);
    }
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_EQ(Current(a), "B");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorCrossFade,
    ::testing::Values(CrossFadeCase{"normalised_to_the_current_state",
                                    [](Animator& a) { a.CrossFade("B", 0.5f); }, 2, 0.0},
                      CrossFadeCase{"with_a_normalised_offset",
                                    [](Animator& a) { a.CrossFade("B", 1.f, 0, 0.25f); }, 4, 0.25},
                      CrossFadeCase{
                          "in_fixed_time_with_an_offset_in_seconds",
                          [](Animator& a) { a.CrossFadeInFixedTime("B", 0.75f, -1, 1.f); }, 3, 0.5},
                      CrossFadeCase{"of_no_duration_switches_at_once",
                                    [](Animator& a) { a.CrossFade("B", 0.f); }, 0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The four warnings are one for the state Nope, shared by two Play calls and a CrossFade, one for
// layer 5, one for Ghost however often it is used, and one for writing a float to the bool Flag.
// Reading Ghost gives 0 and adds no further warning.
TEST_F(AnimatorPlay, UnknownNamesWarnOncePerNameAndChangeNothing) {
    Animator& a =
        Spawn(AnimatorControllerBuilder("Known").Bool("Flag").State("A").State("B").Build());
    a.Play("Nope");
    a.Play("Nope");
    a.CrossFade("Nope", 0.5f);
    a.Play("B", 5);
    a.SetFloat("Ghost", 1.f);
    a.SetFloat("Ghost", 2.f);
    EXPECT_FLOAT_EQ(a.GetFloat("Ghost"), 0.f);
    a.SetFloat("Flag", 1.f);
    EXPECT_FALSE(a.GetBool("Flag"));
    EXPECT_EQ(Current(a), "A");
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_EQ(log_->Count(LogLevel::Warning), 4);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "has no state 'Nope'"));
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "layer index 5"));
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "has no parameter 'Ghost'"));
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "parameter 'Flag' is not a float"));
}

// ---- State behaviours ---------------------------------------------------------------------

struct BehaviourCase {
    const char* name;
    // Given to FixedDuration, so 0.5 means two quarter frames whatever the length of A.
    float fadeSeconds;
    Lines expected;  // "frame:State.Hook"; the trigger is set after frame 1
    friend void PrintTo(const BehaviourCase& c, std::ostream* os) { *os << c.name; }
};

class AnimatorBehaviours : public AnimFixture,
                           public ::testing::WithParamInterface<BehaviourCase> {};

// The trigger is set between frames 1 and 2, so the change begins in frame 2. An instant change
// exits A, enters B and updates only B in that frame. A fade of 0.5 s enters B in frame 2, updates
// both states while it runs, and exits A in frame 4 without a last update of A.
TEST_P(AnimatorBehaviours, EnterAndExitInTheOrderOfTheChange) {
    const BehaviourCase& c = GetParam();
    Lines log;
    auto ctrl = AnimatorControllerBuilder("Order")
                    .Trigger("Go")
                    .State("A", 1.f)
                    .Loop()
                    .Behaviour<HookRecorder>(&log, std::string("A"))
                    .State("B", 1.f)
                    .Loop()
                    .Behaviour<HookRecorder>(&log, std::string("B"))
                    .Transition("A", "B")
                    .If("Go")
                    .FixedDuration(c.fadeSeconds)
                    .Build();
    Animator& a = Spawn(ctrl);
    Quarters(1);
    a.SetTrigger("Go");
    Quarters(3);
    EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorBehaviours,
    ::testing::Values(BehaviourCase{"an_instant_change_exits_before_it_enters",
                                    0.f,
                                    {"1:A.Enter", "1:A.Update", "2:A.Exit", "2:B.Enter",
                                     "2:B.Update", "3:B.Update", "4:B.Update"}},
                      BehaviourCase{
                          "a_fade_enters_at_its_start_and_exits_at_its_end",
                          0.5f,
                          {"1:A.Enter", "1:A.Update", "2:B.Enter", "2:A.Update", "2:B.Update",
                           "3:A.Update", "3:B.Update", "4:A.Exit", "4:B.Update"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The controller is shared, but each of the two animators has its own behaviour objects, so a
// value cached in the first is not seen in the second. The cache field tells a kept object from a
// remade one.
TEST_F(AnimatorBehaviours, AreOwnedPerAnimatorAndRemadeWithANewController) {
    Lines log;
    auto ctrl = TwoStates(&log);
    Animator& first = Spawn(ctrl, "First");
    Animator& second = Spawn(ctrl, "Second");
    ASSERT_NE(first.GetBehaviour<HookRecorder>(), nullptr);
    first.GetBehaviour<HookRecorder>()->cache = 42;
    EXPECT_EQ(second.GetBehaviour<HookRecorder>()->cache, 0);
    first.SetController(ctrl);
    EXPECT_EQ(first.GetBehaviour<HookRecorder>()->cache, 42)
        << "the same controller changes nothing";
    // TwoStates builds a new controller object here. It has the same contents, but that does not
    // make it the same controller, so the behaviours are made afresh and the cache is back at 0.
    first.SetController(TwoStates(&log));
    EXPECT_EQ(first.GetBehaviour<HookRecorder>()->cache, 0);
}

// The third recorder argument names a state to switch to on entering. A is left before its first
// update, and the whole chain from A to B fits into frame 1.
TEST_F(AnimatorBehaviours, MayChangeStatesFromTheirHooksWithoutRunningAway) {
    Lines log;
    auto ctrl = AnimatorControllerBuilder("Bounce")
                    .State("A")
                    .Behaviour<HookRecorder>(&log, std::string("A"), std::string("B"))
                    .State("B")
                    .Behaviour<HookRecorder>(&log, std::string("B"))
                    .Build();
    Animator& a = Spawn(ctrl);
    Quarters(1);
    EXPECT_EQ(Current(a), "B");
    EXPECT_EQ(log, (Lines{"1:A.Enter", "1:A.Exit", "1:B.Enter", "1:B.Update"}));

    auto pingPong = AnimatorControllerBuilder("PingPong")
                        .State("A")
                        .Behaviour<HookRecorder>(&log, std::string("A"), std::string("B"))
                        .State("B")
                        .Behaviour<HookRecorder>(&log, std::string("B"), std::string("A"))
                        .Build();
    Animator& b = Spawn(pingPong, "Bouncer");
    // A and B now send the animator back and forth without end, so the frame must cut the chain
    // off. The warning appears once over both frames, and the animator stays enabled.
    Quarters(2);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "kept switching states"));
    EXPECT_EQ(log_->Count(LogLevel::Warning), 1);
    EXPECT_TRUE(b.IsActiveAndEnabled());
}

// Swaps its animator's controller from its own hook, then goes on using its own members.
class SwapOnEnter : public AnimatorStateBehaviour {
  public:
    SwapOnEnter(std::shared_ptr<const AnimatorController>* next, Lines* log)
        : next_(next), log_(log) {}
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
        // The swap replaces the controller this behaviour was made for, so the animator has to
        // keep the object alive until the hook returns; otherwise the next line would read a
        // destroyed member.
        a.SetController(*next_);
        log_->push_back(note_);
    }

  private:
    // Points at the test's own variable and is read only when the hook runs, so that variable must
    // live through the stepped frames.
    std::shared_ptr<const AnimatorController>* next_;
    Lines* log_;
    std::string note_ = "still alive after the swap";
};

TEST_F(AnimatorBehaviours, SurviveAControllerSwapMadeFromTheirOwnHook) {
    Lines log;
    // Declared as a pointer to a const controller because the behaviour takes the address of
    // exactly this type, which allows no conversion.
    std::shared_ptr<const AnimatorController> next =
        AnimatorControllerBuilder("Next").State("Run").Loop().Build();
    auto first = AnimatorControllerBuilder("First")
                     .State("Idle")
                     .Behaviour<SwapOnEnter>(&next, &log)
                     .Build();
    Animator& a = Spawn(first);
    Quarters(2);
    EXPECT_EQ(log, (Lines{"still alive after the swap"}));
    EXPECT_EQ(a.Controller(), next);
    EXPECT_EQ(Current(a), "Run");
}

// ---- Controller swap, deactivation, clocks ------------------------------------------------

using AnimatorLifecycle = AnimFixture;

// Parameters do not carry over by name: Speed is 3 under the walker and becomes the runner's
// default of 5. The new default state is current right after the call, before a frame runs, and
// DefaultState overrides the rule that the first state is the default.
TEST_F(AnimatorLifecycle, SwappingTheControllerStartsFromItsDefaults) {
    auto walker = AnimatorControllerBuilder("Walker")
                      .Float("Speed")
                      .Int("Mode", 1)
                      .State("Idle")
                      .State("Walk")
                      .Build();
    auto runner = AnimatorControllerBuilder("Runner")
                      .Float("Speed", 5.f)
                      .Bool("Armed", true)
                      .State("Jump")
                      .State("Run")
                      .Loop()
                      .DefaultState("Run")
                      .Build();
    Animator& a = Spawn(walker);
    a.SetFloat("Speed", 3.f);
    a.Play("Walk");
    Quarters(2);

    a.SetController(runner);
    EXPECT_EQ(a.Controller(), runner);
    EXPECT_EQ(Current(a), "Run");
    EXPECT_DOUBLE_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0);
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 5.f);
    EXPECT_TRUE(a.GetBool("Armed"));
    a.SetFloat("Speed", 7.f);
    a.SetController(runner);
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 7.f) << "giving the same controller again is no swap";
}

// Disabling the component keeps state and parameters and merely stops time, whereas deactivating
// the entity puts back the defaults of parameters, layer weights, IK goals and the current state.
TEST_F(AnimatorLifecycle, DeactivatingTheEntityRestoresDefaultsButDisablingOnlyFreezes) {
    Lines log;
    auto ctrl = AnimatorControllerBuilder("Reset")
                    .Float("F", 0.5f)
                    .Int("I", 2)
                    .Bool("B")
                    .Trigger("T")
                    .Layer("Base")
                    .State("A", 1.f)
                    .Loop()
                    .Behaviour<HookRecorder>(&log, std::string("A"))
                    .State("B", 1.f)
                    .Loop()
                    .Layer("Upper", 0.3f)
                    .State("U")
                    .Build();
    Animator& a = Spawn(ctrl);
    // Moves the tested values away from their defaults, then steps one frame, which leaves B at
    // 0.25 the first time. Captures by reference, so it may only be called while the test's locals
    // exist.
    auto scramble = [&] {
        a.SetFloat("F", 9.f);
        a.SetInteger("I", 9);
        a.SetBool("B", true);
        a.SetTrigger("T");
        a.SetLayerWeight(1, 1.f);
        a.SetIKPositionWeight(IKGoal::LeftHand, 1.f);
        a.SetIKPosition(IKGoal::LeftHand, Vector3(1, 2, 3));
        a.Play("B");
        Quarters(1);
    };

    scramble();
    a.SetEnabled(false);
    Quarters(2);
    a.SetEnabled(true);
    EXPECT_EQ(Current(a), "B");
    EXPECT_DOUBLE_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25)
        << "disabled time stands still";
    EXPECT_FLOAT_EQ(a.GetFloat("F"), 9.f);

    Quarters(1);
    scramble();
    // No frame runs between the two calls, so the defaults must be restored by the activity change
    // itself and not by a later update.
    a.GetEntity().SetActive(false);
    a.GetEntity().SetActive(true);
    EXPECT_EQ(Current(a), "A");
    EXPECT_DOUBLE_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0);
    EXPECT_FLOAT_EQ(a.GetFloat("F"), 0.5f);
    EXPECT_EQ(a.GetInteger("I"), 2);
    EXPECT_FALSE(a.GetBool("B"));
    EXPECT_FALSE(a.GetBool("T"));
    EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 0.3f);
    EXPECT_FLOAT_EQ(a.GetIKPositionWeight(IKGoal::LeftHand), 0.f);
    EXPECT_EQ(a.GetIKPosition(IKGoal::LeftHand), Vector3(0));
    // Cleared so that the first line can only come from after the reset. Frames go on counting
    // while the animator is disabled: 1, then 2 and 3 disabled, 4, 5 in scramble, so this step is
    // frame 6.
    log.clear();
    Quarters(1);
    EXPECT_EQ(log.front(), "6:A.Enter") << "the default state is entered again";
}

TEST_F(AnimatorLifecycle, UnscaledAnimatorsKeepPlayingWhileTheGameIsPaused) {
    auto ctrl =
        AnimatorControllerBuilder("Clock").State("A", 1.f).Loop().Event(0.25f, "Tick").Build();
    Animator& scaled = Spawn(ctrl, "Scaled");
    // The second Spawn points events_ at the new animator's log, so the first log has to be saved
    // before that call.
    anim_test::EventLog* scaledEvents = events_;
    Animator& unscaled = Spawn(ctrl, "Unscaled");
    unscaled.updateMode = AnimatorUpdateMode::UnscaledTime;
    // With a scale of 0 the scaled clock stands still. The unscaled animator still gains 0.25 per
    // frame and passes the event at 0.25 in frame 1, and only once.
    Time::SetTimeScale(0.f);
    Quarters(2);
    EXPECT_DOUBLE_EQ(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0);
    EXPECT_TRUE(scaledEvents->lines.empty());
    EXPECT_DOUBLE_EQ(unscaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5);
    EXPECT_EQ(events_->lines, (Lines{"1:Tick(0,0,)"}));
}

}  // namespace
