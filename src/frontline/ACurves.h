#pragma once
// A set of location and rotation curves with their multipliers and springs (an authored
// record of the motion layer). Three curves make x, y and z.
#include <vector>

#include "frontline/SpringSettings.h"
#include "platform/anim/AnimationCurve.h"

namespace Solvane {

struct ACurves {
    float locationMultiplier = 1.f;
    SpringSettings locationSpring = SpringSettings::Default();
    std::vector<platform::AnimationCurve> locationCurves;
    float rotationMultiplier = 1.f;
    SpringSettings rotationSpring = SpringSettings::Default();
    std::vector<platform::AnimationCurve> rotationCurves;
};

}  // namespace Solvane
