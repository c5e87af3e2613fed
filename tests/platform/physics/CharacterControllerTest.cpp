#include <gmock/gmock.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using platform::CharacterController;
using platform::CollisionFlags;
using platform::HasAny;

// A floor whose top is at y 0 and a capsule (radius 0.5, height 2) standing on it at x 0,
// with its entity at the feet.
class CharacterControllerTest : public PhysicsFixture {
  protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        Box("floor", Vector3(0, -0.5f, 0), Vector3(100, 1, 100));
        player = &Make("player", Vector3(0, 0.1f, 0));
        cc = &player->AddComponent<CharacterController>();
        cc->SetCenter(Vector3(0, 1, 0));
        Frames(1);
    }
    /// Walks along +x at speed m/s with a steady fall of 2 m/s, for seconds of fixed frames.
    void Walk(float seconds, float speed = 2.f) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            cc->Move(Vector3(speed, -2.f, 0) * 0.02f);
            Steps(1);
        }
    }
    Vector3 Feet() const { return player->GetTransform().Position(); }

    platform::Entity* player = nullptr;
    CharacterController* cc = nullptr;
};

TEST_F(CharacterControllerTest, StandsOnTheFloorAndIsGrounded) {
    Walk(0.5f, 0);
    EXPECT_TRUE(cc->IsGrounded());
    EXPECT_NEAR(Feet().y, cc->SkinWidth(), 0.03f);
    const CollisionFlags up = cc->Move(Vector3(0, 0.5f, 0));
    EXPECT_FALSE(HasAny(up, CollisionFlags::Below));
    EXPECT_FALSE(cc->IsGrounded());
    EXPECT_NEAR(Feet().y, cc->SkinWidth() + 0.5f, 0.03f);
}

struct SlopeCase {
    const char* name;
    float slopeDegrees;
    float slopeLimit;
    bool climbs;
    friend void PrintTo(const SlopeCase& c, std::ostream* os) { *os << c.name; }
};

class SlopeTest : public CharacterControllerTest,
                  public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeTest, ClimbsSlopesUpToTheLimitOnly) {
    const SlopeCase& c = GetParam();
    cc->SetSlopeLimit(c.slopeLimit);
    // A 10 m ramp whose top surface rises from the floor at x 2.
    const float a = c.slopeDegrees * platform::math::kDeg2Rad;
    platform::Entity& ramp = Box("ramp", Vector3(0), Vector3(10, 0.2f, 4));
    ramp.GetTransform().SetRotation(platform::math::AngleAxis(c.slopeDegrees, Vector3(0, 0, 1)));
    ramp.GetTransform().SetPosition(
        Vector3(2 + 5 * std::cos(a) + 0.1f * std::sin(a), 5 * std::sin(a) - 0.1f * std::cos(a), 0));
    Walk(4);
    if (c.climbs) {
        // 8 m along x, 6 m of it on the ramp.
        EXPECT_GT(Feet().x, 6.f);
        EXPECT_NEAR(Feet().y, (Feet().x - 2) * std::tan(a), 0.4f);
        EXPECT_TRUE(cc->IsGrounded());
    } else {
        EXPECT_LT(Feet().x, 2.6f);
        EXPECT_LT(Feet().y, 0.6f);
    }
}

INSTANTIATE_TEST_SUITE_P(Slopes, SlopeTest,
                         ::testing::Values(SlopeCase{"GentleSlopeUnderTheLimit", 30, 45, true},
                                           SlopeCase{"SteepSlopeOverTheLimit", 60, 45, false},
                                           SlopeCase{"SameSlopeWithALowerLimit", 30, 20, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StepCase {
    const char* name;
    float stepHeight;
    float stepOffset;
    bool climbs;
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class StepTest : public CharacterControllerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, StepsUpToTheStepOffsetOnly) {
    const StepCase& c = GetParam();
    cc->SetStepOffset(c.stepOffset);
    Box("step", Vector3(5, c.stepHeight / 2, 0), Vector3(6, c.stepHeight, 4));
    Walk(2);
    if (c.climbs) {
        EXPECT_GT(Feet().x, 3.f);
        EXPECT_NEAR(Feet().y, c.stepHeight + cc->SkinWidth(), 0.05f);
    } else {
        // Stopped by the riser at x 2, about the radius and the skin short of it (the round
        // bottom meets the edge a little nearer).
        EXPECT_GT(Feet().x, 1.3f);
        EXPECT_LT(Feet().x, 1.6f);
        EXPECT_LT(Feet().y, 0.2f);
        EXPECT_TRUE(HasAny(cc->Flags(), CollisionFlags::Sides));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepTest,
    ::testing::Values(StepCase{"LowStep", 0.2f, 0.3f, true},
                      StepCase{"StepJustUnderTheOffset", 0.45f, 0.5f, true},
                      StepCase{"StepOverTheOffset", 0.5f, 0.3f, false},
                      StepCase{"NoStepOffsetAndAnEdgeTooSteepForTheRoundBottom", 0.3f, 0.f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterControllerTest, CeilingStopsARiseAndLeavesRoomToWalkUnder) {
    Box("ceiling", Vector3(0, 3, 0), Vector3(40, 1, 40));  // underside at 2.5
    Walk(0.2f, 0);
    const CollisionFlags flags = cc->Move(Vector3(0, 2, 0));
    EXPECT_TRUE(HasAny(flags, CollisionFlags::Above));
    EXPECT_NEAR(Feet().y + 2, 2.5f - cc->SkinWidth(), 0.05f) << "head stops short of the ceiling";
    Walk(1);
    EXPECT_NEAR(Feet().x, 2.f, 0.1f) << "walking under a 2.5 m ceiling is not hindered";
}

TEST_F(CharacterControllerTest, HitsAreReportedAndWallsSlide) {
    Box("wall", Vector3(3, 1, 0), Vector3(1, 4, 40));
    Recorder& log = Record(*player);
    for (int i = 0; i < 50; ++i) {
        cc->Move(Vector3(0.1f, -0.04f, 0.05f));
        Steps(1);
    }
    // Blocked on x by the wall face at 2.5, sliding on along z.
    EXPECT_NEAR(Feet().x, 2.5f - 0.5f - cc->SkinWidth(), 0.05f);
    EXPECT_NEAR(Feet().z, 2.5f, 0.1f);
    bool wallHit = false;
    for (const auto& h : log.controllerHits) {
        ASSERT_TRUE(h.collider);
        EXPECT_TRUE(h.controller == cc);
        if (h.collider->Name() != "wall") continue;
        wallHit = true;
        EXPECT_NEAR(h.normal.x, -1.f, 1e-2f);
        EXPECT_NEAR(h.point.x, 2.5f, 1e-2f);
        EXPECT_NEAR(glm::length(h.moveDirection), 1.f, 1e-4f);
        EXPECT_FALSE(h.rigidbody);
    }
    EXPECT_TRUE(wallHit);
    // The last move went 0.05 m along z in a frame of 0.02 s.
    EXPECT_NEAR(cc->Velocity().z, 0.05f / 0.02f, 0.1f);
}

TEST_F(CharacterControllerTest, SetsOffTriggersAndIsSeenByQueries) {
    platform::Entity& zone = Box("zone", Vector3(3, 1, 0), Vector3(1, 2, 2));
    zone.GetComponent<platform::BoxCollider>()->SetIsTrigger(true);
    Record(zone);
    Record(*player);
    Walk(3);
    EXPECT_THAT(EventsOf("zone"),
                ::testing::ElementsAre("TriggerEnter player", "TriggerExit player"));
    EXPECT_THAT(EventsOf("player"),
                ::testing::ElementsAre("TriggerEnter zone", "TriggerExit zone"));

    const auto hit = platform::Physics::Raycast(Feet() + Vector3(-5, 1, 0), Vector3(1, 0, 0), 10,
                                                platform::Physics::kDefaultRaycastLayers,
                                                platform::QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, cc);
    EXPECT_NEAR(hit->distance, 4.5f, 0.01f);
}

TEST_F(CharacterControllerTest, DisabledControllerNeitherMovesNorCollides) {
    cc->SetEnabled(false);
    const Vector3 before = Feet();
    EXPECT_EQ(cc->Move(Vector3(1, 0, 0)), CollisionFlags::None);
    EXPECT_EQ(Feet(), before);
    EXPECT_FALSE(platform::Physics::Raycast(before + Vector3(-5, 1, 0), Vector3(1, 0, 0), 10));
    cc->SetEnabled(true);
    EXPECT_TRUE(platform::Physics::Raycast(before + Vector3(-5, 1, 0), Vector3(1, 0, 0), 10));
}

TEST_F(CharacterControllerTest, PushesNothingByItselfButReportsTheBodyItMeets) {
    platform::Entity& crate = Box("crate", Vector3(2, 0.5f, 0), Vector3(1));
    Body(crate).SetMass(0.1f);
    Recorder& log = Record(*player);
    Steps(10);
    const Vector3 rest = crate.GetTransform().Position();
    Walk(1.5f);
    EXPECT_NEAR(glm::length(crate.GetTransform().Position() - rest), 0, 0.01f);
    EXPECT_NEAR(Feet().x, 1.5f - 0.5f - cc->SkinWidth(), 0.05f);
    bool sawCrate = false;
    for (const auto& h : log.controllerHits)
        if (h.rigidbody && h.rigidbody->Name() == "crate") sawCrate = true;
    EXPECT_TRUE(sawCrate);
}

TEST_F(CharacterControllerTest, SizeChangesAtRunTimeAndBlocksFallingBodies) {
    cc->SetHeight(1);
    cc->SetCenter(Vector3(0, 0.5f, 0));
    Box("shelf", Vector3(2, 1.75f, 0), Vector3(1, 0.5f, 4));  // underside at 1.5
    Walk(1.5f);
    EXPECT_GT(Feet().x, 2.5f) << "a 1 m capsule passes under a 1.5 m shelf";

    platform::Entity& crate = Box("crate", Feet() + Vector3(0, 3, 0), Vector3(0.5f));
    Body(crate);
    Steps(60);
    EXPECT_NEAR(crate.GetTransform().Position().y, Feet().y + 1 + 0.25f, 0.08f);
}

}  // namespace
}  // namespace physics_test
