/*
 * Keeps an entity's pose relative to its parent and its place in the hierarchy. Only local values
 * are stored: world getters walk up the parent chain on every call, and world setters convert to
 * local before calling PoseChanged. Sibling order lives in the parent's children_ or, for roots,
 * in the scene's roots_. Each transform also counts the watchers in its subtree, and relinking
 * must keep those counts right.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = math::Normalized(q);
    PoseChanged();
}
Vector3 Transform::LocalEulerAngles() const {
    return math::EulerAngles(localRotation_);
}
void Transform::SetLocalEulerAngles(const Vector3& d) {
    localRotation_ = math::Euler(d);
    PoseChanged();
}

Matrix4 Transform::LocalToWorldMatrix() const {
    const Matrix4 local = math::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}
Matrix4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}
void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    PoseChanged();
}
Quaternion Transform::Rotation() const {
    return parent_ ? math::Normalized(parent_->Rotation() * localRotation_) : localRotation_;
}
void Transform::SetRotation(const Quaternion& q) {
    // Takes the parent's rotation out of q: under a parent turned 90 degrees about Y, a world turn
    // of 120 about Y is stored as 30.
    localRotation_ =
        parent_ ? math::Normalized(glm::inverse(parent_->Rotation()) * q) : math::Normalized(q);
    PoseChanged();
}
Vector3 Transform::EulerAngles() const {
    return math::EulerAngles(Rotation());
}
void Transform::SetEulerAngles(const Vector3& d) {
    SetRotation(math::Euler(d));
}
// Multiplies scales axis by axis and ignores rotations, so under a rotated, unevenly scaled parent
// it only approximates the real world scale.
Vector3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::Forward() const {
    return Rotation() * Vector3(0, 0, 1);
}
Vector3 Transform::Right() const {
    return Rotation() * Vector3(1, 0, 0);
}
Vector3 Transform::Up() const {
    return Rotation() * Vector3(0, 1, 0);
}
void Transform::SetForward(const Vector3& d) {
    SetRotation(math::LookRotation(d));
}

void Transform::Rotate(const Vector3& e, Space space) {
    const Quaternion q = math::Euler(e);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * Rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    const Quaternion q = math::AngleAxis(degrees, axis);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * Rotation());
}

void Transform::Translate(const Vector3& v, Space space) {
    // TransformDirection ignores scale, so a Self move covers the length of v in world units even
    // under a scaled parent.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(v) : v));
}

void Transform::LookAt(const Vector3& p, const Vector3& up) {
    const Vector3 d = p - Position();
    // Compares the squared distance, so targets nearer than 1e-6 units, which give no usable
    // direction, leave the rotation as it is.
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(math::LookRotation(d, up));
}
void Transform::LookAt(const Transform& target, const Vector3& up) {
    LookAt(target.Position(), up);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(LocalToWorldMatrix() * Vector4(p, 1.f));
}
Vector3 Transform::TransformDirection(const Vector3& d) const {
    return Rotation() * d;
}
// With w = 0 the translation drops out but scale stays. At position (5, 0, 0) with scale 2 and no
// rotation, (1, 0, 0) becomes (7, 0, 0) as a point, (2, 0, 0) as a vector and (1, 0, 0) as a
// direction.
Vector3 Transform::TransformVector(const Vector3& v) const {
    return Vector3(LocalToWorldMatrix() * Vector4(v, 0.f));
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(WorldToLocalMatrix() * Vector4(p, 1.f));
}
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(Rotation()) * d;
}
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(WorldToLocalMatrix() * Vector4(v, 0.f));
}

// The answer depends on parent_ at the time of the call, so SetParent takes this out of the old
// list before relinking and adds it to the new one after.
std::vector<Transform*>& Transform::SiblingList() {
    return parent_ ? parent_->children_ : GetEntity().GetScene().roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make every walk along parent_ endless.
    if (parent == this || (parent && parent->IsChildOf(*this))) {
        Log::Error("SetParent: '" + Name() +
                   "' cannot become a child of itself or of its own descendant");
        return;
    }
    Entity& e = GetEntity();
    // Activity and world pose derive from the parent chain, so they are captured before it
    // changes.
    const bool wasActive = e.ActiveInHierarchy();
    const Vector3 wp = Position();
    const Quaternion wr = Rotation();
    const Vector3 ws = LossyScale();

    HierarchyChanged();
    std::erase(SiblingList(), this);
    Scene& from = e.GetScene();
    Scene& to = parent ? parent->GetEntity().GetScene() : from;
    // The subtree's watcher count moves along: with 3 watchers below, the old ancestors lose 3 and
    // the new ones gain 3.
    const int watched = watchedBelow_;
    if (parent_) parent_->CountWatched(-watched);
    parent_ = parent;
    if (parent_) parent_->CountWatched(watched);
    // Scenes own their entities, so the whole subtree is handed over, gathered first because
    // releasing changes the old scene. Detaching to no parent stays in the same scene.
    if (&to != &from) {
        std::vector<Entity*> all;
        e.CollectDepthFirst(all, true);
        for (Entity* x : all) to.Adopt(from.Release(*x));
    }
    SiblingList().push_back(this);

    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        const Vector3 ps = parent_ ? parent_->LossyScale() : Vector3(1);
        // World scale 2 under a parent of scale 4 becomes local 0.5; on an axis where the parent's
        // scale is 0, the world value is kept to avoid dividing by zero.
        auto div = [](float a, float b) { return b == 0.f ? a : a / b; };
        localScale_ = Vector3(div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z));
    }
    PoseChanged();

    Engine& engine = e.GetEngine();
    // During a template build, waking is left to InstantiateTemplate once the hierarchy is
    // complete.
    if (engine.Building() || e.destroyQueued_) return;
    const bool nowActive = e.ActiveInHierarchy();
    if (!wasActive && nowActive)
        engine.WakeHierarchy(e);
    else if (wasActive && !nowActive)
        engine.DeactivateHierarchy(e);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform& Transform::GetChild(int i) const {
    if (i < 0 || i >= ChildCount()) throw std::out_of_range("Transform child index out of range");
    return *children_[i];
}

int Transform::GetSiblingIndex() const {
    auto& list = const_cast<Transform*>(this)->SiblingList();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    HierarchyChanged();
    auto& list = SiblingList();
    std::erase(list, this);
    // The index counts positions with this already taken out: moving A to 2 in A, B, C leaves B, C
    // and then gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The size is one past the last valid index; SetSiblingIndex clamps it after the removal.
    SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

// Matches one name per level among direct children and takes the first match without backtracking:
// with two children named "a", "a/b" searches only the first. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->Name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

// The list runs through the watchers' own nextWatcher_, so a watcher can be in one list at a time
// and must not be added twice.
void Transform::AddWatcher(PoseWatcher& w) {
    w.nextWatcher_ = watchers_;
    watchers_ = &w;
    CountWatched(1);
}

void Transform::RemoveWatcher(PoseWatcher& w) {
    // Walking the links rather than the nodes lets the head be removed like any other; a watcher
    // not in the list leaves the counts alone.
    for (PoseWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_)
        if (*link == &w) {
            *link = w.nextWatcher_;
            w.nextWatcher_ = nullptr;
            CountWatched(-1);
            return;
        }
}

// Includes this transform, so watchedBelow_ covers its own watchers as well as its descendants'.
void Transform::CountWatched(int n) {
    if (n == 0) return;
    for (Transform* t = this; t; t = t->parent_) t->watchedBelow_ += n;
}

void Transform::TellWatchers() {
    for (PoseWatcher* w = watchers_; w; w = w->nextWatcher_) w->PoseMayHaveChanged();
    for (Transform* c : children_)
        if (c->watchedBelow_ > 0) c->TellWatchers();
}

// Cuts only the upward link and the ancestors' counts; the parent's children_ still lists this
// transform afterwards.
void Transform::DropParent() {
    if (!parent_) return;
    parent_->CountWatched(-watchedBelow_);
    parent_ = nullptr;
}

void Transform::DetachChildren() {
    // Iterates a copy because SetParent erases each child from children_.
    auto kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

}  // namespace platform
