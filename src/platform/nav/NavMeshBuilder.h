#pragma once
// Internal to the navigation layer: the Recast bake behind NavMeshData::Build.
#include <vector>

#include "platform/nav/NavMeshDataImpl.h"

namespace platform {

/// Bakes triangles into a tiled Detour mesh with Recast.
class NavMeshBuilder {
  public:
    /// Fills out.mesh (left null when nothing is walkable). False, with a warning logged, when
    /// the input or the settings are malformed or the bake fails.
    static bool Bake(const std::vector<float>& vertices, const std::vector<int>& triangles,
                     const NavMeshBuildSettings& settings,
                     const std::vector<OffMeshLinkData>& links, NavMeshData::Impl& out);
};

}  // namespace platform
