#pragma once
// Internal to the worlds: one builder per map, each in its own file, and the look every map
// sets (sky, fog, light). Worlds.cpp calls them.
#include "content/worlds/WorldKit.h"
#include "content/worlds/Worlds.h"

namespace platform {
class Assets;
}

namespace content::worlds {

/// Light and air of a map.
struct MapLook {
    platform::Color sky{0.6f, 0.7f, 0.8f, 1};  ///< camera clear colour; fog fades towards it
    float fogStart = 40.f;                     ///< metres: no fog nearer
    float fogEnd = 260.f;                      ///< metres: all fog further
    platform::Color ambient{0.4f, 0.42f, 0.46f, 1};
    platform::Color sunColor{1, 0.97f, 0.9f, 1};
    float sunIntensity = 0.8f;
    platform::Vector3 sunEuler{50, 30, 0};  ///< degrees: x down from the horizon, y round
};

/// Everything a map builder is handed: the kit to build with, the info to fill, the look to
/// set and the engine's assets for the textures.
struct MapContext {
    WorldKit& kit;
    WorldInfo& info;
    MapLook& look;
    platform::Assets& assets;
};

void BuildBattleship(MapContext& map);     // "Game_1"
void BuildSpaceColonies(MapContext& map);  // "Game_2"
void BuildUrbanMonsters(MapContext& map);  // "Game_3"
void BuildSurvivalArena(MapContext& map);  // "Game_4"
void BuildHuntTown(MapContext& map);       // "Game_5"
void BuildTrainingYard(MapContext& map);   // "Game_Tutorial"

}  // namespace content::worlds
