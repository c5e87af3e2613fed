#pragma once
#include "platform/physics/Collider.h"

namespace platform {

/// A sphere of `Radius()` metres centred on `Center()` in the entity's space.
class SphereCollider : public Collider {
  public:
    ColliderShape Shape() const override { return ColliderShape::Sphere; }

    /// Centre in the entity's local space, metres.
    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& center);
    /// Radius in metres, >= 0 (negative values are clamped to 0).
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    /// Radius times the largest absolute axis of the entity's lossy scale.
    float ScaledRadius() const;
    /// Centre offset with the entity's lossy scale applied, in the entity's rotated frame.
    Vector3 ScaledCenter() const;

  protected:
    void LocalTriangles(std::vector<Vector3>& points, std::vector<int>& triangles) const override;
    platform::Bounds LocalBounds() const override;

  private:
    Vector3 center_{0};
    float radius_ = 0.5f;
};

}  // namespace platform
