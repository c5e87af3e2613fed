/*
 * Looks a scene name up in a fixed table by exact, case-sensitive match.
 */
#include "core/flow/MapLabels.h"

#include <array>

namespace {
// The views point at string literals, so returned copies stay valid.
constexpr std::array<MapLabel, 5> kMaps{{
    {"Game_1", "BATTLESHIP"},
    {"Game_2", "SPACECOLONIES"},
    {"Game_3", "URBANMONTERS"},
    {"Game_4", "SURVIVAL"},
    {"Game_5", "HUNT"},
}};
}  // namespace

std::optional<MapLabel> FindMapLabel(std::string_view sceneName) {
    for (const MapLabel& m : kMaps)
        if (m.scene == sceneName) return m;
    return std::nullopt;
}
