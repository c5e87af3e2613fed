// Agents wider than the bake's agent keep to where they fit, when the mesh was baked for a wide
// agent too: the narrow gap is for the narrow, the wide go round by the wide one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "NavTestMaps.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// A 30 x 20 m floor split by a wall along z = 10 with a 1.6 m gap at x 4-5.6 and a 3 m gap at
// x 24-27; a 1.6 m wide dead-end lane runs 4.5 m south from the wall at x 12-13.6.
NavMeshGeometry TwoGaps() {
    NavMeshGeometry g;
    g.AddBox({0, -1, 0}, {30, 0, 20});
    g.AddBox({0, 0, 9.5f}, {4, 2, 10.5f});
    g.AddBox({5.6f, 0, 9.5f}, {24, 2, 10.5f});
    g.AddBox({27, 0, 9.5f}, {30, 2, 10.5f});
    g.AddBox({11, 0, 5}, {12, 2, 9.5f});
    g.AddBox({13.6f, 0, 5}, {14.6f, 2, 9.5f});
    return g;
}

NavMeshBuildSettings Settings(float wide) {
    NavMeshBuildSettings s;
    s.agentRadius = 0.5f;  // 0.6 m of clearance at 0.2 m cells
    s.wideAgentRadius = wide;
    return s;
}

const Vector3 kStart(4.8f, 0, 3), kGoal(4.8f, 0, 17);

// Ground-plan distance from p to the nearest of the dividing wall's three pieces.
float FromWall(const Vector3& p) {
    const float pieces[][2] = {{0, 4}, {5.6f, 24}, {27, 30}};
    float best = 1e9f;
    for (const auto& x : pieces) {
        const float dx = std::max({x[0] - p.x, 0.f, p.x - x[1]});
        const float dz = std::max({9.5f - p.z, 0.f, p.z - 10.5f});
        best = std::min(best, std::hypot(dx, dz));
    }
    return best;
}

// Took the far gap: some corner lies past x = 20.
bool WentRound(const std::vector<Vector3>& corners) {
    return std::any_of(corners.begin(), corners.end(), [](const Vector3& c) { return c.x > 20; });
}

struct WidthCase {
    const char* name;
    float bakedWide;  ///< the mesh's wideAgentRadius
    float radius;     ///< the walker's
    bool round;       ///< goes by the far gap
};

const WidthCase kWidths[] = {
    {"a narrow walker takes the narrow gap", 1.0f, 0.5f, false},
    {"a wide walker goes round by the wide gap", 1.0f, 0.9f, true},
    {"a walker as wide as the wide agent goes round too", 1.0f, 1.0f, true},
    {"without a wide bake a wide walker squeezes through", 0.f, 0.9f, false},
};

TEST(NavMeshWide, PathsKeepToWhereTheWalkerFits) {
    const auto g = TwoGaps();
    for (const WidthCase& c : kWidths) {
        SCOPED_TRACE(c.name);
        auto mesh = NavMeshData::Build(g.vertices, g.triangles, Settings(c.bakedWide));
        ASSERT_FALSE(mesh->IsEmpty());
        const bool wide = mesh->WalksWide(c.radius, kStart);
        EXPECT_EQ(wide, c.round);
        NavMeshPath path;
        ASSERT_TRUE(mesh->CalculatePath(kStart, kGoal, NavMesh::AllAreas, path, wide));
        EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
        EXPECT_EQ(WentRound(path.Corners()), c.round);
        // The plain query is the narrow walker's.
        ASSERT_TRUE(mesh->CalculatePath(kStart, kGoal, NavMesh::AllAreas, path));
        EXPECT_FALSE(WentRound(path.Corners()));
    }
}

TEST(NavMeshWide, AWideWalkerNeverStartsOrEndsWhereItDoesNotFit) {
    const auto g = TwoGaps();
    auto mesh = NavMeshData::Build(g.vertices, g.triangles, Settings(1.0f));
    // Inside the dead-end lane only the narrow walk: a wide walker placed there walks the
    // whole mesh rather than none of it.
    EXPECT_FALSE(mesh->WalksWide(0.9f, {12.8f, 0, 7}));
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({12.8f, 0, 7}, kGoal, NavMesh::AllAreas, path, false));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // A goal in the lane: the wide walker's path ends where it gets nearest, at the lane's
    // mouth on the open floor, not in it.
    ASSERT_TRUE(mesh->CalculatePath(kStart, {12.8f, 0, 7}, NavMesh::AllAreas, path, true));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.Corners().back().z, 5.f) << "not into the lane";
}

TEST(NavMeshWide, AGapAWideWalkerFitsOnlyAsASliverIsNarrow) {
    // As TwoGaps, but the near gap is 2.4 m across: the wide walker (1 m) would fit it with a
    // cell or two to spare, and could neither pass another there nor turn into it; 3 m is room
    // enough.
    for (const float gap : {2.4f, 3.f}) {
        SCOPED_TRACE(gap);
        NavMeshGeometry g;
        g.AddBox({0, -1, 0}, {30, 0, 20});
        g.AddBox({0, 0, 9.5f}, {4, 2, 10.5f});
        g.AddBox({4 + gap, 0, 9.5f}, {24, 2, 10.5f});
        g.AddBox({27, 0, 9.5f}, {30, 2, 10.5f});
        auto mesh = NavMeshData::Build(g.vertices, g.triangles, Settings(1.0f));
        ASSERT_FALSE(mesh->IsEmpty());
        const Vector3 start(4 + gap / 2, 0, 3), goal(4 + gap / 2, 0, 17);
        NavMeshPath path;
        ASSERT_TRUE(mesh->CalculatePath(start, goal, NavMesh::AllAreas, path, true));
        EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
        EXPECT_EQ(WentRound(path.Corners()), gap < 3) << "the near gap is " << gap << " m";
    }
}

class WideAgents : public testing_support::EngineFixture {};

TEST_F(WideAgents, AWideAgentWalksRoundAndKeepsItsRadiusFromTheWall) {
    const auto g = TwoGaps();
    ASSERT_TRUE(NavMesh::Build(g.vertices, g.triangles, Settings(1.0f)));
    struct Walker {
        float radius;
        bool round;
    };
    for (const Walker w : {Walker{0.5f, false}, Walker{0.9f, true}}) {
        SCOPED_TRACE(w.radius);
        Entity& e = Entity::Create("walker");
        e.GetTransform().SetPosition(kStart);
        auto& agent = e.AddComponent<NavMeshAgent>();
        agent.radius = w.radius;
        agent.speed = 6;
        ASSERT_TRUE(agent.IsOnNavMesh());
        ASSERT_TRUE(agent.SetDestination(kGoal));
        float nearestWall = 1e9f, furthestX = 0;
        for (int f = 0; f < 60 * 20; ++f) {
            Frames(1);
            const Vector3 p = e.GetTransform().Position();
            furthestX = std::max(furthestX, p.x);
            nearestWall = std::min(nearestWall, FromWall(p));
        }
        EXPECT_LT(glm::distance(e.GetTransform().Position(), kGoal), 0.5f);
        EXPECT_EQ(furthestX > 20, w.round);
        // The wide agent keeps about its radius from the wall (the cells round the erosion
        // off a little); the narrow one passes the gap's sides closer.
        EXPECT_GE(nearestWall, w.round ? 0.8f : 0.4f);
        Destroy(e);
        Frames(1);
    }
}

}  // namespace

namespace {

// A wide agent walks round the wall's end and up through the wide gap, past narrow ones
// standing about its way (one of them on the straight line it would take): it goes round
// them, clear of their bodies, rather than standing before them for good.
TEST_F(WideAgents, AWideAgentGoesRoundThoseStandingInItsWay) {
    const auto g = TwoGaps();
    ASSERT_TRUE(NavMesh::Build(g.vertices, g.triangles, Settings(1.0f)));
    std::vector<const Entity*> standing;
    for (const Vector3 p : {Vector3(22, 0, 5.5f), Vector3(29, 0, 7), Vector3(22.5f, 0, 13),
                            Vector3(29, 0, 13), Vector3(18, 0, 5)}) {
        Entity& e = Entity::Create("standing");
        e.GetTransform().SetPosition(p);
        e.AddComponent<NavMeshAgent>().radius = 0.5f;
        standing.push_back(&e);
    }
    Entity& e = Entity::Create("walker");
    e.GetTransform().SetPosition(kStart);
    auto& agent = e.AddComponent<NavMeshAgent>();
    agent.radius = 0.9f;
    agent.speed = 4;
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination(kGoal));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::Current().CalculatePath(kStart, kGoal, NavMesh::AllAreas, path, true));
    float length = 0;
    for (std::size_t i = 1; i < path.Corners().size(); ++i)
        length += glm::distance(path.Corners()[i - 1], path.Corners()[i]);
    int frames = 0;
    float closest = 1e9f;  // between the walker's centre and a standing one's
    for (; frames < 60 * 30 && glm::distance(e.GetTransform().Position(), kGoal) > 0.5f; ++frames) {
        Frames(1);
        for (const Entity* s : standing)
            closest = std::min(
                closest, glm::distance(e.GetTransform().Position(), s->GetTransform().Position()));
    }
    // At its speed, with a little for the turns and for going round.
    EXPECT_LT(float(frames) / 60.f, 1.3f * length / agent.speed + 1.f);
    EXPECT_GE(closest, 0.9f * (0.9f + 0.5f)) << "clear of the bodies it passes";
}

}  // namespace
