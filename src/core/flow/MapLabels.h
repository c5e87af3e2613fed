#pragma once
// The five map scenes and the word that names each in analytics events.
#include <optional>
#include <string_view>

struct MapLabel {
    std::string_view scene;  ///< "Game_1" ... "Game_5"
    std::string_view label;  ///< "BATTLESHIP" ...
};

/// The map of a scene name, or nothing for any other name (menu, tutorial, unknown).
std::optional<MapLabel> FindMapLabel(std::string_view sceneName);
