/*
 * Derives the capsule's scaled measures from the entity's current lossy scale and builds its
 * triangles and bounds from them, so both agree on the same size.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/physics/ShapeGeometry.h"

namespace platform {

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::max(0.f, radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = std::max(0.f, height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Keeps direction_ a valid index into the scale and extents vectors.
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

float CapsuleCollider::ScaledRadius() const {
    const Vector3 s = glm::abs(GetTransform().LossyScale());
    // The cross-section stays round under uneven scale: radius 0.5 along y at scale (2, 1, 3)
    // gives 1.5.
    const float across = direction_ == 0   ? std::max(s.y, s.z)
                         : direction_ == 1 ? std::max(s.x, s.z)
                                           : std::max(s.x, s.y);
    return radius_ * across;
}

float CapsuleCollider::ScaledHeight() const {
    const float along = std::abs(GetTransform().LossyScale()[direction_]);
    // This floor keeps the straight part from going negative: height 2 with scaled radius 1.5
    // gives 3, a sphere.
    return std::max(height_ * along, 2 * ScaledRadius());
}

Vector3 CapsuleCollider::ScaledCenter() const {
    return center_ * GetTransform().LossyScale();
}

void CapsuleCollider::LocalTriangles(std::vector<Vector3>& points,
                                     std::vector<int>& triangles) const {
    const float r = ScaledRadius();
    // Passes half the straight part, caps excluded: height 4, radius 0.5 gives 1.5.
    shape_geometry::AppendCapsule(ScaledCenter(), r, ScaledHeight() * 0.5f - r, direction_, points,
                                  triangles);
}

platform::Bounds CapsuleCollider::LocalBounds() const {
    platform::Bounds b;
    b.center = ScaledCenter();
    b.extents = Vector3(ScaledRadius());
    // Must follow the radius fill, which sets all three axes.
    b.extents[direction_] = ScaledHeight() * 0.5f;
    return b;
}

}  // namespace platform
