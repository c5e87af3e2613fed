// Navigation on a 200 m map with obstacles and islands: each piece of work through the layer
// (`<Work>_Layer`) beside the same work in direct Detour calls on the same mesh (`<Work>_Raw`).
// Path benchmarks take pairs:0 (all random pairs), pairs:1 (the reachable ones) or pairs:2
// (the unreachable ones). Run with --benchmark_format=json.
#include <benchmark/benchmark.h>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshGeometry.h"

using namespace platform;

namespace {

constexpr int kPairs = 512;
constexpr int kAgents = 200;
constexpr int kAgentFrames = 600;
constexpr float kFrame = 1.f / 60.f;

// Floor 200 x 168 m; a 200 x 28 m strip beyond a 4 m gap (an island); raised platforms whose
// tops are islands too; scattered blocks and long walls with gaps.
NavMeshGeometry Map() {
    NavMeshGeometry g;
    g.AddBox({0, -1, 0}, {200, 0, 168});
    g.AddBox({0, -1, 172}, {200, 0, 200});
    // The fixed seed repeats the same blocks on each run, so figures from different runs compare.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(5.f, 195.f), size(2.f, 10.f);
    for (int i = 0; i < 140; ++i) {
        // The factor brings z from 5..195 down to 4.2..163.8, so that each block starts on the 168
        // m deep main floor.
        const float x = pos(rng), z = pos(rng) * 0.84f;
        g.AddBox({x, 0, z}, {x + size(rng), 2.5f, z + size(rng)});
    }
    for (int i = 0; i < 6; ++i) {
        const float x = 15.f + i * 30.f;
        g.AddBox({x, 0, 120}, {x + 12, 3, 132});
    }
    for (int w = 0; w < 4; ++w) {
        // Walls stand at z = 30, 55, 80 and 105, each open only from x = 90 to 94, so on the
        // ground a path across one has to detour to that gap.
        const float z = 30.f + w * 25.f;
        g.AddBox({0, 0, z}, {90, 3, z + 1});
        g.AddBox({94, 0, z}, {200, 3, z + 1});
    }
    return g;
}

// The map and lookup tables that the layer and raw benchmarks share, so both sides work on one
// mesh. The engine is declared first: it exists before the constructor builds the mesh and goes
// after the other members. `mesh` and `raw` are borrowed from the layer; only `query` is freed
// here.
struct World {
    Engine engine;
    const NavMeshData* mesh = nullptr;
    dtNavMesh* raw = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    // The layer's own search box, passed to the raw queries so that both sides look equally far
    // for a polygon.
    Vector3 extents;
    // Polygons over all tiles; it sizes the component table and the raw path buffers.
    int polys = 0;
    std::vector<std::pair<Vector3, Vector3>> pairs;
    std::vector<std::pair<Vector3, Vector3>> subsets[3];
    // Raw twin of the reachability table: connected component per polygon.
    std::vector<int> tileBase;
    std::vector<int> component;

    World() {
        const NavMeshGeometry g = Map();
        NavMesh::Build(g.vertices, g.triangles);
        mesh = &NavMesh::Current();
        raw = static_cast<dtNavMesh*>(mesh->NativeMesh());
        extents = mesh->QueryExtents();
        // Detour's public getTile is the const overload, so tiles are read through a const
        // pointer.
        const dtNavMesh* cm = raw;
        tileBase.assign(static_cast<std::size_t>(raw->getMaxTiles()), -1);
        for (int t = 0; t < raw->getMaxTiles(); ++t)
            if (const dtMeshTile* tile = cm->getTile(t); tile && tile->header) {
                // Each loaded tile's polygons are numbered after those of the tiles before it:
                // tiles of 3 and 5 polygons get bases 0 and 3, and `polys` ends at 8. Empty slots
                // keep -1.
                tileBase[t] = polys;
                polys += tile->header->polyCount;
            }
        query = dtAllocNavMeshQuery();
        // The same node limit as the layer's, since a smaller pool could cut long searches short
        // and make the raw side look cheaper.
        query->init(raw, mesh->SearchNodes());
        // Needs `tileBase` and `polys` complete, because it indexes the table through them.
        Components();

        std::mt19937 rng(11);
        std::uniform_real_distribution<float> xz(1.f, 199.f);
        std::uniform_int_distribution<int> up(0, 5);
        auto point = [&] {
            for (;;) {
                // One try in six is at platform height, 3 m, the others at the ground. A try with
                // no mesh within 1.5 m is thrown away and drawn again, so each pair has both ends
                // on the mesh.
                const Vector3 p(xz(rng), up(rng) == 0 ? 3.f : 0.f, xz(rng));
                if (auto hit = mesh->SamplePosition(p, 1.5f, NavMesh::AllAreas))
                    return hit->position;
            }
        };
        while (static_cast<int>(pairs.size()) < kPairs) pairs.emplace_back(point(), point());
        std::fprintf(stderr, "map: %d polygons in %d tiles, %d search nodes\n",
                     mesh->PolygonCount(), mesh->TileCount(), mesh->SearchNodes());
        subsets[0] = pairs;
        // The layer's own answer splits the pairs, and both path benchmarks then read the same
        // lists, so each subset compares like with like.
        for (auto& p : pairs)
            subsets[mesh->IsReachable(p.first, p.second, -1) ? 1 : 2].push_back(p);
    }
    ~World() { dtFreeNavMeshQuery(query); }

    // Turns a polygon reference into its index in `component`: polygon 2 of a tile with base 3 is
    // entry 5. The reference must belong to a loaded tile, or the base is -1.
    int Flat(dtPolyRef ref) const {
        unsigned salt, it, ip;
        raw->decodePolyId(ref, salt, it, ip);
        return tileBase[it] + static_cast<int>(ip);
    }

    // Labels each polygon with the number of its connected piece by flooding outwards from every
    // polygon not yet labelled. Two polygons are then connected exactly when their labels match,
    // which replaces a path search with two lookups.
    void Components() {
        const dtNavMesh* cm = raw;
        component.assign(static_cast<std::size_t>(polys), -1);
        int next = 0;
        std::deque<dtPolyRef> open;
        for (int t = 0; t < raw->getMaxTiles(); ++t) {
            const dtMeshTile* tile = cm->getTile(t);
            if (!tile || !tile->header) continue;
            for (int p = 0; p < tile->header->polyCount; ++p) {
                if (component[tileBase[t] + p] >= 0) continue;
                component[tileBase[t] + p] = next;
                // A tile's base reference has zero in its polygon bits, so OR-ing in the index
                // gives the polygon's full reference.
                open.push_back(raw->getPolyRefBase(tile) | static_cast<dtPolyRef>(p));
                while (!open.empty()) {
                    const dtMeshTile* ft = nullptr;
                    const dtPoly* fp = nullptr;
                    // The unchecked lookup will do, as the queue holds only references taken from
                    // the mesh itself. The tile is fetched anew for each polygon because links can
                    // cross into neighbouring tiles.
                    cm->getTileAndPolyByRefUnsafe(open.front(), &ft, &fp);
                    open.pop_front();
                    // The links form a list by index into this polygon's own tile, ended by
                    // DT_NULL_LINK.
                    for (unsigned l = fp->firstLink; l != DT_NULL_LINK; l = ft->links[l].next) {
                        const int f = Flat(ft->links[l].ref);
                        if (component[f] >= 0) continue;
                        // Labelled when queued, not when taken out, so a polygon reached from
                        // several neighbours enters the queue once.
                        component[f] = next;
                        open.push_back(ft->links[l].ref);
                    }
                }
                ++next;
            }
        }
    }
};

// Built on the first call and kept for the whole run. The benchmarks call it before their timed
// loops, so building the map is not in any figure.
World& TheWorld() {
    static World world;
    return world;
}

void CalculatePath_Layer(benchmark::State& state) {
    World& w = TheWorld();
    const auto& pairs = w.subsets[state.range(0)];
    NavMeshPath path;
    std::size_t i = 0, corners = 0;
    for (auto _ : state) {
        // Cycles through the list, so with 512 pairs iteration 512 is back at pair 0. The subset
        // must not be empty, since the modulo would divide by zero.
        const auto& [a, b] = pairs[i++ % pairs.size()];
        NavMesh::CalculatePath(a, b, NavMesh::AllAreas, path);
        corners += path.Corners().size();
    }
    benchmark::DoNotOptimize(corners);
}
BENCHMARK(CalculatePath_Layer)
    ->Unit(benchmark::kMicrosecond)
    ->ArgName("pairs")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2);

void CalculatePath_Raw(benchmark::State& state) {
    World& w = TheWorld();
    std::vector<dtPolyRef> polys(static_cast<std::size_t>(w.polys));
    // A path of n polygons is given room for 2n + 2 corners of three floats, hence 6n + 6: 100
    // polygons need 606 floats. Sized for the whole mesh and allocated before the loop, it costs
    // the timed part nothing.
    std::vector<float> straight(static_cast<std::size_t>(w.polys) * 6 + 6);
    const auto& pairs = w.subsets[state.range(0)];
    std::size_t i = 0, corners = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[i++ % pairs.size()];
        dtPolyRef startRef = 0, endRef = 0;
        float s[3], e[3];
        w.query->findNearestPoly(&a.x, &w.extents.x, &w.filter, &startRef, s);
        w.query->findNearestPoly(&b.x, &w.extents.x, &w.filter, &endRef, e);
        if (!startRef || !endRef) continue;
        int n = 0;
        w.query->findPath(startRef, endRef, s, e, &w.filter, polys.data(), &n, w.polys);
        // When the goal can't be reached, findPath ends at the polygon it found closest to it. The
        // end point is moved onto that polygon so that the straight path stays inside the
        // corridor.
        if (n > 0 && polys[n - 1] != endRef)
            w.query->closestPointOnPoly(polys[n - 1], e, e, nullptr);
        int count = 0;
        w.query->findStraightPath(s, e, polys.data(), n, straight.data(), nullptr, nullptr, &count,
                                  n * 2 + 2);
        corners += static_cast<std::size_t>(count);
    }
    benchmark::DoNotOptimize(corners);
}
BENCHMARK(CalculatePath_Raw)
    ->Unit(benchmark::kMicrosecond)
    ->ArgName("pairs")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2);

void IsReachable_Layer(benchmark::State& state) {
    World& w = TheWorld();
    std::size_t i = 0, yes = 0;
    for (auto _ : state) {
        const auto& [a, b] = w.pairs[i++ % w.pairs.size()];
        yes += NavMesh::IsReachable(a, b, NavMesh::AllAreas);
    }
    benchmark::DoNotOptimize(yes);
}
BENCHMARK(IsReachable_Layer)->Unit(benchmark::kMicrosecond);

void IsReachable_Raw(benchmark::State& state) {
    World& w = TheWorld();
    // The layer's method in direct calls: the polygons in the query box, and the nearest of
    // them only when they lie in more than one component.
    auto componentAt = [&w](const Vector3& p) {
        dtPolyRef refs[32];
        int n = 0;
        const dtStatus st = w.query->queryPolygons(&p.x, &w.extents.x, &w.filter, refs, &n, 32);
        if (dtStatusSucceed(st) && !dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) {
            // No polygon in the box: -1 stands for a point off the mesh.
            if (n == 0) return -1;
            // If all candidates carry one label, which of them is nearest doesn't matter: labels
            // 2, 2, 2 answer 2 at once, while 2, 2, 5 fall through to the nearest-polygon search.
            // So does a box with more than 32 polygons, as the list is then incomplete.
            const int c = w.component[w.Flat(refs[0])];
            int i = 1;
            while (i < n && w.component[w.Flat(refs[i])] == c) ++i;
            if (i == n) return c;
        }
        dtPolyRef ref = 0;
        float nearest[3];
        w.query->findNearestPoly(&p.x, &w.extents.x, &w.filter, &ref, nearest);
        return ref ? w.component[w.Flat(ref)] : -1;
    };
    std::size_t i = 0, yes = 0;
    for (auto _ : state) {
        const auto& [a, b] = w.pairs[i++ % w.pairs.size()];
        const int ca = componentAt(a);
        // The test for -1 comes first so that two points off the mesh don't count as connected,
        // and so that a failed start skips the second lookup.
        yes += ca >= 0 && ca == componentAt(b);
    }
    benchmark::DoNotOptimize(yes);
}
BENCHMARK(IsReachable_Raw)->Unit(benchmark::kMicrosecond);

// Start and goal of each agent: reachable, far apart, so that every agent walks all along.
std::vector<std::pair<Vector3, Vector3>> AgentRoutes(World& w) {
    std::vector<std::pair<Vector3, Vector3>> routes;
    // Seeded afresh on each call, so the layer and raw crowds walk the same routes.
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> xz(2.f, 198.f);
    while (static_cast<int>(routes.size()) < kAgents) {
        auto a = w.mesh->SamplePosition({xz(rng), 0, xz(rng) * 0.84f}, 1.f, NavMesh::AllAreas);
        auto b = w.mesh->SamplePosition({xz(rng), 0, xz(rng) * 0.84f}, 1.f, NavMesh::AllAreas);
        if (a && b && glm::distance(a->position, b->position) > 100.f &&
            w.mesh->IsReachable(a->position, b->position, NavMesh::AllAreas))
            routes.emplace_back(a->position, b->position);
    }
    return routes;
}

void Agents200_Layer(benchmark::State& state) {
    World& w = TheWorld();
    std::vector<Entity*> entities;
    for (const auto& [from, to] : AgentRoutes(w)) {
        Entity& e = Entity::Create("agent");
        e.GetTransform().SetPosition(from);
        e.AddComponent<NavMeshAgent>().SetDestination(to);
        entities.push_back(&e);
    }
    // Times the whole engine frame, not just the navigation in it.
    for (auto _ : state) w.engine.Step(kFrame);
    for (Entity* e : entities) Destroy(*e);
    // One more step after the Destroy calls, outside the timing, since the engine is shared with
    // the other benchmarks and should not carry these agents into them.
    w.engine.Step(kFrame);
}
// A fixed count makes both crowd benchmarks cover the same 10 s of the walk; a count chosen by
// running time would average different stretches.
BENCHMARK(Agents200_Layer)->Unit(benchmark::kMicrosecond)->Iterations(kAgentFrames);

void Agents200_Raw(benchmark::State& state) {
    World& w = TheWorld();
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(256, 1.f, w.raw);
    std::vector<dtPolyRef> polys(static_cast<std::size_t>(w.polys));
    for (const auto& [from, to] : AgentRoutes(w)) {
        dtCrowdAgentParams p{};
        p.radius = 0.5f;
        p.height = 2.f;
        p.maxAcceleration = 8.f;
        // At 3.5 m/s an agent covers at most 35 m in the 600 frames, well short of the 100 m that
        // separates start and goal, so none arrives while measured.
        p.maxSpeed = 3.5f;
        p.collisionQueryRange = p.radius * 12.f;
        p.pathOptimizationRange = p.radius * 30.f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        p.separationWeight = 2.f;
        dtPolyRef a = 0, b = 0;
        float s[3], e[3];
        w.query->findNearestPoly(&from.x, &w.extents.x, &w.filter, &a, s);
        w.query->findNearestPoly(&to.x, &w.extents.x, &w.filter, &b, e);
        const int idx = crowd->addAgent(s, &p);
        int n = 0;
        w.query->findPath(a, b, s, e, &w.filter, polys.data(), &n, w.polys);
        // The same corridor the layer gives its agents (DetourCrowd keeps up to 255 polygons).
        dtCrowdAgent* ag = crowd->getEditableAgent(idx);
        n = std::min(n, 255);
        // If the cut to 255 or a partial path left the goal's polygon out, the target moves to the
        // nearest point of the last polygon kept.
        if (polys[n - 1] != b) w.query->closestPointOnPoly(polys[n - 1], e, e, nullptr);
        ag->corridor.setCorridor(e, polys.data(), n);
        // Set by hand in place of requestMoveTarget, so the crowd starts with a finished corridor
        // and doesn't queue a path search of its own for it.
        ag->targetState = DT_CROWDAGENT_TARGET_VALID;
        ag->targetRef = b;
        dtVcopy(ag->targetPos, e);
    }
    for (auto _ : state) crowd->update(kFrame, nullptr);
    dtFreeCrowd(crowd);
}
BENCHMARK(Agents200_Raw)->Unit(benchmark::kMicrosecond)->Iterations(kAgentFrames);

}  // namespace
