// The navigation mesh every world bakes, measured against the world's own colliders: how much
// of it lies inside solid pieces, and how much of it the player's start reaches. The figures are
// printed for each world; the tests hold the bake to walkable tops and one region.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "content/worlds/Worlds.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// The solid pieces of a scene as closed triangle surfaces, each asked on its own whether a
// point lies inside it: a vertical ray from the point crosses the surface an odd number of
// times. Independent of how the bake fills solids.
class Solids {
  public:
    explicit Solids(const Scene& scene) {
        for (Entity* e : scene.AllEntities(false))
            for (Collider* c : e->GetComponents<Collider>()) {
                if (!c->Enabled() || c->IsTrigger() || !c->IncludedInStaticGeometry()) continue;
                Piece p;
                std::vector<float> v;
                c->AppendWorldTriangles(v, p.triangles);
                for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
                    p.points.emplace_back(v[i], v[i + 1], v[i + 2]);
                    p.lo = glm::min(p.lo, p.points.back());
                    p.hi = glm::max(p.hi, p.points.back());
                }
                p.name = e->Name();
                pieces_.push_back(std::move(p));
            }
    }

    /// The piece that holds point, or null.
    const std::string* Inside(const Vector3& point) const {
        for (const Piece& p : pieces_) {
            if (point.x < p.lo.x || point.x > p.hi.x || point.z < p.lo.z || point.z > p.hi.z ||
                point.y < p.lo.y || point.y > p.hi.y)
                continue;
            int crossings = 0;
            for (std::size_t t = 0; t + 2 < p.triangles.size(); t += 3) {
                const Vector3 &a = p.points[p.triangles[t]], &b = p.points[p.triangles[t + 1]],
                              &c = p.points[p.triangles[t + 2]];
                const float d = (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
                if (std::abs(d) < 1e-9f) continue;
                const float wa =
                    ((b.x - point.x) * (c.z - point.z) - (b.z - point.z) * (c.x - point.x)) / d;
                const float wb =
                    ((c.x - point.x) * (a.z - point.z) - (c.z - point.z) * (a.x - point.x)) / d;
                const float wc = 1.f - wa - wb;
                if (wa < 0 || wb < 0 || wc < 0) continue;
                if (wa * a.y + wb * b.y + wc * c.y > point.y) ++crossings;
            }
            if (crossings % 2 == 1) return &p.name;
        }
        return nullptr;
    }

  private:
    struct Piece {
        std::string name;
        std::vector<Vector3> points;
        std::vector<int> triangles;
        Vector3 lo{1e30f}, hi{-1e30f};
    };
    std::vector<Piece> pieces_;
};

struct Survey {
    float area = 0;          ///< m² of walkable surface
    float insideSolids = 0;  ///< m² of it inside a solid piece
    float playerRegion = 0;  ///< m² of it in the player's start's region
    std::string worstPiece;  ///< a piece with mesh inside it
};

float Area(const NavMeshTriangle& t) {
    return 0.5f * glm::length(glm::cross(t.b - t.a, t.c - t.a));
}

// Walkable surface measured per triangle at its centre, a little above it: clear of the top
// it stands on (spans are rounded up, the detail mesh strays by a cell height), inside any
// piece that encloses it.
Survey Measure(const Scene& scene, const NavMeshData& mesh, const Vector3& playerSpawn) {
    const Solids solids(scene);
    const int home = mesh.RegionAt(playerSpawn);
    Survey s;
    for (const NavMeshTriangle& t : mesh.SurfaceTriangles()) {
        const float a = Area(t);
        s.area += a;
        if (t.region == home) s.playerRegion += a;
        const Vector3 centre = (t.a + t.b + t.c) / 3.f + Vector3(0, 0.3f, 0);
        if (const std::string* piece = solids.Inside(centre)) {
            s.insideSolids += a;
            s.worstPiece = *piece;
        }
    }
    return s;
}

class WorldNavMesh : public testing_support::EngineFixture,
                     public testing::WithParamInterface<const char*> {
  protected:
    content::worlds::WorldInfo Load(const std::string& name) {
        content::worlds::WorldInfo info;
        engine().RegisterScene("test/" + name, [&info, name](Scene& s) {
            info = content::worlds::BuildWorld(name, s);
        });
        EXPECT_TRUE(engine().LoadSceneNow("test/" + name));
        Physics::SyncTransforms();
        return info;
    }
};

TEST_P(WorldNavMesh, lies_on_walkable_tops_in_the_players_region_only) {
    const content::worlds::WorldInfo info = Load(GetParam());
    const NavMeshData& mesh = NavMesh::Current();
    ASSERT_FALSE(mesh.IsEmpty());
    const Survey s = Measure(engine().ActiveScene(), mesh, info.playerSpawn);
    std::printf(
        "%-14s walkable %6.0f m2, inside solids %5.1f%%, player's region %6.0f m2 "
        "(%5.1f%%)\n",
        GetParam(), s.area, 100.f * s.insideSolids / s.area, s.playerRegion,
        100.f * s.playerRegion / s.area);
    EXPECT_LT(s.insideSolids, 0.005f * s.area) << "mesh inside " << s.worstPiece;
    EXPECT_FLOAT_EQ(s.playerRegion, s.area) << "islands left";
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldNavMesh,
                         testing::Values("Game_1", "Game_2", "Game_3", "Game_4", "Game_5",
                                         "Game_Tutorial"),
                         [](const auto& info) { return std::string(info.param); });

// Ways up that the bake alone misses, joined by the world's links: still walkable from the
// player's start, not dropped as islands.
struct WayUp {
    const char* scene;
    const char* what;
    Vector3 at;
};

TEST_F(WorldNavMesh, ways_up_the_bake_misses_stay_joined_to_the_players_start) {
    const WayUp cases[] = {
        {"Game_1", "the ramp up to turret B", {0, 5.3f, 30.2f}},
    };
    for (const WayUp& c : cases) {
        SCOPED_TRACE(c.what);
        const content::worlds::WorldInfo info = Load(c.scene);
        auto hit = NavMesh::SamplePosition(c.at, 0.5f, NavMesh::AllAreas);
        ASSERT_TRUE(hit) << "dropped";
        EXPECT_TRUE(NavMesh::IsReachable(info.playerSpawn, c.at, NavMesh::AllAreas));
    }
}

}  // namespace
