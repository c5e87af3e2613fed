#pragma once
// An extra offset of a spring's target that lasts a number of evaluations.
#include <cstdint>

#include "platform/core/Math.h"

namespace Solvane {

struct HeldForce {
    platform::Vector3 force{0};
    std::int32_t frames = 0;
};

}  // namespace Solvane
