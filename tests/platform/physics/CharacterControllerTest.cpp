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

// A capsule (radius 0.5, height 2, the entity at its feet) on a floor whose top is at y 0,
// driven as a game mover drives it: while grounded it is nudged down by a fixed amount a frame,
// in the air it falls under gravity. It rests a skin above what it stands on.
enum class FloorKind { Box, Mesh };

class GroundTest : public PhysicsFixture {
  protected:
    static constexpr float kDt = 1.f / 60;

    void Floor(FloorKind kind) {
        if (kind == FloorKind::Box) {
            Box("floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
            return;
        }
        // A 40 m square of 4 m cells, two triangles each, facing up.
        constexpr int kCells = 10;
        constexpr float kCell = 4.f;
        std::vector<Vector3> vertices;
        std::vector<int> indices;
        for (int z = 0; z <= kCells; ++z)
            for (int x = 0; x <= kCells; ++x)
                vertices.emplace_back((x - kCells / 2) * kCell, 0, (z - kCells / 2) * kCell);
        for (int z = 0; z < kCells; ++z)
            for (int x = 0; x < kCells; ++x) {
                const int a = z * (kCells + 1) + x, b = a + 1, c = a + kCells + 1, d = c + 1;
                indices.insert(indices.end(), {a, c, b, b, c, d});
            }
        Make("floor", Vector3(0))
            .AddComponent<platform::MeshCollider>()
            .SetMesh(std::move(vertices), std::move(indices));
    }
    // A mesh solid: a convex outline in x/y (counter-clockwise seen from +z) run 4 m along z,
    // wound outwards as the maps wind theirs.
    void MeshSolid(const std::vector<platform::Vector2>& outline) {
        const int n = static_cast<int>(outline.size());
        std::vector<Vector3> v;
        for (float z : {-2.f, 2.f})
            for (const auto& p : outline) v.emplace_back(p.x, p.y, z);
        std::vector<int> t;
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            t.insert(t.end(), {i, n + i, j, j, n + i, n + j});  // side, facing out of the outline
        }
        for (int i = 1; i + 1 < n; ++i) {
            t.insert(t.end(), {0, i + 1, i});          // the -z end
            t.insert(t.end(), {n, n + i, n + i + 1});  // the +z end
        }
        Make("solid", Vector3(0)).AddComponent<platform::MeshCollider>().SetMesh(v, t);
    }
    CharacterController& Capsule(const Vector3& feet) {
        platform::Entity& e = Make("player", feet);
        auto& cc = e.AddComponent<CharacterController>();
        cc.SetCenter(Vector3(0, 1, 0));
        return cc;
    }
    // One frame of the mover at speed m/s along +x; returns the capsule's feet.
    Vector3 Frame(CharacterController& cc, float speed = 0) {
        if (cc.IsGrounded()) {
            fallSpeed_ = 0;
            cc.Move(Vector3(speed * kDt, -0.03f, 0));
        } else {
            fallSpeed_ += 9.81f * kDt;
            cc.Move(Vector3(speed * kDt, -fallSpeed_ * kDt, 0));
        }
        Frames(1, kDt);
        return cc.GetTransform().Position();
    }

  private:
    float fallSpeed_ = 0;
};

struct RestCase {
    const char* name;
    FloorKind floor;
    float gap;  // metres from the floor to the capsule's bottom at the start; < 0 is inside
    Vector3 at;
    friend void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }
};

class RestTest : public GroundTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestTest, CapsuleSetDownOnAFloorStaysOnItAndIsGrounded) {
    const RestCase& c = GetParam();
    Floor(c.floor);
    Frames(1);
    CharacterController& cc = Capsule(c.at + Vector3(0, c.gap, 0));
    float lowest = 1e9f, highest = -1e9f;
    int airborne = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const float bottom = Frame(cc).y;
        if (frame < 30) continue;  // settling from the start
        lowest = std::min(lowest, bottom);
        highest = std::max(highest, bottom);
        if (!cc.IsGrounded()) ++airborne;
    }
    EXPECT_NEAR(lowest, cc.SkinWidth(), 2e-3f) << "the bottom sank";
    EXPECT_NEAR(highest, cc.SkinWidth(), 2e-3f) << "the bottom rose";
    EXPECT_EQ(airborne, 0) << "frames not grounded";
}

constexpr Vector3 kMidCell(1.3f, 0, 2.1f);
constexpr Vector3 kOnVertex(0, 0, 0);
constexpr Vector3 kOnEdge(1.f, 0, 1.f);  // on the diagonal shared by a cell's two triangles

INSTANTIATE_TEST_SUITE_P(
    Floors, RestTest,
    ::testing::Values(RestCase{"BoxTouching", FloorKind::Box, 0, kMidCell},
                      RestCase{"BoxOneMillimetreInside", FloorKind::Box, -1e-3f, kMidCell},
                      RestCase{"BoxOneCentimetreInside", FloorKind::Box, -1e-2f, kMidCell},
                      RestCase{"BoxSlightlyAbove", FloorKind::Box, 0.02f, kMidCell},
                      RestCase{"MeshTouching", FloorKind::Mesh, 0, kMidCell},
                      RestCase{"MeshOneMillimetreInside", FloorKind::Mesh, -1e-3f, kMidCell},
                      RestCase{"MeshOneCentimetreInside", FloorKind::Mesh, -1e-2f, kMidCell},
                      RestCase{"MeshSlightlyAbove", FloorKind::Mesh, 0.02f, kMidCell},
                      RestCase{"MeshFallingFromAbove", FloorKind::Mesh, 0.5f, kMidCell},
                      RestCase{"MeshTouchingOnAVertex", FloorKind::Mesh, 0, kOnVertex},
                      RestCase{"MeshTouchingOnAnEdge", FloorKind::Mesh, 0, kOnEdge}),
    [](const auto& info) { return std::string(info.param.name); });

// Walking at 3 m/s from x 0 over a solid standing on a mesh floor between x 3 and 7: up one
// side and down the other, the bottom never dips under the surface below the capsule's axis.
struct OverCase {
    const char* name;
    std::vector<platform::Vector2> outline;
    float (*surface)(float x);  // top of the floor or the solid at x
    friend void PrintTo(const OverCase& c, std::ostream* os) { *os << c.name; }
};

class OverTest : public GroundTest, public ::testing::WithParamInterface<OverCase> {};

float StepTop(float x) {
    return x >= 3 && x <= 7 ? 0.25f : 0.f;
}
float RampTop(float x) {
    return x >= 3 && x <= 7 ? 1.f - std::abs(x - 5) * 0.5f : 0.f;  // 1 m high, about 27 degrees
}

TEST_P(OverTest, WalksOverWithoutSinkingIn) {
    const OverCase& c = GetParam();
    Floor(FloorKind::Mesh);
    MeshSolid(c.outline);
    Frames(1);
    CharacterController& cc = Capsule(Vector3(0));
    float deepest = 0, highestOver = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const Vector3 feet = Frame(cc, 3);
        deepest = std::min(deepest, feet.y - c.surface(feet.x));
        if (feet.x > 4.5f && feet.x < 5.5f) highestOver = std::max(highestOver, feet.y);
    }
    EXPECT_GT(deepest, -2e-3f) << "the bottom sank under the surface";
    EXPECT_GT(highestOver, c.surface(5) - 0.01f) << "it went through the solid";
    const Vector3 end = cc.GetTransform().Position();
    EXPECT_GT(end.x, 13.f);
    EXPECT_NEAR(end.y, cc.SkinWidth(), 2e-3f);
    EXPECT_TRUE(cc.IsGrounded());
}

INSTANTIATE_TEST_SUITE_P(
    Solids, OverTest,
    ::testing::Values(OverCase{"MeshStep", {{3, 0}, {7, 0}, {7, 0.25f}, {3, 0.25f}}, StepTop},
                      OverCase{"MeshRamp", {{3, 0}, {7, 0}, {5, 1}}, RampTop}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
