#pragma once
#include "frontline/SpringSettings.h"
#include "platform/core/Math.h"

namespace Solvane::Frontline {

/// Where a lowered weapon goes and how it gets there (authored record).
struct LowerData {
    SpringSettings interpolation = SpringSettings::Default();
    platform::Vector3 locationOffset{0};
    platform::Vector3 rotationOffset{0};
};

}  // namespace Solvane::Frontline
