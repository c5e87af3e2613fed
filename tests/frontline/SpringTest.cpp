#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontline/Spring.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace frontline_test {
namespace {

using platform::Vector3;
using Solvane::HeldForce;
using Solvane::Spring;
using Solvane::SpringSettings;

/// The integration rule written out: one step of s seconds towards target.
struct Reference {
    Vector3 value, velocity{0}, acceleration{0};
    void Step(float s, const Vector3& target, const SpringSettings& k) {
        value += velocity * s + acceleration * (s * s / 2);
        const Vector3 next = (-k.damping * velocity - k.stiffness * (value - target)) / k.mass;
        velocity += s / 2 * (acceleration + next);
        acceleration = next;
    }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class SpringFixture : public testing_support::EngineFixture {
  protected:
    /// Runs one frame of dt real seconds and evaluates spring in it.
    Vector3 FrameAndEvaluate(Spring& spring, float dt) {
        Frames(1, dt);
        return spring.Evaluate();
    }
};

TEST_F(SpringFixture, DefaultsAreTheSpringsOwnNotTheSettingsDefault) {
    const Spring spring;
    EXPECT_EQ(spring.settings.damping, 16.f);
    EXPECT_EQ(spring.settings.stiffness, 169.f);
    EXPECT_EQ(SpringSettings::Default().damping, 15.f);
    EXPECT_EQ(SpringSettings::Default().stiffness, 150.f);
    EXPECT_NEAR(spring.stepSize, 1.f / 61.f, 1e-9f);
}

struct SubStepCase {
    const char* name;
    float frameSeconds, timeScale, speed;
    std::vector<float> steps;  // the sub-steps the rule gives for this frame
};

class SpringSubStepTest : public SpringFixture,
                          public ::testing::WithParamInterface<SubStepCase> {};

// A spring from (1, 2, -1) towards zero, evaluated once; its first evaluation resets it, so
// whatever currentValue held is ignored.
TEST_P(SpringSubStepTest, IntegratesTheFrameInSubStepsOfAtMostOneSixtyFirst) {
    const SubStepCase& c = GetParam();
    Spring spring;
    spring.settings.speed = c.speed;
    spring.start = Vector3(1, 2, -1);
    spring.currentValue = Vector3(9, 9, 9);
    platform::Time::SetTimeScale(c.timeScale);
    const Vector3 got = FrameAndEvaluate(spring, c.frameSeconds);

    Reference r{spring.start};
    for (float s : c.steps) r.Step(s, Vector3(0), spring.settings);
    ExpectNear(got, r.value);
    ExpectNear(spring.currentVelocity, r.velocity, 1e-4f);
    EXPECT_FALSE(spring.isFirstEvaluate);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpringSubStepTest,
    ::testing::Values(
        SubStepCase{"long_frame", 0.05f, 1, 1, {1 / 61.f, 1 / 61.f, 1 / 61.f, 0.000819675f}},
        SubStepCase{"short_frame", 0.016f, 1, 1, {0.015f, 0.001f}},
        SubStepCase{"paused", 0.05f, 0, 1, {}},
        SubStepCase{"double_time", 0.025f, 2, 1, {1 / 61.f, 1 / 61.f, 1 / 61.f, 0.000819675f}},
        SubStepCase{"spring_speed", 0.025f, 1, 2, {1 / 61.f, 1 / 61.f, 1 / 61.f, 0.000819675f}},
        SubStepCase{"two_milliseconds", 0.002f, 1, 1, {0.001f, 0.001f}},
        SubStepCase{"one_millisecond_runs_two_halves", 0.001f, 1, 1, {0.0005f, 0.0005f}},
        SubStepCase{"just_above_one_millisecond", 0.0010001f, 1, 1, {0.00050005f, 0.00050005f}}),
    [](const auto& i) { return std::string(i.param.name); });

// The default spring (damping 16, stiffness 169, mass 1) let go at rest from x0 towards zero:
// x(t) = e^(-8t) (x0 cos(wt) + 8 x0 / w sin(wt)), w = sqrt(105).
float Released(float x0, float t) {
    const float w = std::sqrt(105.f);
    return std::exp(-8 * t) * (x0 * std::cos(w * t) + 8 * x0 / w * std::sin(w * t));
}

struct BoundCase {
    const char* name;
    float frameSeconds, timeScale;
};

class SpringBoundTest : public SpringFixture, public ::testing::WithParamInterface<BoundCase> {};

// However short or long the frames, one evaluation takes a bounded number of sub-steps (two for
// a frame shorter than a step) and the spring follows its exact path, or has settled, as closely
// as it does in steps of 1/61 s.
TEST_P(SpringBoundTest, TakesFewSubStepsAndFollowsTheExactPath) {
    const BoundCase& c = GetParam();
    Spring spring;
    spring.start = Vector3(1, 2, -1);
    platform::Time::SetTimeScale(c.timeScale);
    Frames(1, c.frameSeconds);
    const float dt = platform::Time::DeltaTime();
    const Spring::SubSteps plan = spring.SubStepsFor(dt);
    EXPECT_LE(plan.count, dt <= spring.stepSize ? 2 : Spring::kMaxSubSteps);
    EXPECT_GE(plan.count, 1);

    // Up to 2000 frames, at most about 0.6 s of game time.
    const int frames = std::clamp(static_cast<int>(0.6f / dt), 1, 2000);
    Vector3 got = spring.Evaluate();
    for (int i = 1; i < frames; ++i) got = FrameAndEvaluate(spring, c.frameSeconds);
    const float t = std::min(dt * static_cast<float>(frames),
                             spring.stepSize * static_cast<float>(Spring::kMaxSubSteps));
    const Vector3 exact(Released(1, t), Released(2, t), Released(-1, t));
    Reference design{spring.start};
    const int steps = static_cast<int>(std::ceil(t / spring.stepSize));
    for (int i = 0; i < steps; ++i)
        design.Step(t / static_cast<float>(steps), Vector3(0), spring.settings);
    ExpectNear(got, exact, platform::math::Magnitude(design.value - exact) + 5e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    FrameTimes, SpringBoundTest,
    ::testing::Values(BoundCase{"a_microsecond", 1e-6f, 1},
                      BoundCase{"half_a_millisecond", 0.0005f, 1},
                      BoundCase{"one_millisecond", 0.001f, 1},
                      BoundCase{"a_hair_above_one_millisecond", 0.0010001f, 1},
                      BoundCase{"one_and_a_tenth_milliseconds", 0.0011f, 1},
                      BoundCase{"just_below_two_milliseconds", 0.0019999f, 1},
                      BoundCase{"just_above_two_milliseconds", 0.0020001f, 1},
                      BoundCase{"one_step_each_side_low", 1.f / 61.f - 1e-5f, 1},
                      BoundCase{"one_step_each_side_high", 1.f / 61.f + 1e-5f, 1},
                      BoundCase{"a_third_of_a_second", 1.f / 3.f, 1},
                      BoundCase{"a_hundred_fold_time", 1.f / 3.f, 100}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(SpringFixture, SettlesOnItsTargetAndCarriesItsStateAcrossFrames) {
    Spring spring(SpringSettings::Default());
    spring.UpdateEndValue(Vector3(0, 1, 0));
    Vector3 last(0);
    for (int i = 0; i < 120; ++i) last = FrameAndEvaluate(spring, 1.f / 60.f);
    ExpectNear(last, Vector3(0, 1, 0), 1e-3f);
    // A velocity handed in with the target carries on from the spring's current value.
    spring.UpdateEndValue(Vector3(0, 1, 0), Vector3(0, 10, 0));
    EXPECT_GT(FrameAndEvaluate(spring, 1.f / 60.f).y, 1.1f);
}

struct HeldCase {
    const char* name;
    int frames;
    int actingEvaluations;  // frames - 1, at least 0
};

class HeldForceTest : public SpringFixture, public ::testing::WithParamInterface<HeldCase> {};

// A held force moves the target for frames - 1 evaluations; a spring whose end is moved by
// hand for those evaluations must follow the same path.
TEST_P(HeldForceTest, ActsForOneEvaluationLessThanItsFrames) {
    const HeldCase& c = GetParam();
    Spring held, byHand;
    held.SetHeldForce(HeldForce{Vector3(2, 0, 0), c.frames});
    for (int i = 0; i < 5; ++i) {
        byHand.UpdateEndValue(i < c.actingEvaluations ? Vector3(2, 0, 0) : Vector3(0));
        Frames(1, 1.f / 60.f);
        ExpectNear(held.Evaluate(), byHand.Evaluate());
    }
    EXPECT_EQ(held.heldForce.frames, 0);
    EXPECT_EQ(held.hFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldForceTest,
                         ::testing::Values(HeldCase{"one_frame_never_acts", 1, 0},
                                           HeldCase{"three_frames_act_twice", 3, 2}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(SpringFixture, EvaluateWithSettingsKeepsThem) {
    Spring spring;
    spring.start = Vector3(1, 0, 0);
    Frames(1, 1.f / 60.f);
    spring.Evaluate(SpringSettings{5, 50, 2, 1});
    EXPECT_EQ(spring.settings.stiffness, 50.f);
    EXPECT_EQ(spring.settings.mass, 2.f);
}

}  // namespace
}  // namespace frontline_test
