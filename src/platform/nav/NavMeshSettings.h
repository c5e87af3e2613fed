#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/nav/NavMeshData.h"

namespace platform {

/// Per-scene bake settings: put one on any entity of a scene. The navigation system reads the
/// first one it finds (hierarchy order) when the scene loads; without one it bakes with
/// `NavigationSystem::defaultSettings`. Changing it later has no effect until the next load.
class NavMeshSettings : public Component {
  public:
    NavMeshBuildSettings settings;       ///< agent size, climb, slope, voxel sizes, baked layers
    std::vector<OffMeshLinkData> links;  ///< hand-placed links baked with the scene
};

}  // namespace platform
