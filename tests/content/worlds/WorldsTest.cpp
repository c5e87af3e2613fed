#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/worlds/WorldKit.h"
#include "content/worlds/Worlds.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

using namespace platform;
using content::worlds::WorldInfo;

namespace {

// What the game's components need of each world, beyond what every world has.
struct WorldCase {
    const char* scene;
    const char* title;
    std::size_t survivalSpawns;  ///< at least this many survival spawn points
    std::size_t waypoints;       ///< at least this many hunt waypoints
    std::size_t checkpoints;     ///< exactly this many tutorial check points
};

void PrintTo(const WorldCase& c, std::ostream* os) {
    *os << c.scene;
}

const WorldCase kWorlds[] = {
    {"Game_1", "BATTLESHIP", 0, 0, 0},
    {"Game_2", "SPACECOLONIES", 0, 0, 0},
    {"Game_3", "URBANMONTERS", 0, 0, 0},
    {"Game_4", "SURVIVAL", 4, 0, 0},
    {"Game_5", "HUNT", 0, 8, 0},
    {"Game_Tutorial", "TUTORIAL", 0, 0, content::worlds::kTutorialPointCount},
};

class WorldFixture : public testing_support::EngineFixture {
  protected:
    // Builds the named world as the active scene (the engine bakes its mesh as it loads).
    WorldInfo Load(const std::string& name, content::worlds::SpectatorMode spectator =
                                                content::worlds::SpectatorMode::MapCamera) {
        WorldInfo info;
        engine().RegisterScene("test/" + name, [&info, name, spectator](Scene& s) {
            info = content::worlds::BuildWorld(name, s, spectator);
        });
        EXPECT_TRUE(engine().LoadSceneNow("test/" + name));
        Physics::SyncTransforms();
        return info;
    }

    // True when point stands on the mesh: the nearest mesh point is under the feet.
    static bool OnMesh(const Vector3& point) {
        auto hit = NavMesh::SamplePosition(point, 1.f, NavMesh::AllAreas);
        if (!hit) return false;
        const Vector3 d = hit->position - point;
        return std::abs(d.y) < 0.5f && std::hypot(d.x, d.z) < 0.5f;
    }
};

class EachWorld : public WorldFixture, public testing::WithParamInterface<WorldCase> {};

TEST_P(EachWorld, builds_quietly_with_its_places_on_one_connected_mesh) {
    const WorldCase& c = GetParam();
    const WorldInfo info = Load(c.scene);
    EXPECT_EQ(log_->Count(LogLevel::Warning), 0) << "warnings while building " << c.scene;
    EXPECT_EQ(info.sceneName, c.scene);
    EXPECT_EQ(info.title, c.title);
    ASSERT_FALSE(NavMesh::Current().IsEmpty());

    ASSERT_TRUE(OnMesh(info.playerSpawn)) << "player spawn off the mesh";
    std::vector<std::pair<std::string, Vector3>> places;
    auto add = [&](const char* kind, const std::vector<Vector3>& points) {
        for (std::size_t i = 0; i < points.size(); ++i)
            places.emplace_back(std::string(kind) + " " + std::to_string(i), points[i]);
    };
    add("npc spawn", info.npcSpawns);
    add("survival spawn", info.survivalSpawns);
    add("waypoint", info.waypoints);
    add("checkpoint", info.checkpoints);
    EXPECT_FALSE(info.npcSpawns.empty());
    for (const auto& [what, at] : places) {
        EXPECT_TRUE(OnMesh(at)) << what << " off the mesh";
        // One connected mesh: everything reachable from the player is reachable from each
        // other place too.
        EXPECT_TRUE(NavMesh::IsReachable(info.playerSpawn, at, NavMesh::AllAreas))
            << what << " not reachable from the player spawn";
    }
    EXPECT_GE(info.survivalSpawns.size(), c.survivalSpawns);
    EXPECT_GE(info.waypoints.size(), c.waypoints);
    EXPECT_EQ(info.checkpoints.size(), c.checkpoints);
}

TEST_P(EachWorld, is_120_to_250_metres_across) {
    const WorldInfo info = Load(GetParam().scene);
    const float across = std::max(info.size.x, info.size.y);
    EXPECT_GE(across, 120.f);
    EXPECT_LE(across, 250.f);
}

TEST_P(EachWorld, puts_every_collider_on_the_ground_layer_and_one_camera_in_charge) {
    Load(GetParam().scene);
    int colliders = 0;
    for (Entity* e : engine().ActiveScene().AllEntities())
        if (e->GetComponent<Collider>()) {
            ++colliders;
            EXPECT_EQ(e->Layer(), content::worlds::kGroundLayer) << e->Name();
        }
    EXPECT_GT(colliders, 10);
    ASSERT_NE(Camera::Main(engine()), nullptr);
    EXPECT_EQ(Camera::Main(engine())->GetEntity().Name(), "Spectator Camera");
}

INSTANTIATE_TEST_SUITE_P(Worlds, EachWorld, testing::ValuesIn(kWorlds),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(WorldFixture, names_every_world_it_builds) {
    std::vector<std::string> expected;
    for (const WorldCase& c : kWorlds) expected.push_back(c.scene);
    std::vector<std::string> names = content::worlds::WorldNames();
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

TEST_F(WorldFixture, unknown_name_logs_an_error_and_builds_nothing) {
    ExpectError("no world named 'Game_9'");
    const WorldInfo info = Load("Game_9");
    EXPECT_EQ(info.sceneName, "Game_9");
    EXPECT_TRUE(info.title.empty());
    EXPECT_EQ(engine().ActiveScene().EntityCount(), 0u);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "no world named 'Game_9'"));
}

// The player dies when no ground is left within 1000 m below it: where may that happen?
struct EdgeCase {
    const char* name;
    const char* scene;
    Vector3 at;
    bool ground;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

const EdgeCase kEdges[] = {
    {"ship_main_deck_has_ground", "Game_1", {0, 10, -34}, true},
    {"sea_beside_the_ship_has_none", "Game_1", {20, 10, 0}, false},
    {"sea_off_the_bow_has_none", "Game_1", {0, 10, 107}, false},
    {"sea_off_the_stern_has_none", "Game_1", {0, 10, -95}, false},
    {"street_beside_a_tower_is_ground", "Game_3", {-46, 50, -60}, true},
    {"arena_corner_inside_the_walls_is_ground", "Game_4", {69, 5, 69}, true},
    {"moon_beyond_the_ridges_ends", "Game_2", {130, 10, 0}, false},
};

class Edges : public WorldFixture, public testing::WithParamInterface<EdgeCase> {};

TEST_P(Edges, ground_below_or_a_fall) {
    const EdgeCase& c = GetParam();
    Load(c.scene);
    const bool hit = Physics::Raycast(c.at, math::kDown, 1000.f).has_value();
    EXPECT_EQ(hit, c.ground);
}

INSTANTIATE_TEST_SUITE_P(Worlds, Edges, testing::ValuesIn(kEdges),
                         [](const auto& info) { return std::string(info.param.name); });

// The survival arena is closed: a walker at the centre cannot reach a point outside the walls.
TEST_F(WorldFixture, survival_arena_walls_keep_walkers_in) {
    const WorldInfo info = Load("Game_4");
    ASSERT_TRUE(OnMesh(info.playerSpawn));
    EXPECT_FALSE(NavMesh::IsReachable(info.playerSpawn, {0, 0, 76}, NavMesh::AllAreas));
}

// A ramp's top surface runs through the two points it is given.
TEST_F(WorldFixture, ramp_surface_joins_its_two_ends) {
    engine().RegisterScene("test/ramp", [](Scene& s) {
        content::worlds::WorldKit kit(s, "World", content::worlds::kGroundLayer);
        const int surface = kit.AddSurface("Grey", Color(0.5f, 0.5f, 0.5f));
        kit.Ramp("Ramp", {0, 0, 0}, {0, 3, 10}, 2, surface);
        kit.Finish();
    });
    ASSERT_TRUE(engine().LoadSceneNow("test/ramp"));
    Physics::SyncTransforms();
    for (float z : {1.f, 5.f, 9.f}) {
        auto hit = Physics::Raycast({0, 10, z}, math::kDown, 20.f);
        ASSERT_TRUE(hit) << "z " << z;
        EXPECT_NEAR(hit->point.y, 0.3f * z, 0.02f) << "z " << z;
    }
    EXPECT_FALSE(Physics::Raycast({1.2f, 10, 5}, math::kDown, 20.f)) << "wider than asked";
}

// A corridor's round roof is solid where it is drawn: a ray from above lands on the curve, not
// on the flat top of the walls beneath it.
TEST_F(WorldFixture, corridor_roof_collides_as_drawn) {
    engine().RegisterScene("test/corridor", [](Scene& s) {
        content::worlds::WorldKit kit(s, "World", content::worlds::kGroundLayer);
        const int surface = kit.AddSurface("Grey", Color(0.5f, 0.5f, 0.5f));
        kit.Corridor("Tube", {0, -10}, {0, 10}, 4, 5, surface);  // walls 3 m, roof radius 2
        kit.Finish();
    });
    ASSERT_TRUE(engine().LoadSceneNow("test/corridor"));
    Physics::SyncTransforms();
    for (float x : {0.f, 1.f, 1.8f}) {
        auto hit = Physics::Raycast({x, 20, 0}, math::kDown, 30.f);
        ASSERT_TRUE(hit) << "x " << x;
        // The roof is a 20-sided round, so allow for its flats.
        EXPECT_NEAR(hit->point.y, 3.f + std::sqrt(4.f - x * x), 0.1f) << "x " << x;
    }
}

}  // namespace
