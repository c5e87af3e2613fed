// The controller asks "is there a complete path" with the navigation layer's reachability
// query instead of a search; on every real map both answers must agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/worlds/Worlds.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavigationSystem.h"
#include "support/EngineFixture.h"

namespace {

// Compares two answers of the navigation mesh for each ordered pair of notable places on a map:
// the status of a calculated path and the direct reachability query. Each world name is one test
// case, which builds the world, gathers its spawns, waypoints and other spots, and runs both
// queries over them. The places are known only once the scene has loaded, because building the
// world is what fills them in.
class ReachabilityTest : public testing_support::EngineFixture,
                         public testing::WithParamInterface<std::string> {};

TEST_P(ReachabilityTest, the_reachability_answer_matches_the_full_path_on_the_real_map) {
    engine().System<platform::NavigationSystem>();
    content::worlds::WorldInfo info;
    engine().RegisterScene(GetParam(), [&info](platform::Scene& s) {
        // Runs during LoadSceneNow and writes to the test's local through the reference, so info
        // must outlive the load and is read only after it.
        info = content::worlds::BuildWorld(s.Name(), s, content::worlds::SpectatorMode::None);
    });
    ASSERT_TRUE(engine().LoadSceneNow(GetParam()));
    ASSERT_FALSE(platform::NavMesh::Current().IsEmpty());

    std::vector<platform::Vector3> points{info.playerSpawn, info.overviewAt};
    for (const auto* list : {&info.npcSpawns, &info.survivalSpawns, &info.waypoints,
                             &info.checkpoints, &info.pickupSpots, &info.shipSpots})
        points.insert(points.end(), list->begin(), list->end());
    // Two points are always present, so this asks the map's lists for at least two more.
    ASSERT_GE(points.size(), 4u);

    platform::NavMeshPath path;
    int complete = 0;
    // Pairs are ordered and include a point with itself, so n points give n * n comparisons and
    // both directions are tested.
    for (const auto& from : points)
        for (const auto& to : points) {
            platform::NavMesh::CalculatePath(from, to, platform::NavMesh::AllAreas, path);
            const bool full = path.Status() == platform::NavMeshPathStatus::PathComplete;
            EXPECT_EQ(platform::NavMesh::IsReachable(from, to, platform::NavMesh::AllAreas), full)
                << "from (" << from.x << ", " << from.y << ", " << from.z << ") to (" << to.x
                << ", " << to.y << ", " << to.z << ")";
            complete += full;
        }
    // Pairs of a point with itself add at most one each: with 10 points they reach 10 at best, so
    // an 11th complete path must join two different entries. Without this, a map where both
    // queries always said no would pass.
    EXPECT_GT(complete, static_cast<int>(points.size())) << "the map's places are joined";
}

// The world name becomes the test name unchanged, so it must be unique and hold only characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Maps, ReachabilityTest, testing::ValuesIn(content::worlds::WorldNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
