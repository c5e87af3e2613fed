#pragma once
// The first-person heads-up display of a map: the crosshair at the screen's centre (four lines
// and a dot that spread with the shots, the movement and the jumps, and turn red over an NPC),
// the weapon panel at the bottom centre, between the movement stick and the fire controls (the
// picture of the weapon in hand with its attachments, the rounds left and the grenades left,
// turning red as they run out), and the interaction prompt under the crosshair. The whole
// display fades down while the cursor is free. It never takes a touch.
#include <cstdint>

#include "core/vocabulary/Layers.h"

namespace platform {
class CanvasGroup;
class Entity;
class Image;
class Text;
}  // namespace platform
namespace Solvane::Frontline::Interface {
class CanvasAlpha;
class Crosshair;
class ImageWeapon;
class TextAmmunitionCurrent;
class TextGrenadesCurrent;
class TextInteraction;
}  // namespace Solvane::Frontline::Interface
class Crosshair_ChangeColor;

namespace content::ui {

/// Layers whose colliders turn the crosshair red: every NPC's body, enemy or ally.
inline constexpr std::uint32_t kCrosshairNpcLayers =
    (1u << GameLayer::enemyBody) | (1u << GameLayer::convertedAlly);
/// Asset name of the interaction prompt's controller (bool "Visible").
inline constexpr const char* kInteractionPromptController = "Interaction Prompt";

struct WeaponHudParts {
    platform::Entity* crosshairLayer = nullptr;  ///< on the canvas, over the safe area
    Solvane::Frontline::Interface::Crosshair* crosshair = nullptr;
    Crosshair_ChangeColor* tint = nullptr;  ///< the scene gives it the player's camera
    platform::Entity* root = nullptr;       ///< the panel and the prompt, in the safe area
    platform::Entity* weaponPanel = nullptr;
    Solvane::Frontline::Interface::ImageWeapon* picture = nullptr;
    Solvane::Frontline::Interface::TextAmmunitionCurrent* ammunition = nullptr;
    Solvane::Frontline::Interface::TextGrenadesCurrent* grenades = nullptr;
    Solvane::Frontline::Interface::TextInteraction* interaction = nullptr;
    platform::Text* interactionText = nullptr;
    Solvane::Frontline::Interface::CanvasAlpha* crosshairAlpha = nullptr;
    Solvane::Frontline::Interface::CanvasAlpha* hudAlpha = nullptr;
};

/// Builds the display: the crosshair layer on canvas just over safeArea (so it stays at the
/// screen's centre, where the camera looks, when the safe area moves for the banner), and the
/// weapon panel and the prompt in safeArea, over what it already holds.
WeaponHudParts BuildWeaponHud(platform::Entity& canvas, platform::Entity& safeArea);

}  // namespace content::ui
