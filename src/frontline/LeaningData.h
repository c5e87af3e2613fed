#pragma once
#include <memory>

#include "frontline/ACurves.h"

namespace Solvane::Frontline {

/// Leaning curves of the item and the camera, aiming and standing (authored record).
struct LeaningData {
    std::shared_ptr<const ACurves> itemAiming;
    std::shared_ptr<const ACurves> itemStanding;
    std::shared_ptr<const ACurves> cameraAiming;
    std::shared_ptr<const ACurves> cameraStanding;
};

}  // namespace Solvane::Frontline
