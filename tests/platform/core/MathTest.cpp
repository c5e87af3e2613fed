/*
 * Pins down the conventions of the math and random helpers with small worked figures: rotation
 * order, angle ranges, clamping, degenerate input and repeatable sequences. Rotations are mostly
 * checked by turning a vector and comparing the result, since different quaternions or angles can
 * stand for the same rotation. Angles are in degrees, x is right, y up and z forward.
 */
#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

using namespace platform;
using namespace platform::math;

namespace {

// Compares each component by plain difference, so angles do not wrap: 359.999 would not match 0.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct EulerCase {
    const char* name;
    Vector3 euler;
    Vector3 input;
    Vector3 expected;  // worked out by applying Z, then X, then Y by hand
    friend void PrintTo(const EulerCase& c, std::ostream* os) { *os << c.name; }
};

class EulerConvention : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerConvention, RotatesZThenXThenY) {
    const auto& c = GetParam();
    ExpectNear(Euler(c.euler) * c.input, c.expected);
}

// The last two cases fix the order. For {90, 90, 0}, X leaves right where it is and Y turns it to
// back; with Y first it would end up pointing up. For {90, 0, 90}, Z turns right to up and X turns
// that to forward.
INSTANTIATE_TEST_SUITE_P(
    Cases, EulerConvention,
    ::testing::Values(
        EulerCase{"yaw_90_turns_forward_to_right", {0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        EulerCase{"pitch_90_turns_forward_down", {90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        EulerCase{"roll_90_turns_right_up", {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        EulerCase{"pitch_then_yaw_moves_right_to_back", {90, 90, 0}, {1, 0, 0}, {0, 0, -1}},
        EulerCase{"roll_then_pitch_moves_right_to_forward", {90, 0, 90}, {1, 0, 0}, {0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Math, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{-30, 400, 10}, {330, 40, 10}},
        {{0, -90, 0}, {0, 270, 0}},
        {{120, 0, 0}, {60, 180, 180}},  // the same rotation with pitch kept in [-90, 90]
        {{10, 20, 30}, {10, 20, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        // The tolerance is wider than the default because the values are degrees that went through
        // a quaternion and back in floats.
        ExpectNear(EulerAngles(Euler(c.in)), c.out, 2e-3f);
    }
}

TEST(Math, LookRotationAndFromToRotation) {
    ExpectNear(EulerAngles(LookRotation({1, 0, 0})), {0, 90, 0});
    ExpectNear(EulerAngles(LookRotation({0, 0, -1})), {0, 180, 0});
    ExpectNear(LookRotation({0, 1, 0}) * Vector3(0, 0, 1), {0, 1, 0});  // up parallel to forward
    // A zero direction has no heading; forward must stay forward and not turn into NaN.
    ExpectNear(LookRotation({0, 0, 0}) * Vector3(0, 0, 1), {0, 0, 1});
    ExpectNear(FromToRotation({0, 0, 1}, {1, 0, 0}) * Vector3(0, 0, 1), {1, 0, 0});
    // Opposite vectors leave the axis open, as any perpendicular one will do, so only the turned
    // vector is checked.
    ExpectNear(FromToRotation({0, 0, 1}, {0, 0, -1}) * Vector3(0, 0, 1), {0, 0, -1});
    EXPECT_NEAR(Angle(AngleAxis(90, {0, 1, 0}), Identity()), 90.f, 1e-3f);
    ExpectNear(Slerp(Identity(), AngleAxis(90, {0, 1, 0}), 0.5f) * Vector3(0, 0, 1),
               AngleAxis(45, {0, 1, 0}) * Vector3(0, 0, 1));
    // The factor is clamped to 1: 2 gives the full 90 degrees, not 180.
    ExpectNear(Lerp(Identity(), AngleAxis(90, {0, 1, 0}), 2.f) * Vector3(0, 0, 1), {1, 0, 0});
}

TEST(Math, ScalarHelpers) {
    // The shortest signed turn: from 10 to 350 is 20 back, not 340 forward. A half turn comes out
    // as +180.
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Repeat(7.5f, 3), 1.5f);
    EXPECT_FLOAT_EQ(Clamp01(-2), 0);
    EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(MoveTowards(9, 10, 3), 10);
    EXPECT_TRUE(Approximately(1.f, 1.f + 1e-7f));
    EXPECT_FALSE(Approximately(1.f, 1.001f));
    EXPECT_FLOAT_EQ(Angle(Vector3(0, 0, 1), Vector3(1, 0, 0)), 90);
    EXPECT_FLOAT_EQ(Angle(Vector3(0, 0, 0), Vector3(1, 0, 0)), 0);
    // The normal is not of unit length, yet exactly the y part must go.
    ExpectNear(ProjectOnPlane({1, 2, 3}, {0, 2, 0}), {1, 0, 3});
    // The distance is 5, so a step of 2.5 covers half the way.
    ExpectNear(MoveTowards(Vector3(0), Vector3(3, 4, 0), 2.5f), {1.5f, 2, 0});
}

TEST(Math, SmoothDampFirstStepAndNoOvershoot) {
    float v = 0;
    // One step worked by hand: omega 2, x 0.2, decay 1/1.221080 = 0.818947.
    EXPECT_NEAR(SmoothDamp(0, 10, v, 1, 0.1f), 0.172636f, 1e-4f);
    // The velocity is passed by reference and carried between calls. Here the step is -20 * 0.1 =
    // -2, the position 10 - 12 * 0.818947 = 0.172636 and the velocity 4 * 0.818947 = 3.275788.
    EXPECT_NEAR(v, 3.275788f, 1e-4f);
    float x = 0;
    // A new motion must start from rest, not with the velocity left by the step above.
    v = 0;
    for (int i = 0; i < 200; ++i) {
        x = SmoothDamp(x, 10, v, 0.3f, 0.05f);
        ASSERT_LE(x, 10.f);
    }
    EXPECT_NEAR(x, 10.f, 1e-3f);
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    // All three generators make the same calls in the same order, also where a result is dropped;
    // otherwise a and b would fall out of step.
    RandomGenerator a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Range(3, 7);
        EXPECT_EQ(x, b.Range(3, 7));
        EXPECT_GE(x, 3);
        // Integer ranges leave out the upper bound, float ranges may reach it. An empty integer
        // range gives its lower bound, as checked after the loop.
        EXPECT_LT(x, 7);
        differs |= x != c.Range(3, 7);
        const float f = a.Range(-1.f, 1.f);
        EXPECT_EQ(f, b.Range(-1.f, 1.f));
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
        c.Range(-1.f, 1.f);
        EXPECT_LE(glm::length(a.InsideUnitSphere()), 1.f);
        b.InsideUnitSphere();
        c.InsideUnitSphere();
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Range(5, 5), 5);
    // Every value of a small range comes up.
    int seen[4] = {};
    // About 100 hits are expected for each of the four values; 50 leaves ample room.
    for (int i = 0; i < 400; ++i) ++seen[a.Range(0, 4)];
    for (int n : seen) EXPECT_GT(n, 50);
}

}  // namespace
