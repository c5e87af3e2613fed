/*
 * Fires rays, shape casts, overlaps and layer-mask look-ups at a small known world and compares
 * the answers with distances worked out by hand. QueryTest builds that world before a test body
 * runs, and RaycastTest runs a table of rays through it, so moving a collider in SetUp shifts the
 * numbers in the table and in the tests alike. LongBoxRayTest starts from the bare PhysicsFixture
 * instead and adds one large box. Hits and lists are turned into names, so that a miss and a hit
 * can be compared the same way.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using platform::Physics;
using platform::QueryTriggerInteraction;
using Qti = platform::QueryTriggerInteraction;

// Along +z from the origin: a trigger at z 3, box "a" at z 5 (layer 0), box "b" at z 10
// (layer 8), box "c" at z 15 (layer 2, "Ignore Raycast"). Near faces at 2.5, 4.5, 9.5, 14.5.
// Off to the side on x 5, a body "cart" with two child boxes; below, a mesh ground at y -1.
class QueryTest : public PhysicsFixture {
  protected:
    // The base SetUp comes first because the helpers create entities in the engine's active scene.
    // The frame at the end gives the world one update before a test body starts to query it.
    void SetUp() override {
        PhysicsFixture::SetUp();
        Box("zone", Vector3(0, 0, 3), Vector3(1))
            .GetComponent<platform::BoxCollider>()
            ->SetIsTrigger(true);
        Box("a", Vector3(0, 0, 5), Vector3(1));
        Box("b", Vector3(0, 0, 10), Vector3(1), 8);
        Box("c", Vector3(0, 0, 15), Vector3(1), 2);
        platform::Entity& cart = Make("cart", Vector3(5, 0, 0));
        // Kinematic, so gravity does not pull the cart away from y 0 while frames run.
        Body(cart, true);
        // The unit boxes sit at world z -1 and 1, so "back" spans -1.5 to -0.5 and "front" 0.5 to
        // 1.5. A ray along +z meets "back" first, one along -z meets "front".
        for (float z : {-1.f, 1.f}) {
            platform::Entity& part = cart.CreateChild(z < 0 ? "back" : "front");
            part.GetTransform().SetLocalPosition(Vector3(0, 0, z));
            part.AddComponent<platform::BoxCollider>().SetSize(Vector3(1));
        }
        platform::Entity& ground = Make("ground", Vector3(0, -1, 0));
        // Two triangles share the diagonal from corner 0 to corner 2. Both are wound so that the
        // cross product of their edges points up, towards the rays that come from above.
        ground.AddComponent<platform::MeshCollider>().SetMesh(
            {Vector3(-50, 0, -50), Vector3(-50, 0, 50), Vector3(50, 0, 50), Vector3(50, 0, -50)},
            {0, 1, 2, 0, 2, 3});
        Frames(1);
    }
    // An empty hit becomes "none", so a miss is compared as text and the empty optional is not
    // dereferenced. It hides the fixture's helper of the same name and gives the same result.
    static std::string NameOf(const std::optional<platform::RaycastHit>& hit) {
        return hit ? hit->collider->Name() : "none";
    }
};

// One ray and the answer it should give. The direction may have any length but zero, since the
// test normalises it before working out the expected point.
struct RayCase {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    std::uint32_t mask;
    Qti triggers;
    // The world-wide trigger switch, which decides the outcome in rows that pass UseGlobal; Ignore
    // and Collide override it.
    bool globalTriggers;
    std::string expected;
    // Checked just for a hit, so the "none" rows leave it at 0.
    float distance;
    // GoogleTest finds this by argument lookup and prints the row's name in messages instead of
    // the raw bytes of the struct.
    friend void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }
};

class RaycastTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, ReturnsTheNearestColliderTheMaskAndTriggerSwitchAllow) {
    const RayCase& c = GetParam();
    // The switch is static state, so it is set for each row before the cast and no row depends on
    // what ran earlier.
    Physics::SetQueriesHitTriggers(c.globalTriggers);
    const auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
    // Stops here on the wrong collider, as the distance and normal below would then be compared
    // with another object's numbers.
    ASSERT_EQ(NameOf(hit), c.expected);
    if (hit) {
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(glm::length(hit->point - (c.origin + glm::normalize(c.direction) * c.distance)),
                    0, 1e-3f);
        // A dot product of -1 means the normal points straight back along the ray. This holds
        // because the rows that hit meet their surface head on; a slanting ray would need another
        // expected value.
        EXPECT_NEAR(glm::dot(hit->normal, glm::normalize(c.direction)), -1.f, 1e-3f);
    }
}

constexpr std::uint32_t kAll = Physics::kAllLayers;
constexpr std::uint32_t kDefault = Physics::kDefaultRaycastLayers;
const Vector3 kZ(0, 0, 1);

// Distances run from the origin of the ray to the near face: from z -1000 to the face of "a" at
// 4.5 is 1004.5, and from z 12 to the face of "c" at 14.5 is 2.5. Starting at 12 puts "b" behind
// the ray, so layer 2 alone decides between "c" and "none". A reach of 4 ends before 4.5.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTest,
    ::testing::Values(RayCase{"TriggersHitByDefault", Vector3(0), kZ, 100, kDefault, Qti::UseGlobal,
                              true, "zone", 2.5f},
                      RayCase{"TriggersIgnoredOnRequest", Vector3(0), kZ, 100, kDefault,
                              Qti::Ignore, true, "a", 4.5f},
                      RayCase{"GlobalSwitchOffSkipsTriggers", Vector3(0), kZ, 100, kDefault,
                              Qti::UseGlobal, false, "a", 4.5f},
                      RayCase{"CollideOverridesTheGlobalSwitch", Vector3(0), kZ, 100, kDefault,
                              Qti::Collide, false, "zone", 2.5f},
                      RayCase{"MaskPicksLayerEight", Vector3(0), kZ, 100, 1u << 8, Qti::UseGlobal,
                              true, "b", 9.5f},
                      RayCase{"DefaultMaskSkipsLayerTwo", Vector3(0, 0, 12), kZ, 100, kDefault,
                              Qti::UseGlobal, true, "none", 0},
                      RayCase{"AllLayersSeeLayerTwo", Vector3(0, 0, 12), kZ, 100, kAll,
                              Qti::UseGlobal, true, "c", 2.5f},
                      RayCase{"MaxDistanceStopsShort", Vector3(0), kZ, 4, kDefault, Qti::Ignore,
                              true, "none", 0},
                      RayCase{"UnlimitedDistance", Vector3(0, 0, -1000), kZ, Physics::kInfinity,
                              kDefault, Qti::Ignore, true, "a", 1004.5f},
                      RayCase{"ChildColliderOfABody", Vector3(5, 0, 10), -kZ, 100, kDefault,
                              Qti::UseGlobal, true, "front", 8.5f},
                      RayCase{"MeshGroundFromAbove", Vector3(20, 5, 20), Vector3(0, -1, 0), 100,
                              kDefault, Qti::UseGlobal, true, "ground", 6.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, TheMaskMatchesEachCollidersOwnLayerNotItsBodys) {
    // A soldier's body on the default layer with a head hit-box child on a layer of its own.
    constexpr int kHitBoxLayer = 9;
    platform::Entity& soldier = Make("soldier", Vector3(-5, 0, 0));
    Body(soldier, true);
    soldier.AddComponent<platform::BoxCollider>().SetSize(Vector3(1));
    platform::Entity& head = soldier.CreateChild("head");
    head.SetLayer(kHitBoxLayer);
    head.GetTransform().SetLocalPosition(Vector3(0, 2, 0));
    head.AddComponent<platform::BoxCollider>().SetSize(Vector3(1));
    Frames(1);
    // The head box spans y 1.5 to 2.5 and the torso -0.5 to 0.5, so a level ray at y 2 or y 0 can
    // meet just one of them.
    const Vector3 atHead(-5, 2, -10), atTorso(-5, 0, -10);
    const std::uint32_t hitBoxes = 1u << kHitBoxLayer;
    const auto headShot = Physics::Raycast(atHead, kZ, 100, hitBoxes);
    ASSERT_EQ(NameOf(headShot), "head");
    // The head has no body of its own, so the hit reports the one on its parent, although the mask
    // was matched against the head's layer.
    EXPECT_EQ(headShot->rigidbody->Name(), "soldier");
    EXPECT_EQ(NameOf(Physics::Raycast(atTorso, kZ, 100, hitBoxes)), "none");
    EXPECT_EQ(NameOf(Physics::Raycast(atHead, kZ, 100, kAll & ~hitBoxes)), "none");
    // The mask 1u is layer 0 alone, the layer the soldier was made with.
    EXPECT_EQ(NameOf(Physics::Raycast(atTorso, kZ, 100, 1u)), "soldier");
}

TEST_F(QueryTest, HitOnABodyNamesTheBodyAndItsTransform) {
    const auto hit = Physics::Raycast(Vector3(5, 0, -10), kZ);
    ASSERT_EQ(NameOf(hit), "back");
    ASSERT_NE(hit->rigidbody, nullptr);
    EXPECT_EQ(hit->rigidbody->Name(), "cart");
    // The transform in the hit is that of the body's entity, not that of the child "back" which
    // carries the collider.
    EXPECT_EQ(hit->transform, &hit->rigidbody->GetTransform());
}

TEST_F(QueryTest, RaycastAllIsSortedAndHonoursMaskAndTriggers) {
    auto names = [](const std::vector<platform::RaycastHit>& hits) {
        std::vector<std::string> out;
        // The cast to int cuts off decimals, so 2.5 m reads "zone@25". A distance just under 2.5
        // would read 24.
        for (const auto& h : hits)
            out.push_back(h.collider->Name() + "@" +
                          std::to_string(static_cast<int>(h.distance * 10)));
        return out;
    };
    EXPECT_THAT(names(Physics::RaycastAll(Vector3(0), kZ, 100)),
                ::testing::ElementsAre("zone@25", "a@45", "b@95"));
    // The full mask lets in "c" on layer 2, and Ignore drops the trigger.
    EXPECT_THAT(names(Physics::RaycastAll(Vector3(0), kZ, 100, kAll, Qti::Ignore)),
                ::testing::ElementsAre("a@45", "b@95", "c@145"));
}

TEST_F(QueryTest, ShapeCastsStopWhereTheShapeFirstTouches) {
    // The distance is how far the centre travels: the face at 4.5 less the radius 0.5 gives 4.0,
    // while the contact point lies on the face itself.
    const auto sphere = Physics::SphereCast(Vector3(0), 0.5f, kZ, 100, kDefault, Qti::Ignore);
    ASSERT_EQ(NameOf(sphere), "a");
    EXPECT_NEAR(sphere->distance, 4.0f, 0.02f);
    EXPECT_NEAR(sphere->point.z, 4.5f, 0.02f);
    EXPECT_NEAR(sphere->normal.z, -1.f, 1e-2f);

    // The second argument holds half extents, so 0.5 makes a cube of side 1 that also stops at
    // 4.0.
    const auto box = Physics::BoxCast(Vector3(0), Vector3(0.5f), kZ, platform::math::Identity(),
                                      100, kDefault, Qti::Ignore);
    ASSERT_EQ(NameOf(box), "a");
    EXPECT_NEAR(box->distance, 4.0f, 0.02f);
    // Turned 45 degrees, the cube leads with an edge 0.5 x sqrt(2) ahead of its centre.
    const auto turned = Physics::BoxCast(
        Vector3(0), Vector3(0.5f), kZ, platform::math::Euler(0, 45, 0), 100, kDefault, Qti::Ignore);
    ASSERT_EQ(NameOf(turned), "a");
    EXPECT_NEAR(turned->distance, 4.5f - 0.7071f, 0.02f);

    // A reach of 3.9 ends 0.1 before the sphere would touch "a" at 4.0.
    EXPECT_EQ(NameOf(Physics::SphereCast(Vector3(0), 0.5f, kZ, 3.9f, kDefault, Qti::Ignore)),
              "none");
    EXPECT_EQ(NameOf(Physics::SphereCast(Vector3(0), 0.5f, kZ, 100)), "zone");
}

TEST_F(QueryTest, OverlapsListWhatTheVolumeTouchesNearestFirst) {
    auto names = [](const std::vector<platform::Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->Name());
        return out;
    };
    // The sphere spans z 3.3 to 5.1. The face of "a" is 0.3 from its centre and that of "zone"
    // 0.7, hence the order. A radius of 0.9 also stays clear of the ground 1 m below.
    EXPECT_THAT(names(Physics::OverlapSphere(Vector3(0, 0, 4.2f), 0.9f)),
                ::testing::ElementsAre("a", "zone"));
    EXPECT_THAT(names(Physics::OverlapSphere(Vector3(0, 0, 4.2f), 0.9f, kAll, Qti::Ignore)),
                ::testing::ElementsAre("a"));
    // Half extents of 3 reach from z 9.5 to 15.5. "c" is on layer 2, so this call's default mask
    // takes in a layer that CheckSphere below leaves out.
    EXPECT_THAT(names(Physics::OverlapBox(Vector3(0, 0, 12.5f), Vector3(0.5f, 0.5f, 3))),
                ::testing::ElementsAre("c", "b"));
    EXPECT_TRUE(Physics::CheckSphere(Vector3(0, 0, 10.8f), 0.5f));
    // The sphere reaches down to z 15.3, inside the far face of "c" at 15.5, so the mask and not
    // the distance makes this false.
    EXPECT_FALSE(Physics::CheckSphere(Vector3(0, 0, 15.8f), 0.5f))
        << "layer 2 is not in the default mask";
    // The sphere spans 6.6 to 8.4, in the gap between "a", which ends at 5.5, and "b", which
    // starts at 9.5.
    EXPECT_FALSE(Physics::CheckSphere(Vector3(0, 0, 7.5f), 0.9f));
}

TEST_F(QueryTest, MovedStaticColliderIsSeenAfterSyncOrTheNextFrame) {
    platform::Entity& a = *engine().ActiveScene().Find("a");
    a.GetTransform().SetPosition(Vector3(0, 0, 7));
    Physics::SyncTransforms();
    EXPECT_NEAR(Physics::Raycast(Vector3(0), kZ, 100, kDefault, Qti::Ignore)->distance, 6.5f,
                1e-3f);
    a.GetTransform().SetPosition(Vector3(0, 0, 6));
    Frames(1);
    EXPECT_NEAR(Physics::Raycast(Vector3(0), kZ, 100, kDefault, Qti::Ignore)->distance, 5.5f,
                1e-3f);
    // Deactivating takes effect on the next query with neither a sync nor a frame, so the ray goes
    // on to "b".
    a.SetActive(false);
    EXPECT_EQ(NameOf(Physics::Raycast(Vector3(0), kZ, 100, kDefault, Qti::Ignore)), "b");
    // A kinematic body is seen where game code has just put it, without a sync.
    engine().ActiveScene().Find("cart")->GetTransform().SetPosition(Vector3(0, 0, 8));
    // With the cart at z 8 its "back" box starts at 6.5, ahead of "b" at 9.5; at its old place on
    // x 5 the ray would miss it.
    EXPECT_EQ(NameOf(Physics::Raycast(Vector3(0), kZ, 100, kDefault, Qti::Ignore)), "back");
}

TEST_F(QueryTest, LayerNamesAndMasks) {
    using platform::LayerMask;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    // Layer 6 has no name yet, and an unknown name gives -1, which must not be used as a shift
    // count.
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
    LayerMask::SetLayerName(6, "Player");
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 6);
    EXPECT_EQ(LayerMask::LayerToName(6), "Player");
    // The unknown name adds no bit, so the mask is 64 + 32 = 96.
    EXPECT_EQ(LayerMask::GetMask("Player", "UI", "Nope"), (1u << 6) | (1u << 5));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask("Player")).Contains(6));
}

// Long boxes are what the maps are made of (deck slabs, hedges, wall tops): a short ray down
// onto one must land on its top wherever it starts, to the millimetre.
struct LongBoxCase {
    const char* name;
    Vector3 size;      // of the box, centred at the origin
    float startAbove;  // metres above the top where each ray starts
};

// Built on PhysicsFixture rather than QueryTest, so no other test geometry stands near the box.
class LongBoxRayTest : public PhysicsFixture, public ::testing::WithParamInterface<LongBoxCase> {};

TEST_P(LongBoxRayTest, EveryShortRayDownLandsOnTheTop) {
    const LongBoxCase c = GetParam();
    Box("piece", Vector3(0), c.size);
    Frames(1);
    const float top = c.size.y / 2;
    int missed = 0, off = 0;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j) {
            // A spread of points over the whole top, clear of its edges by 2%.
            const float x = c.size.x * (-0.48f + 0.96f * float(i) / 39.f);
            const float z = c.size.z * (-0.48f + 0.96f * float(j) / 39.f);
            // The ray reaches 0.1 m past the top. Starting 0.05 m above, it is just 0.15 m long,
            // against a box up to 200 m wide.
            const auto hit = Physics::Raycast(Vector3(x, top + c.startAbove, z), Vector3(0, -1, 0),
                                              c.startAbove + 0.1f, kDefault, Qti::Ignore);
            // Misses and wrong distances are counted apart, so 1600 rays give two totals instead
            // of a message per ray.
            if (!hit)
                ++missed;
            else if (std::abs(hit->distance - c.startAbove) > 1e-3f)
                ++off;
        }
    EXPECT_EQ(missed, 0);
    EXPECT_EQ(off, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, LongBoxRayTest,
    ::testing::Values(LongBoxCase{"deck_slab_200m", Vector3(200, 1, 200), 0.05f},
                      LongBoxCase{"hedge_198m", Vector3(198, 4, 1), 0.05f},
                      LongBoxCase{"wall_top_from_half_a_metre", Vector3(120, 3, 0.6f), 0.5f}),
    [](const ::testing::TestParamInfo<LongBoxCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
