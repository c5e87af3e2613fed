/*
 * Derives the box's geometry from its stored centre and size, reading the entity's lossy scale
 * afresh on each call; both setters store first, then call ShapeChanged.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Entity.h"
#include "platform/physics/ShapeGeometry.h"

namespace platform {

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = glm::abs(size);
    ShapeChanged();
}

Vector3 BoxCollider::ScaledHalfExtents() const {
    // Abs after the product keeps extents non-negative under mirrored scale: size 2 at scale -3
    // gives 3.
    return glm::abs(size_ * GetTransform().LossyScale()) * 0.5f;
}

Vector3 BoxCollider::ScaledCenter() const {
    return center_ * GetTransform().LossyScale();
}

void BoxCollider::LocalTriangles(std::vector<Vector3>& points, std::vector<int>& triangles) const {
    shape_geometry::AppendBox(ScaledCenter(), ScaledHalfExtents(), points, triangles);
}

platform::Bounds BoxCollider::LocalBounds() const {
    platform::Bounds b;
    b.center = ScaledCenter();
    b.extents = ScaledHalfExtents();
    return b;
}

}  // namespace platform
