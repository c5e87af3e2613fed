/*
 * Runs clips through an animator and reads the resulting local positions and rotations off the
 * child transforms. SpawnFigure builds a small hierarchy with a known placement, the clips address
 * its members by their path below the animator, and Quarters moves time on so that keyed values
 * can be worked out by hand. Sampling, fades and layers come first; the last tests rename, move or
 * destroy a child while the animator runs and check that the bindings follow. The pointers arms_
 * and hand_ are null until SpawnFigure has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AnimTestSupport.h"
#include "platform/anim/AnimationClip.h"

namespace {

using namespace platform;
using namespace anim_test;

using ClipPtr = std::shared_ptr<AnimationClip>;

// Holds for rotations about y alone, where y is the sine and w the cosine of half the angle. For
// 90 degrees both are about 0.707, atan2 gives 45 degrees, and doubling restores 90.
float YawOf(const Quaternion& q) {
    return 2 * std::atan2(q.y, q.w) * math::kRad2Deg;
}

/// A clip holding x of the position at path (and optionally yaw) for its whole length.
ClipPtr Hold(const char* name, const char* path, float x, float yaw = NAN) {
    auto clip = std::make_shared<AnimationClip>(name, 1.f);
    clip->Position(path, 0, {x, 0, 0}, KeyTangent::Constant);
    // NAN means that no yaw was asked for. The clip then has no rotation curve at all, which
    // differs from keying a yaw of 0: the rotation is left to other layers or to the scene.
    if (!std::isnan(yaw)) clip->EulerRotation(path, 0, {0, yaw, 0}, KeyTangent::Constant);
    return clip;
}

/// "Figure" (animator) > "Arms" > "RightHand", the hand placed by the scene.
class AnimatorPose : public AnimFixture {
  protected:
    // The children are created after the animator, so they must be found by path later on. Their
    // placement uses values that the clips do not key, so that a transform written by mistake
    // shows up.
    Animator& SpawnFigure(std::shared_ptr<const AnimatorController> controller) {
        Animator& a = Spawn(std::move(controller), "Figure");
        Entity& figure = a.GetEntity();
        arms_ = &figure.CreateChild("Arms").GetTransform();
        hand_ = &arms_->GetEntity().CreateChild("RightHand").GetTransform();
        arms_->SetLocalPosition({0, 1.5f, 0});
        hand_->SetLocalPosition({0.3f, 0, 0.2f});
        hand_->SetLocalScale(Vector3(0.5f));
        return a;
    }
    // Counts just the warnings that contain the text, so warnings about other paths do not disturb
    // the result.
    int WarningsAbout(const std::string& text) const {
        const auto lines = log_->Messages(LogLevel::Warning);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
            return l.find(text) != std::string::npos;
        }));
    }
    Transform* arms_ = nullptr;
    Transform* hand_ = nullptr;
};

TEST_F(AnimatorPose, AClipBringsAChildToTheKeyedPoseAtTheKeyedTimeAndLeavesTheRestAlone) {
    // No length is passed here, unlike in Hold; the keys run to 2 s, as long as the state that
    // plays the clip.
    auto reach = std::make_shared<AnimationClip>("Reach");
    reach->Position("Arms/RightHand", 0, {0, 0, 0}, KeyTangent::Linear)
        .Position("Arms/RightHand", 2, {1, 2, 3}, KeyTangent::Linear)
        .EulerRotation("Arms/RightHand", 0, {0, 0, 0}, KeyTangent::Linear)
        .EulerRotation("Arms/RightHand", 2, {0, 90, 0}, KeyTangent::Linear);
    SpawnFigure(AnimatorControllerBuilder("Arms").State("Reach", 2.f).Clip(reach).Build());

    Quarters(4);  // 1 s of 2: halfway along the keys
    EXPECT_NEAR(hand_->LocalPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(hand_->LocalPosition().z, 1.5f, 1e-5f);
    EXPECT_NEAR(YawOf(hand_->LocalRotation()), 45, 1e-3f);
    // Time now stands exactly at the end of the state. It does not loop, so the last key is
    // expected and not a wrap back to the first.
    Quarters(4);
    EXPECT_NEAR(hand_->LocalPosition().x, 1, 1e-5f);
    EXPECT_NEAR(hand_->LocalPosition().y, 2, 1e-5f);
    EXPECT_NEAR(hand_->LocalPosition().z, 3, 1e-5f);
    EXPECT_NEAR(YawOf(hand_->LocalRotation()), 90, 1e-3f);
    // Not keyed by any clip: as the scene set them.
    EXPECT_FLOAT_EQ(hand_->LocalScale().x, 0.5f);
    // Arms is a step on the path to the hand, and being passed through must not change it.
    EXPECT_FLOAT_EQ(arms_->LocalPosition().y, 1.5f);
}

struct WrapCase {
    const char* name;
    bool loop;
    float expectedX;  // keys x 0 -> 4 over a 2 s clip, sampled after 2.5 s
};

class AnimatorPoseWrap : public AnimatorPose, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(AnimatorPoseWrap, SamplesAtTheStatesNormalisedTime) {
    auto clip = std::make_shared<AnimationClip>("Slide");
    clip->Position("Arms", 0, {0, 0, 0}, KeyTangent::Linear).Position("Arms", 2, {4, 0, 0});
    // The clip is stretched over a 4 s state: 2.5 s in is 0.625 of it, 1.25 s of the clip.
    SpawnFigure(
        AnimatorControllerBuilder("W").State("A", 4.f).Loop(GetParam().loop).Clip(clip).Build());
    Quarters(10);
    // 1.25 s of the 2 s clip is 0.625 of the way from 0 to 4, which is 2.5. Both cases agree here
    // because the first cycle has not ended.
    EXPECT_NEAR(arms_->LocalPosition().x, 2.5f, 1e-5f);
    Quarters(8);  // 4.5 s: a loop is 0.125 into its second cycle, a single play holds its end
    // 4.5 s of a 4 s state is 1.125 cycles. Looping leaves 0.125, or 0.25 s of the clip, so x is
    // 0.5; a single play stays at the last key, 4.
    EXPECT_NEAR(arms_->LocalPosition().x, GetParam().expectedX, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorPoseWrap,
                         ::testing::Values(WrapCase{"looping_wraps_around", true, 0.5f},
                                           WrapCase{"single_play_holds_the_end", false, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorPose, ACrossFadeHalfwayIsHalfwayBetweenTheTwoPoses) {
    auto c = AnimatorControllerBuilder("Fade")
                 .State("A")
                 .Loop()
                 .Clip(Hold("Low", "Arms", 0, 0))
                 .State("B")
                 .Loop()
                 .Clip(Hold("High", "Arms", 10, 90))
                 .Build();
    Animator& a = SpawnFigure(c);
    Quarters(1);
    a.CrossFadeInFixedTime("B", 1.f);
    // Two quarters of a 1 s fade give equal weights: x halfway from 0 to 10 and yaw halfway from 0
    // to 90. Both clips hold constant values, so the result depends on the fade alone.
    Quarters(2);
    ASSERT_TRUE(a.IsInTransition(0));
    EXPECT_NEAR(arms_->LocalPosition().x, 5, 1e-4f);
    EXPECT_NEAR(YawOf(arms_->LocalRotation()), 45, 1e-3f);
    // The fade's full second ends with this step, and the transition must already be reported as
    // over.
    Quarters(2);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_NEAR(arms_->LocalPosition().x, 10, 1e-4f);
}

TEST_F(AnimatorPose, AStateWithoutAClipLeavesThePoseAsItIs) {
    auto c = AnimatorControllerBuilder("Empty")
                 .State("A")
                 .Clip(Hold("Low", "Arms", 3))
                 .State("B")
                 .Build();
    Animator& a = SpawnFigure(c);
    Quarters(1);
    ASSERT_FLOAT_EQ(arms_->LocalPosition().x, 3);
    // B has no motion, so nothing is written: x keeps the 3 that A left behind and does not return
    // to the scene's value.
    a.Play("B");
    Quarters(2);
    EXPECT_FLOAT_EQ(arms_->LocalPosition().x, 3);
    arms_->SetLocalPosition({7, 0, 0});  // game code moves it: nothing takes it back
    Quarters(2);
    EXPECT_FLOAT_EQ(arms_->LocalPosition().x, 7);
}

// The expected x is 2 + (6 - 2) * weight: 2, 4 and 6 for weights 0, 0.5 and 1.
struct LayerCase {
    const char* name;
    float upperWeight;
    float expectedX;  // base keys x = 2, the upper layer x = 6
};

class AnimatorPoseLayers : public AnimatorPose, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(AnimatorPoseLayers, AnOverrideLayerReplacesTheLowerResultByItsWeight) {
    auto base = std::make_shared<AnimationClip>("Base", 1.f);
    base->Position("Arms", 0, {2, 1, 0}).EulerRotation("Arms", 0, {0, 20, 0});
    auto c = AnimatorControllerBuilder("Layers")
                 .Layer("Base Layer")
                 .State("Idle")
                 .Loop()
                 .Clip(base)
                 .Layer("Upper")
                 .State("Aim")
                 .Loop()
                 .Clip(Hold("Aim", "Arms", 6))
                 .Build();
    Animator& a = SpawnFigure(c);
    // The builder was given no weight for Upper, so the weight under test is set on the running
    // animator.
    a.SetLayerWeight(1, GetParam().upperWeight);
    Quarters(2);
    EXPECT_NEAR(arms_->LocalPosition().x, GetParam().expectedX, 1e-5f);
    // Hold keys the whole position, with y at 0, while the base has y at 1. The blend therefore
    // lowers y by the weight as it raises x.
    EXPECT_NEAR(arms_->LocalPosition().y, 1 - GetParam().upperWeight, 1e-5f);
    // Only the base layer keys the rotation: the upper layer leaves it whatever its weight.
    EXPECT_NEAR(YawOf(arms_->LocalRotation()), 20, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorPoseLayers,
                         ::testing::Values(LayerCase{"weight_zero_keeps_the_base", 0, 2},
                                           LayerCase{"weight_half_blends_half", 0.5f, 4},
                                           LayerCase{"full_weight_replaces", 1, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorPose, AMissingPathIsWarnedAboutOnceSkippedAndFoundOnceItExists) {
    auto clip = Hold("Wave", "Arms/LeftHand", 4);
    // A second binding that does resolve shows that the missing one is skipped alone and does not
    // stop the rest of the clip.
    clip->Position("Arms", 0, {1, 0, 0}, KeyTangent::Constant);
    SpawnFigure(AnimatorControllerBuilder("Missing").State("A").Loop().Clip(clip).Build());
    Quarters(2);
    EXPECT_FLOAT_EQ(arms_->LocalPosition().x, 1);
    hand_->GetEntity().SetName("Thumb");  // the hierarchy changes: bindings are looked up again
    Quarters(2);
    // The path was missing in both look-ups, before and after the rename to Thumb, but it is
    // reported once.
    EXPECT_EQ(WarningsAbout("'Arms/LeftHand'"), 1);

    // The new name completes the path Arms/LeftHand, so the binding that was skipped so far starts
    // to write x = 4.
    hand_->GetEntity().SetName("LeftHand");
    Quarters(1);
    EXPECT_FLOAT_EQ(hand_->LocalPosition().x, 4);
}

TEST_F(AnimatorPose, AChildMovedAwayOrDestroyedIsNoLongerAnimated) {
    auto clip = Hold("Wave", "Arms/RightHand", 4);
    SpawnFigure(AnimatorControllerBuilder("Moved").State("A").Loop().Clip(clip).Build());
    Quarters(1);
    ASSERT_FLOAT_EQ(hand_->LocalPosition().x, 4);
    // Detached, the hand can no longer be reached as Arms/RightHand. The -1 set next would be
    // overwritten with 4 in the following steps if the old binding were still in use.
    hand_->SetParent(nullptr, false);
    hand_->SetLocalPosition({-1, 0, 0});
    Quarters(2);
    EXPECT_FLOAT_EQ(hand_->LocalPosition().x, -1);

    // Put back, then destroyed: the animator lets go of it before it is freed.
    hand_->SetParent(arms_, false);
    Quarters(1);
    // Confirms that the hand is bound again; otherwise the destruction below would not test a live
    // binding.
    ASSERT_FLOAT_EQ(hand_->LocalPosition().x, 4);
    Destroy(hand_->GetEntity());
    // Keeps the animator running past the destruction, so that a stale binding would be used. From
    // here on hand_ must not be touched.
    Quarters(3);
    EXPECT_EQ(arms_->ChildCount(), 0);
}

}  // namespace
