#pragma once

namespace platform {

/// Easing curves: how a tween's progress maps to the share of the change applied.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InBack, OutBack, InOutBack,  ///< overshoot slightly (values outside [0, 1])
    OutBounce
};
// clang-format on

/// The eased share for progress t (clamped to [0, 1]); 0 at t = 0 and 1 at t = 1 for every
/// curve. Back curves leave [0, 1] in between.
float EaseValue(Ease ease, float t);

}  // namespace platform
