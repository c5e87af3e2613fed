#pragma once
// Internal to the navigation layer: the Detour objects behind NavMeshData, shared by its
// queries and by the navigation system's agents. Detour types are only forward-declared here.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/nav/NavMeshData.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace platform {

/// Polygon flag of the parts where only the bake's agent fits, not its wide agent; the other
/// bits are one per area.
inline constexpr unsigned short kNarrowFlag = 1u << kNavMeshAreas;

/// Which polygons reach which, for one area mask.
struct NavMeshRegions {
    std::vector<int> component;  ///< strongly connected component of each flat polygon index
    /// Components that a one-way link leads out of or into, with the components each of them
    /// reaches (bit per entry of linked); empty when every connection goes both ways.
    std::vector<int> linkedIndex;                   ///< component -> index in linked, or -1
    std::vector<std::vector<std::uint64_t>> reach;  ///< per linked component, bits over linked
    bool Reaches(int from, int to) const;
};

/// A coarse grid over the mesh that tells, for most points, the component of the polygon
/// nearest to them (over every area) without asking Detour: each cell lists the polygons that
/// a point in it could find within the query extents.
struct NavMeshRegionGrid {
    static constexpr int kUnknown = -2;
    struct Entry {
        int component;
        float yLo, yHi;  ///< the polygon's heights, widened past anything Detour may use
        bool inCell;     ///< the polygon lies partly over this cell (so any point here finds it)
    };
    Vector3 origin{0};
    float cell = 1;
    int width = 0, depth = 0;
    std::vector<int> start;  ///< entries of cell i: [start[i], start[i + 1])
    std::vector<Entry> entries;

    /// Component of the nearest polygon to p, -1 when no polygon is within the extents, or
    /// kUnknown when the cell cannot tell (several components, or none certain).
    int ComponentAt(const Vector3& p, const Vector3& extents) const;
};

/// The components of points already looked up, by the exact bits of the point and the area
/// flags. The mesh never changes after its bake, so an entry holds for the mesh's whole life.
/// Direct-mapped: a new point takes the slot of an old one.
struct NavMeshComponentMemo {
    static constexpr std::size_t kSlots = 4096;
    static_assert((kSlots & (kSlots - 1)) == 0, "slots are picked by a bit mask");
    struct Slot {
        std::uint32_t x = 0, y = 0, z = 0;
        int areaFlags = -1;  ///< -1: empty
        int component = -1;
    };
    std::vector<Slot> slots;  ///< kSlots once used
    /// The slot where p with areaFlags lives (made on first use); it holds p when it matches.
    Slot& SlotFor(const Vector3& p, int areaFlags);
    static bool Holds(const Slot& slot, const Vector3& p, int areaFlags);
};

struct NavMeshData::Impl {
    Impl();
    ~Impl();

    NavMeshBuildSettings settings;
    dtNavMesh* mesh = nullptr;        ///< owned; null for an empty mesh
    dtNavMeshQuery* query = nullptr;  ///< owned; node pool large enough for any path
    std::uint64_t serial = 0;
    int polygonCount = 0;
    int tileCount = 0;
    Vector3 extents{1, 2, 1};
    std::vector<int> tileBase;  ///< flat index of each tile's first polygon
    int flatCount = 0;          ///< polygons including off-mesh link polygons
    /// Polygons the longest path of this mesh crosses at most: each of them once.
    std::size_t PathRoom() const { return static_cast<std::size_t>(std::max(flatCount, 1)); }
    int searchNodes = 0;   ///< size of query's node pool
    float clearance = 0;   ///< room the bake's agent has from walls and edges (whole cells)
    bool hasWide = false;  ///< narrow parts are marked (a wider agent was baked for)

    /// Polygon nearest to p within the query extents (0 when none); nearest gets the point.
    /// With wide, only where the bake's wide agent fits.
    std::uint32_t NearestPolygon(const Vector3& p, int areaMask, Vector3* nearest,
                                 bool wide = false) const;
    /// A* over polygons from startRef at start to the polygon of goal; fills polys. Returns
    /// Complete or Partial; endOnMesh is where the corridor ends: goal, or the reachable point
    /// nearest to it.
    NavMeshPathStatus PolygonPath(std::uint32_t startRef, const Vector3& start,
                                  std::uint32_t goalRef, const Vector3& goal, int areaMask,
                                  std::vector<std::uint32_t>& polys, Vector3& endOnMesh,
                                  bool wide = false) const;
    /// Corners of the straight path along polys from start to end.
    void StraightPath(const Vector3& start, const Vector3& end,
                      const std::vector<std::uint32_t>& polys, std::vector<Vector3>& corners) const;
    /// Component (in regions, made for areaMask) of the polygon nearest to p; -1 when none.
    /// regions must be RegionsFor(areaMask). Remembered in memo_, so asking for the same point
    /// again costs a lookup.
    int ComponentAt(const Vector3& p, int areaMask, const NavMeshRegions& regions) const;
    /// ComponentAt without the memo.
    int FindComponent(const Vector3& p, int areaMask, const NavMeshRegions& regions) const;
    /// Flat index of a polygon reference (-1 when invalid).
    int FlatIndex(std::uint32_t ref) const;
    /// Connected regions for areaMask, computed on first use.
    const NavMeshRegions& RegionsFor(int areaMask) const;

    /// Regions of every area, made right after the bake.
    const NavMeshRegions* allAreas = nullptr;
    /// Box of a ground polygon, detail heights included; inverted for off-mesh links.
    struct PolyBox {
        Vector3 lo, hi;
    };
    /// Box of each polygon by flat index.
    std::vector<PolyBox> bounds;
    /// Fills bounds.
    void ComputeBounds();
    /// Fast component lookup for every area; empty when the map is too large for it.
    NavMeshRegionGrid grid;
    /// Fills grid from allAreas and bounds.
    void BuildGrid();
    /// Clears the flags of every polygon outside the regions of the polygons near seeds (so
    /// no query finds them) and counts the polygons left; a warning, and nothing dropped, when
    /// no seed is near the mesh. Before allAreas is made.
    void DropUnreachable(const std::vector<Vector3>& seeds);

  private:
    mutable std::mutex regionsMutex_;
    mutable std::unordered_map<int, std::unique_ptr<NavMeshRegions>> regions_;
    mutable std::vector<std::uint32_t> scratchPolys_;
    mutable NavMeshComponentMemo memo_;
};

}  // namespace platform
