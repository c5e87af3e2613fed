/*
 * Drives rigid bodies through forces, explosions, mode switches and teleports, and compares
 * velocity and position with values worked out from the 0.02 s step. Many tests share a pattern:
 * make a cube with FreeCube, run a frame, act on the body, then run whole steps and read it back.
 * Impulses are read back at once, without a step, while continuous forces need one. Two views of a
 * body matter here, the physics pose from Position and Rotation and the entity's transform, which
 * interpolation can hold apart.
 */
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using platform::ForceMode;
using platform::Rigidbody;

// Gravity and angular drag are off in FreeCube so that the speeds a test reads come from what the
// test itself did.
class RigidbodyTest : public PhysicsFixture {
  protected:
    /// A 1 m cube of mass 2 kg, floating without gravity at position.
    Rigidbody& FreeCube(const Vector3& position = Vector3(0)) {
        Rigidbody& rb = Body(Box("cube", position, Vector3(1)));
        // A mass other than 1 shows up in the result wherever a rule divides by it; with 1, Force
        // and Acceleration would look the same.
        rb.SetMass(2);
        rb.SetUseGravity(false);
        rb.SetAngularDrag(0);
        return rb;
    }
};

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedSpeed;  // after one 0.02 s step, for 10 units along x on 2 kg
    friend void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }
};

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

// The first step applies the force and the second must leave the speed as it was. A force that was
// kept would double 0.1 to 0.2 in the Force row.
TEST_P(ForceModeTest, EachModeChangesVelocityByItsOwnRule) {
    Rigidbody& rb = FreeCube();
    Frames(1);
    rb.AddForce(Vector3(10, 0, 0), GetParam().mode);
    Steps(1);
    EXPECT_NEAR(rb.Velocity().x, GetParam().expectedSpeed, 1e-3f);
    Steps(1);
    EXPECT_NEAR(rb.Velocity().x, GetParam().expectedSpeed, 1e-3f) << "a force lasts one step";
}

// Force and Impulse divide by the mass of 2, Force and Acceleration multiply by the step of 0.02.
// The four rows give 0.1, 0.2, 5 and 10 m/s, so no two modes can be swapped unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, 10.f / 2 * 0.02f},
                      ForceCase{"Acceleration", ForceMode::Acceleration, 10.f * 0.02f},
                      ForceCase{"Impulse", ForceMode::Impulse, 10.f / 2},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.f}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExplosionCase {
    const char* name;
    // Centre of the cube; its nearest face is 0.5 m closer to the blast at the origin.
    Vector3 body;
    // A radius of 0 turns the falloff off, and upwards lowers the point the push comes from.
    float radius, upwards;
    Vector3 expectedVelocity;  // impulse 100 on 2 kg, falling off to the nearest face
    friend void PrintTo(const ExplosionCase& c, std::ostream* os) { *os << c.name; }
};

class ExplosionTest : public RigidbodyTest, public ::testing::WithParamInterface<ExplosionCase> {};

TEST_P(ExplosionTest, PushesAwayWithLinearFalloffToTheNearestPoint) {
    const ExplosionCase& c = GetParam();
    Rigidbody& rb = FreeCube(c.body);
    Frames(1);
    rb.AddExplosionForce(100, Vector3(0), c.radius, c.upwards, ForceMode::Impulse);
    // Read without a step in between, because an impulse changes the velocity at once.
    const Vector3 v = rb.Velocity();
    EXPECT_NEAR(v.x, c.expectedVelocity.x, 1e-2f);
    EXPECT_NEAR(v.y, c.expectedVelocity.y, 1e-2f);
    EXPECT_NEAR(v.z, c.expectedVelocity.z, 1e-2f);
}

// In the lifted row the falloff is still measured from the real centre: 2.5 of 5 m leaves 25 m/s,
// and the diagonal splits it into 25 / sqrt(2) = 17.68 on x and y. Measured from the lowered
// centre the face would be about 3.54 m away and the push weaker.
INSTANTIATE_TEST_SUITE_P(
    Explosions, ExplosionTest,
    ::testing::Values(
        // Nearest face 2.5 m away in a 5 m radius: half of 100 N·s, 25 m/s on 2 kg.
        ExplosionCase{"HalfWayOut", Vector3(3, 0, 0), 5, 0, Vector3(25, 0, 0)},
        ExplosionCase{"OutsideTheRadius", Vector3(10, 0, 0), 5, 0, Vector3(0)},
        ExplosionCase{"ZeroRadiusMeansFullForce", Vector3(10, 0, 0), 0, 0, Vector3(50, 0, 0)},
        // Centre lowered 3 m: direction (3, 3, 0) / |(3, 3, 0)|, full 0.5 x 100 N·s.
        ExplosionCase{"UpwardsModifierLifts", Vector3(3, 0, 0), 5, 3, Vector3(17.68f, 17.68f, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, TorqueAndOffCentreForcesSpinUnlessRotationIsFrozen) {
    Rigidbody& spun = FreeCube();
    // The cubes stand 5 m apart so that they cannot touch and disturb one another's spin.
    Rigidbody& pushed = FreeCube(Vector3(5, 0, 0));
    Rigidbody& frozen = FreeCube(Vector3(10, 0, 0));
    frozen.SetConstraints(platform::RigidbodyConstraints::FreezeRotation |
                          platform::RigidbodyConstraints::FreezePositionY);
    Frames(1);
    spun.AddTorque(Vector3(0, 1, 0), ForceMode::Impulse);
    // Pushing +z at the +x face turns about -y with the standard cross product.
    pushed.AddForceAtPosition(Vector3(0, 0, 1), Vector3(5.5f, 0, 0), ForceMode::Impulse);
    frozen.AddForceAtPosition(Vector3(0, 1, 1), Vector3(10.5f, 0, 0), ForceMode::Impulse);
    // A cube of 2 kg and side 1 has the moment of inertia 2 / 6 about each axis.
    EXPECT_NEAR(spun.AngularVelocity().y, 3.f, 0.05f);
    // An arm of 0.5 m and an impulse of 1 give a turning impulse of -0.5, and dividing by 1/3
    // gives -1.5 rad/s. The push also moves the cube at 1 / 2 = 0.5 m/s, wherever it is applied.
    EXPECT_NEAR(pushed.AngularVelocity().y, -1.5f, 0.05f);
    EXPECT_NEAR(pushed.Velocity().z, 0.5f, 1e-3f);
    EXPECT_EQ(frozen.AngularVelocity(), Vector3(0));
    // The upward half of the impulse is lost to the frozen axis, while the half along z still
    // gives 0.5 m/s.
    EXPECT_NEAR(frozen.Velocity().y, 0, 1e-6f);
    EXPECT_NEAR(frozen.Velocity().z, 0.5f, 1e-3f);
}

TEST_F(RigidbodyTest, DragSlowsAndGravityPulls) {
    Rigidbody& dragged = FreeCube();
    dragged.SetDrag(1);
    Rigidbody& falling = FreeCube(Vector3(0, 0, 5));
    falling.SetUseGravity(true);
    platform::Physics::SetGravity(Vector3(0, -5, 0));
    Frames(1);
    dragged.SetVelocity(Vector3(10, 0, 0));
    // 50 steps of 0.02 s make the one second that both expected values assume. The 0.15 allowed
    // for the falling cube leaves room for one more step of gravity in the frame above, which
    // would add 0.1 m/s.
    Steps(50);
    // Damping of 1 per second keeps e^-1 of the speed after one second.
    EXPECT_NEAR(dragged.Velocity().x, 10 * std::exp(-1.f), 0.1f);
    EXPECT_NEAR(falling.Velocity().y, -5.f, 0.15f);
}

TEST_F(RigidbodyTest, SwitchingKinematicMidRunHoldsThenReleasesTheBody) {
    // Far enough below that the box falls freely throughout and no contact alters its speed.
    Box("floor", Vector3(0, -50, 0), Vector3(10, 1, 10));
    platform::Entity& box = Box("box", Vector3(0, 10, 0), Vector3(1));
    Rigidbody& rb = Body(box);
    Steps(25);
    // Half a second of fall gives about -4.9 m/s. Without this speed, the checks that the body
    // holds still and restarts from rest would prove nothing.
    ASSERT_LT(rb.Velocity().y, -4.f);
    rb.SetIsKinematic(true);
    const float held = box.GetTransform().Position().y;
    Steps(25);
    // Compared exactly, since a held body must not drift at all.
    EXPECT_EQ(box.GetTransform().Position().y, held);
    // Moved by game code while kinematic: it stays where it is put.
    box.GetTransform().SetPosition(Vector3(0, 20, 0));
    Steps(5);
    EXPECT_EQ(box.GetTransform().Position().y, 20.f);
    rb.SetIsKinematic(false);
    EXPECT_EQ(rb.Velocity(), Vector3(0)) << "a body made dynamic starts from rest";
    Steps(1);
    EXPECT_NEAR(rb.Velocity().y, -9.81f * 0.02f, 1e-3f);
    // With the single step above this makes 25 since the release.
    Steps(24);
    // 25 steps of semi-implicit Euler: 9.81 x 0.02² x (25 x 26 / 2) = 1.275 m.
    EXPECT_NEAR(box.GetTransform().Position().y, 20 - 1.275f, 0.01f);
}

TEST_F(RigidbodyTest, BodyAddedOrRemovedAtRunTimeTakesOrLeavesItsColliders) {
    platform::Entity& box = Box("box", Vector3(0, 10, 0), Vector3(1));
    platform::Entity& part = box.CreateChild("part");
    part.GetTransform().SetLocalPosition(Vector3(2, 0, 0));
    // Left at its default radius, which the height check further down relies on as 0.5.
    part.AddComponent<platform::SphereCollider>();
    Steps(10);
    EXPECT_EQ(box.GetTransform().Position().y, 10.f) << "static geometry stays";
    Rigidbody& rb = Body(box);
    // Half a second of free fall is about 1.28 m, from y 10 to roughly 8.7.
    Steps(25);
    const float fallen = box.GetTransform().Position().y;
    EXPECT_LT(fallen, 9.f);
    // Both colliders went with the body.
    const auto hit = platform::Physics::Raycast(Vector3(2, 20, 0), Vector3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "part");
    EXPECT_NEAR(hit->point.y, fallen + 0.5f, 0.02f);
    EXPECT_EQ(hit->rigidbody, &rb);
    platform::Destroy(rb);
    Steps(25);
    // The box was falling at about 4.9 m/s, or 0.1 m a step, so 0.3 allows a little travel before
    // the removal takes hold.
    EXPECT_NEAR(box.GetTransform().Position().y, fallen, 0.3f)
        << "static again after the body went";
    const float stopped = box.GetTransform().Position().y;
    Steps(10);
    EXPECT_EQ(box.GetTransform().Position().y, stopped);
    const auto after = platform::Physics::Raycast(Vector3(2, 20, 0), Vector3(0, -1, 0));
    ASSERT_TRUE(after);
    // The child still answers queries without a body, but as static geometry.
    EXPECT_EQ(after->rigidbody, nullptr);
}

TEST_F(RigidbodyTest, TeleportedDynamicBodyMovesToItsTransform) {
    Rigidbody& rb = FreeCube();
    Frames(1);
    rb.SetVelocity(Vector3(1, 0, 0));
    Steps(10);
    // The body has drifted to about x 0.2 by now. Ending at 0.02 shows that the step began from
    // the new pose and added one step at 1 m/s; the old place would give 0.22.
    rb.GetTransform().SetPosition(Vector3(0, 7, 0));
    Steps(1);
    EXPECT_NEAR(rb.Position().y, 7.f, 1e-4f);
    EXPECT_NEAR(rb.GetTransform().Position().x, 0.02f, 1e-3f) << "keeps its velocity";
}

TEST_F(RigidbodyTest, KinematicMovePositionCarriesTheTransformAndPushesBodies) {
    platform::Entity& pusher = Box("pusher", Vector3(0), Vector3(1));
    Rigidbody& kinematic = Body(pusher, true);
    Rigidbody& cube = FreeCube(Vector3(1.5f, 0, 0));
    Frames(1);
    for (int i = 1; i <= 25; ++i) {
        // The target is set anew before each step and lies 0.04 m further on, which makes the
        // pusher travel at 2 m/s.
        kinematic.MovePosition(Vector3(0.04f * i, 0, 0));
        Steps(1);
    }
    EXPECT_NEAR(pusher.GetTransform().Position().x, 1.0f, 1e-4f);
    // The faces start 0.5 m apart and the pusher advances 1 m, ending with its front at x 1.5. A
    // cube that does not overlap it must have its centre at 2 or beyond.
    EXPECT_GT(cube.Position().x, 2.f) << "the moving kinematic body shoved the cube";
}

TEST_F(RigidbodyTest, SleepAndWake) {
    Rigidbody& rb = FreeCube();
    Frames(1);
    rb.Sleep();
    EXPECT_TRUE(rb.IsSleeping());
    rb.SetVelocity(Vector3(0));
    rb.WakeUp();
    EXPECT_FALSE(rb.IsSleeping());
    // Left at rest, it falls asleep by itself.
    Steps(150);
    EXPECT_TRUE(rb.IsSleeping());
    rb.AddForce(Vector3(0, 0, 1), ForceMode::Impulse);
    // Checked before a step runs: the impulse itself wakes the body.
    EXPECT_FALSE(rb.IsSleeping());
}

TEST_F(RigidbodyTest, InterpolatedBodyIsDrawnBetweenSteps) {
    Rigidbody& rb = FreeCube();
    rb.SetInterpolation(platform::RigidbodyInterpolation::Interpolate);
    Frames(1, 0.02f);
    rb.SetVelocity(Vector3(1, 0, 0));
    Frames(1, 0.02f);  // one step: 0.02 m
    const float afterStep = rb.GetTransform().Position().x;
    Frames(1, 0.01f);  // half a step, no physics step
    // The drawn position may trail the body by up to a step, so it is held between two bounds
    // instead of one exact value.
    const float between = rb.GetTransform().Position().x;
    EXPECT_GT(between, afterStep - 0.02f);
    EXPECT_LE(between, 0.02f + 1e-5f);
    EXPECT_NEAR(rb.Position().x, 0.02f, 1e-4f) << "the body itself is where the step left it";
}

TEST_F(RigidbodyTest, AnInterpolatedBodyKeepsAPoseSetByGameCodeBetweenSteps) {
    Rigidbody& rb = FreeCube();
    rb.SetInterpolation(platform::RigidbodyInterpolation::Interpolate);
    Frames(1, 0.02f);
    // Frames shorter than a step: most of them run no step before the next smoothing.
    const platform::Quaternion turned = platform::math::Euler(0, 0, 30);
    rb.GetTransform().SetRotation(turned);
    rb.GetTransform().SetPosition(Vector3(3, 0, 0));
    // A quarter of a step. The smoothing must not write its own blended pose over the one just set
    // on the transform.
    Frames(1, 0.005f);
    EXPECT_LT(platform::math::Angle(rb.GetTransform().Rotation(), turned), 0.01f);
    EXPECT_NEAR(rb.GetTransform().Position().x, 3.f, 1e-4f);
    // 8 x 0.005 = 0.04 s covers two steps, so the body has had a step in which to take over the
    // pose.
    Frames(8, 0.005f);
    EXPECT_LT(platform::math::Angle(rb.Rotation(), turned), 0.01f) << "the body took the pose";
}

TEST_F(RigidbodyTest, AFastSmallBodyPassesThroughAThinFloorUnlessSwept) {
    // A 10 cm ball dropping at 40 m/s moves 80 cm per step onto a single-sided mesh floor.
    struct Case {
        platform::CollisionDetectionMode mode;
        bool stays;
    };
    for (const Case c : {Case{platform::CollisionDetectionMode::Discrete, false},
                         Case{platform::CollisionDetectionMode::Continuous, true}}) {
        SCOPED_TRACE(c.stays ? "continuous" : "discrete");
        platform::Entity& floor = Make("floor", Vector3(0));
        // Wound so that the faces look up, towards the ball. From 0.5 m, a step of 0.8 m puts its
        // centre at about -0.3, past the floor with no moment of overlap for a check at the end of
        // the step to find.
        floor.AddComponent<platform::MeshCollider>().SetMesh(
            {Vector3(-5, 0, -5), Vector3(-5, 0, 5), Vector3(5, 0, 5), Vector3(5, 0, -5)},
            {0, 1, 2, 0, 2, 3});
        platform::Entity& ball = Make("ball", Vector3(0, 0.5f, 0));
        ball.AddComponent<platform::SphereCollider>().SetRadius(0.05f);
        Rigidbody& rb = Body(ball);
        rb.SetCollisionDetectionMode(c.mode);
        rb.SetVelocity(Vector3(0, -40, 0));
        Steps(10);
        // One comparison serves both modes: above the floor must be true for the swept ball and
        // false for the other.
        EXPECT_EQ(rb.Position().y > 0, c.stays) << "height " << rb.Position().y;
        // Both go before the next round, and the step lets the world drop them, so the second ball
        // does not meet the first round's floor.
        platform::Destroy(floor);
        platform::Destroy(ball);
        Steps(1);
    }
}

}  // namespace
}  // namespace physics_test
