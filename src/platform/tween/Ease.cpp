/*
 * Turns a tween's progress into an eased share, using closed formulas that keep no state.
 * EaseValue clamps the progress and answers both ends itself, so the formulas only see values
 * strictly between 0 and 1.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/core/Math.h"

namespace platform {
namespace {

// Sets the size of the overshoot: with this value InBack dips to about -0.1 and OutBack peaks at
// about 1.1.
constexpr float kBack = 1.70158f;
// InOutBack squeezes two curves into half the height each; the larger constant keeps its overshoot
// at about 0.1 all the same.
constexpr float kBackInOut = kBack * 1.525f;

// Joins four parabolas of equal steepness. As n is d squared, the first reaches 1 at t = 1 / d.
// The others are shifted to their lowest points, 0.75, 0.9375 and 0.984375, and meet at 1: at t =
// 2 / d the second gives 0.25 + 0.75.
float Bounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = math::Clamp01(t);
    // Exact ends keep rounding in cos, sin and pow from leaving a finished curve slightly off 0 or
    // 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float pi = math::kPi;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        // The InOut curves run the In shape at half size up to 0.5 and its mirror image after it:
        // here 0.25 gives 0.125 and 0.75 gives 0.875.
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.f) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3.f) + kBack * std::pow(t - 1, 2.f);
        case Ease::InOutBack:
            return t < 0.5f
                       ? (std::pow(2 * t, 2.f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                       : (std::pow(2 * t - 2, 2.f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) +
                          2) /
                             2;
        case Ease::OutBounce:
            return Bounce(t);
    }
    // Reached only by a value that is none of the enumerators, which then acts as Linear.
    return t;
}

}  // namespace platform
