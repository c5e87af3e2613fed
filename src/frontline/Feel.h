#pragma once
#include "frontline/FeelState.h"

namespace Solvane::Frontline {

/// The feel of the camera or the item in each state (authored record).
struct Feel {
    FeelState standing;
    FeelState crouching;
    FeelState aiming;
    FeelState running;
};

}  // namespace Solvane::Frontline
