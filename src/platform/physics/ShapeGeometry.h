#pragma once
// Coarse triangle meshes of the primitive solids, shared by the colliders and the character
// capsule. Internal to the physics folder.
#include <vector>

#include "platform/core/Math.h"

namespace platform::shape_geometry {

/// Box of the given half extents around centre; 8 points, 12 outward-wound triangles.
void AppendBox(const Vector3& centre, const Vector3& halfExtents, std::vector<Vector3>& points,
               std::vector<int>& triangles);
/// Capsule (a sphere when halfSegment is 0) around centre along axis 0/1/2: hemispheres of
/// radius joined by a cylinder running halfSegment either way; outward-wound triangles.
void AppendCapsule(const Vector3& centre, float radius, float halfSegment, int axis,
                   std::vector<Vector3>& points, std::vector<int>& triangles);

}  // namespace platform::shape_geometry
