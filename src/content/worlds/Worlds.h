#pragma once
// The six worlds of the game: the geometry, light, fog and navigation of "Game_1" … "Game_5"
// and "Game_Tutorial", and the places the game's components need in each (where the player
// starts, where NPCs may be spawned, the survival spawn points, the hunt waypoints, the
// tutorial check points). A scene builder calls BuildWorld first and then puts its managers,
// player and canvas at the places it returns.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Engine;
class Scene;
}  // namespace platform

namespace content::worlds {

/// Layer of every map collider: the ground the spawn button's ray accepts, what NPCs stand
/// on and what the navigation bake reads.
inline constexpr int kGroundLayer = 8;
/// Layer mask of the layers on which something may be placed (the spawn button's mask).
inline constexpr std::uint32_t kPlaceableLayers = 1u << kGroundLayer;

/// Tutorial check points, in the order the player meets them.
enum TutorialPoint : int {
    kTutorialLook = 0,     ///< the start pad where the player looks around
    kTutorialJetpack = 1,  ///< the jetpack point, at the end of the walking lane
    kTutorialWeapon = 2,   ///< the weapon point, on the high ledge reached by jetpack
    kTutorialRange = 3,    ///< the shooting range, in front of the targets
    kTutorialSpawn = 4,    ///< the middle of the spawn field (spawn, fight and drag)
    kTutorialPointCount
};

/// What a scene needs to know of its world. Positions are on the walkable ground (y is the
/// floor height); yaw in degrees about y, 0 facing +z.
struct WorldInfo {
    std::string sceneName;                     ///< "Game_1" …, as built
    std::string title;                         ///< the map's word: "BATTLESHIP" …, "TUTORIAL"
    platform::Vector3 playerSpawn{0};          ///< where the player stands at the start
    float playerYaw = 0;                       ///< which way the player faces at the start
    std::vector<platform::Vector3> npcSpawns;  ///< good places to put NPCs (demo, tutorial)
    std::vector<platform::Vector3> survivalSpawns;  ///< survival round spawn points ("Game_4")
    std::vector<platform::Vector3> waypoints;       ///< hunt spawn and wander points ("Game_5")
    std::vector<platform::Vector3> checkpoints;     ///< tutorial points, by TutorialPoint
    std::vector<platform::Vector3> pickupSpots;     ///< weapon and jetpack boxes, pickups
    std::vector<platform::Vector3> shipSpots;       ///< where a spaceship or teleporter may stand
    platform::Vector2 size{0};        ///< ground-plan extent of the solid geometry, metres (x, z)
    platform::Vector3 overviewAt{0};  ///< where the spectator camera starts
    platform::Vector3 overviewLookAt{0};  ///< what it looks at first
};

/// How the free spectator camera comes with a world.
enum class SpectatorMode {
    MapCamera,  ///< the spectator is the scene's main camera and starts on (no player rig)
    Standby,    ///< present but off; its key turns it on over the player's camera
    None,       ///< no spectator camera
};

/// The names BuildWorld knows, in build order: "Game_Tutorial", "Game_1" … "Game_5".
const std::vector<std::string>& WorldNames();
/// True when sceneName is one of WorldNames().
bool HasWorld(const std::string& sceneName);

/// Builds the world of sceneName into scene (being built): geometry with colliders on
/// kGroundLayer, sun, ambient light and fog, navigation bake settings (the engine bakes the
/// mesh once the scene is built) and the spectator camera. An unknown name logs an error and
/// builds nothing but an empty WorldInfo with sceneName set.
WorldInfo BuildWorld(const std::string& sceneName, platform::Scene& scene,
                     SpectatorMode spectator = SpectatorMode::MapCamera);

/// Registers the view scenes "world/Game_1" … "world/Game_Tutorial": each world alone with its
/// spectator camera over an overview, to look at a map without the game around it; and
/// "world/<name>/player", the same with the camera where the player starts, at eye height.
void RegisterWorldViews(platform::Engine& engine);

}  // namespace content::worlds
