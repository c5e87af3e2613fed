/*
 * Lets nav mesh agents walk a small arena in simulated time and checks where they end up and what
 * they report on the way. SetUp builds the mesh with its links before any agent exists; Spawn
 * places an entity and adds the agent, and a test then sets destinations and steps time with
 * Frames or RunFor. The arena has a floor divided by a wall that must be rounded at its high-x
 * end, and separate islands beyond the floor's edge, one of them reached by a one-way link. Agents
 * move by simulation, so most positions are compared with a tolerance.
 */
#include <gtest/gtest.h>

#include "NavTestMaps.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class Agents : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const auto g = nav_test::Arena();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // its mesh.
        ASSERT_TRUE(NavMesh::Build(g.vertices, g.triangles, {}, nav_test::ArenaLinks()));
    }

    NavMeshAgent& Spawn(const Vector3& at, const char* name = "npc") {
        Entity& e = Entity::Create(name);
        // The position is set before the agent is added, because the agent looks for the mesh
        // around the place where it is when it joins.
        e.GetTransform().SetPosition(at);
        return e.AddComponent<NavMeshAgent>();
    }

    static Vector3 Pos(const NavMeshAgent& a) { return a.GetTransform().Position(); }
    // Distance over the ground only, so a small difference in height between agent and target does
    // not count as a miss.
    static float Flat(const Vector3& a, const Vector3& b) {
        return glm::distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z));
    }
};

struct ArrivalCase {
    const char* name;
    float stoppingDistance;
    bool autoBraking;
};

TEST_F(Agents, AgentWalksRoundTheWallAndComesToRestAtItsStoppingDistance) {
    const ArrivalCase cases[] = {
        {"stops on the point", 0.f, true},
        {"stops at its stopping distance", 2.f, true},
        {"without braking still comes to rest near the point", 0.5f, false},
    };
    const Vector3 goal(2, 0, 18);
    for (const ArrivalCase& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshAgent& a = Spawn({2, 0, 2});
        a.stoppingDistance = c.stoppingDistance;
        a.autoBraking = c.autoBraking;
        ASSERT_TRUE(a.IsOnNavMesh());
        ASSERT_TRUE(a.SetDestination(goal));
        // The path is ready when SetDestination returns; no frame has to pass first.
        EXPECT_FALSE(a.PathPending());
        EXPECT_EQ(a.PathStatus(), NavMeshPathStatus::PathComplete);
        // The distance is measured along the path round the wall; the straight line through it
        // would be 16 m.
        EXPECT_NEAR(a.RemainingDistance(), 28.9f, 2.f);

        // The path is about 29 m; at 3.5 m/s the agent cannot be there after 3 s.
        float fastest = 0;
        for (int f = 0; f < 180; ++f) {
            Frames(1);
            fastest = std::max(fastest, glm::length(a.Velocity()));
        }
        EXPECT_LE(fastest, a.speed + 0.01f);
        EXPECT_GT(fastest, a.speed * 0.9f);
        // In 3 s at 3.5 m/s the agent covers at most 10.5 m, which leaves more than 15 of the
        // roughly 29.
        EXPECT_GT(a.RemainingDistance(), 15.f);
        // Turned towards its motion.
        EXPECT_GT(glm::dot(a.GetTransform().Forward(), glm::normalize(a.Velocity())), 0.95f);
        // Never through the wall: still on the near side or past its end.
        EXPECT_TRUE(Pos(a).z < 9.5f || Pos(a).x > 14.f);

        RunFor(12.f);
        EXPECT_LT(glm::length(a.Velocity()), 0.05f);
        EXPECT_LE(Flat(Pos(a), goal), c.stoppingDistance + 0.3f);
        // The lower bound shows that the agent stops early: with a stopping distance of 2 it must
        // rest between 1.4 and 2.3 m from the goal. With 0 or 0.5 the bound is negative and always
        // holds.
        EXPECT_GE(Flat(Pos(a), goal), c.stoppingDistance - 0.6f);
        EXPECT_LE(a.RemainingDistance(), c.stoppingDistance + 0.3f);
        // Arriving does not clear the path, so HasPath cannot be used to tell that an agent is
        // there; the remaining distance can.
        EXPECT_TRUE(a.HasPath());
        EXPECT_NEAR(a.Destination().z, goal.z, 0.1f);
        // The agent is removed before the next case spawns one at the same spot, so each case has
        // the arena to itself.
        Destroy(a.GetEntity());
        Frames(1);
    }
}

TEST_F(Agents, UnreachableDestinationLeadsToTheNearestEdge) {
    NavMeshAgent& a = Spawn({2, 0, 3});
    // The call succeeds even though the island cannot be reached; only the path status tells that
    // the route is partial.
    ASSERT_TRUE(a.SetDestination({27, 0, 3}));
    EXPECT_EQ(a.PathStatus(), NavMeshPathStatus::PathPartial);
    RunFor(10.f);
    // The floor ends near x 20, and the agent comes to rest a little inside that edge, level with
    // its target.
    EXPECT_NEAR(Pos(a).x, 19.4f, 0.4f);
    EXPECT_NEAR(Pos(a).z, 3.f, 0.4f);
    EXPECT_LT(glm::length(a.Velocity()), 0.05f);
}

TEST_F(Agents, AgentTakesAOneWayLinkOntoTheIsland) {
    NavMeshAgent& a = Spawn({2, 0, 17});
    ASSERT_TRUE(a.SetDestination({27, 0, 17}));
    // The route is complete only thanks to the link given to the mesh in SetUp.
    EXPECT_EQ(a.PathStatus(), NavMeshPathStatus::PathComplete);
    RunFor(15.f);
    EXPECT_LT(Flat(Pos(a), {27, 0, 17}), 0.3f);
    // And there it is stuck: back to the floor is only partial.
    ASSERT_TRUE(a.SetDestination({2, 0, 17}));
    EXPECT_EQ(a.PathStatus(), NavMeshPathStatus::PathPartial);
}

TEST_F(Agents, TargetOffTheMeshIsRefusedAndTheOldDestinationKept) {
    NavMeshAgent& a = Spawn({2, 0, 2});
    ASSERT_TRUE(a.SetDestination({18, 0, 2}));
    EXPECT_FALSE(a.SetDestination({60, 0, 60}));
    // A refused target changes nothing: the earlier destination stands, and the agent still walks
    // to it below.
    EXPECT_NEAR(a.Destination().x, 18.f, 0.1f);
    RunFor(8.f);
    EXPECT_LT(Flat(Pos(a), {18, 0, 2}), 0.3f);
}

TEST_F(Agents, ChasingAMovingTargetEndsAtItsLastPosition) {
    NavMeshAgent& a = Spawn({2, 0, 2});
    // The target creeps round the wall's end and into the far half, a little every tick.
    Vector3 target(16, 0, 4);
    // The target moves 0.24 m per tick: z from 4 to 15.76 at x 16, then x from 16 to 4.24 at z 16.
    // A new destination every 6 frames must not keep the agent from making headway.
    for (int tick = 0; tick < 100; ++tick) {
        target =
            tick < 50 ? Vector3(16, 0, 4 + tick * 0.24f) : Vector3(16 - (tick - 50) * 0.24f, 0, 16);
        ASSERT_TRUE(a.SetDestination(target));
        Frames(6);
    }
    // And a last jump, further than the agent's stopping tolerance.
    target += Vector3(1.5f, 0, 0.5f);
    ASSERT_TRUE(a.SetDestination(target));
    RunFor(6.f);
    EXPECT_LT(Flat(Pos(a), target), 0.3f);
    EXPECT_LT(glm::length(a.Velocity()), 0.05f);
}

struct MovedCase {
    const char* name;
    Vector3 movedTo;
    bool onMesh;
};

TEST_F(Agents, AgentMovedWhileDisabledSnapsBackOrReportsItIsOffTheMesh) {
    const MovedCase cases[] = {
        {"dropped just beside the floor edge snaps onto it", {19.9f, 0.3f, 5}, true},
        {"dropped a little above the floor snaps down", {5, 0.8f, 5}, true},
        {"put down on an island is on the mesh there", {27, 0, 3}, true},
        {"thrown high into the air is off the mesh", {5, 6, 5}, false},
        {"carried off the map is off the mesh", {40, 0, 40}, false},
    };
    for (const MovedCase& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshAgent& a = Spawn({5, 0, 3});
        ASSERT_TRUE(a.IsOnNavMesh());
        a.SetEnabled(false);
        // A disabled agent counts as off the mesh even while it stands on the floor.
        EXPECT_FALSE(a.IsOnNavMesh());
        // The transform is moved while the agent is disabled, so the new place is looked up when
        // it is enabled again.
        a.GetTransform().SetPosition(c.movedTo);
        a.SetEnabled(true);
        EXPECT_EQ(a.IsOnNavMesh(), c.onMesh);
        if (c.onMesh) {
            EXPECT_NEAR(Pos(a).y, 0.f, 0.15f);
            // Snapping may shift the agent sideways a little, as in the first case, where it is
            // pulled in from the edge.
            EXPECT_LT(Flat(Pos(a), c.movedTo), 0.8f);
            EXPECT_TRUE(a.SetDestination({10, 0, 5}));
        } else {
            // The game asks every tick; each answer is a quiet no.
            for (int i = 0; i < 5; ++i) EXPECT_FALSE(a.SetDestination({10, 0, 5}));
            EXPECT_FALSE(a.HasPath());
            Frames(30);
            // Compared exactly: an agent off the mesh leaves its transform alone and neither falls
            // nor snaps.
            EXPECT_EQ(Pos(a), c.movedTo);
            EXPECT_EQ(a.Velocity(), Vector3(0));
        }
        Destroy(a.GetEntity());
        Frames(1);
    }
}

TEST_F(Agents, MovingTheTransformWhileEnabledMovesTheAgent) {
    NavMeshAgent& a = Spawn({2, 0, 2});
    ASSERT_TRUE(a.SetDestination({18, 0, 2}));
    Frames(10);
    // A teleport along the way: the agent goes on from there, keeping its destination.
    a.GetTransform().SetPosition({10, 0, 6});
    // A transform moved from outside is taken over during the next frame, so one has to pass
    // before the checks.
    Frames(1);
    EXPECT_LT(Flat(a.NextPosition(), {10, 0, 6}), 0.2f);
    EXPECT_TRUE(a.HasPath());
    // Lifted far above the mesh: off it; set down again: back on it.
    a.GetTransform().SetPosition({10, 8, 6});
    Frames(1);
    EXPECT_FALSE(a.IsOnNavMesh());
    // Losing the mesh does not pull the entity back; it stays at the height it was lifted to.
    EXPECT_EQ(Pos(a), Vector3(10, 8, 6));
    a.GetTransform().SetPosition({10, 0.2f, 6});
    Frames(1);
    EXPECT_TRUE(a.IsOnNavMesh());
    ASSERT_TRUE(a.SetDestination({18, 0, 2}));
    RunFor(6.f);
    EXPECT_LT(Flat(Pos(a), {18, 0, 2}), 0.3f);
}

TEST_F(Agents, StoppingResettingAndWarping) {
    NavMeshAgent& a = Spawn({2, 0, 2});
    ASSERT_TRUE(a.SetDestination({18, 0, 2}));
    RunFor(1.f);
    a.SetIsStopped(true);
    RunFor(2.f);
    // Taken after 2 s, when braking is over, so the next second may show no more than 1 cm of
    // drift.
    const Vector3 held = Pos(a);
    EXPECT_LT(glm::length(a.Velocity()), 0.05f);
    EXPECT_TRUE(a.HasPath());
    RunFor(1.f);
    EXPECT_LT(glm::distance(Pos(a), held), 0.01f);
    // Stopping kept the path, so the agent walks on without a new SetDestination.
    a.SetIsStopped(false);
    RunFor(6.f);
    EXPECT_LT(Flat(Pos(a), {18, 0, 2}), 0.3f);

    ASSERT_TRUE(a.SetDestination({2, 0, 2}));
    RunFor(1.f);
    // Unlike stopping, this drops the path at once and the remaining distance reads 0, while the
    // agent still gets time to slow down.
    a.ResetPath();
    EXPECT_FALSE(a.HasPath());
    EXPECT_FLOAT_EQ(a.RemainingDistance(), 0.f);
    RunFor(2.f);
    EXPECT_LT(glm::length(a.Velocity()), 0.05f);

    // Warp moves the transform within the call; no frame is stepped before the position is
    // checked.
    EXPECT_TRUE(a.Warp({5, 0, 15}));
    EXPECT_LT(Flat(Pos(a), {5, 0, 15}), 0.05f);
    EXPECT_FALSE(a.HasPath());
    // A warp to a place without mesh is refused and leaves the agent where it was, still on the
    // mesh.
    EXPECT_FALSE(a.Warp({60, 0, 60}));
    EXPECT_TRUE(a.IsOnNavMesh());
    EXPECT_LT(Flat(Pos(a), {5, 0, 15}), 0.05f);
}

TEST_F(Agents, CalculatedPathCanBeFollowedButNotOneFromAnOlderMesh) {
    NavMeshAgent& a = Spawn({2, 0, 2});
    NavMeshPath path;
    ASSERT_TRUE(a.CalculatePath({2, 0, 18}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // CalculatePath only fills the caller's path; the agent has none until SetPath hands it over.
    EXPECT_FALSE(a.HasPath());
    ASSERT_TRUE(a.SetPath(path));
    RunFor(12.f);
    EXPECT_LT(Flat(Pos(a), {2, 0, 18}), 0.3f);

    const auto g = nav_test::Arena();
    // The rebuild replaces the mesh under a living agent. The agent is on the new one without
    // being enabled again, but the path found on the old one is refused.
    ASSERT_TRUE(NavMesh::Build(g.vertices, g.triangles));
    EXPECT_TRUE(a.IsOnNavMesh());
    EXPECT_FALSE(a.SetPath(path));
}

TEST_F(Agents, WithoutUpdatePositionOnlyTheSimulationMoves) {
    NavMeshAgent& a = Spawn({2, 0, 2});
    a.updatePosition = false;
    const Vector3 placed = Pos(a);
    ASSERT_TRUE(a.SetDestination({18, 0, 2}));
    RunFor(2.f);
    EXPECT_EQ(Pos(a), placed);
    // At 3.5 m/s the simulated agent gets at most 7 m from x 2 in 2 s, so passing x 5 leaves room
    // for speeding up.
    EXPECT_GT(a.NextPosition().x, 5.f);
}

TEST_F(Agents, ManyAgentsAllGetOnTheMeshAndMove) {
    std::vector<NavMeshAgent*> crowd;
    // Fifteen columns and ten rows: x from 1.5 to 18.3 and z from 1.5 to 8.7, all on the near side
    // of the wall.
    for (int i = 0; i < 150; ++i)
        crowd.push_back(&Spawn({1.5f + (i % 15) * 1.2f, 0, 1.5f + (i / 15) * 0.8f}));
    auto& nav = engine().System<NavigationSystem>();
    EXPECT_EQ(nav.AgentCount(), 150);
    // Checked before any frame runs: each agent is on the mesh as soon as it has been added.
    EXPECT_EQ(nav.AgentsOnMesh(), 150);
    for (NavMeshAgent* a : crowd) ASSERT_TRUE(a->SetDestination({10, 0, 18}));
    std::vector<Vector3> before;
    for (NavMeshAgent* a : crowd) before.push_back(Pos(*a));
    RunFor(2.f);
    int moved = 0;
    for (std::size_t i = 0; i < crowd.size(); ++i)
        moved += glm::distance(Pos(*crowd[i]), before[i]) > 1.f;
    // All agents head for the same point and can hold each other up, so a good two thirds moving
    // more than 1 m is enough.
    EXPECT_GT(moved, 100);
}

TEST_F(Agents, EmptyMeshLeavesAgentsOffItQuietly) {
    // Replaces the arena from SetUp with a mesh that has no geometry at all.
    NavMesh::Build({}, {});
    NavMeshAgent& a = Spawn({2, 0, 2});
    EXPECT_FALSE(a.IsOnNavMesh());
    EXPECT_FALSE(a.SetDestination({3, 0, 3}));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({2, 0, 2}, {3, 0, 3}, NavMesh::AllAreas, path));
    Frames(10);
    EXPECT_EQ(Pos(a), Vector3(2, 0, 2));
    // Being off the mesh and asking for paths there is an ordinary state, so neither may log a
    // warning.
    EXPECT_EQ(log_->Count(LogLevel::Warning), 0);
}

}  // namespace
