#pragma once
#include <cstdint>
#include <vector>

namespace platform {

class Scene;

/// Appends, in world space, the triangles of every enabled, non-trigger collider of an active
/// entity of scene whose layer is in layerMask and that has no non-kinematic rigid body:
/// boxes as 12 triangles, mesh colliders as they are, spheres and capsules as coarse meshes,
/// character capsules left out. vertices gets 3 floats per vertex; triangles gets 3 indices
/// per triangle (offset by the vertices already there), wound so that cross(b - a, c - a)
/// points out of the solid (upwards on a floor). Call from the main thread.
void CollectStaticGeometry(const Scene& scene, std::vector<float>& vertices,
                           std::vector<int>& triangles, std::uint32_t layerMask = 0xFFFFFFFFu);

}  // namespace platform
