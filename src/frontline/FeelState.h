#pragma once
#include <memory>

#include "frontline/ACurves.h"
#include "frontline/FeelStateOffset.h"
#include "frontline/SwayData.h"

namespace Solvane::Frontline {

/// How the camera or item feels in one state: offset, sway and the jump, fall and landing
/// curves.
struct FeelState {
    std::shared_ptr<const FeelStateOffset> offset;
    std::shared_ptr<const SwayData> swayData;
    std::shared_ptr<const ACurves> jumpingCurves;
    std::shared_ptr<const ACurves> fallingCurves;
    std::shared_ptr<const ACurves> landingCurves;
};

}  // namespace Solvane::Frontline
