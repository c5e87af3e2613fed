/*
 * Bakes a triangle list into a tiled Detour mesh. Bake checks the input, sorts triangles and links
 * into a grid of tiles, finds which triangles form closed solids, and lets several threads take
 * tiles from a shared counter. TileBaker runs the Recast stages for one tile, from voxels through
 * regions and contours to polygons, and returns a block of Detour data. Once the threads have
 * joined, the calling thread sizes the polygon references and adds the blocks to one mesh, which
 * then owns them. A tile that fails is logged and left out, while bad settings or input stop the
 * whole bake.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Detour keeps 32-bit polygon references; at least 10 bits must stay for the salt.
constexpr int kMaxTileAndPolyBits = 22;
constexpr int kMaxVertsPerPoly = 6;
// Upper limit on baking threads, the calling thread included.
constexpr int kMaxBakeThreads = 8;
// Recast area of walkable spans where the bake's agent fits but its wide agent does not.
constexpr unsigned char kNarrowSpanArea = RC_WALKABLE_AREA - 1;

// The input of one tile. A triangle may appear in several jobs because tiles overlap by their
// borders, but a link goes to one job, the tile of its start point. ty counts tiles along world z.
struct TileJob {
    int tx = 0, ty = 0;
    std::vector<int> triangles;  // indices into the input triangle list
    std::vector<int> links;      // indices into the input link list
};

// The outcome of one tile. Null data without failed means the tile has no walkable ground, which
// is not an error. The data comes from Detour's allocator, so it must be released with dtFree or
// handed to a mesh.
struct TileResult {
    unsigned char* data = nullptr;
    int size = 0;
    int polys = 0;
    bool failed = false;
};

// For problems that end the whole bake; a single lost tile or link is logged separately.
void Warn(const std::string& what) {
    Log::Warning("NavMesh bake: " + what + "; the mesh is empty");
}

bool Finite(float v) {
    return std::isfinite(v);
}

// Returns the reason the settings cannot be used, or an empty string. The tests are written as
// negations because a NaN fails every comparison: s.agentRadius <= 0 would let it through, while
// !(s.agentRadius > 0) rejects it.
std::string ValidateSettings(const NavMeshBuildSettings& s) {
    if (!(s.agentRadius > 0)) return "agentRadius must be above 0";
    if (!(s.agentHeight > 0)) return "agentHeight must be above 0";
    if (!(s.maxClimb >= 0)) return "maxClimb must not be negative";
    if (!(s.maxSlope >= 0 && s.maxSlope < 90)) return "maxSlope must be in [0, 90)";
    if (!(s.cellSize > 0)) return "cellSize must be above 0";
    if (!(s.cellHeight > 0)) return "cellHeight must be above 0";
    if (s.tileSize < 16 || s.tileSize > 1024) return "tileSize must be in [16, 1024]";
    if (!(s.minRegionArea >= 0)) return "minRegionArea must not be negative";
    if (!(s.wideAgentRadius >= 0) || !std::isfinite(s.wideAgentRadius))
        return "wideAgentRadius must not be negative";
    return {};
}

// Closed solids: the triangles of each piece that shares its vertices and whose every edge is
// used twice, once each way (a watertight, consistently wound surface). Recast rasterises
// surfaces only, so the floor of one piece inside another (a slab under a building, a band
// inside a hull) would keep its head room there; the inside of every solid is filled instead.
// Returns, per triangle, the solid it bounds, or -1.
std::vector<int> ClosedSolids(const std::vector<int>& triangles, int nverts) {
    // Union-find over vertices: each starts as its own piece, and a triangle joins its three
    // corners. The lower index becomes the root, so a piece is named by its lowest vertex;
    // triangles (0, 1, 2) and (2, 3, 4) both end up in piece 0.
    std::vector<int> parent(static_cast<std::size_t>(nverts));
    for (int v = 0; v < nverts; ++v) parent[v] = v;
    // Follows parents up to the root and shortens the chain on the way, which keeps later lookups
    // quick on large meshes.
    auto root = [&](int v) {
        while (parent[v] != v) v = parent[v] = parent[parent[v]];
        return v;
    };
    const int ntris = static_cast<int>(triangles.size() / 3);
    for (int t = 0; t < ntris; ++t)
        for (int k = 1; k < 3; ++k) {
            const int a = root(triangles[t * 3]), b = root(triangles[t * 3 + k]);
            if (a != b) parent[std::max(a, b)] = std::min(a, b);
        }
    // Per undirected edge: uses, and the balance of its two directions.
    struct Use {
        int count = 0, balance = 0;
    };
    std::unordered_map<std::uint64_t, Use> edges;
    edges.reserve(triangles.size());
    for (int t = 0; t < ntris; ++t)
        for (int k = 0; k < 3; ++k) {
            const int a = triangles[t * 3 + k], b = triangles[t * 3 + (k + 1) % 3];
            const auto lo = static_cast<std::uint64_t>(std::min(a, b));
            const auto hi = static_cast<std::uint64_t>(std::max(a, b));
            // Both directions of an edge share a key, lower vertex in the high half. If one face
            // runs 3 to 7 and its neighbour 7 to 3, the entry ends with count 2 and balance +1 - 1
            // = 0; two faces running the same way would leave 2 or -2.
            Use& u = edges[lo << 32 | hi];
            ++u.count;
            u.balance += a < b ? 1 : -1;
        }
    // One edge that fails the test opens its whole piece, since a surface with a hole has no
    // defined inside. Shifting the key right by 32 recovers a vertex of the edge, and its root
    // names the piece.
    std::vector<char> open(static_cast<std::size_t>(nverts), 0);
    for (const auto& [key, use] : edges)
        if (use.count != 2 || use.balance != 0) open[root(static_cast<int>(key >> 32))] = 1;
    std::vector<int> solid(static_cast<std::size_t>(ntris), -1);
    for (int t = 0; t < ntris; ++t)
        if (const int r = root(triangles[t * 3]); !open[r]) solid[t] = r;
    return solid;
}

// The number of bits needed to number v items: 1 gives 0, 4 gives 2 and 5 gives 3.
int CeilLog2(unsigned v) {
    int bits = 0;
    while ((1u << bits) < v) ++bits;
    return bits;
}

// Recast's settings in cells, together with two values that rcConfig has no field for. Shared by
// the tiles; Bake copies cfg before filling in a tile's bounds.
struct RecastConfig {
    rcConfig cfg{};
    float tileWorld = 0;
    int wideRadius = 0;  ///< cells the wide agent keeps from edges; 0 when none
};

// Converts lengths to cells, rounding towards caution: height and radius go up, climb goes down.
// With cells of 0.25 each way, an agent 2 high and 0.6 in radius that climbs 0.9 gets 8 cells of
// height, ceil(2.4) = 3 of radius and floor(3.6) = 3 of climb.
RecastConfig MakeConfig(const NavMeshBuildSettings& s) {
    RecastConfig r;
    rcConfig& c = r.cfg;
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.maxSlope;
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    c.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    c.maxEdgeLen = static_cast<int>(12.f / s.cellSize);
    c.maxSimplificationError = 1.3f;
    // An area in world units becomes a number of cells: 2 with cells of 0.25 is 2 / 0.0625 = 32.
    c.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
    c.mergeRegionArea = 20 * 20;
    c.maxVertsPerPoly = kMaxVertsPerPoly;
    c.tileSize = s.tileSize;
    // A wide agent that rounds to no more cells than the normal one would change nothing, so it
    // counts as none.
    const int wide = static_cast<int>(std::ceil(s.wideAgentRadius / s.cellSize));
    r.wideRadius = wide > c.walkableRadius ? wide : 0;
    // Each tile is baked with a margin of its neighbours' ground, because erosion near the tile's
    // edge has to see obstacles just beyond it. The margin must cover the larger of the two radii:
    // with 3 and 5 cells it is 5 + 3 = 8, and a tile of 64 cells is rasterised as 64 + 16 = 80.
    c.borderSize = std::max(c.walkableRadius, r.wideRadius) + 3;
    c.width = c.tileSize + c.borderSize * 2;
    c.height = c.tileSize + c.borderSize * 2;
    c.detailSampleDist = s.cellSize * 6.f;
    c.detailSampleMaxError = s.cellHeight;
    r.tileWorld = static_cast<float>(c.tileSize) * c.cs;
    return r;
}

// Owns the Recast intermediates of one tile.
struct TileScratch {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    // Runs on each return from Bake, early or late. Stages not reached leave null pointers, which
    // Recast's free functions accept.
    ~TileScratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

// Bakes single tiles. One instance serves all threads at once: Bake is const, reads the shared
// input and keeps its working data in locals. The members are references and a pointer, so the
// arguments must outlive the baker.
class TileBaker {
  public:
    TileBaker(const std::vector<float>& vertices, const std::vector<int>& triangles,
              const std::vector<int>& solidOf, const NavMeshBuildSettings& settings,
              const std::vector<OffMeshLinkData>& links, const RecastConfig& config,
              const float* origin)
        : vertices_(vertices),
          triangles_(triangles),
          solidOf_(solidOf),
          settings_(settings),
          links_(links),
          config_(config),
          origin_(origin) {}

    // The stages must run in this order, as each reads what the one before produced. Returns
    // failed when a stage cannot finish, an empty result when the tile has nothing to walk on, and
    // Detour data otherwise.
    TileResult Bake(const TileJob& job) const {
        TileResult result;
        // The false turns off Recast's own logging and timers.
        rcContext ctx(false);
        rcConfig cfg = config_.cfg;
        const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
        // The box is the tile plus its border. With tiles of 16, a border of 2 and the origin at
        // 0, tile 1 spans 14 to 34.
        cfg.bmin[0] = origin_[0] + static_cast<float>(job.tx) * config_.tileWorld - border;
        cfg.bmin[2] = origin_[2] + static_cast<float>(job.ty) * config_.tileWorld - border;
        cfg.bmax[0] = origin_[0] + static_cast<float>(job.tx + 1) * config_.tileWorld + border;
        cfg.bmax[2] = origin_[2] + static_cast<float>(job.ty + 1) * config_.tileWorld + border;

        std::vector<int> tris;
        tris.reserve(job.triangles.size() * 3);
        float ymin = 1e30f, ymax = -1e30f;
        // Indices still point into the full vertex list, so vertices are not copied per tile; the
        // height range covers just this tile's triangles, which keeps its box low.
        for (int t : job.triangles)
            for (int k = 0; k < 3; ++k) {
                int v = triangles_[t * 3 + k];
                tris.push_back(v);
                ymin = std::min(ymin, vertices_[v * 3 + 1]);
                ymax = std::max(ymax, vertices_[v * 3 + 1]);
            }
        // Span tops are rounded up to whole cells: every tile shares one lattice, set just under
        // the lowest point of the map, so floors a whole number of cells above it come out at
        // their true height and tiles meet at the same heights.
        const float lowest = origin_[1] - 0.999f * cfg.ch;
        // Moves the box up by whole cells, so it stays on the shared lattice. With cells of 0.25
        // and a tile whose lowest point is 1.3 above the map's, floor(5.2) = 5 cells, or 1.25. A
        // floor n cells above the map's lowest point sits at n + 0.999 cells on the lattice and
        // rounds up to n + 1, which is its own height to within a thousandth of a cell.
        cfg.bmin[1] = lowest + std::floor((ymin - origin_[1]) / cfg.ch) * cfg.ch;
        // Room above the highest floor for the agent's clearance test.
        cfg.bmax[1] = ymax + settings_.agentHeight + cfg.ch;
        const int ntris = static_cast<int>(job.triangles.size());
        const int nverts = static_cast<int>(vertices_.size() / 3);

        TileScratch s;
        s.solid = rcAllocHeightfield();
        if (!s.solid || !rcCreateHeightfield(&ctx, *s.solid, cfg.width, cfg.height, cfg.bmin,
                                             cfg.bmax, cfg.cs, cfg.ch))
            return Failed();
        // Zero is Recast's unwalkable area, and the next call changes just the triangles that are
        // flat enough. Steeper ones are still rasterised, as obstacles.
        std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, vertices_.data(), nverts, tris.data(),
                                ntris, areas.data());
        if (!rcRasterizeTriangles(&ctx, vertices_.data(), nverts, tris.data(), areas.data(), ntris,
                                  *s.solid, cfg.walkableClimb))
            return Failed();
        // Solids are filled before the filters and the compact field, so that floors buried in a
        // solid are gone when head room is measured.
        if (!FillSolids(ctx, job, cfg, *s.solid)) return Failed();
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *s.solid);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *s.solid);

        s.chf = rcAllocCompactHeightfield();
        if (!s.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb,
                                                 *s.solid, *s.chf))
            return Failed();
        // Erosion by the normal radius comes first; MarkNarrow then takes away only the further
        // cells the wide agent needs, so the difference between the two is the narrow ground.
        if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *s.chf)) return Failed();
        if (config_.wideRadius > 0 && !MarkNarrow(ctx, *s.chf)) return Failed();
        // Regions are grown from this distance field, so it has to exist first and has to follow
        // the last change of areas. Regions do not mix areas, which gives narrow and wide ground
        // separate polygons.
        if (!rcBuildDistanceField(&ctx, *s.chf)) return Failed();
        if (!rcBuildRegions(&ctx, *s.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
            return Failed();
        s.cset = rcAllocContourSet();
        if (!s.cset ||
            !rcBuildContours(&ctx, *s.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *s.cset))
            return Failed();
        // No contours means no walkable ground here: an empty tile, not a failure.
        if (s.cset->nconts == 0) return result;
        s.pmesh = rcAllocPolyMesh();
        if (!s.pmesh || !rcBuildPolyMesh(&ctx, *s.cset, cfg.maxVertsPerPoly, *s.pmesh))
            return Failed();
        if (s.pmesh->npolys == 0) return result;
        s.dmesh = rcAllocPolyMeshDetail();
        if (!s.dmesh || !rcBuildPolyMeshDetail(&ctx, *s.pmesh, *s.chf, cfg.detailSampleDist,
                                               cfg.detailSampleMaxError, *s.dmesh))
            return Failed();
        // Detour indexes a tile's vertices with 16 bits and refuses this many.
        if (s.pmesh->nverts >= 0xffff) return Failed();

        // Queries filter by flags, with one bit per area. Both kinds of baked ground become area
        // 0, so a wide polygon gets 1 << 0 = 1 and a narrow one gets the same bit plus
        // kNarrowFlag; the difference survives in the flags alone.
        std::vector<unsigned short> flags(static_cast<std::size_t>(s.pmesh->npolys));
        for (int i = 0; i < s.pmesh->npolys; ++i) {
            const bool narrow = s.pmesh->areas[i] == kNarrowSpanArea;
            if (narrow || s.pmesh->areas[i] == RC_WALKABLE_AREA) s.pmesh->areas[i] = 0;
            flags[i] = static_cast<unsigned short>((1u << s.pmesh->areas[i]) |
                                                   (narrow ? kNarrowFlag : 0u));
        }

        std::vector<float> linkVerts, linkRadius;
        std::vector<unsigned short> linkFlags;
        std::vector<unsigned char> linkAreas, linkDirs;
        std::vector<unsigned int> linkIds;
        // Flattens the links into the parallel arrays Detour expects, one entry per link in each
        // and six floats in linkVerts. The area is clamped so that the shift stays within the flag
        // bits, and area 2 gives flag 4. The user id is the link's index in the caller's list,
        // which leads back from a connection to its link.
        for (int li : job.links) {
            const OffMeshLinkData& l = links_[li];
            const int area = std::clamp(l.area, 0, kNavMeshAreas - 1);
            linkVerts.insert(linkVerts.end(),
                             {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
            linkRadius.push_back(l.radius);
            linkFlags.push_back(static_cast<unsigned short>(1u << area));
            linkAreas.push_back(static_cast<unsigned char>(area));
            linkDirs.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
            linkIds.push_back(static_cast<unsigned int>(li));
        }

        // These are borrowed pointers into the scratch meshes and the local vectors, which must
        // stay alive until dtCreateNavMeshData has copied them into its own block.
        dtNavMeshCreateParams p{};
        p.verts = s.pmesh->verts;
        p.vertCount = s.pmesh->nverts;
        p.polys = s.pmesh->polys;
        p.polyAreas = s.pmesh->areas;
        p.polyFlags = flags.data();
        p.polyCount = s.pmesh->npolys;
        p.nvp = s.pmesh->nvp;
        p.detailMeshes = s.dmesh->meshes;
        p.detailVerts = s.dmesh->verts;
        p.detailVertsCount = s.dmesh->nverts;
        p.detailTris = s.dmesh->tris;
        p.detailTriCount = s.dmesh->ntris;
        p.offMeshConCount = static_cast<int>(job.links.size());
        if (p.offMeshConCount > 0) {
            p.offMeshConVerts = linkVerts.data();
            p.offMeshConRad = linkRadius.data();
            p.offMeshConFlags = linkFlags.data();
            p.offMeshConAreas = linkAreas.data();
            p.offMeshConDir = linkDirs.data();
            p.offMeshConUserID = linkIds.data();
        }
        p.walkableHeight = settings_.agentHeight;
        p.walkableRadius = settings_.agentRadius;
        p.walkableClimb = settings_.maxClimb;
        p.tileX = job.tx;
        p.tileY = job.ty;
        p.tileLayer = 0;
        rcVcopy(p.bmin, s.pmesh->bmin);
        rcVcopy(p.bmax, s.pmesh->bmax);
        p.cs = cfg.cs;
        p.ch = cfg.ch;
        p.buildBvTree = true;
        if (!dtCreateNavMeshData(&p, &result.data, &result.size)) return Failed();
        // Detour stores an off-mesh connection as an extra polygon, so links count towards the
        // bits reserved for polygon numbers.
        result.polys = p.polyCount + p.offMeshConCount;
        return result;
    }

  private:
    static TileResult Failed() {
        TileResult r;
        r.failed = true;
        return r;
    }

    Vector3 Vertex(int triangle, int corner) const {
        const float* v =
            &vertices_[static_cast<std::size_t>(triangles_[triangle * 3 + corner]) * 3];
        return {v[0], v[1], v[2]};
    }

    // Adds, in every column of the tile, an unwalkable span from the bottom to the top of each
    // closed solid over the column's centre. It merges with the spans of the solid's own faces,
    // and with those of any floor inside it, into one span whose top is the solid's top.
    bool FillSolids(rcContext& ctx, const TileJob& job, const rcConfig& cfg,
                    rcHeightfield& hf) const {
        // Sorting by solid puts each solid's triangles side by side, so the columns can be worked
        // out one solid at a time. Two overlapping solids therefore do not have their tops and
        // bottoms paired with each other.
        std::vector<int> order;
        for (int t : job.triangles)
            if (solidOf_[t] >= 0) order.push_back(t);
        if (order.empty()) return true;
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return solidOf_[a] < solidOf_[b]; });
        struct Hit {
            float y;
            bool top;  // the surface faces up: going up, the solid ends here
        };
        // One list of crossings per cell of the tile, reused from solid to solid. touched
        // remembers which cells received any, so that a small solid does not cost a pass over the
        // whole grid.
        std::vector<std::vector<Hit>> columns(static_cast<std::size_t>(hf.width) * hf.height);
        std::vector<int> touched;
        // Off the cell centre by a fraction of a cell, so that a column never runs exactly
        // along an edge shared by two faces.
        const float jx = cfg.cs * 0.5f + cfg.cs * 0.0173f, jz = cfg.cs * 0.5f + cfg.cs * 0.0131f;
        const float ich = 1.f / cfg.ch;
        for (std::size_t begin = 0; begin < order.size();) {
            std::size_t end = begin;
            while (end < order.size() && solidOf_[order[end]] == solidOf_[order[begin]]) ++end;
            for (std::size_t i = begin; i < end; ++i) {
                const Vector3 a = Vertex(order[i], 0), b = Vertex(order[i], 1),
                              c = Vertex(order[i], 2);
                // cross(b - a, c - a).y: above 0 the face looks up (a top of the solid), below
                // 0 down (a bottom); walls add nothing.
                const float up = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
                // Walls and degenerate triangles have almost no area seen from above; skipping
                // them also keeps the division by up below from blowing up.
                if (std::abs(up) < 1e-9f) continue;
                // Columns whose sample points the triangle's ground-plan box may hold.
                auto span = [&](float lo, float hi, float origin, float jitter, int count) {
                    // Turns a world range into cell numbers, one cell generous at the ends and cut
                    // to the grid. The weights decide exactly afterwards.
                    return std::pair(
                        std::max(0, static_cast<int>(std::floor((lo - origin - jitter) / cfg.cs))),
                        std::min(count - 1,
                                 static_cast<int>(std::ceil((hi - origin - jitter) / cfg.cs))));
                };
                const auto [x0, x1] = span(std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}),
                                           hf.bmin[0], jx, hf.width);
                const auto [z0, z1] = span(std::min({a.z, b.z, c.z}), std::max({a.z, b.z, c.z}),
                                           hf.bmin[2], jz, hf.height);
                for (int z = z0; z <= z1; ++z)
                    for (int x = x0; x <= x1; ++x) {
                        const float px = hf.bmin[0] + static_cast<float>(x) * cfg.cs + jx;
                        const float pz = hf.bmin[2] + static_cast<float>(z) * cfg.cs + jz;
                        // Barycentric weights of (px, pz) in the triangle's ground plan.
                        const float wa = ((b.x - px) * (c.z - pz) - (b.z - pz) * (c.x - px)) / -up;
                        const float wb = ((c.x - px) * (a.z - pz) - (c.z - pz) * (a.x - px)) / -up;
                        const float wc = 1.f - wa - wb;
                        // A negative weight puts the sample point outside the triangle.
                        if (wa < 0 || wb < 0 || wc < 0) continue;
                        auto& column = columns[static_cast<std::size_t>(z) * hf.width + x];
                        if (column.empty()) touched.push_back(z * hf.width + x);
                        // The weights also give the surface height at the sample point: weights
                        // 0.5, 0.25, 0.25 on corners at 0, 2 and 4 give 1.5.
                        column.push_back({wa * a.y + wb * b.y + wc * c.y, up > 0});
                    }
            }
            for (int i : touched) {
                auto& column = columns[static_cast<std::size_t>(i)];
                std::sort(column.begin(), column.end(),
                          [](const Hit& l, const Hit& r) { return l.y < r.y; });
                // Walks up the column, opening a fill at a bottom face and closing it at the next
                // top face. Crossings at 0 (bottom), 1 (top), 2 (bottom) and 3 (top) give fills 0
                // to 1 and 2 to 3 and leave the gap between them open. A bottom met while inside,
                // or a top met while outside, changes nothing.
                bool inside = false;
                float from = 0;
                for (const Hit& h : column) {
                    if (!h.top && !inside) {
                        inside = true;
                        from = h.y;
                    } else if (h.top && inside) {
                        inside = false;
                        if (!AddFill(ctx, hf, i % hf.width, i / hf.width, from, h.y, ich,
                                     cfg.walkableClimb))
                            return false;
                    }
                }
                // Emptied for the next solid, whose first crossing in a cell is recognised by the
                // empty list.
                column.clear();
            }
            touched.clear();
            begin = end;
        }
        return true;
    }

    // Marks the walkable spans the wide agent cannot stand on (closer to an edge than its
    // radius) as narrow: the same erosion again, by the cells the wide agent needs beyond the
    // bake's agent, with what it takes away kept as narrow ground.
    bool MarkNarrow(rcContext& ctx, rcCompactHeightfield& chf) const {
        // A copy is needed because erosion overwrites areas in place. Comparing with it separates
        // ground lost just now from ground that was unwalkable before.
        const std::vector<unsigned char> before(chf.areas, chf.areas + chf.spanCount);
        if (!rcErodeWalkableArea(&ctx, config_.wideRadius - config_.cfg.walkableRadius, chf))
            return false;
        // Spans that were walkable and have just been eroded are put back as narrow instead of
        // staying lost.
        for (int i = 0; i < chf.spanCount; ++i)
            if (before[static_cast<std::size_t>(i)] != RC_NULL_AREA && chf.areas[i] == RC_NULL_AREA)
                chf.areas[i] = kNarrowSpanArea;
        DropWideSlivers(chf);
        return true;
    }

    // Where the wide agent fits only along a strip a cell or two across (a pinch between two
    // solids, a sliver round a corner), it fits on paper but cannot pass another there nor
    // round the corner: such strips are narrow too. An opening of the wide ground: what stays
    // wide when every wide span with a neighbour that is not wide is taken away, grown back
    // by one span.
    static void DropWideSlivers(rcCompactHeightfield& chf) {
        const auto wide = [&](int i) {
            return chf.areas[i] != RC_NULL_AREA && chf.areas[i] != kNarrowSpanArea;
        };
        // Marks wide spans whose four neighbours are wide too. It is kept apart from chf.areas so
        // that the second pass compares against the finished first pass, whatever order the cells
        // are visited in.
        std::vector<unsigned char> core(static_cast<std::size_t>(chf.spanCount), 0);
        // Calls f with the span index of each of the four neighbours, or -1 where there is none to
        // step to. A connection is stored as an offset within the neighbouring cell's column, so
        // that cell's first span index is added.
        auto eachNeighbour = [&](int x, int z, const rcCompactSpan& span, auto&& f) {
            for (int dir = 0; dir < 4; ++dir) {
                if (rcGetCon(span, dir) == RC_NOT_CONNECTED) {
                    f(-1);
                    continue;
                }
                const int nx = x + rcGetDirOffsetX(dir), nz = z + rcGetDirOffsetY(dir);
                f(static_cast<int>(chf.cells[nx + nz * chf.width].index) + rcGetCon(span, dir));
            }
        };
        // First pass, the shrinking: a missing or narrow neighbour disqualifies a span.
        for (int z = 0; z < chf.height; ++z)
            for (int x = 0; x < chf.width; ++x) {
                const rcCompactCell& cell = chf.cells[x + z * chf.width];
                for (int i = int(cell.index), end = int(cell.index + cell.count); i < end; ++i) {
                    if (!wide(i)) continue;
                    bool inner = true;
                    eachNeighbour(x, z, chf.spans[i],
                                  [&](int n) { inner = inner && n >= 0 && wide(n); });
                    core[static_cast<std::size_t>(i)] = inner;
                }
            }
        // Second pass, the growing back: a wide span outside the core stays wide if it touches the
        // core. In a long strip three cells across, the middle row is core and saves both sides;
        // in a strip two cells across nothing is core, so it all turns narrow.
        for (int z = 0; z < chf.height; ++z)
            for (int x = 0; x < chf.width; ++x) {
                const rcCompactCell& cell = chf.cells[x + z * chf.width];
                for (int i = int(cell.index), end = int(cell.index + cell.count); i < end; ++i) {
                    if (!wide(i) || core[static_cast<std::size_t>(i)]) continue;
                    bool nearCore = false;
                    eachNeighbour(x, z, chf.spans[i], [&](int n) {
                        nearCore = nearCore || (n >= 0 && core[static_cast<std::size_t>(n)]);
                    });
                    if (!nearCore) chf.areas[i] = kNarrowSpanArea;
                }
            }
    }

    // Converts a height range to cells above the tile's floor, rounding outwards. With ich = 4, a
    // fill from 1.1 to 2.1 above the floor runs from floor(4.4) = 4 to ceil(8.4) = 9. Ranges
    // wholly outside the box are skipped and count as success; false means Recast could not
    // allocate a span.
    static bool AddFill(rcContext& ctx, rcHeightfield& hf, int x, int z, float bottom, float top,
                        float ich, int mergeThreshold) {
        const float height = (hf.bmax[1] - hf.bmin[1]) * ich;
        const float lo = (bottom - hf.bmin[1]) * ich, hi = (top - hf.bmin[1]) * ich;
        if (hi < 0 || lo > height) return true;
        const int smin = std::clamp(static_cast<int>(std::floor(lo)), 0, RC_SPAN_MAX_HEIGHT);
        // At least one cell thick, since a span's top must lie above its bottom.
        const int smax = std::clamp(static_cast<int>(std::ceil(std::min(hi, height))), smin + 1,
                                    RC_SPAN_MAX_HEIGHT);
        // The fill itself is unwalkable. When it merges with the solid's top face and their tops
        // differ by no more than mergeThreshold, Recast keeps the higher area value, so a roof
        // that was walkable remains so.
        return rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin),
                         static_cast<unsigned short>(smax), RC_NULL_AREA, mergeThreshold);
    }

    const std::vector<float>& vertices_;
    const std::vector<int>& triangles_;
    const std::vector<int>& solidOf_;
    const NavMeshBuildSettings& settings_;
    const std::vector<OffMeshLinkData>& links_;
    const RecastConfig& config_;
    const float* origin_;
};

}  // namespace

// Returns false, with a warning, when the settings or input are unusable or the mesh cannot be set
// up. Returns true without touching out.mesh when there is simply nothing to walk on, so a caller
// must still check for a null mesh.
bool NavMeshBuilder::Bake(const std::vector<float>& vertices, const std::vector<int>& triangles,
                          const NavMeshBuildSettings& settings,
                          const std::vector<OffMeshLinkData>& links, NavMeshData::Impl& out) {
    if (std::string why = ValidateSettings(settings); !why.empty()) {
        Warn(why);
        return false;
    }
    if (vertices.size() % 3 != 0) {
        Warn("the vertex list is not a multiple of three floats");
        return false;
    }
    if (triangles.size() % 3 != 0) {
        Warn("the triangle list is not a multiple of three indices");
        return false;
    }
    const int nverts = static_cast<int>(vertices.size() / 3);
    // Checked up front because later steps index the vertex list directly.
    for (int v : triangles)
        if (v < 0 || v >= nverts) {
            Warn("triangle index " + std::to_string(v) + " is outside the " +
                 std::to_string(nverts) + " vertices");
            return false;
        }
    if (triangles.empty()) return true;

    float bmin[3] = {1e30f, 1e30f, 1e30f}, bmax[3] = {-1e30f, -1e30f, -1e30f};
    // Bounds come from the vertices that triangles use, so a stray unused vertex neither stretches
    // the grid nor stops the bake.
    for (int v : triangles)
        for (int k = 0; k < 3; ++k) {
            const float c = vertices[static_cast<std::size_t>(v) * 3 + k];
            if (!Finite(c)) {
                Warn("a vertex is not a finite number");
                return false;
            }
            bmin[k] = std::min(bmin[k], c);
            bmax[k] = std::max(bmax[k], c);
        }

    const RecastConfig config = MakeConfig(settings);
    // Rounded up to whole tiles: a map 33 long with tiles of 16 needs 3. The minimum of 1 covers
    // input without any extent along an axis.
    const int tilesX =
        std::max(1, static_cast<int>(std::ceil((bmax[0] - bmin[0]) / config.tileWorld)));
    const int tilesY =
        std::max(1, static_cast<int>(std::ceil((bmax[2] - bmin[2]) / config.tileWorld)));
    // Multiplied in 64 bits so that a huge map cannot overflow before the test. The limit of 65536
    // tiles takes 16 bits, leaving 22 - 16 = 6 for polygons.
    if (static_cast<long long>(tilesX) * tilesY > (1 << 16)) {
        Warn("the map needs " + std::to_string(static_cast<long long>(tilesX) * tilesY) +
             " tiles; raise tileSize or cellSize");
        return false;
    }

    // Each triangle goes to every tile whose bordered box it overlaps.
    std::vector<TileJob> grid(static_cast<std::size_t>(tilesX) * tilesY);
    const float border = static_cast<float>(config.cfg.borderSize) * config.cfg.cs;
    // The clamp brings points on the far edge, and boxes widened beyond the map, back to an
    // existing tile.
    auto tileOf = [&](float v, float origin, int count) {
        return std::clamp(static_cast<int>(std::floor((v - origin) / config.tileWorld)), 0,
                          count - 1);
    };
    const int ntris = static_cast<int>(triangles.size() / 3);
    for (int t = 0; t < ntris; ++t) {
        float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
        for (int k = 0; k < 3; ++k) {
            const float* v = &vertices[static_cast<std::size_t>(triangles[t * 3 + k]) * 3];
            lo[0] = std::min(lo[0], v[0]);
            hi[0] = std::max(hi[0], v[0]);
            lo[1] = std::min(lo[1], v[2]);
            hi[1] = std::max(hi[1], v[2]);
        }
        // Widening the triangle by the border finds the same tiles as widening the tiles. With
        // tiles of 16 and a border of 2, a triangle from 1 to 15 reaches floor(17 / 16) = 1, so
        // tile 1 gets it too, as part of its margin.
        const int x0 = tileOf(lo[0] - border, bmin[0], tilesX),
                  x1 = tileOf(hi[0] + border, bmin[0], tilesX);
        const int y0 = tileOf(lo[1] - border, bmin[2], tilesY),
                  y1 = tileOf(hi[1] + border, bmin[2], tilesY);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                grid[static_cast<std::size_t>(y) * tilesX + x].triangles.push_back(t);
    }
    for (int li = 0; li < static_cast<int>(links.size()); ++li) {
        const Vector3& s = links[li].start;
        if (!Finite(s.x) || !Finite(s.y) || !Finite(s.z) || !Finite(links[li].end.x) ||
            !Finite(links[li].end.y) || !Finite(links[li].end.z) || !(links[li].radius > 0)) {
            Log::Warning("NavMesh bake: off-mesh link " + std::to_string(li) +
                         " is malformed and left out");
            continue;
        }
        // Detour keeps a connection in the tile of its start and joins the far end when the tiles
        // are put together.
        grid[static_cast<std::size_t>(tileOf(s.z, bmin[2], tilesY)) * tilesX +
             tileOf(s.x, bmin[0], tilesX)]
            .links.push_back(li);
    }

    // Pointers into grid, which must not be resized from here on. A tile without triangles gets no
    // job, and links that start in it are dropped with it.
    std::vector<const TileJob*> jobs;
    for (int y = 0; y < tilesY; ++y)
        for (int x = 0; x < tilesX; ++x) {
            TileJob& j = grid[static_cast<std::size_t>(y) * tilesX + x];
            j.tx = x;
            j.ty = y;
            if (!j.triangles.empty()) jobs.push_back(&j);
        }

    // Worked out on the whole input, because a solid cut off at a tile's border would look open.
    const std::vector<int> solidOf = ClosedSolids(triangles, nverts);
    TileBaker baker(vertices, triangles, solidOf, settings, links, config, bmin);
    std::vector<TileResult> results(jobs.size());
    std::atomic<std::size_t> next{0};
    // The atomic counter hands out each index once, and a thread writes only the results it was
    // given, so no lock is needed. Exceptions are turned into a failed tile here, since one
    // escaping from a helper thread would end the program.
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                results[i] = baker.Bake(*jobs[i]);
            } catch (const std::exception&) {
                results[i].failed = true;
            }
        }
    };
    // The library may report 0 when it does not know the number of processors.
    const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::min<std::size_t>({hw, kMaxBakeThreads, jobs.size()});
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread is one of the workers; with 4 threads, 3
    // helpers are started.
    for (std::size_t i = 1; i < threads; ++i) {
        try {
            pool.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // fewer helpers; this thread does the rest
        }
    }
    work();
    // After the joins the results can be read without synchronisation, and the data the lambda
    // refers to is no longer in use.
    for (auto& t : pool) t.join();

    // Releases blocks that no mesh has taken over yet; dtFree accepts the null of an empty tile.
    auto freeAll = [&] {
        for (auto& r : results) dtFree(r.data);
    };
    // Counts the tiles that hold data and finds the largest polygon count, as one bit width has to
    // serve all tiles.
    int tiles = 0, maxPolys = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const TileResult& r = results[i];
        if (r.failed)
            Log::Warning(
                "NavMesh bake: tile (" + std::to_string(jobs[i]->tx) + ", " +
                std::to_string(jobs[i]->ty) +
                ") could not be baked (out of memory or too many vertices) and is left out");
        if (r.data) {
            ++tiles;
            maxPolys = std::max(maxPolys, r.polys);
        }
    }
    if (tiles == 0) return true;

    // For 5 tiles of up to 900 polygons this is 3 + 10 = 13 bits, within the limit.
    const int tileBits = CeilLog2(static_cast<unsigned>(tiles));
    const int polyBits = CeilLog2(static_cast<unsigned>(maxPolys));
    if (tileBits + polyBits > kMaxTileAndPolyBits) {
        freeAll();
        Warn("too many tiles or polygons per tile (" + std::to_string(tiles) + " tiles, up to " +
             std::to_string(maxPolys) + " polygons each); change tileSize");
        return false;
    }

    // The origin and tile size must match those used for baking, or the tile coordinates stored in
    // the blocks would place them elsewhere. The capacities are the powers of two that fit the bit
    // counts.
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshParams params{};
    rcVcopy(params.orig, bmin);
    params.tileWidth = config.tileWorld;
    params.tileHeight = config.tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
        dtFreeNavMesh(mesh);
        freeAll();
        Warn("Detour could not make the mesh");
        return false;
    }
    for (auto& r : results) {
        if (!r.data) continue;
        // With this flag the mesh frees the block itself once addTile succeeds; after a failure
        // the block is still ours to free. Either way the pointer is cleared, so ownership is not
        // held twice.
        if (dtStatusFailed(mesh->addTile(r.data, r.size, DT_TILE_FREE_DATA, 0, nullptr)))
            dtFree(r.data);
        r.data = nullptr;
    }
    // Stored only once the mesh is complete; the earlier exits leave out.mesh as it was.
    out.mesh = mesh;
    return true;
}

}  // namespace platform
