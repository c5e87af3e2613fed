/*
 * Checks the two-bone arm solve: where the hand ends, that the bones keep their length, how a hint
 * turns the elbow, and how the weights blend. The fixture builds a bent arm of three transforms
 * with a separate target and hands them to the component. Most tests call the solve directly with
 * their own weights, while the last two run frames so that the component takes its weights from
 * the animator, or finds none.
 */
#include <gmock/gmock.h>

#include "frontline/CharacterKinematics.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"
#include "support/VectorNear.h"

namespace frontline_test {
namespace {

using platform::Quaternion;
using platform::Transform;
using platform::Vector3;
using Solvane::Frontline::CharacterKinematics;

using testing_support::ExpectNear;

// An arm of two 1 m bones bent in the x-z plane: shoulder at the origin, elbow at
// (0.6, 0, 0.8), hand at (1.2, 0, 0); the arm reaches 2 m.
class KinematicsFixture : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rig = &engine().ActiveScene().CreateEntity("arms");
        ik = &rig->AddComponent<CharacterKinematics>();
        // Parents come before children, since each bone is placed in world space under a parent
        // that already stands where it should. Both bones measure 1 m: the elbow is at sqrt(0.36 +
        // 0.64) from the shoulder, and the hand is offset from it by (0.6, 0, -0.8).
        root = &Bone("upper arm", nullptr, Vector3(0));
        mid = &Bone("forearm", root, Vector3(0.6f, 0, 0.8f));
        tip = &Bone("hand", mid, Vector3(1.2f, 0, 0));
        target = &Bone("target", nullptr, Vector3(0));
        ik->armLeftHierarchy = {root, mid, tip};
        ik->armLeftTarget = target;
    }
    // The parent is set before the world position; the other way round, attaching without keeping
    // the world pose would move the bone.
    Transform& Bone(const std::string& name, Transform* parent, const Vector3& world) {
        Transform& t = engine().ActiveScene().CreateEntity(name).GetTransform();
        if (parent) t.SetParent(parent, false);
        t.SetPosition(world);
        return t;
    }
    // Goes straight to the solve, so neither the animator nor a frame has a say in the weights.
    void Solve(float weightPosition, float weightRotation = 1) {
        ik->Compute(*root, *mid, *tip, *target, weightPosition, weightRotation);
    }
    float UpperLength() const { return glm::length(mid->Position() - root->Position()); }
    float LowerLength() const { return glm::length(tip->Position() - mid->Position()); }

    platform::Entity* rig = nullptr;
    CharacterKinematics* ik = nullptr;
    Transform *root = nullptr, *mid = nullptr, *tip = nullptr, *target = nullptr;
};

struct ReachCase {
    const char* name;
    Vector3 target;
    float weight;
    Vector3 hand;  // where the hand must end
};

class ReachTest : public KinematicsFixture, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ReachTest, TheHandReachesOrStretchesTowardsTheTargetWithBonesKept) {
    const ReachCase& c = GetParam();
    target->SetPosition(c.target);
    Solve(c.weight);
    ExpectNear(tip->Position(), c.hand);
    // A solve that moved the joints instead of turning them could still put the hand in place, but
    // it would change these lengths or shift the shoulder.
    EXPECT_NEAR(UpperLength(), 1.f, 1e-4f);
    EXPECT_NEAR(LowerLength(), 1.f, 1e-4f);
    ExpectNear(root->Position(), Vector3(0), 1e-6f);
}

// Out of reach, the hand ends 2 m from the shoulder on the line to the target: (3, 3, 0) gives 2 /
// sqrt(2) = 1.41421 on both axes. At half weight the hand goes half of the way from (1.2, 0, 0) to
// (1.2, 1, 0), which is (1.2, 0.5, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, ReachTest,
    ::testing::Values(
        ReachCase{"reachable", {1.f, 0.5f, 0.3f}, 1, {1.f, 0.5f, 0.3f}},
        ReachCase{"reachable_out_of_the_bend_plane", {0.2f, -1.1f, 0.9f}, 1, {0.2f, -1.1f, 0.9f}},
        ReachCase{"unreachable_stretches_straight", {0, 0, 5}, 1, {0, 0, 2}},
        ReachCase{"unreachable_diagonal", {3, 3, 0}, 1, {1.41421f, 1.41421f, 0}},
        ReachCase{"half_weight_goes_half_way", {1.2f, 1.f, 0}, 0.5f, {1.2f, 0.5f, 0}},
        ReachCase{"zero_weight_keeps_the_pose", {0, 1, 1}, 0, {1.2f, 0, 0}},
        ReachCase{"weight_above_one_counts_as_one", {1.f, 0.5f, 0.3f}, 3, {1.f, 0.5f, 0.3f}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(KinematicsFixture, TheHandTakesTheTargetsRotationByItsWeight) {
    target->SetPosition(Vector3(1, 0.5f, 0.3f));
    target->SetRotation(platform::math::Euler(0, 90, 0));
    Solve(1, 1);
    EXPECT_LT(platform::math::Angle(tip->Rotation(), target->Rotation()), 0.01f);
    // The first solve left the hand at the target's rotation, so it is turned back to have the
    // full 90 degrees ahead of it; half weight then leaves 45.
    tip->SetRotation(Quaternion(1, 0, 0, 0));
    Solve(1, 0.5f);
    EXPECT_NEAR(platform::math::Angle(tip->Rotation(), target->Rotation()), 45.f, 0.05f);
}

TEST_F(KinematicsFixture, AHintTurnsTheElbowIntoItsPlane) {
    Transform& pole = Bone("hint", nullptr, Vector3(0.5f, 3, 0));
    ik->hint = &pole;
    ik->weightHint = 1;
    // With the target on the hand, the position part has nothing to do and any change of the elbow
    // comes from the hint.
    target->SetPosition(Vector3(1.2f, 0, 0));  // where the hand already is
    Solve(1);
    ExpectNear(tip->Position(), Vector3(1.2f, 0, 0));
    // The elbow now bends up towards the hint: in the plane of shoulder, hand and hint.
    EXPECT_NEAR(mid->Position().z, 0.f, 1e-3f);
    // Shoulder and hand are 1.2 m apart, so the elbow stands sqrt(1 - 0.36) = 0.8 m off the middle
    // of that line, now along y.
    EXPECT_GT(mid->Position().y, 0.7f);
}

TEST_F(KinematicsFixture, TheAnimatorWeightsSwitchTheSolveOnAndOff) {
    auto& animator =
        rig->AddComponent<platform::Animator>(platform::AnimatorControllerBuilder("arms")
                                                  .Float("Alpha IK Hand Left")
                                                  .Float("Alpha IK Hand Right")
                                                  .Layer("Base")
                                                  .State("Idle")
                                                  .Build());
    ik->characterAnimator = &animator;
    target->SetPosition(Vector3(1.f, 0.5f, 0.3f));
    Frames(1);
    ExpectNear(tip->Position(), Vector3(1.2f, 0, 0));  // weight 0: the animated pose stays
    animator.SetFloat("Alpha IK Hand Left", 1);
    Frames(1);
    ExpectNear(tip->Position(), Vector3(1.f, 0.5f, 0.3f));
}

TEST_F(KinematicsFixture, WithoutAnAnimatorNothingMovesAndTheLogSaysSo) {
    ExpectError("Component CharacterKinematics on GameObject arms has missing references");
    // The weight is set by hand, so a hand that stays put cannot be explained by a weight of zero.
    ik->armLeftWeightPosition = 1;
    target->SetPosition(Vector3(1.f, 0.5f, 0.3f));
    Frames(2);
    ExpectNear(tip->Position(), Vector3(1.2f, 0, 0));
}

}  // namespace
}  // namespace frontline_test
