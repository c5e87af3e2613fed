#pragma once
// The hunt map's mode manager as the scene sets it up: a point entity on every hunt waypoint of
// the town, the enemy records it spawns from and the names for the enemies' tags.
namespace platform {
class Scene;
}
namespace content::worlds {
struct WorldInfo;
}
class ManagerHunt;

namespace content::scenes {

/// Creates "ManagerHunt" with its points under "Hunt Points", one per world waypoint.
ManagerHunt& BuildHuntManager(platform::Scene& scene, const worlds::WorldInfo& world);

}  // namespace content::scenes
