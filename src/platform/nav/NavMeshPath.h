#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

/// Outcome of a path query.
enum class NavMeshPathStatus {
    PathComplete,  ///< the path reaches the goal
    PathPartial,   ///< the goal cannot be reached; the path ends as near to it as it gets
    PathInvalid,   ///< no path: a point has no polygon nearby, or the mesh is empty
};

/// A path over the navigation mesh: its corners from start to end, and its status. Filled by
/// `NavMesh::CalculatePath` or `NavMeshAgent::CalculatePath`; reusable (keeps its storage).
class NavMeshPath {
  public:
    /// Corner points in world space, start first, end last; empty when invalid.
    const std::vector<Vector3>& Corners() const { return corners_; }
    /// Status of the last query that filled this path.
    NavMeshPathStatus Status() const { return status_; }
    /// Empties the path and marks it invalid.
    void ClearCorners();

    /// Polygons crossed, start first (opaque ids of the mesh that made the path); for agents.
    const std::vector<std::uint32_t>& Polygons() const { return polygons_; }
    /// Serial number of the mesh that made the path (0 for none).
    std::uint64_t MeshSerial() const { return meshSerial_; }

  private:
    friend class NavMeshData;
    std::vector<Vector3> corners_;
    std::vector<std::uint32_t> polygons_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    std::uint64_t meshSerial_ = 0;
};

/// A point found on the navigation mesh.
struct NavMeshHit {
    Vector3 position{0};  ///< the point on the mesh, world space
    float distance = 0;   ///< metres from the query point
    int mask = 0;         ///< area mask of the polygon (1 << area)
};

}  // namespace platform
