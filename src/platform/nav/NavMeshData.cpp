/*
 * Answers path, nearest-point, straight-line and reachability questions on a tiled Detour mesh.
 * Build bakes the mesh, numbers the polygons of all tiles with one flat index, sizes the search
 * pool, then derives regions, bounds and a lookup grid; that order matters, as later steps read
 * earlier results. A path query snaps both ends to polygons, searches a polygon chain and pulls it
 * into corners, while reachability compares the strongly connected components of the two ends.
 * Searches write the query's node pool, a scratch buffer and a memo even from const methods, so
 * calls on one mesh must not overlap.
 */
#include "platform/nav/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshDataImpl.h"

namespace platform {

namespace {

// Incremented before use, so the first mesh gets serial 1. Being atomic, it gives distinct serials
// to meshes made on different threads.
std::atomic<std::uint64_t> gSerial{0};

// Detour polygon flags are 16 bits wide: one per area.
bool Finite(const Vector3& p) {
    // One NaN or infinite coordinate is enough to refuse the point; callers test this before
    // handing coordinates to Detour or to the float-to-int conversions of the grid.
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The bits of f (std::bit_cast is missing from the browser build's library).
std::uint32_t Bits(float f) {
    std::uint32_t u;
    // Copying the bytes is the defined way to read a float as an integer; a pointer cast would
    // break the aliasing rules.
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// All the bits below the narrow flag. This holds as long as kNarrowFlag is a single bit above the
// area bits.
constexpr unsigned short kAllAreaFlags = kNarrowFlag - 1;
constexpr int kStraightPolys = 64;  // polygons a straight line may cross

// Cuts an area mask down to the area bits: -1 becomes kAllAreaFlags, and a mask can never ask for
// the narrow flag itself. A mask of 0 gives no flags, and a filter with those passes no polygon.
unsigned short AreaFlags(int areaMask) {
    return static_cast<unsigned short>(areaMask & kAllAreaFlags);
}

dtQueryFilter MakeFilter(int areaMask, bool wide) {
    dtQueryFilter f;
    f.setIncludeFlags(AreaFlags(areaMask));
    // In Detour an excluded flag outweighs an included one, so a narrow polygon is refused to a
    // wide walker even though its area is in the mask.
    f.setExcludeFlags(wide ? kNarrowFlag : 0);
    return f;
}

const dtQueryFilter& AllAreasFilter(bool wide) {
    // Built once, on the first call, and then shared; wide picks index 0 or 1.
    static const dtQueryFilter filters[2] = {MakeFilter(-1, false), MakeFilter(-1, true)};
    return filters[wide];
}

// The shared filter of every area, or one made in local for another mask; with wide it leaves
// out the narrow parts.
const dtQueryFilter& FilterFor(int areaMask, std::optional<dtQueryFilter>& local,
                               bool wide = false) {
    if (AreaFlags(areaMask) == kAllAreaFlags) return AllAreasFilter(wide);
    // The returned reference points into local, so the caller has to keep local alive as long as
    // it uses the filter.
    return local.emplace(MakeFilter(areaMask, wide));
}

// Tarjan's strongly connected components over the polygon graph, without recursion.
// Components come out in reverse topological order: a component's successors have lower ids.
void StronglyConnected(const std::vector<std::vector<int>>& edges, std::vector<int>& component) {
    const int n = static_cast<int>(edges.size());
    component.assign(static_cast<std::size_t>(n), -1);
    // index is the order of discovery, -1 while unseen; low is the smallest index known to be
    // reachable through vertices still on the stack.
    std::vector<int> index(static_cast<std::size_t>(n), -1), low(static_cast<std::size_t>(n), 0);
    std::vector<char> onStack(static_cast<std::size_t>(n), 0);
    std::vector<int> stack;
    // Stands in for the call stack: a vertex and the position of its next unread edge. A long
    // chain of polygons would otherwise recurse once per polygon.
    std::vector<std::pair<int, std::size_t>> call;
    int counter = 0, components = 0;
    for (int root = 0; root < n; ++root) {
        if (index[root] >= 0) continue;
        call.emplace_back(root, 0);
        while (!call.empty()) {
            // v and next refer into call. Pushing a child may move that storage, so the loop goes
            // straight to continue after a push without touching them again.
            auto& [v, next] = call.back();
            if (next == 0 && index[v] < 0) {
                index[v] = low[v] = counter++;
                stack.push_back(v);
                onStack[v] = 1;
            }
            if (next < edges[v].size()) {
                const int w = edges[v][next++];
                if (index[w] < 0) {
                    call.emplace_back(w, 0);
                } else if (onStack[w]) {
                    // A seen vertex that has left the stack belongs to a finished component, so an
                    // edge to it does not lower low.
                    low[v] = std::min(low[v], index[w]);
                }
                continue;
            }
            // v is the first found vertex of its component, and everything above it on the stack
            // belongs with it. With edges 0->1, 1->0 and 1->2, vertex 2 closes first as component
            // 0, then 0 and 1 close together as component 1, so the successor has the lower id.
            if (low[v] == index[v]) {
                int w;
                do {
                    w = stack.back();
                    stack.pop_back();
                    onStack[w] = 0;
                    component[w] = components;
                } while (w != v);
                ++components;
            }
            // Copied because v refers into the entry that pop_back destroys. The parent then
            // inherits the low of its finished child.
            const int done = v;
            call.pop_back();
            if (!call.empty()) low[call.back().first] = std::min(low[call.back().first], low[done]);
        }
    }
}

}  // namespace

// Tells whether component from leads to component to, in that direction. Negative ids reach
// nothing, and a component reaches itself. An empty linkedIndex means that no one-way crossing
// exists, so different components are cut off from each other.
bool NavMeshRegions::Reaches(int from, int to) const {
    if (from < 0 || to < 0) return false;
    if (from == to) return true;
    if (linkedIndex.empty()) return false;
    const int a = linkedIndex[from], b = linkedIndex[to];
    if (a < 0 || b < 0) return false;
    // Rows are packed 64 to a word: target 70 is bit 6 of word 1.
    return (reach[a][b >> 6] >> (b & 63)) & 1u;
}

NavMeshData::Impl::Impl() : serial(++gSerial) {}

// The query works on the mesh, so it goes first. Detour's free functions accept null, which covers
// an empty mesh and a Build that gave up halfway.
NavMeshData::Impl::~Impl() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

// Finds the polygon nearest to p within a box of half-size extents. Returns 0 when there is no
// query, p is not finite, the search fails or the box holds no polygon that passes the filter;
// nearest is then left as it was.
std::uint32_t NavMeshData::Impl::NearestPolygon(const Vector3& p, int areaMask, Vector3* nearest,
                                                bool wide) const {
    if (!query || !Finite(p)) return 0;
    std::optional<dtQueryFilter> local;
    const dtQueryFilter& filter = FilterFor(areaMask, local, wide);
    dtPolyRef ref = 0;
    float point[3];
    if (dtStatusFailed(query->findNearestPoly(&p.x, &extents.x, &filter, &ref, point))) return 0;
    if (ref && nearest) *nearest = Vector3(point[0], point[1], point[2]);
    return ref;
}

// Searches the polygon chain from start to goal and, when the goal cannot be reached, rebuilds the
// chain towards the reachable point closest to it. endOnMesh receives the point where the chain
// ends. The bounds must have been computed, as they prune the candidates.
NavMeshPathStatus NavMeshData::Impl::PolygonPath(std::uint32_t startRef, const Vector3& start,
                                                 std::uint32_t goalRef, const Vector3& goal,
                                                 int areaMask, std::vector<std::uint32_t>& polys,
                                                 Vector3& endOnMesh, bool wide) const {
    std::optional<dtQueryFilter> local;
    const dtQueryFilter& filter = FilterFor(areaMask, local, wide);
    // A path never visits a polygon twice, so flatCount bounds its length.
    scratchPolys_.resize(static_cast<std::size_t>(std::max(flatCount, 1)));
    int count = 0;
    const dtStatus st =
        query->findPath(startRef, goalRef, &start.x, &goal.x, &filter, scratchPolys_.data(), &count,
                        static_cast<int>(scratchPolys_.size()));
    // A failed search becomes an empty chain, which below turns into the start polygon alone. A
    // search that misses the goal still counts as a success in Detour, so completeness is judged
    // by the last polygon.
    if (dtStatusFailed(st)) count = 0;
    polys.assign(scratchPolys_.begin(), scratchPolys_.begin() + count);
    if (polys.empty()) {
        polys.push_back(startRef);
        endOnMesh = start;
        return startRef == goalRef ? NavMeshPathStatus::PathComplete
                                   : NavMeshPathStatus::PathPartial;
    }
    if (polys.back() == goalRef) {
        endOnMesh = goal;
        return NavMeshPathStatus::PathComplete;
    }
    // A* stops at the polygon whose entry point came nearest the goal, which need not hold the
    // nearest reachable point. Having failed, the search has visited every polygon reachable
    // from the start: its node pool holds them all, each with its way back.
    dtNodePool* pool = query->getNodePool();
    const dtNode* bestNode = nullptr;
    float bestDistance = 1e30f;
    // Detour's own end is usually close to the best, and prunes most of the others at once.
    // A polygon entered over a tile border has a node per border side: take the cheapest.
    dtNode* ends[DT_MAX_STATES_PER_NODE];
    const unsigned endCount = pool->findNodes(polys.back(), ends, DT_MAX_STATES_PER_NODE);
    for (unsigned k = 0; k < endCount; ++k)
        if (!bestNode || ends[k]->cost < bestNode->cost) bestNode = ends[k];
    // When this measurement fails, bestDistance stays at 1e30 and the first polygon measured in
    // the loop below takes over.
    if (float c[3];
        bestNode && dtStatusSucceed(query->closestPointOnPoly(polys.back(), &goal.x, c, nullptr))) {
        bestDistance = glm::distance(Vector3(c[0], c[1], c[2]), goal);
        endOnMesh = Vector3(c[0], c[1], c[2]);
    }
    // Detour numbers its pool nodes from 1 and uses 0 for none, hence the inclusive upper bound.
    for (int i = 1; i <= pool->getNodeCount(); ++i) {
        const dtNode* node = pool->getNodeAtIdx(static_cast<unsigned>(i));
        if (node->id == polys.back()) continue;
        // On each axis one of the two differences is positive if the goal lies outside the box.
        // For a box from 0 to 10 and a goal at 13 they are -13 and 3, so the gap is 3; for a goal
        // at 5 both are negative and the gap is clamped to 0.
        const PolyBox& b = bounds[static_cast<std::size_t>(FlatIndex(node->id))];
        if (b.lo.x > b.hi.x) continue;  // an off-mesh link
        // The distance to the polygon's box is a lower bound of the distance to the polygon.
        if (glm::length(glm::max(glm::max(b.lo - goal, goal - b.hi), Vector3(0))) >= bestDistance)
            continue;
        float closest[3];
        if (dtStatusFailed(query->closestPointOnPoly(node->id, &goal.x, closest, nullptr)))
            continue;
        const Vector3 c(closest[0], closest[1], closest[2]);
        // The strict comparison keeps the earlier candidate on a tie, so Detour's own end stays
        // unless another polygon is really closer.
        if (const float d = glm::distance(c, goal); d < bestDistance) {
            bestDistance = d;
            bestNode = node;
            endOnMesh = c;
        }
    }
    if (!bestNode) {
        endOnMesh = start;
        return NavMeshPathStatus::PathPartial;
    }
    polys.clear();
    // Follows the parent indices back from the best node. The start node has parent 0, for which
    // the pool returns null, and that ends the walk; the chain then has to be turned round.
    for (const dtNode* n = bestNode; n; n = pool->getNodeAtIdx(n->pidx)) polys.push_back(n->id);
    std::reverse(polys.begin(), polys.end());
    return NavMeshPathStatus::PathPartial;
}

// Pulls the polygon chain tight into corner points. An empty chain gives no corners, and when
// Detour fails the result is simply the two ends.
void NavMeshData::Impl::StraightPath(const Vector3& start, const Vector3& end,
                                     const std::vector<std::uint32_t>& polys,
                                     std::vector<Vector3>& corners) const {
    corners.clear();
    if (polys.empty()) return;
    // Every corner but the two ends is a portal vertex or an off-mesh link end.
    const int maxCorners = static_cast<int>(polys.size()) * 2 + 2;
    // Kept per thread and reused by later calls, whichever mesh they are on. It is reserved for
    // the longest path of this mesh, so that longer paths do not make it grow step by step.
    static thread_local std::vector<float> verts;
    if (const std::size_t room = (2 * PathRoom() + 2) * 3; verts.capacity() < room)
        verts.reserve(room);
    // Three floats per corner: a chain of 5 polygons allows 12 corners, thus 36 floats.
    verts.resize(static_cast<std::size_t>(maxCorners) * 3);
    int count = 0;
    if (dtStatusFailed(query->findStraightPath(&start.x, &end.x, polys.data(),
                                               static_cast<int>(polys.size()), verts.data(),
                                               nullptr, nullptr, &count, maxCorners))) {
        corners.push_back(start);
        corners.push_back(end);
        return;
    }
    corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        corners.emplace_back(verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]);
}

// Turns a Detour reference into an index for the per-polygon arrays: the base of its tile plus the
// polygon's number in the tile. With a base of 40, polygon 3 gives 43. A null reference or a tile
// slot without a tile gives -1. The salt is not compared, so the reference must come from this
// mesh.
int NavMeshData::Impl::FlatIndex(std::uint32_t ref) const {
    if (!mesh || !ref) return -1;
    unsigned int salt = 0, it = 0, ip = 0;
    mesh->decodePolyId(ref, salt, it, ip);
    if (it >= tileBase.size() || tileBase[it] < 0) return -1;
    return tileBase[it] + static_cast<int>(ip);
}

// Returns the connectivity of the polygons that areaMask allows, worked out on the first request
// for a mask and then kept. The narrow flag is no part of the key, so narrow polygons count as
// connected here.
const NavMeshRegions& NavMeshData::Impl::RegionsFor(int areaMask) const {
    const int key = AreaFlags(areaMask);
    // Once Build has set allAreas, the commonest mask is answered without taking the lock.
    if (key == kAllAreaFlags && allAreas) return *allAreas;
    // Held through the whole computation, so a second thread asking for the same mask waits for
    // the finished regions and does not see a half-filled slot.
    std::lock_guard lock(regionsMutex_);
    auto& slot = regions_[key];
    if (slot) return *slot;
    slot = std::make_unique<NavMeshRegions>();
    NavMeshRegions& r = *slot;
    const dtNavMesh* m = mesh;
    if (!m) return r;

    // Directed polygon graph: Detour stores a one-way off-mesh link only at its start.
    std::vector<std::vector<int>> edges(static_cast<std::size_t>(flatCount));
    // Filled for all tiles before any edge is gathered, because a link may lead into a tile that
    // comes later.
    std::vector<char> passes(static_cast<std::size_t>(flatCount), 0);
    for (int t = 0; t < m->getMaxTiles(); ++t) {
        const dtMeshTile* tile = m->getTile(t);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p)
            passes[static_cast<std::size_t>(tileBase[t] + p)] = (tile->polys[p].flags & key) != 0;
    }
    for (int t = 0; t < m->getMaxTiles(); ++t) {
        const dtMeshTile* tile = m->getTile(t);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const int from = tileBase[t] + p;
            if (!passes[from]) continue;
            for (unsigned l = tile->polys[p].firstLink; l != DT_NULL_LINK;
                 l = tile->links[l].next) {
                const int to = FlatIndex(tile->links[l].ref);
                // An edge needs both its ends allowed by the mask; a link from or to another area
                // does not connect anything.
                if (to >= 0 && passes[to]) edges[from].push_back(to);
            }
        }
    }
    // Disallowed polygons have no edges, so each comes out as a component of its own and is then
    // reset to -1. Ids may therefore have gaps, and the count below is the highest id plus one.
    StronglyConnected(edges, r.component);
    for (int i = 0; i < flatCount; ++i)
        if (!passes[i]) r.component[i] = -1;

    int components = 0;
    for (int c : r.component) components = std::max(components, c + 1);
    std::vector<std::vector<int>> successors(static_cast<std::size_t>(components));
    std::vector<char> linked(static_cast<std::size_t>(components), 0);
    bool anyOneWay = false;
    for (int from = 0; from < flatCount; ++from)
        for (int to : edges[from]) {
            const int a = r.component[from], b = r.component[to];
            if (a < 0 || b < 0 || a == b) continue;
            // The same successor may be listed several times; combining its bits again changes
            // nothing.
            successors[a].push_back(b);
            linked[a] = linked[b] = 1;
            anyOneWay = true;
        }
    // Without a one-way crossing the component ids alone answer everything, and the empty
    // linkedIndex tells Reaches so.
    if (!anyOneWay) return r;

    // Components touched by a one-way crossing get compact numbers, which keeps the bit matrix
    // small: 3 linked components among 1000 need 3 rows of one word.
    r.linkedIndex.assign(static_cast<std::size_t>(components), -1);
    std::vector<int> order;
    for (int c = 0; c < components; ++c)
        if (linked[c]) {
            r.linkedIndex[c] = static_cast<int>(order.size());
            order.push_back(c);
        }
    // Rounds up to whole words: 64 components take 1 word, 65 take 2.
    const std::size_t words = (order.size() + 63) / 64;
    r.reach.assign(order.size(), std::vector<std::uint64_t>(words, 0));
    // Successors have lower component ids, so walking ids upwards sees them finished.
    for (int c : order) {
        auto& bits = r.reach[r.linkedIndex[c]];
        const int self = r.linkedIndex[c];
        bits[self >> 6] |= 1ull << (self & 63);
        // A finished row already holds all that the successor can reach, so one pass over direct
        // successors gives the full closure. For a chain 2->1->0 the rows become {0}, {0,1} and
        // {0,1,2}.
        for (int s : successors[c]) {
            const auto& sb = r.reach[r.linkedIndex[s]];
            for (std::size_t w = 0; w < words; ++w) bits[w] |= sb[w];
        }
    }
    return r;
}

NavMeshData::NavMeshData(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

NavMeshData::~NavMeshData() = default;

// Makes a mesh object with neither mesh nor query. Lookups on it find no polygon, so paths are
// invalid and nothing is reachable, but the settings can still be read.
std::shared_ptr<NavMeshData> NavMeshData::MakeEmpty(const NavMeshBuildSettings& settings) {
    auto impl = std::make_unique<Impl>();
    impl->settings = settings;
    return std::shared_ptr<NavMeshData>(new NavMeshData(std::move(impl)));
}

std::shared_ptr<NavMeshData> NavMeshData::Build(const std::vector<float>& vertices,
                                                const std::vector<int>& triangles,
                                                const NavMeshBuildSettings& settings,
                                                const std::vector<OffMeshLinkData>& links) {
    auto impl = std::make_unique<Impl>();
    impl->settings = settings;
    // Bake may succeed and still leave the mesh null when nothing is walkable; both cases end as
    // an empty mesh. The pointer is cleared after the free because the destructor of impl would
    // free it again.
    if (!NavMeshBuilder::Bake(vertices, triangles, settings, links, *impl) || !impl->mesh) {
        dtFreeNavMesh(impl->mesh);
        impl->mesh = nullptr;
        return MakeEmpty(settings);
    }
    Impl& m = *impl;
    m.tileBase.assign(static_cast<std::size_t>(m.mesh->getMaxTiles()), -1);
    for (int t = 0; t < m.mesh->getMaxTiles(); ++t) {
        // dtNavMesh keeps its non-const getTile private, so the call has to go through a const
        // pointer.
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(m.mesh)->getTile(t);
        if (!tile || !tile->header) continue;
        // The base is the number of polygons before this tile: tiles of 5 and 7 polygons get bases
        // 0 and 5, and flatCount ends at 12.
        m.tileBase[t] = m.flatCount;
        m.flatCount += tile->header->polyCount;
        // Detour stores off-mesh links as polygons too. They take part in flatCount, as they need
        // an index, but not in the reported polygon count.
        m.polygonCount += tile->header->polyCount - tile->header->offMeshConCount;
        ++m.tileCount;
    }
    // A search keeps one node per polygon and per tile border side it was entered over. Room
    // for all of them lets a failed search visit everything it can reach, so that partial
    // results agree with the regions; Detour's pool indexes nodes with 16 bits.
    std::vector<std::uint8_t> entered(static_cast<std::size_t>(m.flatCount), 1);
    const dtNavMesh* cm = m.mesh;
    for (int t = 0; t < cm->getMaxTiles(); ++t) {
        const dtMeshTile* tile = cm->getTile(t);
        if (!tile || !tile->header) continue;
        // Marks, as bits, the node states in which a polygon can be entered. Detour halves the
        // border side to get the state, so side 6 sets bit 3, and a link inside a tile (0xff) uses
        // state 0.
        for (int p = 0; p < tile->header->polyCount; ++p)
            for (unsigned l = tile->polys[p].firstLink; l != DT_NULL_LINK; l = tile->links[l].next)
                if (const int to = m.FlatIndex(tile->links[l].ref); to >= 0)
                    entered[to] |= static_cast<std::uint8_t>(
                        1u << (tile->links[l].side == 0xff ? 0 : tile->links[l].side >> 1));
    }
    int needed = 16;
    // Adds up the nodes a full search could need: a polygon entered from inside its tile and over
    // side 4 has bits 0 and 2, so it counts twice.
    for (std::uint8_t states : entered) needed += std::popcount(states);
    const int nodes = m.searchNodes = std::clamp(needed, 256, 65534);
    if (needed > 65534)
        Log::Warning("NavMesh bake: " + std::to_string(m.flatCount) +
                     " polygons; searches across the whole map may end early");
    m.query = dtAllocNavMeshQuery();
    // On failure impl goes out of scope here, and its destructor frees the mesh and the query.
    if (!m.query || dtStatusFailed(m.query->init(m.mesh, nodes))) {
        Log::Warning("NavMesh bake: Detour could not make a query; the mesh is empty");
        return MakeEmpty(settings);
    }
    // The agent radius rounded up to whole cells: radius 0.5 with cells of 0.2 is 2.5 cells, thus
    // 3 cells or 0.6. A wide radius that is no larger needs no separate treatment.
    m.clearance = std::ceil(settings.agentRadius / settings.cellSize) * settings.cellSize;
    m.hasWide = settings.wideAgentRadius > m.clearance;
    // Half-sizes of the box in which a point is matched to the mesh. They have to be set before
    // DropUnreachable, which looks up its seeds with them. Radius 0.5, cells of 0.2, height 2 and
    // climb 0.4 give 1.0, 1.4 and 1.0.
    m.extents = Vector3(std::max(settings.agentRadius * 2.f, settings.cellSize * 4.f),
                        settings.agentHeight * 0.5f + settings.maxClimb,
                        std::max(settings.agentRadius * 2.f, settings.cellSize * 4.f));
    if (!settings.keepRegionsAt.empty()) m.DropUnreachable(settings.keepRegionsAt);
    // Taken after DropUnreachable, which changes polygon flags and empties the region cache; a
    // pointer taken earlier would dangle. BuildGrid reads both these regions and the bounds, so it
    // comes last.
    m.allAreas = &m.RegionsFor(-1);
    m.ComputeBounds();
    m.BuildGrid();
    return std::shared_ptr<NavMeshData>(new NavMeshData(std::move(impl)));
}

bool NavMeshData::IsEmpty() const {
    return impl_->mesh == nullptr;
}
int NavMeshData::PolygonCount() const {
    return impl_->polygonCount;
}
int NavMeshData::TileCount() const {
    return impl_->tileCount;
}
const NavMeshBuildSettings& NavMeshData::Settings() const {
    return impl_->settings;
}
int NavMeshData::SearchNodes() const {
    return impl_->searchNodes;
}
Vector3 NavMeshData::QueryExtents() const {
    return impl_->extents;
}
std::uint64_t NavMeshData::Serial() const {
    return impl_->serial;
}
// The mesh stays owned by this object, which frees it when destroyed; null when the mesh is empty.
void* NavMeshData::NativeMesh() const {
    return impl_->mesh;
}

void NavMeshData::ReservePath(NavMeshPath& path) const {
    // A path kept and asked again and again (an agent's, an NPC's) has room for the longest
    // path of this mesh, so that it does not grow its storage each time its paths get longer:
    // a path visits no polygon twice, and has a corner at most per polygon and its two ends
    // (16 bytes a polygon of the mesh).
    if (const std::size_t room = impl_->PathRoom(); path.polygons_.capacity() < room) {
        path.polygons_.reserve(room);
        path.corners_.reserve(room + 2);
    }
}

bool NavMeshData::CalculatePath(const Vector3& from, const Vector3& to, int areaMask,
                                NavMeshPath& path) const {
    return CalculatePath(from, to, areaMask, path, false);
}

// Returns true as soon as both ends are found on the mesh, so a partial path also counts as
// success and the status has to be read to tell them apart.
bool NavMeshData::CalculatePath(const Vector3& from, const Vector3& to, int areaMask,
                                NavMeshPath& path, bool wide) const {
    ReservePath(path);
    // Everything is reset before the lookups, so an early return leaves an invalid path without
    // corners and not the previous result.
    path.corners_.clear();
    path.polygons_.clear();
    path.status_ = NavMeshPathStatus::PathInvalid;
    path.meshSerial_ = impl_->serial;
    Vector3 start, goal;
    const std::uint32_t startRef = impl_->NearestPolygon(from, areaMask, &start, wide);
    if (!startRef) return false;
    // A goal where a wide walker does not fit: the path ends where it gets nearest to it.
    std::uint32_t goalRef = impl_->NearestPolygon(to, areaMask, &goal, wide);
    // The polygon found by this second lookup is a narrow one, which the wide filter keeps the
    // search from entering, so the path comes out partial.
    if (!goalRef && wide) goalRef = impl_->NearestPolygon(to, areaMask, &goal);
    if (!goalRef) return false;
    Vector3 end;
    path.status_ =
        impl_->PolygonPath(startRef, start, goalRef, goal, areaMask, path.polygons_, end, wide);
    impl_->StraightPath(start, end, path.polygons_, path.corners_);
    return true;
}

// True when the walker is broader than the clearance of the bake, the mesh distinguishes wide
// walkers, and there is a polygon that is not narrow near the point. Where just narrow polygons
// are near, it is false whatever the radius.
bool NavMeshData::WalksWide(float radius, const Vector3& point) const {
    return impl_->hasWide && radius > impl_->clearance &&
           impl_->NearestPolygon(point, NavMesh::AllAreas, nullptr, true) != 0;
}

std::optional<NavMeshHit> NavMeshData::SamplePosition(const Vector3& point, float maxDistance,
                                                      int areaMask) const {
    return SamplePosition(point, maxDistance, areaMask, false);
}

std::optional<NavMeshHit> NavMeshData::SamplePosition(const Vector3& point, float maxDistance,
                                                      int areaMask, bool wide) const {
    // Written as a negated comparison so that a NaN distance is refused as well; maxDistance < 0
    // would let it pass.
    if (!impl_->query || !(maxDistance >= 0) || !Finite(point)) return std::nullopt;
    std::optional<dtQueryFilter> local;
    const dtQueryFilter& filter = FilterFor(areaMask, local, wide);
    // A box reaching past any map, not an infinite one.
    const float reach = std::min(maxDistance, 1e5f);
    const float half[3] = {reach, reach, reach};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(impl_->query->findNearestPoly(&point.x, half, &filter, &ref, nearest)) ||
        !ref)
        return std::nullopt;
    NavMeshHit hit;
    hit.position = Vector3(nearest[0], nearest[1], nearest[2]);
    hit.distance = math::Distance(hit.position, point);
    // The search box reaches further at its corners than along its axes: with a distance of 2, a
    // corner is about 3.46 away. The true distance is therefore tested again.
    if (hit.distance > maxDistance) return std::nullopt;
    unsigned char area = 0;
    impl_->mesh->getPolyArea(ref, &area);
    // The hit reports its area as a mask with one bit: area 3 gives 8.
    hit.mask = 1 << area;
    return hit;
}

// Tells whether a straight walk from one point to the other meets no edge of the allowed surface.
// The start is snapped to the mesh, whereas the end is used as given and must be finite.
bool NavMeshData::Straight(const Vector3& from, const Vector3& to, int areaMask, bool wide) const {
    std::optional<dtQueryFilter> local;
    const dtQueryFilter& filter = FilterFor(areaMask, local, wide);
    Vector3 start;
    const std::uint32_t startRef = impl_->NearestPolygon(from, areaMask, &start, wide);
    if (!startRef || !Finite(to)) return false;
    float t = 0;
    float normal[3];
    dtPolyRef visited[kStraightPolys];
    int count = 0;
    // Detour sets t to the fraction of the line at which a wall is hit, and to a huge value when
    // there is none, so t above 1 means that the line is free.
    const dtStatus st = impl_->query->raycast(startRef, &start.x, &to.x, &filter, &t, normal,
                                              visited, &count, kStraightPolys);
    // Reaching the end, or running out of room to list what it crossed on the way, which a
    // line over a few metres never does.
    return dtStatusSucceed(st) && t > 1.f;
}

// Answers from the grid alone which component a lookup at p would find: its id, -1 when no polygon
// can be near, or kUnknown when Detour has to be asked.
int NavMeshRegionGrid::ComponentAt(const Vector3& p, const Vector3& extents) const {
    const int cx = static_cast<int>(std::floor((p.x - origin.x) / cell));
    const int cz = static_cast<int>(std::floor((p.z - origin.z) / cell));
    // The grid reaches past every polygon by more than the extents.
    if (cx < 0 || cz < 0 || cx >= width || cz >= depth) return -1;
    const int i = cz * width + cx;
    const float lo = p.y - extents.y, hi = p.y + extents.y;
    int component = -1;
    bool sure = false;
    for (int k = start[i]; k < start[i + 1]; ++k) {
        const Entry& e = entries[k];
        // The height bands do not overlap, so this polygon cannot be in the query box.
        if (e.yHi < lo || e.yLo > hi) continue;
        // Two components in reach: which one is nearest cannot be told from boxes.
        if (component >= 0 && e.component != component) return kUnknown;
        component = e.component;
        // A touched loose box merely says that Detour may find the polygon. It is certain when the
        // polygon's footprint meets this cell and its whole height band lies inside the query's:
        // for a query from 0 to 2.8, a band from 0.5 to 1.5 qualifies and one from -0.5 to 1.5
        // does not.
        sure |= e.inCell && e.yLo >= lo && e.yHi <= hi;
    }
    return component < 0 || sure ? component : kUnknown;
}

// Keeps the components in which a seed falls and takes the flags from all other polygons. Without
// flags a polygon passes no filter, so later searches and regions leave it out, while its flat
// index stays valid.
void NavMeshData::Impl::DropUnreachable(const std::vector<Vector3>& seeds) {
    const NavMeshRegions& r = RegionsFor(-1);
    std::vector<char> keep(r.component.size() + 1, 0);
    bool any = false;
    for (const Vector3& p : seeds)
        if (const int f = FlatIndex(NearestPolygon(p, NavMesh::AllAreas, nullptr)); f >= 0) {
            // The lookup accepts the same polygons that RegionsFor(-1) numbers, so the component
            // found here is not -1.
            keep[static_cast<std::size_t>(r.component[f])] = 1;
            any = true;
        }
    if (!any) {
        Log::Warning("NavMesh bake: no point to keep regions at is near the mesh; nothing dropped");
        return;
    }
    // Counted afresh from the polygons that are kept, again without off-mesh links.
    polygonCount = 0;
    for (int t = 0; t < mesh->getMaxTiles(); ++t) {
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh)->getTile(t);
        if (!tile || !tile->header) continue;
        const dtPolyRef base = mesh->getPolyRefBase(tile);
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const int c = r.component[static_cast<std::size_t>(tileBase[t] + p)];
            if (c >= 0 && keep[static_cast<std::size_t>(c)]) {
                polygonCount += tile->polys[p].getType() == DT_POLYTYPE_GROUND;
                continue;
            }
            // The polygon number occupies the lowest bits of a Detour reference, so it can be
            // combined with the tile's base reference.
            mesh->setPolyFlags(base | static_cast<dtPolyRef>(p), 0);
        }
    }
    // The cached regions were made with the old flags. Clearing them also ends the life of r, so
    // this has to come last. RegionsFor takes the same mutex, which is why it is not held from the
    // start.
    std::lock_guard lock(regionsMutex_);
    regions_.clear();
}

void NavMeshData::Impl::ComputeBounds() {
    // Boxes start inside out, with lo above hi. Off-mesh links keep that state, and PolygonPath
    // and BuildGrid recognise them by it.
    bounds.assign(static_cast<std::size_t>(flatCount), PolyBox{Vector3(1e30f), Vector3(-1e30f)});
    const dtNavMesh* m = mesh;
    for (int t = 0; t < m->getMaxTiles(); ++t) {
        const dtMeshTile* tile = m->getTile(t);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            PolyBox& box = bounds[static_cast<std::size_t>(tileBase[t] + p)];
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* q = &tile->verts[poly.verts[v] * 3];
                box.lo = glm::min(box.lo, Vector3(q[0], q[1], q[2]));
                box.hi = glm::max(box.hi, Vector3(q[0], q[1], q[2]));
            }
            // Detail vertices lie inside the polygon's outline but may rise above or below it.
            const dtPolyDetail& d = tile->detailMeshes[p];
            for (unsigned v = 0; v < d.vertCount; ++v) {
                const float* q = &tile->detailVerts[(d.vertBase + v) * 3];
                box.lo.y = std::min(box.lo.y, q[1]);
                box.hi.y = std::max(box.hi.y, q[1]);
            }
        }
    }
}

// Sorts the polygons' loose boxes into a grid over x and z, so that FindComponent can often answer
// without a Detour query. Needs bounds, extents and allAreas to be set.
void NavMeshData::Impl::BuildGrid() {
    // Detour finds candidates by bounding boxes quantised to the cell size (heights too), and
    // widens the query box by up to two cells more: together up to about three cells past the
    // polygon. The loose boxes below reach further than that.
    const float margin = settings.cellSize * 4.f + settings.cellHeight * 2.f;
    // No larger than either horizontal extent, so the query box of a point anywhere in a cell
    // covers that whole cell. The certainty test in NavMeshRegionGrid::ComponentAt rests on this.
    const float cell = std::min(extents.x, extents.z);
    struct Poly {
        int component;
        Vector3 lo, hi;        // loose box
        float x0, x1, z0, z1;  // footprint of the polygon
    };
    std::vector<Poly> polys;
    Vector3 lo(1e30f), hi(-1e30f);
    for (int f = 0; f < flatCount; ++f) {
        const PolyBox& b = bounds[static_cast<std::size_t>(f)];
        if (b.lo.x > b.hi.x || allAreas->component[f] < 0) continue;  // a link, or dropped
        const Poly out{allAreas->component[f],
                       b.lo - Vector3(margin),
                       b.hi + Vector3(margin),
                       b.lo.x,
                       b.hi.x,
                       b.lo.z,
                       b.hi.z};
        lo = glm::min(lo, out.lo);
        hi = glm::max(hi, out.hi);
        polys.push_back(out);
    }
    // Leaving before the width is set keeps the grid unused, since FindComponent consults it just
    // for a width above 0. The return for huge maps below works the same way.
    if (polys.empty()) return;
    grid.cell = cell;
    grid.origin = lo - extents - Vector3(cell);
    const Vector3 size = hi + extents + Vector3(cell) - grid.origin;
    const long long w = static_cast<long long>(std::ceil(size.x / cell));
    const long long d = static_cast<long long>(std::ceil(size.z / cell));
    // The limit is 4194304 cells, for example 2048 by 2048. The product is formed in 64 bits, as
    // it could overflow an int.
    if (w * d > (1ll << 22)) return;  // a huge map: ask Detour every time
    grid.width = static_cast<int>(w);
    grid.depth = static_cast<int>(d);

    auto cellOf = [&](float v, float origin, int count) {
        return std::clamp(static_cast<int>(std::floor((v - origin) / cell)), 0, count - 1);
    };
    std::vector<std::vector<NavMeshRegionGrid::Entry>> cells(static_cast<std::size_t>(w * d));
    for (const Poly& p : polys) {
        // Cells with a point whose query box may touch the loose box.
        const int x0 = cellOf(p.lo.x - extents.x, grid.origin.x, grid.width);
        const int x1 = cellOf(p.hi.x + extents.x, grid.origin.x, grid.width);
        const int z0 = cellOf(p.lo.z - extents.z, grid.origin.z, grid.depth);
        const int z1 = cellOf(p.hi.z + extents.z, grid.origin.z, grid.depth);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                const float cx0 = grid.origin.x + static_cast<float>(x) * cell;
                const float cz0 = grid.origin.z + static_cast<float>(z) * cell;
                // Uses the polygon's own footprint without the margin: the loose box tells where a
                // polygon may be found, this tells where it surely is.
                const bool inCell =
                    p.x0 <= cx0 + cell && p.x1 >= cx0 && p.z0 <= cz0 + cell && p.z1 >= cz0;
                cells[static_cast<std::size_t>(z) * grid.width + x].push_back(
                    {p.component, p.lo.y, p.hi.y, inCell});
            }
    }
    // The cells are flattened into one array, with the entries of cell i running from start[i] up
    // to start[i + 1]. Cells with 2, 0 and 3 entries give starts 0, 2, 2 and 5.
    grid.start.assign(cells.size() + 1, 0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        grid.start[i + 1] = grid.start[i] + static_cast<int>(cells[i].size());
        grid.entries.insert(grid.entries.end(), cells[i].begin(), cells[i].end());
    }
}

// Compares bit patterns, so a hit needs exactly the same point. 0 and -0 count as different, which
// costs a repeated lookup but no wrong answer.
bool NavMeshComponentMemo::Holds(const Slot& slot, const Vector3& p, int areaFlags) {
    return slot.areaFlags == areaFlags && slot.x == Bits(p.x) && slot.y == Bits(p.y) &&
           slot.z == Bits(p.z);
}

// Picks the one slot a key can live in; a different key with the same hash simply replaces it. The
// slots are allocated on first use.
NavMeshComponentMemo::Slot& NavMeshComponentMemo::SlotFor(const Vector3& p, int areaFlags) {
    if (slots.empty()) slots.resize(kSlots);
    std::uint64_t h = Bits(p.x) * 0x9E3779B97F4A7C15ull;
    h ^= (h >> 29) + Bits(p.y) * 0xBF58476D1CE4E5B9ull;
    h ^= (h >> 31) + Bits(p.z) * 0x94D049BB133111EBull;
    h ^= static_cast<std::uint64_t>(areaFlags) * 0xD6E8FEB86659FD93ull;
    // Folds the high half into the low bits, since the mask below keeps just those. The mask works
    // for a kSlots that is a power of two.
    h ^= h >> 32;
    return slots[h & (kSlots - 1)];
}

// Finds the component of the polygon nearest to p, through the memo. The regions are not part of
// the key, so they must be the ones that RegionsFor gives for the same areaMask.
int NavMeshData::Impl::ComponentAt(const Vector3& p, int areaMask,
                                   const NavMeshRegions& regions) const {
    if (!query || !Finite(p)) return -1;
    const int flags = AreaFlags(areaMask);
    NavMeshComponentMemo::Slot& slot = memo_.SlotFor(p, flags);
    if (NavMeshComponentMemo::Holds(slot, p, flags)) return slot.component;
    const int component = FindComponent(p, areaMask, regions);
    // A result of -1 is remembered too, so a point off the mesh is not searched for again and
    // again.
    slot = {Bits(p.x), Bits(p.y), Bits(p.z), flags, component};
    return component;
}

// Tries the cheapest way first: the grid, then the list of candidate polygons, and the exact
// nearest polygon last.
int NavMeshData::Impl::FindComponent(const Vector3& p, int areaMask,
                                     const NavMeshRegions& regions) const {
    // The nearest polygon is one of those in the query box. When they all lie in one component
    // that is the answer, and the nearest of them need not be found.
    if (AreaFlags(areaMask) == kAllAreaFlags && grid.width > 0)
        if (const int c = grid.ComponentAt(p, extents); c != NavMeshRegionGrid::kUnknown) return c;
    std::optional<dtQueryFilter> local;
    const dtQueryFilter& filter = FilterFor(areaMask, local);
    constexpr int kMaxCandidates = 32;
    dtPolyRef refs[kMaxCandidates];
    int count = 0;
    const dtStatus st =
        query->queryPolygons(&p.x, &extents.x, &filter, refs, &count, kMaxCandidates);
    // A list cut off at 32 candidates may hide another component, so it is not trusted and the
    // nearest polygon is looked up instead.
    if (dtStatusSucceed(st) && !dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) {
        if (count == 0) return -1;
        const int first = regions.component[FlatIndex(refs[0])];
        bool same = true;
        for (int i = 1; i < count && same; ++i)
            same = regions.component[FlatIndex(refs[i])] == first;
        if (same) return first;
    }
    const std::uint32_t ref = NearestPolygon(p, areaMask, nullptr);
    return ref ? regions.component[FlatIndex(ref)] : -1;
}

// Collects the triangles of the detailed surface, each with its region. Off-mesh links have no
// surface, and dropped polygons have region -1, so both are left out.
std::vector<NavMeshTriangle> NavMeshData::SurfaceTriangles() const {
    std::vector<NavMeshTriangle> out;
    const Impl& m = *impl_;
    if (!m.mesh) return out;
    const dtNavMesh* mesh = m.mesh;
    for (int t = 0; t < mesh->getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh->getTile(t);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            const int region = m.allAreas->component[static_cast<std::size_t>(m.tileBase[t] + p)];
            if (poly.getType() != DT_POLYTYPE_GROUND || region < 0) continue;
            const dtPolyDetail& d = tile->detailMeshes[p];
            // A detail triangle numbers the polygon's own vertices first and the extra detail
            // vertices after them: with 5 polygon vertices, index 6 is the second extra one, at
            // vertBase + 1.
            auto corner = [&](unsigned char k) {
                const float* v = k < poly.vertCount
                                     ? &tile->verts[poly.verts[k] * 3]
                                     : &tile->detailVerts[(d.vertBase + k - poly.vertCount) * 3];
                return Vector3(v[0], v[1], v[2]);
            };
            for (unsigned j = 0; j < d.triCount; ++j) {
                // Four bytes per triangle: three corner indices and one byte of edge flags, which
                // is not needed here.
                const unsigned char* tri = &tile->detailTris[(d.triBase + j) * 4];
                out.push_back({corner(tri[0]), corner(tri[1]), corner(tri[2]), region});
            }
        }
    }
    return out;
}

int NavMeshData::RegionAt(const Vector3& point) const {
    // On an empty mesh f is -1, so allAreas, which is set by Build alone, is not touched.
    const int f = impl_->FlatIndex(impl_->NearestPolygon(point, NavMesh::AllAreas, nullptr));
    return f >= 0 ? impl_->allAreas->component[static_cast<std::size_t>(f)] : -1;
}

// Compares regions and runs no path search, so after the first call for a mask it is cheap. The
// order of the points matters: over a one-way link the answer may be true one way and false the
// other.
bool NavMeshData::IsReachable(const Vector3& from, const Vector3& to, int areaMask) const {
    const NavMeshRegions& r = impl_->RegionsFor(areaMask);
    const int a = impl_->ComponentAt(from, areaMask, r);
    if (a < 0) return false;
    const int b = impl_->ComponentAt(to, areaMask, r);
    return b >= 0 && r.Reaches(a, b);
}

// Empties the path but keeps its storage for the next calculation. The serial of the mesh it came
// from also stays.
void NavMeshPath::ClearCorners() {
    corners_.clear();
    polygons_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
}

}  // namespace platform
