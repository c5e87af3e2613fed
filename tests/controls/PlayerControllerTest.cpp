#include <gtest/gtest.h>

#include <cmath>

#include "RigFixture.h"
#include "controls/ConveyorBelt.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace rig_test {
namespace {

// ---- The ground check ------------------------------------------------------------------------

struct GroundCase {
    const char* name;
    float slope;    // degrees of the ground under the rig; < 0: no ground at all
    float gap;      // metres between the capsule's lower tip and the ground
    bool grounded;  // expected isGround
};

void PrintTo(const GroundCase& c, std::ostream* os) {
    *os << c.name;
}

class GroundCheckTest : public RigFixture, public testing::WithParamInterface<GroundCase> {};

// The sphere of the capsule's radius reaches 0.1 m below the capsule's lower tip.
const GroundCase kGroundCases[] = {
    {"flat_ground_just_below_the_tip", 0, 0.05f, true},
    {"flat_ground_just_inside_the_reach", 0, 0.09f, true},
    {"flat_ground_just_beyond_the_reach", 0, 0.12f, false},
    {"gentle_slope_under_the_tip", 30, 0.02f, true},
    {"steep_slope_under_the_tip", 60, 0.02f, true},
    {"nothing_below", -1, 0.05f, false},
};

TEST_P(GroundCheckTest, FindsTheGroundWithinReachAndMeasuresItsAngle) {
    const GroundCase& c = GetParam();
    if (c.slope < 0) {
        engine().ActiveScene().Find("Floor")->GetComponent<platform::BoxCollider>()->SetEnabled(
            false);
        StandAt(Vector3(0), c.gap);
    } else if (c.slope > 0) {
        Slope(c.slope, 5);
        // Over a slope the sphere touches the ground beside the tip: measure the gap there.
        const float lift = 0.5f / std::cos(c.slope * 3.14159265f / 180) - 0.5f;
        StandAt(Vector3(0, 5, 0), c.gap + lift);
    } else {
        StandAt(Vector3(0), c.gap);
    }
    platform::Physics::SyncTransforms();
    controller->inertiaVelocity = Vector3(0, 1, 0);  // the step's move must not decide the case
    controller->PlayerControl();
    EXPECT_EQ(controller->isGround, c.grounded);
    if (!c.grounded) return;
    EXPECT_NEAR(controller->groundAngle, c.slope, 0.5f);
    EXPECT_NEAR(platform::math::Angle(Vector3(0, 1, 0), controller->groundNormal), c.slope, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Rig, GroundCheckTest, testing::ValuesIn(kGroundCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Gravity and the slope rule --------------------------------------------------------------

TEST_F(RigFixture, InTheAirGravityAddsUpAndOnTheGroundTheRigRestsPressedDown) {
    StandAt(Vector3(0), 3);
    Step(1);  // first frame: starts
    controller->inertiaVelocity = Vector3(0);
    controller->PlayerControl();
    EXPECT_FALSE(controller->isGround);
    EXPECT_FLOAT_EQ(controller->inertiaVelocity.y, -10.f * platform::Time::DeltaTime());
    Step(120);
    EXPECT_TRUE(controller->isGround);
    EXPECT_FLOAT_EQ(controller->inertiaVelocity.y, -2.f);
    // A jump's upward speed is used up by gravity before the rig is pressed down again.
    controller->inertiaVelocity.y = 5;
    controller->PlayerControl();
    EXPECT_NEAR(controller->inertiaVelocity.y, 5 - 10 * kDt, 1e-5f);
}

struct SlopeCase {
    const char* name;
    float degrees;
    bool slides;
};

void PrintTo(const SlopeCase& c, std::ostream* os) {
    *os << c.name;
}

class SlopeTest : public RigFixture, public testing::WithParamInterface<SlopeCase> {};

const SlopeCase kSlopes[] = {
    {"gentle_30", 30, false},
    {"just_under_the_limit_44", 44, false},
    {"just_over_the_limit_46", 46, true},
    {"steep_60", 60, true},
};

TEST_P(SlopeTest, GroundSteeperThanTheLimitSlidesTheRigWithTwentySevenAlongIt) {
    const SlopeCase& c = GetParam();
    Slope(c.degrees, 5);
    const float lift = 0.5f / std::cos(c.degrees * 3.14159265f / 180) - 0.5f;
    StandAt(Vector3(0, 5, 0), 0.02f + lift);
    platform::Physics::SyncTransforms();
    controller->inertiaVelocity = Vector3(0);
    controller->PlayerControl();
    ASSERT_TRUE(controller->isGround);
    const Vector3 n = controller->groundNormal;
    const Vector3 inertia = controller->inertiaVelocity;
    if (!c.slides) {
        EXPECT_EQ(inertia, Vector3(0, -2, 0));
        return;
    }
    // The slide: (n + down x 3^3) on the ground plane, 27 x sin(angle) long, downhill.
    const Vector3 slide(0, -27, 0);
    const Vector3 along = slide - n * platform::math::Dot(slide, n);
    const float dt = platform::Time::DeltaTime();
    EXPECT_NEAR(inertia.x, along.x * dt, 1e-4f);
    EXPECT_NEAR(inertia.y, -2 + along.y * dt, 1e-4f);
    EXPECT_NEAR(inertia.z, along.z * dt, 1e-4f);
    EXPECT_NEAR(platform::math::Magnitude(along), 27 * std::sin(c.degrees * 3.14159265f / 180),
                1e-3f);
    EXPECT_LT(along.y, 0);
}

TEST_P(SlopeTest, OnlyTheSteepSlopeCarriesTheRigDownhill) {
    const SlopeCase& c = GetParam();
    Slope(c.degrees, 5);
    const float lift = 0.5f / std::cos(c.degrees * 3.14159265f / 180) - 0.5f;
    StandAt(Vector3(0, 5, 0), 0.02f + lift);
    Step(30);
    const float drop = 5 + kHalfHeight + 0.02f + lift - Position().y;
    if (c.slides)
        EXPECT_GT(drop, 0.3f);
    else
        EXPECT_LT(drop, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Rig, SlopeTest, testing::ValuesIn(kSlopes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Standing still and conveyors ------------------------------------------------------------

struct RestCase {
    const char* name;
    bool conveyor;
    Vector3 perFrame;  // expected displacement per frame, in units of dt
};

void PrintTo(const RestCase& c, std::ostream* os) {
    *os << c.name;
}

class RestTest : public RigFixture, public testing::WithParamInterface<RestCase> {};

// The rig hovers 9.5 cm over the floor, inside the ground check's reach of 10 cm and beyond
// the capsule's skin: any move would bring it down, so an unmoved rig shows that no move was
// made. On a conveyor the resting velocity (0, -2, -1) is applied 4.25 times: (0, -8.5, -4.25),
// of which the floor stops the fall.
const RestCase kRests[] = {
    {"standing_still_on_flat_ground_makes_no_move", false, Vector3(0)},
    {"a_conveyor_carries_the_resting_rig_towards_minus_z", true, Vector3(0, 0, -4.25f)},
};

TEST_P(RestTest, WithNoInputTheRigMovesOnlyOnAConveyor) {
    const RestCase& c = GetParam();
    controller->isConveyor = c.conveyor;
    controller->inertiaVelocity = Vector3(0, -2, 0);
    StandAt(Vector3(0), 0.095f);
    const Vector3 before = Position();
    Step(1);
    const Vector3 moved = Position() - before;
    if (!c.conveyor) {
        EXPECT_EQ(moved, Vector3(0));
        EXPECT_EQ(controller->moveVelocity, Vector3(0, -2, 0));
        return;
    }
    EXPECT_EQ(controller->moveVelocity, Vector3(0, -2, -1));
    EXPECT_NEAR(moved.z, c.perFrame.z * kDt, 1e-4f);
    EXPECT_LE(moved.y, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Rig, RestTest, testing::ValuesIn(kRests),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigFixture, AConveyorBeltsTriggerPutsTheRigOnTheConveyorWhileItIsInside) {
    platform::Entity& belt = engine().ActiveScene().CreateEntity("Belt");
    belt.GetTransform().SetPosition(Vector3(0, 0.5f, -6));
    auto& zone = belt.AddComponent<platform::BoxCollider>();
    zone.SetSize(Vector3(4, 1, 4));
    zone.SetIsTrigger(true);
    belt.AddComponent<ConveyorBelt>();
    Step(2);
    ASSERT_FALSE(controller->isConveyor);
    stick->Hold(Vector2(0, -1));  // walk towards -z onto the belt
    for (int i = 0; i < 120 && !controller->isConveyor; ++i) Step(1);
    EXPECT_TRUE(controller->isConveyor);
    stick->Hold(Vector2(0));
    Step(120);  // the belt itself carries the rig out of its far end
    EXPECT_FALSE(controller->isConveyor);
    EXPECT_LT(Position().z, -8.f);
}

// ---- Moving platforms ------------------------------------------------------------------------

TEST_F(RigFixture, ARigOnAPlatformRidesWithItAndLeavesItWhenOffIt) {
    platform::Entity& deck = Solid("Deck", Vector3(0, 0.25f, 0), Vector3(3, 0.5f, 3));
    deck.SetTag("Platform");
    auto& body = deck.AddComponent<platform::Rigidbody>();
    body.SetIsKinematic(true);
    StandAt(Vector3(0, 0.5f, 0));
    Step(2);
    ASSERT_EQ(rig->GetTransform().Parent(), &deck.GetTransform());
    const Vector3 start = Position();
    deck.GetTransform().SetPosition(Vector3(1, 0.25f, 0));
    Step(1);
    EXPECT_NEAR(Position().x, start.x + 1, 1e-3f);
    // Walked off the deck, the rig is its own again.
    stick->Hold(Vector2(0, 1));
    Step(90);
    EXPECT_EQ(rig->GetTransform().Parent(), nullptr);
}

TEST_F(RigFixture, GroundWithoutThePlatformTagCarriesNothing) {
    Solid("Crate", Vector3(0, 0.25f, 0), Vector3(3, 0.5f, 3));
    StandAt(Vector3(0, 0.5f, 0));
    Step(2);
    EXPECT_TRUE(controller->isGround);
    EXPECT_EQ(rig->GetTransform().Parent(), nullptr);
}

// ---- Jumping -----------------------------------------------------------------------------------

TEST_F(RigFixture, LeavingTheGroundDropsASmallInertiaAndSetsTheJumpSpeed) {
    Step(2);
    walk->jumpHeight = 6;
    controller->inertiaVelocity = Vector3(0.02f, -0.05f, 0);
    controller->moveVelocity = Vector3(0);
    controller->OnFly();
    EXPECT_EQ(controller->inertiaVelocity, Vector3(0, 6, 0));
    // A large inertia is only smoothed towards zero: a little of it is left.
    controller->inertiaVelocity = Vector3(5, 0, 0);
    controller->moveVelocity = Vector3(5, 0, 0);
    controller->OnFly();
    EXPECT_GT(controller->inertiaVelocity.x, 0.f);
    EXPECT_LT(controller->inertiaVelocity.x, 5.f);
    EXPECT_FLOAT_EQ(controller->inertiaVelocity.y, 6.f);
    Step(10);
    EXPECT_FALSE(controller->isGround);
    EXPECT_GT(Position().y, kHalfHeight + 0.5f);
}

}  // namespace
}  // namespace rig_test
