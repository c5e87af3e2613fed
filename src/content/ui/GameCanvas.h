#pragma once
// The canvas every map scene shows over its world: the home and pause buttons, the fight
// button, the pause panel (sensitivity, sound and music), and the popups the game manager and
// the ads manager bring up: the ad offer, "no video" and the five-star rating. Only the look;
// the scene binds the buttons to its components.
#include <array>
#include <string>
#include <vector>

#include "content/ui/UiKit.h"
#include "content/ui/WeaponHud.h"
#include "platform/input/Input.h"

namespace platform {
class Button;
class Entity;
class Image;
class Slider;
class Text;
}  // namespace platform

namespace content::ui {

/// The death view's restart key; R is Reload, so restart has a key of its own.
inline constexpr platform::KeyCode kRestartKey = platform::KeyCode::Backspace;

struct GameCanvasParts {
    platform::Entity* canvas = nullptr;
    /// The in-map layer over the canvas, kept clear of the ad banner (BannerSafeArea): the HUD,
    /// the on-screen controls and whatever else stands at fixed places over the world.
    platform::Entity* safeArea = nullptr;

    platform::Button* home = nullptr;
    platform::Button* pause = nullptr;

    platform::Entity* fightButton = nullptr;  ///< inactive until some NPC waits to fight
    platform::Button* fight = nullptr;

    PopupParts pausePanel;  ///< inactive
    platform::Slider* sensitivity = nullptr;
    platform::Button* resume = nullptr;
    platform::Button* soundOn = nullptr;  ///< shown while effects are on; tap to switch off
    platform::Button* soundOff = nullptr;
    platform::Button* musicOn = nullptr;
    platform::Button* musicOff = nullptr;
    platform::Button* stats = nullptr;  ///< shows or hides the statistics overlay, as F3 does

    PopupParts adsPopup;  ///< inactive
    platform::Button* watchAd = nullptr;
    platform::Button* closeAd = nullptr;

    PopupParts noAdsPopup;  ///< inactive
    platform::Button* noAdsOk = nullptr;

    PopupParts ratePopup;                            ///< inactive
    std::array<platform::Button*, 5> starButtons{};  ///< star id 0 .. 4
    std::array<platform::Entity*, 5> stars{};        ///< the lit star over each button
    platform::Entity* buttonRate = nullptr;
    platform::Entity* buttonOk = nullptr;
    platform::Button* rate = nullptr;
    platform::Button* ok = nullptr;
    platform::Button* rateLater = nullptr;

    WeaponHudParts hud;  ///< crosshair, weapon panel, interaction prompt

    platform::Entity* fpsLabel = nullptr;
    platform::Text* fpsText = nullptr;
    platform::Entity* statsPanel = nullptr;  ///< the statistics overlay; inactive

    platform::Entity* healthBar = nullptr;       ///< bottom left
    platform::Image* healthFill = nullptr;       ///< filled horizontally by the share of health
    platform::Text* healthText = nullptr;        ///< "<hp>/500"
    std::vector<platform::Text*> healthOutline;  ///< dark copies of healthText around it
    platform::Entity* bloodOverlay = nullptr;    ///< inactive; the blood flash with its animator

    PopupParts deathView;  ///< inactive
    platform::Button* revive = nullptr;
    platform::Button* restart = nullptr;
};

/// Builds the in-map canvas in scene with the map's name at the top, the health bar at the
/// bottom left (both in the safe area), every popup hidden, and keyboard shortcuts: Escape
/// pauses and closes the top popup, Return takes its main choice (revive on the death view, R
/// restarts), F fights, 1 to 5 rate, F3 and the pause panel's STATS button show the statistics.
GameCanvasParts BuildGameCanvas(platform::Scene& scene, const std::string& mapName);

/// The survival round banner: a plate at the top centre under the map name and the inventory
/// slots, in the safe area over the HUD and under every popup. Returns its label, reading
/// initialText.
platform::Text& BuildRoundBanner(const GameCanvasParts& parts, const std::string& initialText);

}  // namespace content::ui
