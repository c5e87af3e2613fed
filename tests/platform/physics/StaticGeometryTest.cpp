/*
 * Checks that the colliders of a live scene are turned into one world-space triangle list. A test
 * builds entities through the fixture, calls Collect, which runs CollectStaticGeometry on the
 * active scene, and measures the returned vertices and indices. Expected values come from the
 * geometry itself: corner distances, normals that point away from the centre, and edges that pair
 * up. Entities stay in the scene for the length of a test, so a second Collect also returns what
 * the first one saw.
 */
#include "platform/physics/StaticGeometry.h"

#include <map>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using platform::CollectStaticGeometry;

class StaticGeometryTest : public PhysicsFixture {
  protected:
    struct Mesh {
        std::vector<float> v;
        std::vector<int> t;
        // The floats are packed x, y, z, so vertex i starts at 3 * i: vertex 2 is v[6], v[7],
        // v[8].
        Vector3 Vertex(int i) const { return Vector3(v[3 * i], v[3 * i + 1], v[3 * i + 2]); }
        int Triangles() const { return static_cast<int>(t.size() / 3); }
    };
    // Each call fills a new Mesh, so results never pile up between calls. The default mask has all
    // 32 layer bits set and so leaves no layer out.
    Mesh Collect(std::uint32_t mask = 0xFFFFFFFFu) {
        Mesh m;
        CollectStaticGeometry(engine().ActiveScene(), m.v, m.t, mask);
        return m;
    }
};

TEST_F(StaticGeometryTest, BoxBecomesTwelveOutwardTrianglesInWorldSpace) {
    platform::Entity& e = Box("crate", Vector3(10, 2, -4), Vector3(2, 1, 4));
    e.GetTransform().SetRotation(platform::math::Euler(0, 90, 0));
    const Mesh m = Collect();
    ASSERT_EQ(m.Triangles(), 12);
    // Turned 90 degrees about y, the 2 x 4 footprint becomes 4 wide on x and 2 deep on z.
    for (int i = 0; i < static_cast<int>(m.v.size() / 3); ++i) {
        const Vector3 p = m.Vertex(i);
        // A box has only corner vertices, so each lies exactly half an extent from the centre, on
        // either side: 4 / 2 on x, 1 / 2 on y and 2 / 2 on z.
        EXPECT_NEAR(std::abs(p.x - 10), 2.f, 1e-4f);
        EXPECT_NEAR(std::abs(p.y - 2), 0.5f, 1e-4f);
        EXPECT_NEAR(std::abs(p.z + 4), 1.f, 1e-4f);
    }
    int upward = 0;
    for (int k = 0; k < m.Triangles(); ++k) {
        const Vector3 a = m.Vertex(m.t[3 * k]), b = m.Vertex(m.t[3 * k + 1]),
                      c = m.Vertex(m.t[3 * k + 2]);
        const Vector3 n = glm::cross(b - a, c - a);
        const Vector3 centroid = (a + b + c) / 3.f;
        // The box is convex, so the way from its centre to a triangle's centroid leads outwards; a
        // positive dot product means the winding agrees with it.
        EXPECT_GT(glm::dot(n, centroid - Vector3(10, 2, -4)), 0)
            << "triangle " << k << " faces inwards";
        // n is not normalised, so its y is compared with its own length. Only the two triangles of
        // the top face pass.
        upward += n.y > 0.99f * glm::length(n);
    }
    EXPECT_EQ(upward, 2);
}

TEST_F(StaticGeometryTest, OnlyEnabledSolidStaticOrKinematicCollidersOfActiveEntitiesCount) {
    Box("floor", Vector3(0), Vector3(10, 1, 10));
    Box("trigger", Vector3(0), Vector3(1))
        .GetComponent<platform::BoxCollider>()
        ->SetIsTrigger(true);
    Body(Box("falling", Vector3(0, 5, 0), Vector3(1)));
    Body(Box("lift", Vector3(0, 3, 0), Vector3(1)), true);
    Box("hidden", Vector3(0), Vector3(1)).SetActive(false);
    Box("off", Vector3(0), Vector3(1)).GetComponent<platform::BoxCollider>()->SetEnabled(false);
    Box("water", Vector3(0), Vector3(1), 4);
    platform::Entity& player = Make("player", Vector3(0));
    player.AddComponent<platform::CharacterController>();
    Frames(1);

    // floor, lift and water: three boxes.
    EXPECT_EQ(Collect().Triangles(), 36);
    // The water box was made on layer 4, so bit 4 alone selects it.
    EXPECT_EQ(Collect(1u << 4).Triangles(), 12) << "the layer mask picks the water box only";
}

TEST_F(StaticGeometryTest, MeshCollidersComeAsTheyAreAndRoundSolidsAsClosedMeshes) {
    platform::Entity& ground = Make("ground", Vector3(0, -1, 0));
    ground.AddComponent<platform::MeshCollider>().SetMesh(
        {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)}, {0, 1, 2});
    const Mesh mesh = Collect();
    ASSERT_EQ(mesh.Triangles(), 1);
    // Index 1 names the local vertex (0, 0, 1), which the ground's position moves to (0, -1, 1).
    EXPECT_EQ(mesh.Vertex(mesh.t[1]), Vector3(0, -1, 1));

    platform::Entity& ball = Make("ball", Vector3(0, 4, 0));
    ball.AddComponent<platform::SphereCollider>().SetRadius(2);
    platform::Entity& pill = Make("pill", Vector3(0, 4, 0));
    auto& capsule = pill.AddComponent<platform::CapsuleCollider>();
    capsule.SetDirection(2);
    capsule.SetHeight(6);
    capsule.SetRadius(1);
    const Mesh all = Collect();
    ASSERT_GT(all.Triangles(), 1);
    float maxZ = 0, maxDistance = 0;
    // The first three vertices are the ground triangle's, so the round solids start at vertex 3.
    for (int i = 3; i < static_cast<int>(all.v.size() / 3); ++i) {
        const Vector3 p = all.Vertex(i) - Vector3(0, 4, 0);
        maxZ = std::max(maxZ, p.z);
        maxDistance = std::max(maxDistance, glm::length(p));
    }
    // Ball and capsule share a centre. The ball reaches only 2 along z, so the largest z, 6 / 2 =
    // 3, must come from the capsule.
    EXPECT_NEAR(maxZ, 3.f, 1e-4f) << "the capsule lies along z, 6 m from tip to tip";
    // Closed meshes: every edge is shared by exactly two triangles, in opposite directions.
    std::map<std::pair<int, int>, int> edges;
    // Triangle 0 is the open ground triangle, whose edges have no partner, so the count starts at
    // 1. Edges are keyed by vertex index, not position: a seam with doubled vertices would count
    // as open.
    for (int k = 1; k < all.Triangles(); ++k)
        for (int e = 0; e < 3; ++e) ++edges[{all.t[3 * k + e], all.t[3 * k + (e + 1) % 3]}];
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1);
        EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << edge.first << "-" << edge.second;
    }
}

}  // namespace
}  // namespace physics_test
