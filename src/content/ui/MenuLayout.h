#pragma once
// The menu screen's look: the backdrop, the title, one card per map (its picture, name and
// kind of play), the quit button, a loading bar that shows once a map is chosen, and the
// banner's place along the bottom edge.
#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Button;
class Entity;
class Image;
class Scene;
struct Sprite;
}  // namespace platform

namespace content::ui {

/// What the menu shows for one map.
struct MapEntry {
    const char* sceneName;  ///< "Game_1" ... "Game_5"
    const char* title;      ///< the name on its card
    const char* kind;       ///< the kind of play, under the name
};

/// The five maps in menu order.
const std::array<MapEntry, 5>& MenuMaps();
/// The name a player sees for a map scene ("SPACE COLONIES", "TUTORIAL"); "" when unknown.
std::string MapDisplayName(std::string_view sceneName);

struct MapCardParts {
    platform::Button* button = nullptr;
    platform::Image* background = nullptr;         ///< the card's face
    std::shared_ptr<platform::Sprite> chosenLook;  ///< the card's face once chosen
};

struct MenuParts {
    platform::Entity* canvas = nullptr;
    std::array<MapCardParts, 5> cards;  ///< in MenuMaps() order
    platform::Button* quit = nullptr;
    platform::Entity* loadingView = nullptr;  ///< inactive; shown once a map is chosen
    platform::Image* loadingBar = nullptr;    ///< filled horizontally from 0
};

/// Builds the menu canvas in scene.
MenuParts BuildMenuLayout(platform::Scene& scene);

}  // namespace content::ui
