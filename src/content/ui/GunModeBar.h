#pragma once
// The gun modes on the screen: the row of three mode buttons along the top (spawn gun, guns,
// tool gun), lit for the mode in hand, and the three control panels the modes show: the spawn
// gun's controls, the real guns' fire, aim, reload and grenade, the tool gun's fire. Beside
// them stands the place of the drag control, shown with the spawn gun.
#include <array>
#include <memory>

#include "platform/input/Input.h"

namespace platform {
class Button;
class Entity;
struct Sprite;
}  // namespace platform
class Player_Gun_Controller;
class UI_Change_Gun;
class UiButton_Gun_Ingame;

namespace content::ui {

/// Mode buttons, by gun mode: 0 spawn gun, 1 real guns, 2 tool gun.
inline constexpr int kGunModes = 3;
/// Input actions of the "Player" map that press the mode buttons, by gun mode.
inline constexpr std::array<const char*, kGunModes> kGunModeActions = {"Spawn Gun", "Default Gun",
                                                                       "Tool Gun"};
/// Input action that presses the next mode's button (a controller has few buttons to spare).
inline constexpr const char* kNextGunModeAction = "Next Gun Mode";
/// Input action that steps to the next weapon of the mode in hand (the wheel).
inline constexpr const char* kWeaponNextAction = "Weapon Next";

/// Names of the mode buttons and the panels, as the scene holds them.
inline constexpr std::array<const char*, kGunModes> kGunModeButtons = {
    "Spawn Gun Button", "Default Gun Button", "Tool Gun Button"};
inline constexpr const char* kSpawnGunPanel = "Spawn Gun Controls";
inline constexpr const char* kGunPanel = "Gun Controls";
inline constexpr const char* kToolGunPanel = "Tool Gun Controls";
inline constexpr const char* kDragUi = "Drag UI";

struct GunModeBarParts {
    platform::Entity* row = nullptr;  ///< the three mode buttons
    std::array<platform::Button*, kGunModes> buttons{};
    std::array<UiButton_Gun_Ingame*, kGunModes> modeButtons{};
    platform::Entity* spawnPanel = nullptr;  ///< the spawn gun's controls
    platform::Entity* gunPanel = nullptr;    ///< fire, aim, reload, grenade
    platform::Entity* toolPanel = nullptr;   ///< the tool gun's fire
    platform::Entity* dragUi = nullptr;      ///< where the drag control goes; no look of its own
};

/// Builds the empty panels into controls (the on-screen controls' root) and the row into layer
/// just over controls' place there, so the row stays up and keyed when the on-screen controls
/// are hidden; every panel up and every button unlit until BindGunModeBar shows the starting
/// mode. The panels cover controls and catch no touches themselves.
GunModeBarParts BuildGunModeBar(platform::Entity& controls, platform::Entity& layer);

/// Wires the bar as the scene does: the controller's panels, the interface's panel list and
/// buttons, each button calling Change_Ui_Gun(mode) then SwitchState(mode), and the input
/// actions that press them (see kGunModeActions, kNextGunModeAction, kWeaponNextAction); shows
/// the controller's starting mode: its panels up, the others down, its button lit.
void BindGunModeBar(const GunModeBarParts& bar, Player_Gun_Controller& controller,
                    UI_Change_Gun& modes);

/// The lit and unlit looks of mode button mode (painted once, kept in the engine's assets).
std::shared_ptr<platform::Sprite> GunModeSprite(int mode, bool on);
/// Icons of the guns' grenade control and of the tool gun's fire, white on clear, 128 x 128.
std::shared_ptr<platform::Sprite> GrenadeIcon();
std::shared_ptr<platform::Sprite> ToolShotIcon();

}  // namespace content::ui
