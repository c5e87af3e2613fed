#pragma once
#include "platform/physics/Collider.h"

namespace platform {

/// A capsule along a local axis: `Height()` metres from tip to tip (caps included), of
/// `Radius()` metres, centred on `Center()`.
class CapsuleCollider : public Collider {
  public:
    ColliderShape Shape() const override { return ColliderShape::Capsule; }

    /// Centre in the entity's local space, metres.
    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& center);
    /// Radius in metres, >= 0.
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    /// Total height in metres, tips included; a height below 2 x radius makes a sphere.
    float Height() const { return height_; }
    void SetHeight(float height);
    /// Local axis of the capsule: 0 = x, 1 = y, 2 = z (other values are clamped).
    int Direction() const { return direction_; }
    void SetDirection(int axis);

    /// Radius scaled by the larger absolute scale of the two axes across the capsule.
    float ScaledRadius() const;
    /// Height scaled along the capsule's axis, never below 2 x ScaledRadius().
    float ScaledHeight() const;
    /// Centre offset with the entity's lossy scale applied, in the entity's rotated frame.
    Vector3 ScaledCenter() const;

  protected:
    void LocalTriangles(std::vector<Vector3>& points, std::vector<int>& triangles) const override;
    platform::Bounds LocalBounds() const override;

  private:
    Vector3 center_{0};
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

}  // namespace platform
