#pragma once
namespace Solvane::Frontline {

/// How a motion applier treats its entity's local pose: replaces it or adds to it.
enum class ApplyMode { Override = 0, Add = 1 };

}  // namespace Solvane::Frontline
