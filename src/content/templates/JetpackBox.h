#pragma once
// The jetpack pickups of a map: a glowing box with a trigger at each spot, and the holder
// manager that knows them all.
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Scene;
}
namespace Solvane::Frontline {
class JeckpackHolderManager;
}

namespace content::templates {

/// Puts a jetpack box at each spot (the floor under it) and a "JeckpackHolderManager" entity
/// listing them into scene. Returns the manager.
Solvane::Frontline::JeckpackHolderManager& BuildJetpackBoxes(
    platform::Scene& scene, const std::vector<platform::Vector3>& spots);

}  // namespace content::templates
