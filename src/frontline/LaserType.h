#pragma once
#include <cstdint>

namespace Solvane::Frontline {

/// What a laser attachment throws: a sight's dot or a flashlight's cone.
enum class LaserType : std::int32_t { Lasersight = 0, Flashlight = 1 };

}  // namespace Solvane::Frontline
