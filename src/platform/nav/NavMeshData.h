#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/nav/NavMeshPath.h"

namespace platform {

/// How a navigation mesh is baked. Lengths in metres, angles in degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;   ///< walkable area keeps this far from walls and edges (> 0)
    float agentHeight = 2.0f;   ///< clearance an agent needs above the floor (> 0)
    float maxClimb = 0.4f;      ///< highest step an agent walks up or down (>= 0)
    float maxSlope = 45.f;      ///< steepest walkable slope, in [0, 90)
    float cellSize = 0.2f;      ///< horizontal voxel size (> 0); smaller is finer and slower
    float cellHeight = 0.1f;    ///< vertical voxel size (> 0)
    int tileSize = 128;         ///< tile side in cells; larger maps are baked in tiles (16-1024)
    float minRegionArea = 2.f;  ///< m²: separate walkable patches smaller than this are dropped
    std::uint32_t layerMask = 0xFFFFFFFFu;  ///< collider layers baked from a scene
    /// When above agentRadius, the bake also marks where an agent this wide fits; agents wider
    /// than agentRadius then keep to those parts (see WalksWide). 0: one width for all.
    float wideAgentRadius = 0;
    /// When not empty, only the parts of the mesh that paths join both ways to the mesh near
    /// one of these points (a player's start) are kept: islands nobody can walk onto or off
    /// are dropped after the bake, so nothing is placed on one or chases over one.
    std::vector<Vector3> keepRegionsAt;
};

/// A triangle of a mesh's walkable surface.
struct NavMeshTriangle {
    Vector3 a{0}, b{0}, c{0};
    int region = -1;  ///< triangles of one region reach each other both ways
};

/// Areas a mesh may hold: 0-14 (the last bit of the 16 area flags marks narrow parts).
inline constexpr int kNavMeshAreas = 15;

/// A hand-placed connection between two points of the mesh (a jump, a ladder).
struct OffMeshLinkData {
    Vector3 start{0};           ///< world point near the mesh where the link starts
    Vector3 end{0};             ///< world point near the mesh where the link ends
    float radius = 0.5f;        ///< how far from each point the mesh may be (metres)
    bool bidirectional = true;  ///< false: only start to end
    int area = 0;               ///< area of the link, 0-14
};

/// A baked navigation mesh and its queries (Detour underneath). Not thread-safe: query from
/// one thread. Meshes are shared by the navigation system, agents and paths via shared_ptr.
class NavMeshData {
  public:
    /// Bakes triangles into a mesh. vertices holds x, y, z per vertex (world space);
    /// triangles holds three vertex indices per triangle, wound so that cross(b - a, c - a)
    /// points out of the walkable side. Never null: malformed input logs a warning and gives
    /// an empty mesh; input with nothing walkable gives an empty mesh silently.
    static std::shared_ptr<NavMeshData> Build(const std::vector<float>& vertices,
                                              const std::vector<int>& triangles,
                                              const NavMeshBuildSettings& settings = {},
                                              const std::vector<OffMeshLinkData>& links = {});
    /// A mesh without polygons: every query reports invalid.
    static std::shared_ptr<NavMeshData> MakeEmpty(const NavMeshBuildSettings& settings = {});

    /// Frees the Detour mesh and query.
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    /// True when the mesh has no polygon.
    bool IsEmpty() const;
    /// Walkable polygons (off-mesh links not counted).
    int PolygonCount() const;
    /// Tiles holding polygons.
    int TileCount() const;
    /// Settings the mesh was baked with.
    const NavMeshBuildSettings& Settings() const;
    /// Half extents of the box in which a point looks for its polygon: a point further from
    /// the mesh than this is "not on the mesh".
    Vector3 QueryExtents() const;
    /// Nodes of the search pool: every polygon, once per tile border it may be entered over.
    int SearchNodes() const;
    /// Unique number of this mesh within the process (never 0).
    std::uint64_t Serial() const;

    /// Shortest path from `from` to `to` over polygons of areaMask. Fills path (corners,
    /// status, polygons). Partial when the goal is not reachable (the path ends at the nearest
    /// point it gets to), invalid when either point has no polygon nearby. False only when
    /// invalid.
    bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask,
                       NavMeshPath& path) const;
    /// Gives path room for the longest path of this mesh, which CalculatePath otherwise takes
    /// at the path's first use: a kept path made ready when its owner starts fills without
    /// allocating later, in the middle of play.
    void ReservePath(NavMeshPath& path) const;
    /// CalculatePath for a walker that keeps to the wide parts when wide (see WalksWide).
    bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path,
                       bool wide) const;
    /// True when an agent of radius metres starting at point walks only where the bake's wide
    /// agent fits: it is wider than the clearance of the bake's agent (agentRadius rounded up
    /// to whole cells), the mesh was baked with a wideAgentRadius, and such a part lies within
    /// the query extents of point. Otherwise it walks the whole mesh.
    bool WalksWide(float radius, const Vector3& point) const;
    /// The nearest point of the mesh within maxDistance metres of point, over areaMask.
    std::optional<NavMeshHit> SamplePosition(const Vector3& point, float maxDistance,
                                             int areaMask) const;
    /// SamplePosition over the parts a walker keeps to, the wide parts only when wide.
    std::optional<NavMeshHit> SamplePosition(const Vector3& point, float maxDistance, int areaMask,
                                             bool wide) const;
    /// True when a walker (keeping to the wide parts when wide) goes in a straight line over
    /// the mesh from the point nearest to from to to: no wall or edge cuts the line.
    bool Straight(const Vector3& from, const Vector3& to, int areaMask, bool wide) const;
    /// True when a complete path joins the two points over areaMask; the same answer as
    /// CalculatePath's status, without a search (connected regions are computed once per mask,
    /// and the regions of up to 4096 recently asked points are remembered, so asking about the
    /// same points again, as every chooser of one frame does, costs a lookup).
    bool IsReachable(const Vector3& from, const Vector3& to, int areaMask) const;

    /// The walkable surface as triangles (the detail mesh of every polygon), for tools, tests
    /// and benchmarks that measure the mesh.
    std::vector<NavMeshTriangle> SurfaceTriangles() const;
    /// Region (as in SurfaceTriangles) of the polygon nearest to point within the query
    /// extents, -1 when none.
    int RegionAt(const Vector3& point) const;

    /// The underlying `dtNavMesh*`, for tools and benchmarks that call Detour directly; owned
    /// by this object.
    void* NativeMesh() const;

    struct Impl;
    /// Internal state, for the navigation system's agents.
    Impl& Internal() const { return *impl_; }

  private:
    explicit NavMeshData(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
