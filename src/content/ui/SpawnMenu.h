#pragma once
// The map's spawn menu: a button (and N) opens a popup that holds the game still, with five
// tabs (enemies, nextbots, allies, objects, tools), each a grid of pictures; a locked item wears
// the ad marker and asks for a rewarded ad. Tapping a tab chooses what the spawn button places,
// tapping an item chooses the kind or the tool. On a keyboard: 1 to 5 or Tab pick the tab, the
// arrow keys move the cursor frame over the grid, Return chooses, Escape or N closes.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"

namespace platform {
class Assets;
class Button;
class Entity;
}  // namespace platform
class ListTitleUi;
class PoolingManager;
class Popup_Choose_Npc;

namespace content::ui {

struct GameCanvasParts;

/// The button that opens the spawn menu, its key, and the menu's popup.
inline constexpr const char* kSpawnMenuButton = "Spawn Menu Button";
inline constexpr platform::KeyCode kSpawnMenuKey = platform::KeyCode::N;
inline constexpr const char* kSpawnMenu = "Spawn Menu";
/// Names of the tab buttons, in tab order, and of the close button.
inline constexpr std::array<const char*, 5> kSpawnMenuTabs{
    "Tab Enemies", "Tab Nextbots", "Tab Allies", "Tab Objects", "Tab Tools"};
inline constexpr const char* kSpawnMenuClose = "Spawn Menu Close";
/// An item is named this followed by its label: "Item TROOPER", "Item CRATE", "Item ORBITAL".
inline constexpr const char* kSpawnMenuItem = "Item ";

/// The keyboard's way through the open menu, and the open button's place on the HUD: shown
/// except in survival, whose rounds bring their own NPCs.
class SpawnMenu : public platform::Component {
  public:
    platform::Ref<platform::Entity> menu;        ///< the popup; active while open
    platform::Ref<platform::Entity> openButton;  ///< on the HUD
    platform::Ref<platform::Entity> cursor;      ///< frame over the item the keys are on
    std::array<platform::Ref<platform::Button>, 5> tabs;
    std::array<platform::Ref<Popup_Choose_Npc>, 5> grids;
    std::int32_t columns = 5;  ///< items in a row of a grid

    /// The tab whose grid shows; 0 when none does.
    std::int32_t OpenTab() const;
    /// The item of the open tab's grid the cursor is on.
    std::int32_t CursorIndex() const { return cursorIndex_; }
    /// Puts the cursor on item index of the open tab, clamped to its shown items.
    void MoveCursorTo(std::int32_t index);

    void Update() override;

  private:
    std::vector<platform::Button*> ShownItems() const;
    std::int32_t cursorTab_ = -1;
    std::int32_t cursorIndex_ = 0;
};

/// Builds the spawn menu over the map canvas (above the HUD, under the other popups), its open
/// button in the safe area, and the tool tab's icons and locks on pooling; binds its buttons to
/// the pooling manager's tabs and modes and the canvas's UiManager (added when missing). The
/// tool items equip through pooling's default weapon switch, made here when it has none.
SpawnMenu& BuildSpawnMenu(const GameCanvasParts& canvas, PoolingManager& pooling);

}  // namespace content::ui
