#pragma once
#include "platform/core/Math.h"

namespace Solvane::Frontline {

/// The ten state offsets of an item as a value.
struct Offsets {
    platform::Vector3 standingLocation{0}, standingRotation{0};
    platform::Vector3 aimingLocation{0}, aimingRotation{0};
    platform::Vector3 runningLocation{0}, runningRotation{0};
    platform::Vector3 crouchingLocation{0}, crouchingRotation{0};
    platform::Vector3 actionLocation{0}, actionRotation{0};
};

}  // namespace Solvane::Frontline
