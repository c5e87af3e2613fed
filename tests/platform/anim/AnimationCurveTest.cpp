#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationCurve.h"

namespace {

using namespace platform;

struct CurveCase {
    const char* name;
    KeyTangent tangent;
    float time;
    float expected;
    float period = 0;  // evaluated as one cycle of a loop this long
};

// Keys (0, 0) (1, 2) (3, 3) (4, 0), all with the same tangent mode. Smooth values by hand:
// slopes are flat at the ends, 1 at t=1 ((3-0)/(3-0)) and -2/3 at t=3 ((0-2)/(4-1)); on a
// segment of span s at u=0.5 the Hermite weights are 1/2, s/8, 1/2, -s/8.
//   t=0.5: 0/2 + 0 + 2/2 - 1/8                   = 0.875
//   t=2:   2/2 + 2*1/8 + 3/2 - 2*(-2/3)/8        = 2.9166667
//   t=3.5: 3/2 + (-2/3)/8 + 0/2 - 0               = 1.4166667
// As a loop of period 4 the last key repeats the first, so the end slopes come across the
// seam: at t=0 (2-3)/(1-(-1)) = -0.5, at t=4 (2-3)/(5-3) = -0.5.
//   t=0.5: 0/2 - 0.5/8 + 2/2 - 1/8                = 0.8125
//   t=3.5: 3/2 + (-2/3)/8 + 0/2 + 0.5/8           = 1.4791667
class CurveValue : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValue, MatchesTheHandComputedValue) {
    const CurveCase& c = GetParam();
    AnimationCurve curve;
    // Added out of order: the curve keeps them sorted.
    curve.AddKey(3, 3, c.tangent);
    curve.AddKey(0, 0, c.tangent);
    curve.AddKey(4, 0, c.tangent);
    curve.AddKey(1, 2, c.tangent);
    EXPECT_NEAR(curve.Evaluate(c.time, c.period), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveValue,
    ::testing::Values(
        CurveCase{"constant_holds_the_earlier_key", KeyTangent::Constant, 2.9f, 2},
        CurveCase{"constant_at_a_key_takes_it", KeyTangent::Constant, 1, 2},
        CurveCase{"linear_first_segment", KeyTangent::Linear, 0.25f, 0.5f},
        CurveCase{"linear_uneven_segment", KeyTangent::Linear, 2, 2.5f},
        CurveCase{"smooth_eases_out_of_the_first_key", KeyTangent::Smooth, 0.5f, 0.875f},
        CurveCase{"smooth_inner_segment", KeyTangent::Smooth, 2, 2.9166667f},
        CurveCase{"smooth_passes_through_keys", KeyTangent::Smooth, 3, 3},
        CurveCase{"smooth_eases_into_the_last_key", KeyTangent::Smooth, 3.5f, 1.4166667f},
        CurveCase{"looping_slope_at_the_start_comes_across_the_seam", KeyTangent::Smooth, 0.5f,
                  0.8125f, 4},
        CurveCase{"looping_slope_at_the_end_comes_across_the_seam", KeyTangent::Smooth, 3.5f,
                  1.4791667f, 4},
        CurveCase{"before_the_first_key_holds_it", KeyTangent::Linear, -1, 0},
        CurveCase{"after_the_last_key_holds_it", KeyTangent::Smooth, 9, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Curve, AKeyAtAnExistingTimeReplacesItAndBadTimesAreIgnored) {
    AnimationCurve curve;
    curve.AddKey(0, 1);
    curve.AddKey(0, 5, KeyTangent::Linear);
    curve.AddKey(NAN, 7);
    curve.AddKey(2, 9, KeyTangent::Linear);
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 7);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);
}

float YawOf(const Quaternion& q) {
    // Angle about +y of a pure yaw rotation, in degrees.
    return 2 * std::atan2(q.y, q.w) * math::kRad2Deg;
}

TEST(Curve, RotationsSlerpTheShorterWayAndStayUnit) {
    Curve<Quaternion> linear;
    linear.AddKey(0, math::Euler(0, 0, 0), KeyTangent::Linear);
    linear.AddKey(1, math::Euler(0, 90, 0), KeyTangent::Linear);
    EXPECT_NEAR(YawOf(linear.Evaluate(0.5f)), 45, 1e-3f);
    EXPECT_NEAR(YawOf(linear.Evaluate(0.25f)), 22.5f, 1e-3f);
    EXPECT_NEAR(glm::length(linear.Evaluate(0.7f)), 1, 1e-5f);

    Curve<Quaternion> wrap;
    wrap.AddKey(0, math::Euler(0, 10, 0), KeyTangent::Linear);
    wrap.AddKey(1, math::Euler(0, 330, 0), KeyTangent::Linear);  // -30: the short way is back
    EXPECT_NEAR(YawOf(wrap.Evaluate(0.5f)), -10, 1e-3f);

    Curve<Quaternion> smooth;
    smooth.AddKey(0, math::Euler(0, 0, 0));
    smooth.AddKey(1, math::Euler(0, 80, 0));
    EXPECT_NEAR(YawOf(smooth.Evaluate(0.5f)), 40, 1e-3f);  // symmetric ease meets slerp halfway
    EXPECT_LT(YawOf(smooth.Evaluate(0.25f)), 20);          // but starts slower
    EXPECT_NEAR(YawOf(smooth.Evaluate(1)), 80, 1e-3f);

    Curve<Quaternion> step;
    step.AddKey(0, math::Euler(0, 30, 0), KeyTangent::Constant);
    step.AddKey(1, math::Euler(0, 60, 0));
    EXPECT_NEAR(YawOf(step.Evaluate(0.99f)), 30, 1e-3f);
}

TEST(Clip, GroupsKeysByPathAndTakesItsLengthFromTheLastKeyUnlessGiven) {
    AnimationClip clip("Wave");
    clip.Position("Arm", 0, {0, 1, 0})
        .EulerRotation("Arm/Hand", 0.5f, {0, 0, 45})
        .Scale("Arm", 1.5f, Vector3(2));
    ASSERT_EQ(clip.Tracks().size(), 2u);
    const TransformTrack* arm = clip.FindTrack("Arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->position.Keys().size(), 1u);
    EXPECT_EQ(arm->scale.Keys().size(), 1u);
    EXPECT_TRUE(arm->rotation.Empty());
    EXPECT_EQ(clip.FindTrack("Leg"), nullptr);
    EXPECT_FLOAT_EQ(clip.Length(), 1.5f);
    EXPECT_FLOAT_EQ(AnimationClip("Fixed", 4).Length(), 4);
}

}  // namespace
