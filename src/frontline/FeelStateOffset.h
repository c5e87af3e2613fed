#pragma once
#include "frontline/SpringSettings.h"
#include "platform/core/Math.h"

namespace Solvane::Frontline {

/// Offset of the camera or item in one feel state, with its springs (authored record).
struct FeelStateOffset {
    platform::Vector3 offsetLocation{0};
    SpringSettings springSettingsLocation = SpringSettings::Default();
    platform::Vector3 offsetRotation{0};
    SpringSettings springSettingsRotation = SpringSettings::Default();
};

}  // namespace Solvane::Frontline
