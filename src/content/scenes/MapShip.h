#pragma once
// The spaceship and the teleporter pads of the maps that hold them, wired to the map's player,
// on-screen controls, panels and pools.
namespace platform {
class Scene;
}

namespace content::scenes {

struct MapSceneParts;

/// Parks the ship on the map's first ship spot with its own controls, and places the map's
/// teleporter pads; nothing on maps without ship spots.
void BuildShipAndTeleporters(platform::Scene& scene, MapSceneParts& parts);

}  // namespace content::scenes
