/*
 * Tests hinges, cone-twist joints and a ragdoll by building small jointed scenes, stepping the
 * physics and measuring angles, anchor gaps and positions. Limits are watched on each step,
 * because an overshoot or a short separation would not show in the final pose. Further tests cut a
 * joint by removing either side, by disabling it or by overloading it, then check the world's
 * joint count and what the hanging weight does. The ragdoll test puts many joints together and
 * drops them on a mesh floor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Ragdoll.h"

namespace physics_test {
namespace {

using platform::ConeTwistJoint;
using platform::Entity;
using platform::HingeJoint;
using platform::Rigidbody;

class JointTest : public PhysicsFixture {
  protected:
    // Gives the tests JointCount, which shows whether a joint is really in the simulation and not
    // just present as a component.
    platform::PhysicsWorld& World() { return platform::PhysicsWorld::Of(engine()); }
};

// A 1 m bar along +x whose left end is hinged to the world about z at (0, 2, 0). Gravity swings
// its free end down: hanging straight, the bar has turned -90 degrees about z (x onto -y).
struct HingeCase {
    const char* name;
    bool useLimits;
    // Degrees, with 0 as the pose in which the bar starts. They are also set when useLimits is
    // false and must then have no effect: 0 to 0 would otherwise lock the bar level.
    float min, max;
    float restAngle;
};

class HingeLimits : public JointTest, public ::testing::WithParamInterface<HingeCase> {};

TEST_P(HingeLimits, HoldTheBarAtItsAnchorAndWithinTheLimits) {
    const HingeCase& c = GetParam();
    Entity& bar = Box("bar", Vector3(0.5f, 2, 0), Vector3(1, 0.1f, 0.1f));
    Rigidbody& body = Body(bar);
    // Drag takes the swing out of the bar, so that it is at rest by the time the final angle is
    // read after 300 steps.
    body.SetDrag(2);
    body.SetAngularDrag(3);
    auto& hinge = bar.AddComponent<HingeJoint>();
    // The anchor is local to the bar: its centre at x = 0.5 minus 0.5 gives the left end, (0, 2,
    // 0). No connected body is set, so the other side is the world.
    hinge.SetAnchor(Vector3(-0.5f, 0, 0));
    hinge.SetAxis(Vector3(0, 0, 1));
    hinge.SetUseLimits(c.useLimits);
    hinge.SetLimits({c.min, c.max});
    // lowest and highest start at 0, the bar's first angle, so they hold the full range of the
    // swing, start included.
    float worstGap = 0, lowest = 0, highest = 0;
    for (int i = 0; i < 300; ++i) {
        Steps(1);
        worstGap = std::max(
            worstGap, platform::math::Distance(hinge.WorldAnchor(), hinge.ConnectedWorldAnchor()));
        lowest = std::min(lowest, hinge.Angle());
        highest = std::max(highest, hinge.Angle());
    }
    EXPECT_TRUE(hinge.IsConnected());
    EXPECT_LT(worstGap, 0.02f);
    // A small gap shows just that the two anchors agree; this shows that they also haven't drifted
    // together from where the hinge was placed.
    EXPECT_NEAR(platform::math::Distance(hinge.WorldAnchor(), Vector3(0, 2, 0)), 0, 0.02f);
    EXPECT_NEAR(hinge.Angle(), c.restAngle, 3.f);
    if (c.useLimits) {
        // The 3 degrees allow for a bar that swings into its stop: with a limit of -60 it may
        // reach -63 for a moment.
        EXPECT_GE(lowest, c.min - 3.f);
        EXPECT_LE(highest, c.max + 3.f);
    }
}

// Gravity pulls towards -90. The bar rests at the low limit if that comes first, as with -60 or
// -10, and at -90 if the limit lies beyond it, as with -120.
INSTANTIATE_TEST_SUITE_P(
    Cases, HingeLimits,
    ::testing::Values(HingeCase{"WithoutLimitsItHangsStraightDown", false, 0, 0, -90},
                      HingeCase{"ItStopsAtTheLowLimit", true, -60, 10, -60},
                      HingeCase{"ALimitNearTheRestPoseHoldsItAlmostLevel", true, -10, 60, -10},
                      HingeCase{"LimitsPastTheHangingPoseDoNotHold", true, -120, 120, -90}),
    [](const auto& info) { return std::string(info.param.name); });

// A 1 m capsule hanging from a world anchor at its top, (0, 2, 0), kicked once. Its axis points
// down the capsule; swing 1 turns about x (a kick along z), swing 2 about z (a kick along x).
struct ConeCase {
    const char* name;
    float swing1, swing2, twist;
    Vector3 kick;  // linear velocity, m/s
    Vector3 spin;  // angular velocity, rad/s
    // Picks which angle is compared with limit: the twist about the limb when true, the swing away
    // from its axis when false.
    bool twistMeasured;
    float limit;
};

class ConeTwistLimits : public JointTest, public ::testing::WithParamInterface<ConeCase> {};

// Kicks a limb once and takes the largest angle it reaches. The limit must stop it, and the kick
// must be strong enough to get there.
TEST_P(ConeTwistLimits, HoldTheSwingAndTwistTheyAllow) {
    const ConeCase& c = GetParam();
    Entity& limb = Make("limb", Vector3(0, 1.5f, 0));
    auto& capsule = limb.AddComponent<platform::CapsuleCollider>();
    capsule.SetRadius(0.1f);
    capsule.SetHeight(1);
    Rigidbody& body = Body(limb);
    // Without gravity nothing pulls the limb back to its rest pose, so the angle comes from the
    // kick and the joint alone.
    body.SetUseGravity(false);
    auto& cone = limb.AddComponent<ConeTwistJoint>();
    // Local to the limb: centre 1.5 plus 0.5 is the top of the 1 m capsule, y = 2.
    cone.SetAnchor(Vector3(0, 0.5f, 0));
    cone.SetAxis(Vector3(0, -1, 0));
    cone.SetSecondaryAxis(Vector3(1, 0, 0));
    cone.SetLimits(c.swing1, c.swing2, c.twist);
    // The first step runs with the limb still straight and at rest; the velocities come after it.
    Steps(1);
    body.SetVelocity(c.kick);
    body.SetAngularVelocity(c.spin);
    float most = 0, worstGap = 0;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        // Twist can turn either way, so its size is what counts.
        const float angle = c.twistMeasured ? std::abs(cone.TwistAngle()) : cone.SwingAngle();
        most = std::max(most, angle);
        worstGap = std::max(
            worstGap, platform::math::Distance(cone.WorldAnchor(), cone.ConnectedWorldAnchor()));
    }
    // Together these give a band: for a limit of 20 the peak must lie between 15 and 25. Without
    // the lower bound, a joint that let nothing move would pass.
    EXPECT_LE(most, c.limit + 5.f) << "a soft limit, never far past";
    EXPECT_GE(most, c.limit - 5.f) << "the kick should reach the limit";
    EXPECT_LT(worstGap, 0.03f);
}

// The first two cases swap 20 and 60 between the swings and turn the kick to match. If the joint
// mixed up its two swing axes, the limb would run on towards 60 and miss the band. The last case
// spins about y, the limb's own length, so it tests twist without swing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConeTwistLimits,
    ::testing::Values(
        ConeCase{"SwingOneStopsAKickAlongZ", 20, 60, 10, {0, 0, 4}, {0, 0, 0}, false, 20},
        ConeCase{"SwingTwoStopsAKickAlongX", 60, 20, 10, {4, 0, 0}, {0, 0, 0}, false, 20},
        ConeCase{"AWideConeLetsTheLimbSwingFarther", 45, 45, 10, {0, 0, 6}, {0, 0, 0}, false, 45},
        ConeCase{"TwistStopsASpinAboutTheLimb", 30, 30, 25, {0, 0, 0}, {0, 12, 0}, true, 25}),
    [](const auto& info) { return std::string(info.param.name); });

// A box hanging 1 m below a kinematic holder, hinged at the holder's centre.
struct Pendulum {
    // Plain pointers that keep nothing alive. After a cut that destroys one of these objects, the
    // test goes through its Ref copies instead.
    Entity* holder;
    Entity* weight;
    HingeJoint* hinge;
};

enum class Cut {
    DestroyHolder,
    DestroyWeight,
    DestroyWeightBody,
    DeactivateHolder,
    DisableJoint,
    HolderRebuilt
};

struct CutCase {
    const char* name;
    Cut cut;
    // Whether the weight drops after the cut. It is read just when the weight's entity still
    // exists.
    bool weightFalls;
};

class JointSides : public JointTest, public ::testing::WithParamInterface<CutCase> {
  protected:
    Pendulum MakePendulum() {
        Entity& holder = Box("holder", Vector3(0, 3, 0), Vector3(0.2f));
        Body(holder, true);
        Entity& weight = Box("weight", Vector3(0, 2, 0), Vector3(0.3f));
        Body(weight).SetMass(2);
        auto& hinge = weight.AddComponent<HingeJoint>();
        // One metre above the weight's centre at y = 2 is y = 3, the holder's centre, so the joint
        // starts without a gap.
        hinge.SetAnchor(Vector3(0, 1, 0));
        hinge.SetConnectedBody(holder.GetComponent<Rigidbody>());
        return {&holder, &weight, &hinge};
    }
};

TEST_P(JointSides, LosingEitherBodyTakesTheJointOutSafely) {
    const CutCase& c = GetParam();
    Pendulum p = MakePendulum();
    Steps(10);
    ASSERT_TRUE(p.hinge->IsConnected());
    ASSERT_EQ(World().JointCount(), 1u);
    // These are taken before the cut and turn false once their object is destroyed, so the checks
    // below can tell a lost component from a living one.
    platform::Ref<HingeJoint> hinge(p.hinge);
    platform::Ref<Entity> weight(p.weight);
    switch (c.cut) {
        case Cut::DestroyHolder:
            platform::Destroy(*p.holder);
            break;
        case Cut::DestroyWeight:
            platform::Destroy(*p.weight);
            break;
        case Cut::DestroyWeightBody:
            platform::Destroy(*p.weight->GetComponent<Rigidbody>());
            break;
        case Cut::DeactivateHolder:
            p.holder->SetActive(false);
            break;
        case Cut::DisableJoint:
            p.hinge->SetEnabled(false);
            break;
        case Cut::HolderRebuilt:
            // Each switch builds the holder's body afresh.
            p.holder->GetComponent<Rigidbody>()->SetIsKinematic(false);
            p.holder->GetComponent<Rigidbody>()->SetIsKinematic(true);
            break;
    }
    Steps(25);
    // Rebuilding the holder's body is the one cut the joint must survive, tied to the new body.
    // After the others the world must hold no joint.
    const bool kept = c.cut == Cut::HolderRebuilt;
    EXPECT_EQ(World().JointCount(), kept ? 1u : 0u);
    // The joint component may be gone after some cuts. If it is still there, it must not claim to
    // be connected unless it was kept.
    if (hinge) {
        EXPECT_EQ(hinge->IsConnected(), kept);
    }
    if (weight) {
        const float y = weight->GetTransform().Position().y;
        // The weight hangs at y = 2, so below 1.5 it has clearly come loose. With only its body
        // destroyed it stays at 2 too, because nothing moves an entity without a body.
        if (c.weightFalls)
            EXPECT_LT(y, 1.5f) << "the weight falls freely";
        else
            EXPECT_NEAR(y, 2, 0.05f) << "the weight still hangs";
    }
    if (c.cut == Cut::DeactivateHolder || c.cut == Cut::DisableJoint) {
        // Back again, the joint ties the fallen weight to its holder once more.
        if (c.cut == Cut::DeactivateHolder)
            p.holder->SetActive(true);
        else
            p.hinge->SetEnabled(true);
        // By now the weight has fallen well away, so the joint gets 100 steps to pull the anchors
        // back together.
        Steps(100);
        ASSERT_TRUE(hinge);
        EXPECT_TRUE(hinge->IsConnected());
        EXPECT_LT(platform::math::Distance(hinge->WorldAnchor(), hinge->ConnectedWorldAnchor()),
                  0.03f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JointSides,
    ::testing::Values(CutCase{"DestroyingTheConnectedBody", Cut::DestroyHolder, true},
                      CutCase{"DestroyingTheJointsOwnEntity", Cut::DestroyWeight, false},
                      CutCase{"DestroyingOnlyTheOwnBody", Cut::DestroyWeightBody, false},
                      CutCase{"DeactivatingTheConnectedBody", Cut::DeactivateHolder, true},
                      CutCase{"DisablingTheJoint", Cut::DisableJoint, true},
                      CutCase{"RebuildingTheConnectedBody", Cut::HolderRebuilt, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs the same hanging weight against a limit below its pull and one above it, so both breaking
// and holding are covered.
TEST_F(JointTest, AJointBreaksPastItsBreakForceOnceAndIsDestroyed) {
    // The 20 kg weight pulls about 196 N on its hinge.
    struct Case {
        float breakForce;
        bool breaks;
    };
    for (const Case c : {Case{100, true}, Case{1000, false}}) {
        SCOPED_TRACE(c.breakForce);
        Entity& holder = Box("holder", Vector3(0, 3, 0), Vector3(0.2f));
        Body(holder, true);
        Entity& weight = Box("weight", Vector3(0, 2, 0), Vector3(0.3f));
        Body(weight).SetMass(20);
        auto& hinge = weight.AddComponent<HingeJoint>();
        hinge.SetAnchor(Vector3(0, 1, 0));
        hinge.SetConnectedBody(holder.GetComponent<Rigidbody>());
        hinge.SetBreakForce(c.breakForce);
        std::vector<float> reported;
        // The callback writes to reported by reference, so that list has to live through the steps
        // below.
        hinge.onBreak = [&](float force) { reported.push_back(force); };
        platform::Ref<HingeJoint> ref(hinge);
        Steps(30);
        // The break must be reported exactly once, and the number passed is the joint's break
        // force, 100, not the pull of about 196 N.
        EXPECT_EQ(reported, c.breaks ? std::vector<float>{c.breakForce} : std::vector<float>{});
        // A broken joint destroys its own component; one that holds leaves the reference valid.
        EXPECT_EQ(static_cast<bool>(ref), !c.breaks);
        EXPECT_EQ(weight.GetTransform().Position().y < 1.5f, c.breaks);
        // Both cases run in one world with the same entity names, so the first pair is removed and
        // a step run before the next is built.
        platform::Destroy(holder);
        platform::Destroy(weight);
        Steps(1);
    }
}

// A flat floor of two triangles at y = 0, as map geometry is.
void MeshFloor(PhysicsFixture& f, Entity& floor) {
    (void)f;
    // The corners of both triangles are ordered so that their normals point up, the side the
    // ragdoll lands on. The mesh has no thickness, so a bone that passes through it has nothing
    // left to stop it.
    floor.AddComponent<platform::MeshCollider>().SetMesh(
        {Vector3(-10, 0, -10), Vector3(-10, 0, 10), Vector3(10, 0, 10), Vector3(10, 0, -10)},
        {0, 1, 2, 0, 2, 3});
}

TEST_F(JointTest, ARagdollDroppedFromTwoMetresLiesOnTheFloorInOnePiece) {
    MeshFloor(*this, Make("floor", Vector3(0)));
    Entity& root = Make("ragdoll", Vector3(0, 2, 0));
    // The tilt makes it land off balance, so it has to fold up and tumble instead of landing
    // straight.
    root.GetTransform().SetRotation(platform::math::Euler(15, 0, 10));
    auto& ragdoll = platform::Ragdoll::BuildHumanoid(root);
    Steps(1);
    // The bones form one tree: each has a joint to another bone except the root, hence one joint
    // fewer than bones.
    EXPECT_EQ(World().JointCount(), platform::kHumanBoneCount - 1);
    // lowestCentre starts far above the drop height, so the first bone read replaces it.
    float worstGap = 0, lowestCentre = 10;
    for (int i = 0; i < 300; ++i) {
        Steps(1);
        // Taken on each step, since the hardest pull on the joints comes at the impact and is gone
        // by the end.
        worstGap = std::max(worstGap, ragdoll.MaxJointGap());
        for (const auto& bone : ragdoll.Bones())
            lowestCentre = std::min(lowestCentre, bone.body->Position().y);
    }
    EXPECT_LT(worstGap, 0.06f) << "limbs stay connected";
    // The floor is at y = 0, so a bone whose centre got down to it would already be halfway
    // through.
    EXPECT_GT(lowestCentre, 0.02f) << "no bone passes through the floor";
    EXPECT_LT(ragdoll.CenterOfMass().y, 0.4f) << "it lies on the floor";
    for (const auto& bone : ragdoll.Bones()) {
        EXPECT_LT(platform::math::Magnitude(bone.body->Velocity()), 0.2f)
            << bone.entity->Name() << " comes to rest";
        // The root bone has no joint, and that is accepted; any joint that exists must still be
        // connected.
        EXPECT_TRUE(!bone.joint || bone.joint->IsConnected()) << bone.entity->Name();
    }
}

}  // namespace
}  // namespace physics_test
