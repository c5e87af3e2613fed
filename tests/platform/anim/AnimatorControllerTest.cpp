/*
 * Checks what AnimatorControllerBuilder makes of a chain of calls, without running an animator.
 * The hash is pinned first, because the later look-ups of states and parameters go through it. One
 * test builds a valid controller with two layers and reads back the resolved indices. The
 * parameterised suite starts from one small controller, applies a single mistake per case, and
 * expects both a logged error and a controller that was built all the same. Expected indices
 * follow the order in which states and parameters are declared.
 */
#include <gtest/gtest.h>

#include "AnimTestSupport.h"

namespace {

using namespace platform;
using namespace anim_test;

struct HashCase {
    const char* text;
    std::uint32_t expected;  // published FNV-1a 32-bit test vectors
};

TEST(AnimatorStringToHash, MatchesTheFnv1aReferenceValues) {
    const HashCase cases[] = {
        {"", 0x811c9dc5u},
        {"a", 0xe40c292cu},
        {"foobar", 0xbf9cf968u},
    };
    // The cast compares the bare 32 bits: all three expected values have the top bit set and would
    // not fit a signed 32-bit integer.
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<std::uint32_t>(Animator::StringToHash(c.text)), c.expected) << c.text;
}

using AnimatorControllerBuild = AnimFixture;

// The transition comes before both of its states and before the Speed parameter it tests, so the
// names cannot be resolved when the calls are made, only once everything has been declared.
TEST_F(AnimatorControllerBuild, ResolvesNamesDeclaredLaterAndHashesFullPaths) {
    auto c = AnimatorControllerBuilder("Soldier")
                 .Layer("Base Layer")
                 .Transition("Idle", "Run")
                 .Greater("Speed", 0.5f)
                 .State("Idle")
                 .State("Run", 0.5f)
                 .Loop()
                 .DefaultState("Run")
                 .Float("Speed")
                 .Layer("Upper", 0.25f)
                 .State("Wave")
                 .Build();

    ASSERT_EQ(c->Layers().size(), 2u);
    const AnimatorLayer& base = c->Layers()[0];
    // Idle is declared first and has index 0, so Run is 1 both as the default state and as the
    // transition's destination.
    EXPECT_EQ(base.defaultState, 1);
    ASSERT_EQ(base.states[0].transitions.size(), 1u);
    EXPECT_EQ(base.states[0].transitions[0].destination, 1);
    EXPECT_EQ(base.states[0].transitions[0].conditions[0].parameter,
              c->FindParameter(Animator::StringToHash("Speed")));
    // A state is found by the hash of its layer name, a dot and its own name.
    EXPECT_EQ(c->FindState(0, Animator::StringToHash("Base Layer.Run")), 1);
    // The second layer holds just Wave, so asking it for Run gives -1 rather than the index from
    // the first layer.
    EXPECT_EQ(c->FindState(1, Animator::StringToHash("Run")), -1);
    EXPECT_EQ(c->FindLayer("Upper"), 1);
    EXPECT_FLOAT_EQ(c->Layers()[1].defaultWeight, 0.25f);
}

// One authoring mistake: author adds it to the common controller, error is the part of the message
// that must be logged, and check looks at what was kept.
struct BadCase {
    const char* name;
    std::function<void(AnimatorControllerBuilder&)> author;
    const char* error;
    std::function<void(const AnimatorController&)> check;
    // GoogleTest finds this by argument-dependent lookup and prints the case name; without it a
    // failure would show the raw bytes of the struct.
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class AnimatorControllerBadInput : public AnimFixture,
                                   public ::testing::WithParamInterface<BadCase> {};

TEST_P(AnimatorControllerBadInput, LogsAnErrorAndKeepsTheRest) {
    const BadCase& c = GetParam();
    ExpectError(c.error);
    AnimatorControllerBuilder b("Bad");
    b.Float("F").Int("I").Bool("B").State("A").State("B");
    // Runs with state B as the last one declared, so a case that calls Clip straight away is
    // setting the clip of B.
    c.author(b);
    auto built = b.Build();
    EXPECT_TRUE(log_->Contains(LogLevel::Error, c.error)) << c.error;
    ASSERT_TRUE(built);
    c.check(*built);
}

// Looks at both lists because some cases start their transition at A and another starts it at any
// state.
const auto noTransitions = [](const AnimatorController& c) {
    EXPECT_TRUE(c.Layers()[0].states[0].transitions.empty());
    EXPECT_TRUE(c.Layers()[0].anyStateTransitions.empty());
};

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorControllerBadInput,
    ::testing::Values(
        BadCase{"transition_to_a_missing_state_is_dropped",
                [](auto& b) { b.Transition("A", "Nowhere").If("B"); },
                "names a state the layer does not have", noTransitions},
        BadCase{"condition_on_an_unknown_parameter_drops_the_transition",
                [](auto& b) { b.AnyState("B").If("Missing"); }, "unknown parameter 'Missing'",
                noTransitions},
        BadCase{"int_comparison_on_a_float_drops_the_transition",
                [](auto& b) { b.Transition("A", "B").Equals("F", 1); },
                "does not fit parameter 'F'", noTransitions},
        BadCase{"IfNot_on_an_int_drops_the_transition",
                [](auto& b) { b.Transition("A", "B").IfNot("I"); }, "does not fit parameter 'I'",
                noTransitions},
        BadCase{"a_second_parameter_of_the_same_name_is_ignored", [](auto& b) { b.Bool("F"); },
                "declared twice",
                [](const AnimatorController& c) {
                    ASSERT_EQ(c.Parameters().size(), 3u);
                    EXPECT_EQ(c.Parameters()[0].type, AnimatorParameterType::Float);
                }},
        BadCase{"unknown_default_state_falls_back_to_the_first",
                [](auto& b) { b.DefaultState("Zed"); }, "default state 'Zed'",
                [](const AnimatorController& c) { EXPECT_EQ(c.Layers()[0].defaultState, 0); }},
        BadCase{"a_null_clip_is_refused",
                [](auto& b) { b.Clip(std::shared_ptr<const AnimationClip>()); },
                "was given no clip",
                [](const AnimatorController& c) {
                    // Index 1 is B, the state that was current when the null clip was passed.
                    EXPECT_FALSE(c.Layers()[0].states[1].motion);
                    EXPECT_TRUE(c.Bindings().empty());
                }},
        BadCase{"state_without_length_gets_one_second", [](auto& b) { b.State("C", 0.f); },
                "needs a length above 0",
                [](const AnimatorController& c) {
                    EXPECT_FLOAT_EQ(c.Layers()[0].states[2].length, 1.f);
                }},
        BadCase{"speed_parameter_must_be_a_float",
                [](auto& b) { b.State("C").SpeedParameter("B"); }, "speed parameter 'B'",
                [](const AnimatorController& c) {
                    // -1 stands for no speed parameter. B does exist, but as a Bool, so finding
                    // the name is not enough.
                    EXPECT_EQ(c.Layers()[0].states[2].speedParameter, -1);
                }},
        BadCase{"state_settings_after_a_transition_are_refused",
                [](auto& b) { b.Transition("A", "B").If("B").Loop(); }, "Loop must follow a State",
                [](const AnimatorController& c) {
                    // Loop came after a transition, so it must not reach back to the last state,
                    // B; the transition itself survives the refused call.
                    EXPECT_FALSE(c.Layers()[0].states[1].loop);
                    EXPECT_EQ(c.Layers()[0].states[0].transitions.size(), 1u);
                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
