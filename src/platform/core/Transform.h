#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

/// Coordinate space of Rotate and Translate.
enum class Space { Self, World };

/// Hears that the world pose of a transform it watches may have changed: its own local pose
/// or scale, or an ancestor's, was set, or it has a new parent. Told once per such write, so it
/// should only take note (mirrors of poses, such as the physics world, sync later). Watchers
/// of one transform are chained through `nextWatcher`, which the transform manages.
class PoseWatcher {
  public:
    virtual void PoseMayHaveChanged() = 0;

  protected:
    ~PoseWatcher() = default;

  private:
    friend class Transform;
    PoseWatcher* nextWatcher_ = nullptr;
};

/// Pose of an entity in its parent's space, and the entity hierarchy. Every entity has one.
/// World values are computed from the parent chain on demand.
class Transform : public Component {
  public:
    // Local pose (relative to the parent).
    const Vector3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        PoseChanged();
    }
    const Quaternion& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        PoseChanged();
    }
    /// Local Euler angles in degrees, each in [0, 360).
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    // World pose.
    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    /// World Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    /// Approximate world scale (product of local scales, ignoring skew).
    Vector3 LossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    /// World axes of this transform (unit length).
    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    /// Turns the transform so that its forward points along d.
    void SetForward(const Vector3& d);

    /// Rotates by Euler angles (degrees) in the given space.
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    /// Rotates by degrees about an axis in the given space.
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    /// Moves by v, in self space (along the transform's own axes) or in world space.
    void Translate(const Vector3& v, Space space = Space::Self);
    /// Turns forward towards a world point, with up as near worldUp as possible.
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3(0, 1, 0));

    /// Local point to world point (position, rotation and scale).
    Vector3 TransformPoint(const Vector3& p) const;
    /// Local direction to world direction (rotation only).
    Vector3 TransformDirection(const Vector3& d) const;
    /// Local vector to world vector (rotation and scale).
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 InverseTransformVector(const Vector3& v) const;
    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    /// Reparents (nullptr: to the scene root). With worldPositionStays the world pose is kept,
    /// otherwise the local pose is. A parent in another scene moves the entity there. Making a
    /// transform a child of itself or of its own descendant is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// Topmost ancestor (itself when it has no parent).
    Transform& Root();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// i-th child in order; throws std::out_of_range when out of range.
    Transform& GetChild(int i) const;
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Direct child by name, or a path "a/b/c"; nullptr when missing.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    /// Detaches every child to the scene root (keeping world poses).
    void DetachChildren();
    /// Grows whenever a path below some entity may now lead elsewhere (a parent, sibling order
    /// or name changed, or an entity that had a parent went); caches of Find compare it.
    static std::uint64_t HierarchyVersion() { return hierarchyVersion_; }

    /// Starts telling w of every change to this transform's world pose, until RemoveWatcher.
    /// A watcher must be removed before its transform goes.
    void AddWatcher(PoseWatcher& w);
    void RemoveWatcher(PoseWatcher& w);

  private:
    friend class Entity;
    friend class Scene;
    friend class Engine;
    std::vector<Transform*>& SiblingList();
    static void HierarchyChanged() { ++hierarchyVersion_; }
    static inline std::uint64_t hierarchyVersion_ = 1;
    // Tells the watchers of this subtree; free when nothing below is watched.
    void PoseChanged() {
        if (watchedBelow_ > 0) TellWatchers();
    }
    void TellWatchers();
    // Adds n watched transforms to the counts of this transform and its ancestors.
    void CountWatched(int n);
    // Leaves the parent without the hierarchy's bookkeeping (for an entity being destroyed).
    void DropParent();

    Vector3 localPosition_{0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    PoseWatcher* watchers_ = nullptr;
    int watchedBelow_ = 0;  // watched transforms in this subtree, itself included
};

}  // namespace platform
