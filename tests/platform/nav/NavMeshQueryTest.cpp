#include <gtest/gtest.h>

#include <random>

#include "HeapCount.h"
#include "NavTestMaps.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshGeometry.h"

using namespace platform;
using nav_test::Length;

namespace {

// The voxel grid (0.2 m) and the 0.5 m agent radius put walkable edges about 0.6 m inside
// walls and floor borders; positions on edges are compared within this.
constexpr float kEdgeTolerance = 0.35f;

class ArenaQueries : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const auto g = nav_test::Arena();
        mesh = NavMeshData::Build(g.vertices, g.triangles, {}, nav_test::ArenaLinks());
    }
    static void TearDownTestSuite() { mesh.reset(); }
    static inline std::shared_ptr<NavMeshData> mesh;
};

struct PathCase {
    const char* name;
    Vector3 from, to;
    NavMeshPathStatus status;
    bool reachable;
};

// clang-format off
const PathCase kPathCases[] = {
    {"a goal on the same open floor is reached", {2, 0, 2}, {18, 0, 2}, NavMeshPathStatus::PathComplete, true},
    {"a goal behind the wall is reached round its end", {2, 0, 2}, {2, 0, 18}, NavMeshPathStatus::PathComplete, true},
    {"a goal on a separate island is partial", {2, 0, 3}, {27, 0, 3}, NavMeshPathStatus::PathPartial, false},
    {"a one-way link leads onto its island", {2, 0, 17}, {27, 0, 17}, NavMeshPathStatus::PathComplete, true},
    {"a one-way link cannot be taken back", {27, 0, 17}, {2, 0, 17}, NavMeshPathStatus::PathPartial, false},
    {"a goal far off the mesh is invalid", {2, 0, 2}, {60, 0, 60}, NavMeshPathStatus::PathInvalid, false},
    {"a start high above the floor is invalid", {2, 10, 2}, {18, 0, 2}, NavMeshPathStatus::PathInvalid, false},
    {"a start that is not a number is invalid", {NAN, 0, 2}, {18, 0, 2}, NavMeshPathStatus::PathInvalid, false},
};
// clang-format on

TEST_F(ArenaQueries, PathsHaveTheExpectedStatusAndReachabilityAgrees) {
    ASSERT_FALSE(mesh->IsEmpty());
    NavMeshPath path;
    for (const PathCase& c : kPathCases) {
        SCOPED_TRACE(c.name);
        const bool ok = mesh->CalculatePath(c.from, c.to, NavMesh::AllAreas, path);
        EXPECT_EQ(path.Status(), c.status);
        EXPECT_EQ(ok, c.status != NavMeshPathStatus::PathInvalid);
        EXPECT_EQ(mesh->IsReachable(c.from, c.to, NavMesh::AllAreas), c.reachable);
        if (c.status == NavMeshPathStatus::PathInvalid) {
            EXPECT_TRUE(path.Corners().empty());
            continue;
        }
        ASSERT_GE(path.Corners().size(), 2u);
        EXPECT_LT(glm::distance(path.Corners().front(), c.from), 0.1f);
        if (c.status == NavMeshPathStatus::PathComplete) {
            EXPECT_LT(glm::distance(path.Corners().back(), c.to), 0.1f);
        }
    }
}

// An NPC keeps one path and asks for a new one every think: once it has been used, longer and
// shorter paths fill the same storage, so a fight allocates nothing for them.
TEST_F(ArenaQueries, AKeptPathTakesNoNewStorageForLaterPaths) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({2, 0, 2}, {4, 0, 2}, NavMesh::AllAreas, path));
    const std::uint64_t before = testing_support::HeapAllocations();
    for (const PathCase& c : kPathCases) mesh->CalculatePath(c.from, c.to, NavMesh::AllAreas, path);
    ASSERT_TRUE(mesh->CalculatePath({2, 0, 2}, {2, 0, 18}, NavMesh::AllAreas, path));
    EXPECT_GT(path.Corners().size(), 2u) << "the last path goes round the wall";
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u);
}

// A long slalom of pillars: its end-to-end path crosses hundreds of polygons. A path readied
// for the mesh (as an NPC readies its own when it starts) fills with it without allocating.
TEST(NavMeshPathRoom, APathReadiedForItsMeshTakesNoNewStorageForItsLongestPath) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    platform::NavMeshGeometry g;
    g.AddFloor(0, 0, 240, 6);
    for (int i = 1; i < 80; ++i) {
        const float x = 3.f * float(i), z0 = i % 2 ? 0.f : 2.5f;
        g.AddBox(Vector3(x - 0.2f, 0, z0), Vector3(x + 0.2f, 2, z0 + 3.5f));
    }
    const auto slalom = NavMeshData::Build(g.vertices, g.triangles, {}, {});
    ASSERT_FALSE(slalom->IsEmpty());
    NavMeshPath other;  // the mesh's own search storage is made at its first query
    ASSERT_TRUE(slalom->CalculatePath({1, 0, 3}, {2, 0, 3}, NavMesh::AllAreas, other));
    NavMeshPath path;
    slalom->ReservePath(path);
    const std::uint64_t before = testing_support::HeapAllocations();
    ASSERT_TRUE(slalom->CalculatePath({1, 0, 3}, {239, 0, 3}, NavMesh::AllAreas, path));
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u);
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.Polygons().size(), 128u) << "a long path";
}

TEST_F(ArenaQueries, PathRoundTheWallGoesPastItsEnd) {
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({2, 0, 2}, {2, 0, 18}, NavMesh::AllAreas, path));
    // Round the end at x = 14 (plus the agent radius): two legs of about
    // sqrt(12.6^2 + 7^2) = 14.4 m and the wall's width; the straight line would be 16 m.
    EXPECT_GT(Length(path.Corners()), 27.f);
    EXPECT_LT(Length(path.Corners()), 31.f);
    bool pastEnd = false;
    for (const Vector3& c : path.Corners()) pastEnd |= c.x > 14.f;
    EXPECT_TRUE(pastEnd);

    ASSERT_TRUE(mesh->CalculatePath({2, 0, 2}, {18, 0, 2}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Corners().size(), 2u);
    EXPECT_NEAR(Length(path.Corners()), 16.f, 0.1f);
}

TEST_F(ArenaQueries, PartialPathEndsAtTheEdgeNearestTheGoal) {
    NavMeshPath path;
    // Island A's nearest reachable point is the floor's edge (7.6 m away); island B, reachable
    // over the link, is further (11.6 m).
    ASSERT_TRUE(mesh->CalculatePath({2, 0, 3}, {27, 0, 3}, NavMesh::AllAreas, path));
    const Vector3 end = path.Corners().back();
    EXPECT_NEAR(end.x, 19.4f, kEdgeTolerance);
    EXPECT_NEAR(end.z, 3.f, kEdgeTolerance);

    // Stuck on island B behind the one-way link: the end is the island's edge towards the goal.
    ASSERT_TRUE(mesh->CalculatePath({27, 0, 17}, {2, 0, 17}, NavMesh::AllAreas, path));
    EXPECT_NEAR(path.Corners().back().x, 24.6f, kEdgeTolerance);
    EXPECT_NEAR(path.Corners().back().z, 17.f, kEdgeTolerance);
}

TEST_F(ArenaQueries, ReachabilityEqualsPathStatusOnRandomPairs) {
    std::mt19937 rng(20261229);
    std::uniform_real_distribution<float> x(-2.f, 32.f), z(-2.f, 22.f), y(-0.5f, 1.5f);
    int complete = 0, partial = 0, invalid = 0;
    NavMeshPath path;
    for (int i = 0; i < 600; ++i) {
        const Vector3 a(x(rng), y(rng), z(rng)), b(x(rng), y(rng), z(rng));
        mesh->CalculatePath(a, b, NavMesh::AllAreas, path);
        const bool isComplete = path.Status() == NavMeshPathStatus::PathComplete;
        complete += isComplete;
        partial += path.Status() == NavMeshPathStatus::PathPartial;
        invalid += path.Status() == NavMeshPathStatus::PathInvalid;
        ASSERT_EQ(mesh->IsReachable(a, b, NavMesh::AllAreas), isComplete)
            << "from " << a.x << ", " << a.y << ", " << a.z << " to " << b.x << ", " << b.y << ", "
            << b.z;
    }
    // The sample must hold every kind of answer to mean anything.
    EXPECT_GT(complete, 30);
    EXPECT_GT(partial, 30);
    EXPECT_GT(invalid, 30);
}

TEST_F(ArenaQueries, AreaMaskLeavingOutTheLinkAreaCutsTheLink) {
    // The link is area 0 like the floor; a mask without area 0 finds no polygon at all.
    NavMeshPath path;
    EXPECT_FALSE(mesh->CalculatePath({2, 0, 17}, {27, 0, 17}, 1 << 3, path));
    EXPECT_FALSE(mesh->IsReachable({2, 0, 17}, {27, 0, 17}, 1 << 3));
    EXPECT_FALSE(mesh->SamplePosition({2, 0, 17}, 1.f, 1 << 3).has_value());
}

// Reachability remembers the region of every point it has looked up. The answers must stay
// those of the mesh and the area mask asked about, whatever was asked before.
TEST(NavMeshReachability, RepeatedQueriesAnswerForTheirOwnMeshAndMask) {
    NavMeshGeometry g;
    g.AddFloor(0, 0, 10, 10);
    g.AddFloor(14, 0, 20, 10);
    OffMeshLinkData bridge;
    bridge.start = Vector3(9, 0, 5);
    bridge.end = Vector3(15, 0, 5);
    bridge.area = 3;
    const auto apart = NavMeshData::Build(g.vertices, g.triangles);
    const auto joined = NavMeshData::Build(g.vertices, g.triangles, {}, {bridge});
    const int withoutBridge = NavMesh::AllAreas & ~(1 << 3);
    const Vector3 a(2, 0, 5), b(18, 0, 5);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first asked" : "asked again");
        EXPECT_FALSE(apart->IsReachable(a, b, NavMesh::AllAreas));
        EXPECT_TRUE(joined->IsReachable(a, b, NavMesh::AllAreas));
        EXPECT_FALSE(joined->IsReachable(a, b, withoutBridge));
        EXPECT_TRUE(joined->IsReachable(b, a, NavMesh::AllAreas));
        EXPECT_FALSE(apart->IsReachable(b, a, NavMesh::AllAreas));
    }
}

struct SampleCase {
    const char* name;
    Vector3 point;
    float maxDistance;
    bool hit;
    Vector3 expected;
};

// clang-format off
const SampleCase kSampleCases[] = {
    {"a point just above the floor lands under itself", {5, 0.5f, 5}, 1.f, true, {5, 0, 5}},
    {"a point inside the wall lands on the nearer side of it", {5, 0, 9.8f}, 2.f, true, {5, 0, 8.9f}},
    {"a point beside the floor lands on its edge", {21, 0, 5}, 2.f, true, {19.4f, 0, 5}},
    {"a point further away than the distance finds nothing", {5, 3, 5}, 1.f, false, {}},
    {"a negative distance finds nothing", {5, 0, 5}, -1.f, false, {}},
    {"a point that is not a number finds nothing", {5, NAN, 5}, 1.f, false, {}},
    {"an endless distance still finds the nearest point", {5, 40, 5}, INFINITY, true, {5, 0, 5}},
};
// clang-format on

TEST_F(ArenaQueries, SamplePositionFindsTheNearestPointWithinTheDistance) {
    for (const SampleCase& c : kSampleCases) {
        SCOPED_TRACE(c.name);
        const auto hit = mesh->SamplePosition(c.point, c.maxDistance, NavMesh::AllAreas);
        ASSERT_EQ(hit.has_value(), c.hit);
        if (!hit) continue;
        EXPECT_NEAR(hit->position.x, c.expected.x, kEdgeTolerance);
        EXPECT_NEAR(hit->position.y, c.expected.y, 0.15f);
        EXPECT_NEAR(hit->position.z, c.expected.z, kEdgeTolerance);
        EXPECT_NEAR(hit->distance, glm::distance(hit->position, c.point), 1e-4f);
        EXPECT_LE(hit->distance, c.maxDistance);
        EXPECT_EQ(hit->mask, 1);
    }
}

TEST(NavMeshBake, EmptyInputGivesAnEmptyMeshThatAnswersInvalid) {
    LogCapture log;
    auto mesh = NavMeshData::Build({}, {});
    EXPECT_TRUE(mesh->IsEmpty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    NavMeshPath path;
    EXPECT_FALSE(mesh->CalculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(mesh->SamplePosition({0, 0, 0}, 10.f, NavMesh::AllAreas));
    EXPECT_FALSE(mesh->IsReachable({0, 0, 0}, {0, 0, 0}, NavMesh::AllAreas));

    // Geometry with nothing walkable (a vertical wall only) is empty too, without a warning.
    NavMeshGeometry wall;
    wall.AddTriangle({0, 0, 0}, {0, 3, 0}, {3, 0, 0});
    EXPECT_TRUE(NavMeshData::Build(wall.vertices, wall.triangles)->IsEmpty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

struct BadInput {
    const char* name;
    std::vector<float> vertices;
    std::vector<int> triangles;
    NavMeshBuildSettings settings;
};

NavMeshBuildSettings With(void (*edit)(NavMeshBuildSettings&)) {
    NavMeshBuildSettings s;
    edit(s);
    return s;
}

TEST(NavMeshBake, MalformedInputWarnsAndGivesAnEmptyMesh) {
    const std::vector<float> quad = {0, 0, 0, 0, 0, 5, 5, 0, 0, 5, 0, 5};
    const BadInput cases[] = {
        {"an index past the last vertex", quad, {0, 1, 4}, {}},
        {"a negative index", quad, {0, -1, 2}, {}},
        {"a vertex list cut short", {0, 0, 0, 0, 0}, {0, 0, 0}, {}},
        {"a triangle list cut short", quad, {0, 1}, {}},
        {"a vertex that is not a number", {0, 0, 0, 0, NAN, 5, 5, 0, 0}, {0, 1, 2}, {}},
        {"a zero cell size", quad, {0, 1, 2}, With([](NavMeshBuildSettings& s) {
             s.cellSize = 0;
         })},
        {"a vertical slope limit", quad, {0, 1, 2}, With([](NavMeshBuildSettings& s) {
             s.maxSlope = 90;
         })},
        {"a map far too large for its tiles", {0, 0, 0, 0, 0, 1e6f, 1e6f, 0, 0}, {0, 1, 2}, {}},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        auto mesh = NavMeshData::Build(c.vertices, c.triangles, c.settings);
        EXPECT_TRUE(mesh->IsEmpty());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "NavMesh bake"));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
}

TEST(NavMeshBake, LargeMapBakesInTilesThatJoinUp) {
    // 200 x 200 m with a grid of pillars: many tiles, and paths across tile borders.
    NavMeshGeometry g;
    g.AddBox({0, -1, 0}, {200, 0, 200});
    for (int i = 1; i < 10; ++i)
        for (int j = 1; j < 10; ++j)
            g.AddBox({i * 20.f - 2, 0, j * 20.f - 2}, {i * 20.f + 2, 3, j * 20.f + 2});
    auto mesh = NavMeshData::Build(g.vertices, g.triangles);
    ASSERT_FALSE(mesh->IsEmpty());
    EXPECT_GT(mesh->TileCount(), 16);
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({1, 0, 1}, {199, 0, 199}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // Never shorter than the straight line, and not much longer across open ground.
    EXPECT_GE(Length(path.Corners()), 198.f * 1.41421f - 0.1f);
    EXPECT_LT(Length(path.Corners()), 198.f * 1.41421f * 1.1f);
    EXPECT_TRUE(mesh->IsReachable({1, 0, 1}, {199, 0, 199}, NavMesh::AllAreas));
    // On top of a pillar, 3 m up with no way down within the climb: not on the floor's region.
    EXPECT_FALSE(mesh->IsReachable({1, 0, 1}, {20, 3, 20}, NavMesh::AllAreas));

    // Searches across tile borders keep agreeing with the regions, at any height: points
    // between the floor and the pillar tops are where the two are easiest to confuse.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> xz(-2.f, 202.f), y(-1.f, 4.5f);
    int complete = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 a(xz(rng), y(rng), xz(rng)), b(xz(rng), y(rng), xz(rng));
        mesh->CalculatePath(a, b, NavMesh::AllAreas, path);
        const bool isComplete = path.Status() == NavMeshPathStatus::PathComplete;
        complete += isComplete;
        ASSERT_EQ(mesh->IsReachable(a, b, NavMesh::AllAreas), isComplete)
            << "from " << a.x << ", " << a.y << ", " << a.z << " to " << b.x << ", " << b.y << ", "
            << b.z;
    }
    EXPECT_GT(complete, 100);
}

}  // namespace
