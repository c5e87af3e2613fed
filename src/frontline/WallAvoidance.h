#pragma once
// Probes for a wall in front of the camera, so the weapon can be lowered near one.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/LayerMask.h"

namespace Solvane::Frontline {

class WallAvoidance : public platform::Component {
  public:
    platform::Ref<platform::Transform> playerCamera;
    float distance = 1.f;  ///< probe length, metres
    float radius = 0.5f;   ///< probe sphere radius, metres
    platform::LayerMask layerMask;
    bool hasWall = false;

    /// A wall is within the probe.
    bool HasWall() const { return hasWall; }

    void Update() override;
};

}  // namespace Solvane::Frontline
