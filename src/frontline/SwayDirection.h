#pragma once
#include <vector>

#include "platform/anim/AnimationCurve.h"

namespace Solvane::Frontline {

/// Sway along one input direction.
struct SwayDirection {
    float locationMultiplier = 0;
    std::vector<platform::AnimationCurve> locationCurves;
    float rotationMultiplier = 0;
    std::vector<platform::AnimationCurve> rotationCurves;
};

}  // namespace Solvane::Frontline
