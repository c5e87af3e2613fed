/*
 * Forwards static calls to the navigation system of the current engine, looked up afresh on each
 * call, so that callers need no reference to it. Queries go straight to that system's mesh; Build
 * bakes a new mesh and hands it over.
 */
#include "platform/nav/NavMesh.h"

#include "platform/nav/NavigationSystem.h"

namespace platform {

namespace {
NavigationSystem& System() {
    return NavigationSystem::Of(Engine::Current());
}
}  // namespace

// Emptiness is read before the move gives the mesh away. An empty result still replaces the
// previous mesh.
bool NavMesh::Build(const std::vector<float>& vertices, const std::vector<int>& triangles,
                    const NavMeshBuildSettings& settings,
                    const std::vector<OffMeshLinkData>& links) {
    auto mesh = NavMeshData::Build(vertices, triangles, settings, links);
    const bool any = !mesh->IsEmpty();
    System().SetMesh(std::move(mesh));
    return any;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, int areaMask,
                            NavMeshPath& path) {
    return System().Mesh().CalculatePath(from, to, areaMask, path);
}

std::optional<NavMeshHit> NavMesh::SamplePosition(const Vector3& point, float maxDistance,
                                                  int areaMask) {
    return System().Mesh().SamplePosition(point, maxDistance, areaMask);
}

bool NavMesh::IsReachable(const Vector3& from, const Vector3& to, int areaMask) {
    return System().Mesh().IsReachable(from, to, areaMask);
}

const NavMeshData& NavMesh::Current() {
    return System().Mesh();
}

}  // namespace platform
