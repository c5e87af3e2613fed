/*
 * Checks collider geometry and state through the results that callers see. A parameterised test
 * adds one collider to a scaled, turned entity and compares its world bounds with values worked
 * out by hand. The plain tests cast rays to see which shape the physics world currently holds, so
 * each expected distance follows from where the near face lies.
 */
#include <functional>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

struct BoundsCase {
    const char* name;
    std::function<void(platform::Entity&)> add;
    Vector3 scale;
    Vector3 eulerDegrees;
    Vector3 expectedCenter;  // relative to the entity at (1, 2, 3)
    Vector3 expectedExtents;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name on failure
    // instead of its raw bytes.
    friend void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }
};

class ColliderBoundsTest : public PhysicsFixture,
                           public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(ColliderBoundsTest, BoundsAreTheWorldBoxAroundTheScaledTurnedSolid) {
    const BoundsCase& c = GetParam();
    platform::Entity& e = Make("e", Vector3(1, 2, 3));
    e.GetTransform().SetLocalScale(c.scale);
    e.GetTransform().SetEulerAngles(c.eulerDegrees);
    // Added after the scale and rotation are set, and no frame runs before the bounds are read.
    c.add(e);
    const platform::Bounds b = e.GetComponent<platform::Collider>()->Bounds();
    for (int i = 0; i < 3; ++i) {
        // 1 + i is the entity's own position on that axis: 1, 2, 3.
        EXPECT_NEAR(b.center[i], 1 + i + c.expectedCenter[i], 1e-4f) << "axis " << i;
        EXPECT_NEAR(b.extents[i], c.expectedExtents[i], 1e-4f) << "axis " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderBoundsTest,
    ::testing::Values(
        BoundsCase{"BoxTurnedAboutY",
                   [](platform::Entity& e) {
                       // Half sizes (1, 2, 3) become (3, 2, 1), as a quarter turn about y swaps x
                       // and z; the same turn takes the centre from +x to -z.
                       auto& box = e.AddComponent<platform::BoxCollider>();
                       box.SetSize(Vector3(2, 4, 6));
                       box.SetCenter(Vector3(1, 0, 0));
                   },
                   Vector3(1), Vector3(0, 90, 0), Vector3(0, 0, -1), Vector3(3, 2, 1)},
        BoundsCase{"BoxTurned45AboutZ",
                   [](platform::Entity& e) { e.AddComponent<platform::BoxCollider>(); }, Vector3(1),
                   Vector3(0, 0, 45), Vector3(0), Vector3(0.7071f, 0.7071f, 0.5f)},
        BoundsCase{"SphereTakesTheLargestScale",
                   [](platform::Entity& e) {
                       // The radius grows by the largest scale, 3, but the centre's offset is
                       // scaled per axis: y 1 * 2 = 2.
                       auto& s = e.AddComponent<platform::SphereCollider>();
                       s.SetRadius(1);
                       s.SetCenter(Vector3(0, 1, 0));
                   },
                   Vector3(1, 2, 3), Vector3(0), Vector3(0, 2, 0), Vector3(3)},
        BoundsCase{"CapsuleAlongX",
                   [](platform::Entity& e) {
                       // Half the height is 4 * 2 / 2 = 4 along x; the radius takes the scale
                       // across the axis, 1, and stays 0.5.
                       auto& cap = e.AddComponent<platform::CapsuleCollider>();
                       cap.SetDirection(0);
                       cap.SetHeight(4);
                       cap.SetRadius(0.5f);
                   },
                   Vector3(2, 1, 1), Vector3(0), Vector3(0), Vector3(4, 0.5f, 0.5f)},
        BoundsCase{"CapsuleShorterThanItsWidthIsASphere",
                   [](platform::Entity& e) {
                       auto& cap = e.AddComponent<platform::CapsuleCollider>();
                       cap.SetHeight(0.5f);
                       cap.SetRadius(1);
                   },
                   Vector3(1), Vector3(0), Vector3(0), Vector3(1)}),
    [](const auto& info) { return std::string(info.param.name); });

class ColliderTest : public PhysicsFixture {};

TEST_F(ColliderTest, SizeTriggerAndEnabledChangesTakeEffectAtRunTime) {
    platform::Entity& wall = Box("wall", Vector3(0, 0, 5), Vector3(1));
    auto& box = *wall.GetComponent<platform::BoxCollider>();
    Frames(1);
    // Casts afresh on each call; -1 means no hit, which no real distance can equal.
    auto distance = [] {
        const auto hit = platform::Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 100,
                                                    platform::Physics::kDefaultRaycastLayers,
                                                    platform::QueryTriggerInteraction::Ignore);
        return hit ? hit->distance : -1.f;
    };
    EXPECT_NEAR(distance(), 4.5f, 1e-3f);
    box.SetSize(Vector3(1, 1, 3));
    // 5 - 3 / 2 = 3.5, seen by the query with no frame run in between.
    EXPECT_NEAR(distance(), 3.5f, 1e-3f);
    wall.GetTransform().SetLocalScale(Vector3(1, 1, 2));
    Frames(1);
    // Size and scale multiply: the depth is 3 * 2 = 6, so the near face is at 5 - 3 = 2.
    EXPECT_NEAR(distance(), 2.f, 1e-3f);
    box.SetIsTrigger(true);
    EXPECT_EQ(distance(), -1.f);
    box.SetIsTrigger(false);
    box.SetEnabled(false);
    EXPECT_EQ(distance(), -1.f);
    box.SetEnabled(true);
    EXPECT_NEAR(distance(), 2.f, 1e-3f);
}

TEST_F(ColliderTest, MeshColliderUnderADynamicBodyIsIgnoredWithAWarning) {
    platform::Entity& e = Make("rock", Vector3(0, 5, 0));
    Body(e);
    e.AddComponent<platform::MeshCollider>().SetMesh(
        {Vector3(-1, 0, -1), Vector3(-1, 0, 1), Vector3(1, 0, 0)}, {0, 1, 2});
    // The triangle faces up across the ray's path at y 5 and no frame has let the body fall, so a
    // miss means the mesh was left out.
    EXPECT_FALSE(platform::Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), 20));
    EXPECT_TRUE(log_->Contains(platform::LogLevel::Warning, "MeshCollider on 'rock'"));
}

}  // namespace
}  // namespace physics_test
