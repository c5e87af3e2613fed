#pragma once
#include <optional>
#include <vector>

#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshPath.h"

namespace platform {

/// Static view of the current engine's navigation mesh (the one its NavigationSystem baked for
/// the active scene, or the last one given to Build). Main thread only.
class NavMesh {
  public:
    /// Area mask of every area.
    static constexpr int AllAreas = -1;

    /// Bakes triangles (see NavMeshData::Build) and makes them the current engine's mesh in
    /// place of the scene's; agents are placed on it again. False when the result is empty.
    static bool Build(const std::vector<float>& vertices, const std::vector<int>& triangles,
                      const NavMeshBuildSettings& settings = {},
                      const std::vector<OffMeshLinkData>& links = {});
    /// See NavMeshData::CalculatePath.
    static bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask,
                              NavMeshPath& path);
    /// See NavMeshData::SamplePosition.
    static std::optional<NavMeshHit> SamplePosition(const Vector3& point, float maxDistance,
                                                    int areaMask);
    /// See NavMeshData::IsReachable.
    static bool IsReachable(const Vector3& from, const Vector3& to, int areaMask);
    /// The current engine's mesh (never null; possibly empty).
    static const NavMeshData& Current();
};

}  // namespace platform
