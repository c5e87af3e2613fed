#pragma once
#include <memory>

#include "platform/physics/Collider.h"

namespace platform {

/// Triangles of a collision mesh in local space; shared by the colliders that use it.
struct CollisionMesh {
    std::vector<Vector3> vertices;  ///< local positions, metres
    std::vector<int> indices;       ///< 3 per triangle, each in [0, vertices.size())
};

/// A static triangle mesh for map geometry. It collides as static (or kinematic) geometry; a
/// mesh collider under a non-kinematic rigid body is ignored with a warning.
class MeshCollider : public Collider {
  public:
    ColliderShape Shape() const override { return ColliderShape::Mesh; }

    /// The mesh, or nullptr when none is set.
    const std::shared_ptr<const CollisionMesh>& Mesh() const { return mesh_; }
    /// Sets the mesh; triangles with an index out of range are dropped with a warning.
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
    /// Convenience: makes a mesh of the given vertices and indices.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);

  protected:
    void LocalTriangles(std::vector<Vector3>& points, std::vector<int>& triangles) const override;
    platform::Bounds LocalBounds() const override;

  private:
    std::shared_ptr<const CollisionMesh> mesh_;
};

}  // namespace platform
