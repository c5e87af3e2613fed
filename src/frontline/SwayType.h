#pragma once
#include "frontline/SwayDirection.h"

namespace Solvane::Frontline {

/// Sway of one input (look or movement), horizontally and vertically (authored record).
struct SwayType {
    SwayDirection horizontal;
    SwayDirection vertical;
};

}  // namespace Solvane::Frontline
