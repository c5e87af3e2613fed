/*
 * Sweeps a sphere ahead of the camera on each update and keeps only whether it hit, for HasWall to
 * report.
 */
#include "frontline/WallAvoidance.h"

#include "frontline/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

namespace Solvane::Frontline {

void WallAvoidance::Update() {
    // Without a camera hasWall keeps its last value.
    if (!playerCamera) {
        Log::ReferenceError(this, &GetEntity());
        return;
    }
    hasWall = platform::Physics::SphereCast(playerCamera->Position(), radius,
                                            playerCamera->Forward(), distance, layerMask)
                  .has_value();
}

}  // namespace Solvane::Frontline
