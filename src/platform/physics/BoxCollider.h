#pragma once
#include "platform/physics/Collider.h"

namespace platform {

/// A box of `Size()` metres centred on `Center()` in the entity's space.
class BoxCollider : public Collider {
  public:
    ColliderShape Shape() const override { return ColliderShape::Box; }

    /// Centre in the entity's local space, metres.
    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& center);
    /// Full size on each local axis, metres (negative values are taken as their absolute value).
    const Vector3& Size() const { return size_; }
    void SetSize(const Vector3& size);

    /// Half extents with the entity's lossy scale applied, metres.
    Vector3 ScaledHalfExtents() const;
    /// Centre offset with the entity's lossy scale applied, in the entity's rotated frame.
    Vector3 ScaledCenter() const;

  protected:
    void LocalTriangles(std::vector<Vector3>& points, std::vector<int>& triangles) const override;
    platform::Bounds LocalBounds() const override;

  private:
    Vector3 center_{0};
    Vector3 size_{1};
};

}  // namespace platform
