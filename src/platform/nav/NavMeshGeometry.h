#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace platform {

/// A triangle soup in the layout NavMeshData::Build takes, for tools, tests and benchmarks
/// that describe a map without colliders.
struct NavMeshGeometry {
    std::vector<float> vertices;  ///< x, y, z per vertex
    std::vector<int> triangles;   ///< three vertex indices per triangle

    /// A solid box between two opposite corners (any order): eight shared corners, faces wound
    /// outwards, so that the bake takes it as closed (nothing inside it is walkable).
    void AddBox(const Vector3& a, const Vector3& b);
    /// A horizontal rectangle at height y facing up, between (x0, z0) and (x1, z1).
    void AddFloor(float x0, float z0, float x1, float z1, float y = 0);
    /// A triangle a, b, c as given.
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
};

}  // namespace platform
