#pragma once
#include <memory>

#include "frontline/ACurves.h"

namespace Solvane::Frontline {

/// Recoil curves standing and aiming, with their multipliers (authored record).
struct RecoilData {
    float standingStateMultiplier = 1.f;
    std::shared_ptr<const ACurves> standingState;
    float aimingStateMultiplier = 1.f;
    std::shared_ptr<const ACurves> aimingState;
};

}  // namespace Solvane::Frontline
