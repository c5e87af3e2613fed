/*
 * Gives an entity its handle on the navigation system, which holds the simulation while this
 * component holds the settings and the last known state. OnEnable finds and joins the system;
 * later calls are forwarded to it, and before the first enabling they return a neutral answer such
 * as false, zero or an invalid status. Mesh queries pass wide_ along, so they keep to the same
 * ground as the agent's own movement.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/core/Entity.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavigationSystem.h"

namespace platform {

// Covers an agent destroyed while still registered, so that the system is not left with a dangling
// reference.
NavMeshAgent::~NavMeshAgent() {
    if (registered_ && system_) system_->Unregister(*this);
}

void NavMeshAgent::OnEnable() {
    system_ = &NavigationSystem::Of(GetEngine());
    system_->Register(*this);
}

void NavMeshAgent::OnDisable() {
    if (system_) system_->Unregister(*this);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    return system_ && system_->SetDestination(*this, target);
}

Vector3 NavMeshAgent::Destination() const {
    return HasPath() ? destination_ : NextPosition();
}

// Off the mesh there is no starting point, so the caller's path is emptied rather than left with
// old corners.
bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
    if (!IsOnNavMesh()) {
        path.ClearCorners();
        return false;
    }
    return system_->Mesh().CalculatePath(nextPosition_, target, NavMesh::AllAreas, path, wide_);
}

std::optional<NavMeshHit> NavMeshAgent::SamplePosition(const Vector3& target,
                                                       float maxDistance) const {
    if (!system_) return std::nullopt;
    return system_->Mesh().SamplePosition(target, maxDistance, NavMesh::AllAreas, wide_);
}

bool NavMeshAgent::Straight(const Vector3& from, const Vector3& to) const {
    return system_ && system_->Mesh().Straight(from, to, NavMesh::AllAreas, wide_);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    return system_ && system_->SetPath(*this, path);
}

float NavMeshAgent::RemainingDistance() const {
    return system_ ? system_->RemainingDistance(*this) : 0.f;
}

bool NavMeshAgent::PathPending() const {
    return system_ && system_->PathPending(*this);
}

NavMeshPathStatus NavMeshAgent::PathStatus() const {
    return system_ ? system_->PathStatus(*this) : NavMeshPathStatus::PathInvalid;
}

void NavMeshAgent::ResetPath() {
    if (system_) system_->ResetPath(*this);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    return system_ && system_->Warp(*this, position, false);
}

Vector3 NavMeshAgent::NextPosition() const {
    return registered_ ? nextPosition_ : GetTransform().Position();
}

// The true passed to Warp sets this apart from the public Warp, which passes false and gives up
// the path.
void NavMeshAgent::SetNextPosition(const Vector3& p) {
    if (system_) system_->Warp(*this, p, true);
}

}  // namespace platform
