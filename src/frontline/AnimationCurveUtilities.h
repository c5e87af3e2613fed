#pragma once
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Math.h"

namespace Solvane {

class AnimationCurveUtilities {
  public:
    /// (curve 0, curve 1, curve 2) at time; the zero vector unless there are exactly three.
    static platform::Vector3 EvaluateCurves(const std::vector<platform::AnimationCurve>& curves,
                                            float time);
};

}  // namespace Solvane
