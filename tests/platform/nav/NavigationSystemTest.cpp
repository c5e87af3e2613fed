/*
 * Builds small scenes out of box colliders, loads them through the engine and checks that the
 * navigation mesh baked from them answers path and reachability queries as the scene's own
 * settings and links demand. The fixture makes the NavigationSystem and registers the scenes by
 * name; a test then loads one and queries the current mesh through NavMesh's static calls. One
 * test restarts the engine to cover a system that does not exist until after the scene is loaded.
 */
#include <gtest/gtest.h>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSettings.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Takes a centre and full extents, not corners: the floor at y -0.5 with height 1 has its top at
// 0.
void AddBox(Scene& s, const char* name, const Vector3& centre, const Vector3& size) {
    Entity& e = s.CreateEntity(name);
    e.GetTransform().SetPosition(centre);
    e.AddComponent<BoxCollider>().SetSize(size);
}

// A 20 x 20 m floor cut in two along z = 10 by a wall with a 1 m gap at x = 10: too narrow for
// a 0.5 m agent (the walkable area keeps 0.6 m from each side), wide enough for a 0.2 m one.
void GapScene(Scene& s, const NavMeshBuildSettings* settings) {
    // Each wall piece overhangs the floor by 1 m, leaving the gap as the only way through: the
    // left spans x -1 to 9.5, the right 10.5 to 21.
    AddBox(s, "Floor", {10, -0.5f, 10}, {20, 1, 20});
    AddBox(s, "WallLeft", {4.25f, 1, 10}, {10.5f, 2, 1});
    AddBox(s, "WallRight", {15.75f, 1, 10}, {10.5f, 2, 1});
    // The settings are copied into the component, so a caller may pass the address of a local;
    // null adds no settings entity.
    if (settings) s.CreateEntity("Navigation").AddComponent<NavMeshSettings>().settings = *settings;
}

class SceneBake : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Made before any scene loads, so that the load itself does the baking.
        engine().System<NavigationSystem>();
        engine().RegisterScene("gap-default", [](Scene& s) { GapScene(s, nullptr); });
        engine().RegisterScene("gap-thin", [](Scene& s) {
            NavMeshBuildSettings thin;
            thin.agentRadius = 0.2f;
            GapScene(s, &thin);
        });
        engine().RegisterScene("gap-jump", [](Scene& s) {
            GapScene(s, nullptr);
            // A one-way jump over the wall, authored with the scene.
            OffMeshLinkData jump;
            // The wall fills z 9.5 to 10.5, so both ends lie 1.5 m clear of it, on walkable floor.
            // The link runs the way the test's path goes, from low z to high.
            jump.start = Vector3(15, 0, 8);
            jump.end = Vector3(15, 0, 12);
            jump.bidirectional = false;
            s.CreateEntity("Navigation").AddComponent<NavMeshSettings>().links = {jump};
        });
        engine().RegisterScene("nothing", [](Scene&) {});
    }
};

TEST_F(SceneBake, SceneCollidersAreBakedWithTheSceneSettings) {
    struct Case {
        const char* scene;
        NavMeshPathStatus through;
    } cases[] = {
        {"gap-default", NavMeshPathStatus::PathPartial},
        {"gap-thin", NavMeshPathStatus::PathComplete},
        {"gap-jump", NavMeshPathStatus::PathComplete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(engine().LoadSceneNow(c.scene));
        ASSERT_FALSE(NavMesh::Current().IsEmpty());
        EXPECT_TRUE(
            log_->Contains(LogLevel::Info, std::string("NavMesh baked for scene '") + c.scene));
        NavMeshPath path;
        // True for a partial path too, so only the status below tells the scenes apart.
        ASSERT_TRUE(NavMesh::CalculatePath({10, 0, 5}, {10, 0, 15}, NavMesh::AllAreas, path));
        EXPECT_EQ(path.Status(), c.through);
        // The wall top (2 m up) is not walkable ground joined to the floor.
        EXPECT_FALSE(NavMesh::IsReachable({10, 0, 5}, {4, 2, 10}, NavMesh::AllAreas));
    }
}

TEST_F(SceneBake, AgentsOfTheSceneWakeOnItsMesh) {
    engine().RegisterScene("with-agent", [](Scene& s) {
        GapScene(s, nullptr);
        Entity& npc = s.CreateEntity("npc");
        npc.GetTransform().SetPosition({3, 0, 3});
        npc.AddComponent<NavMeshAgent>();
    });
    ASSERT_TRUE(engine().LoadSceneNow("with-agent"));
    // Valid only until the next scene load, which destroys the agent.
    NavMeshAgent* a = engine().ActiveScene().Find("npc")->GetComponent<NavMeshAgent>();
    EXPECT_TRUE(a->IsOnNavMesh());
    EXPECT_TRUE(a->SetDestination({17, 0, 3}));
    // 14 m in 6 s: the agent must average about 2.3 m/s at its default speed.
    RunFor(6.f);
    EXPECT_NEAR(a->GetTransform().Position().x, 17.f, 0.3f);

    // Unloading takes the agent with it; a scene without geometry has an empty mesh.
    ASSERT_TRUE(engine().LoadSceneNow("nothing"));
    EXPECT_TRUE(NavMesh::Current().IsEmpty());
    EXPECT_EQ(engine().System<NavigationSystem>().AgentCount(), 0);
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({3, 0, 3}, {17, 0, 3}, NavMesh::AllAreas, path));
    // Frames must still run with the agent gone and the mesh empty.
    Frames(5);
}

TEST_F(SceneBake, SystemMadeLateBakesTheSceneAlreadyLoaded) {
    Restart();
    engine().RegisterScene("gap-thin", [](Scene& s) {
        NavMeshBuildSettings thin;
        thin.agentRadius = 0.2f;
        GapScene(s, &thin);
    });
    ASSERT_TRUE(engine().LoadSceneNow("gap-thin"));
    // Must come before the query below, which is what brings the system into being.
    EXPECT_EQ(engine().FindSystem<NavigationSystem>(), nullptr);
    EXPECT_TRUE(NavMesh::IsReachable({10, 0, 5}, {10, 0, 15}, NavMesh::AllAreas));
}

}  // namespace
