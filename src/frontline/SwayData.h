#pragma once
#include <memory>

#include "frontline/SpringSettings.h"
#include "frontline/SwayType.h"

namespace Solvane::Frontline {

/// Sway from look and movement input (authored record).
struct SwayData {
    std::shared_ptr<const SwayType> look;
    std::shared_ptr<const SwayType> movement;
    SpringSettings springSettings = SpringSettings::Default();
};

}  // namespace Solvane::Frontline
