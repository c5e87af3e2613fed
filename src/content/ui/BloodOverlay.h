#pragma once
// The blood flash over the game screen: a full-screen vignette of dark, blotchy blood that
// closes in from the edges and runs down from the top, faded in and out by its animator's
// "BloodAnim" state (played by BloodUIFX on every hit while it is hidden).
#include <memory>

namespace platform {
class AnimatorController;
class Assets;
class Entity;
struct Sprite;
}  // namespace platform

namespace content::ui {

/// Asset name of the overlay's controller.
inline constexpr const char* kBloodOverlayController = "Blood Overlay";
/// Seconds of the flash: in by 0.06 s, gone by 0.7 s, within the 0.75 s the overlay shows.
inline constexpr float kBloodFlashLength = 0.75f;

/// The vignette: clear in the middle, blood towards the edges, 480 x 270 ("ui/blood").
std::shared_ptr<platform::Sprite> BloodVignetteSprite();
/// The controller: "Idle" (the default, animates nothing) and "BloodAnim", one play of the
/// flash; made once per engine and kept in assets under kBloodOverlayController.
std::shared_ptr<platform::AnimatorController> BloodOverlayController(platform::Assets& assets);
/// The inactive "Blood Overlay" child of canvas, covering it, with its vignette image (clear
/// until the flash plays, never hit by taps) and its animator.
platform::Entity& BuildBloodOverlay(platform::Entity& canvas);

}  // namespace content::ui
