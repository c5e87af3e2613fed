#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Rigidbody;
class PhysicsWorld;
struct PhysicsHandle;

/// The kind of solid a collider describes.
enum class ColliderShape { Box, Sphere, Capsule, Mesh };

/// Base of every collider: a solid (or a trigger volume) attached to an entity. Colliders on
/// an entity or its descendants that share a rigid body form one compound body; the others
/// are static geometry that follows its transform. Enabled colliders of active entities take
/// part in the physics world of the entity's engine.
class Collider : public Component {
  public:
    ~Collider() override;

    /// The kind of solid.
    virtual ColliderShape Shape() const = 0;

    /// True when the collider only reports overlaps (OnTriggerEnter/Exit) and stops nothing.
    bool IsTrigger() const { return isTrigger_; }
    /// Switches between trigger and solid; takes effect at the next physics step or query.
    void SetIsTrigger(bool trigger);

    /// The rigid body this collider moves with: the first Rigidbody on its entity or an
    /// ancestor, or nullptr for static geometry.
    Rigidbody* AttachedRigidbody() const;

    /// World-space box around the collider, from its transform and size.
    platform::Bounds Bounds() const;

    /// Appends the solid's surface in world space: 3 floats per vertex and 3 vertex indices
    /// per triangle, each triangle wound so that cross(b - a, c - a) points out of the solid.
    /// Spheres and capsules come as coarse meshes.
    void AppendWorldTriangles(std::vector<float>& vertices, std::vector<int>& triangles) const;

    /// False for solids that are not map geometry (the character capsule).
    virtual bool IncludedInStaticGeometry() const { return true; }

  protected:
    /// Local-space triangles of the solid (before the entity's transform), scale applied.
    virtual void LocalTriangles(std::vector<Vector3>& points,
                                std::vector<int>& triangles) const = 0;
    /// Local-space box around the solid, scale applied.
    virtual platform::Bounds LocalBounds() const = 0;
    /// Tells the physics world that the solid's size or offset changed.
    void ShapeChanged();
    /// The world the collider is registered with, or nullptr.
    PhysicsWorld* World() const { return world_; }

    /// One that starts off has its object built now and kept aside for when it comes on.
    void Awake() override;
    /// Joins the physics world of the entity's engine.
    void OnEnable() override;
    /// Leaves the world; touching partners get their exit events at once.
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    PhysicsWorld* world_ = nullptr;    ///< set while registered
    PhysicsHandle* handle_ = nullptr;  ///< owned by world_
    bool marked_ = false;              ///< in world_'s list of changes to apply
    std::uint32_t shapeVersion_ = 0;   ///< grows with every change of size, offset or kind
    // While the collider is off, the world keeps its object for the next time it is on.
    PhysicsWorld* parkedIn_ = nullptr;
    PhysicsHandle* parked_ = nullptr;
};

}  // namespace platform
