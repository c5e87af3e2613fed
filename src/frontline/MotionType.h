#pragma once
namespace Solvane::Frontline {

/// What a motion moves: the camera or the held item.
enum class MotionType { Camera = 0, Item = 1 };

}  // namespace Solvane::Frontline
