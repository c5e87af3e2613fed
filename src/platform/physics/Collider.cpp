#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

Collider::~Collider() {
    if (world_) world_->Unregister(*this, false);
    if (parkedIn_) parkedIn_->DropParked(*this);
}

void Collider::Awake() {
    if (!Enabled()) GetEngine().System<PhysicsWorld>().Prepare(*this);
}

void Collider::OnEnable() {
    GetEngine().System<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
    PhysicsWorld* world = world_;
    if (!world) return;
    world->Unregister(*this);
    // Switched off (not with its entity) before the world built its object, in the frame it
    // was made: built now, so that switching it on builds nothing. A mesh is left to its first
    // use: it costs too much to build for one that may be on its way out.
    if (Shape() != ColliderShape::Mesh && GetEntity().ActiveInHierarchy()) world->Prepare(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

void Collider::ShapeChanged() {
    ++shapeVersion_;
    if (world_) world_->ColliderChanged(*this);
}

void Collider::AppendWorldTriangles(std::vector<float>& vertices,
                                    std::vector<int>& triangles) const {
    std::vector<Vector3> points;
    std::vector<int> local;
    LocalTriangles(points, local);
    const Transform& t = GetTransform();
    const Vector3 position = t.Position();
    const Quaternion rotation = t.Rotation();
    const int base = static_cast<int>(vertices.size() / 3);
    for (const Vector3& p : points) {
        const Vector3 w = position + rotation * p;
        vertices.insert(vertices.end(), {w.x, w.y, w.z});
    }
    for (int i : local) triangles.push_back(base + i);
}

platform::Bounds Collider::Bounds() const {
    const platform::Bounds local = LocalBounds();
    const Transform& t = GetTransform();
    const Matrix4 r = glm::mat4_cast(t.Rotation());
    // Extents of a rotated box: the absolute rotation matrix applied to the local extents.
    Vector3 extents(0);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            extents[row] += std::abs(r[col][row]) * local.extents[col];
    platform::Bounds b;
    b.center = t.Position() + t.Rotation() * local.center;
    b.extents = extents;
    return b;
}

}  // namespace platform
