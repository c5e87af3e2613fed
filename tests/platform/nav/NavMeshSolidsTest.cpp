// What the bake makes walkable: the tops of closed solids, never the floor inside them; and,
// when asked, only the regions joined to given points.
#include <gtest/gtest.h>

#include "NavTestMaps.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshData.h"

using namespace platform;

namespace {

// A 20 x 20 m floor slab (top at 0) with a 3 m high piece over x, z in [5, 15], built by add.
struct SolidCase {
    const char* name;
    void (*add)(NavMeshGeometry&);
    bool floorInside;  ///< the floor under the middle of the piece is walkable
    float top;         ///< height of the walkable top over the middle, or -1 for none
};

void Block(NavMeshGeometry& g) {
    g.AddBox({5, 0, 5}, {15, 3, 15});
}
// The same block standing a little into the slab, as pieces often overlap.
void SunkBlock(NavMeshGeometry& g) {
    g.AddBox({5, -0.3f, 5}, {15, 3, 15});
}
// A block with a thin band inside it, as a hull holds its waterline strip.
void BlockWithBand(NavMeshGeometry& g) {
    g.AddBox({5, 0, 5}, {15, 3, 15});
    g.AddBox({4.9f, 0.5f, 4.9f}, {15.1f, 0.8f, 15.1f});
}
// A closed wedge-topped prism built from a shared triangle fan, not a box.
void Roofed(NavMeshGeometry& g) {
    const int base = static_cast<int>(g.vertices.size() / 3);
    const Vector3 points[] = {{5, 0, 5}, {15, 0, 5}, {15, 0, 15}, {5, 0, 15}, {10, 3, 10}};
    for (const Vector3& p : points) g.vertices.insert(g.vertices.end(), {p.x, p.y, p.z});
    // A square pyramid: four sloping sides and the floor, wound outwards.
    const int faces[][3] = {{0, 4, 1}, {1, 4, 2}, {2, 4, 3}, {3, 4, 0}, {0, 1, 2}, {0, 2, 3}};
    for (const auto& f : faces)
        for (int k : f) g.triangles.push_back(base + k);
}
// Only a lid, no walls: open geometry, so the floor under it stays walkable.
void Lid(NavMeshGeometry& g) {
    g.AddFloor(5, 5, 15, 15, 3);
}

TEST(NavMeshSolids, FloorInsideAClosedSolidIsNotWalkableButItsTopIs) {
    const SolidCase cases[] = {
        {"a box on the floor", Block, false, 3},
        {"a box sunk into the floor", SunkBlock, false, 3},
        {"a box holding a band", BlockWithBand, false, 3},
        {"a pyramid of shared points", Roofed, false, -1},
        {"an open lid keeps the floor under it", Lid, true, 3},
    };
    for (const SolidCase& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshGeometry g;
        g.AddBox({0, -1, 0}, {20, 0, 20});
        c.add(g);
        auto mesh = NavMeshData::Build(g.vertices, g.triangles);
        ASSERT_FALSE(mesh->IsEmpty());
        EXPECT_EQ(mesh->SamplePosition({10, 0, 10}, 0.5f, NavMesh::AllAreas).has_value(),
                  c.floorInside);
        for (float y : {0.8f, 1.5f})
            EXPECT_FALSE(mesh->SamplePosition({10, y, 10}, 0.5f, NavMesh::AllAreas))
                << "walkable inside at " << y;
        if (c.top > 0) {
            auto top = mesh->SamplePosition({10, c.top, 10}, 0.5f, NavMesh::AllAreas);
            ASSERT_TRUE(top);
            EXPECT_NEAR(top->position.y, c.top, 0.25f);
        }
        // The floor round the piece is walkable either way.
        EXPECT_TRUE(mesh->SamplePosition({2, 0, 2}, 0.5f, NavMesh::AllAreas));
    }
}

TEST(NavMeshSolids, KeepRegionsAtDropsWhatTheSeedsDoNotJoinBothWays) {
    const auto g = nav_test::Arena();
    struct Case {
        const char* name;
        std::vector<Vector3> seeds;
        bool islandA, islandB;  // kept
    };
    const Case cases[] = {
        {"no seeds keep everything", {}, true, true},
        {"a seed on the floor drops both islands (B is only entered, never left)",
         {{2, 0, 2}},
         false,
         false},
        {"a second seed on island A keeps it", {{2, 0, 2}, {27, 0, 3}}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshBuildSettings s;
        s.keepRegionsAt = c.seeds;
        LogCapture log;
        auto mesh = NavMeshData::Build(g.vertices, g.triangles, s, nav_test::ArenaLinks());
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        EXPECT_TRUE(mesh->SamplePosition({2, 0, 18}, 0.5f, NavMesh::AllAreas)) << "floor";
        EXPECT_EQ(mesh->SamplePosition({27, 0, 3}, 0.5f, NavMesh::AllAreas).has_value(), c.islandA);
        EXPECT_EQ(mesh->SamplePosition({27, 0, 17}, 0.5f, NavMesh::AllAreas).has_value(),
                  c.islandB);
        // Nothing dropped is left to the surface or to paths.
        const int floor = mesh->RegionAt({2, 0, 2});
        int others = 0;
        for (const NavMeshTriangle& t : mesh->SurfaceTriangles()) others += t.region != floor;
        EXPECT_EQ(others > 0, c.islandA || c.islandB);
        NavMeshPath path;
        EXPECT_EQ(mesh->CalculatePath({2, 0, 17}, {27, 0, 17}, NavMesh::AllAreas, path), c.islandB);
    }
}

TEST(NavMeshSolids, KeepRegionsAtFarFromTheMeshWarnsAndDropsNothing) {
    const auto g = nav_test::Arena();
    NavMeshBuildSettings s;
    s.keepRegionsAt = {{100, 0, 100}};
    LogCapture log;
    auto mesh = NavMeshData::Build(g.vertices, g.triangles, s);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nothing dropped"));
    EXPECT_TRUE(mesh->SamplePosition({27, 0, 3}, 0.5f, NavMesh::AllAreas));
}

}  // namespace
