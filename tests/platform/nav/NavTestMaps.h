#pragma once
// Small maps for the navigation tests.
#include <vector>

#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshGeometry.h"

namespace nav_test {

using platform::Vector3;

/// A 20 x 20 m floor (y = 0) with a wall along z = 10 from x = 0 to 14, so that the far half
/// is reached round the wall's end; island A (x 24-30, z 0-6) joined to nothing; island B
/// (x 24-30, z 14-20) reached from the floor by a one-way link at z = 17.
inline platform::NavMeshGeometry Arena() {
    platform::NavMeshGeometry g;
    g.AddFloor(0, 0, 20, 20);
    g.AddBox(Vector3(0, 0, 9.5f), Vector3(14, 2, 10.5f));
    g.AddFloor(24, 0, 30, 6);
    g.AddFloor(24, 14, 30, 20);
    return g;
}

inline std::vector<platform::OffMeshLinkData> ArenaLinks() {
    platform::OffMeshLinkData jump;
    jump.start = Vector3(19, 0, 17);
    jump.end = Vector3(25, 0, 17);
    jump.radius = 0.5f;
    jump.bidirectional = false;
    return {jump};
}

/// Length of a polyline.
inline float Length(const std::vector<Vector3>& points) {
    float d = 0;
    for (std::size_t i = 1; i < points.size(); ++i) d += glm::distance(points[i - 1], points[i]);
    return d;
}

}  // namespace nav_test
