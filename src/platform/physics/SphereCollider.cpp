/*
 * Keeps a local centre and radius and derives the scaled sphere from them, which feeds both the
 * coarse triangles and the bounds. Each setter ends in ShapeChanged, so it also reports a change
 * of shape.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/physics/ShapeGeometry.h"

namespace platform {

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = std::max(0.f, radius);
    ShapeChanged();
}

float SphereCollider::ScaledRadius() const {
    const Vector3 s = glm::abs(GetTransform().LossyScale());
    // A sphere can't stretch unevenly: radius 0.5 under scale (1, -3, 2) gives 1.5.
    return radius_ * std::max({s.x, s.y, s.z});
}

Vector3 SphereCollider::ScaledCenter() const {
    return center_ * GetTransform().LossyScale();
}

void SphereCollider::LocalTriangles(std::vector<Vector3>& points,
                                    std::vector<int>& triangles) const {
    shape_geometry::AppendCapsule(ScaledCenter(), ScaledRadius(), 0, 1, points, triangles);
}

platform::Bounds SphereCollider::LocalBounds() const {
    platform::Bounds b;
    b.center = ScaledCenter();
    b.extents = Vector3(ScaledRadius());
    return b;
}

}  // namespace platform
