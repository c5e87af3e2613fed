/*
 * Samples three curves at one time; the size check must come first because the indexing is
 * unchecked.
 */
#include "frontline/AnimationCurveUtilities.h"

namespace Solvane {

platform::Vector3 AnimationCurveUtilities::EvaluateCurves(
    const std::vector<platform::AnimationCurve>& curves, float time) {
    if (curves.size() != 3) return platform::Vector3(0);
    return {curves[0].Evaluate(time), curves[1].Evaluate(time), curves[2].Evaluate(time)};
}

}  // namespace Solvane
