#pragma once
// Builders for the game's screens: canvases at the phone reference resolution, labels with a
// drop shadow, chunky rounded buttons with a label or an icon, modal popups on a dimmed
// backdrop, and sliders. Layout is in canvas units of a 1920 x 1080 landscape phone screen.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/ui/UiArt.h"
#include "platform/core/Math.h"
#include "platform/ui/Text.h"

namespace platform {
class Button;
class Entity;
class Image;
class RectTransform;
class Scene;
class Slider;
struct Sprite;
}  // namespace platform

namespace content::ui {

/// Canvas units of every game screen: a landscape phone.
inline constexpr platform::Vector2 kReferenceResolution{1920, 1080};

/// The palette shared by the game's screens.
namespace palette {
inline constexpr platform::Color kInk{0.13f, 0.16f, 0.22f};         ///< dark text on cards
inline constexpr platform::Color kMuted{0.38f, 0.42f, 0.5f};        ///< secondary text
inline constexpr platform::Color kGreen{0.22f, 0.72f, 0.35f};       ///< go, confirm
inline constexpr platform::Color kOrange{0.98f, 0.6f, 0.16f};       ///< reward, highlight
inline constexpr platform::Color kRed{0.9f, 0.26f, 0.24f};          ///< fight, close
inline constexpr platform::Color kBlue{0.22f, 0.52f, 0.92f};        ///< neutral actions
inline constexpr platform::Color kGrey{0.55f, 0.58f, 0.64f};        ///< dismiss
inline constexpr platform::Color kPanel{0.08f, 0.1f, 0.16f, 0.7f};  ///< translucent HUD plates
inline constexpr platform::Color kDim{0.02f, 0.03f, 0.06f, 0.72f};  ///< backdrop of popups
}  // namespace palette

/// A root entity with a screen canvas (1920 x 1080, always wholly on screen: FitCanvas) drawn
/// at sortingOrder.
platform::Entity& MakeCanvas(platform::Scene& scene, const std::string& name, int sortingOrder = 0);

/// Gives e a RectTransform anchored at one point of its parent, its pivot at position from the
/// anchor, of the given size. The pivot defaults to the anchor, so corners stay in corners.
platform::RectTransform& Place(platform::Entity& e, platform::Vector2 anchor,
                               platform::Vector2 position, platform::Vector2 size,
                               std::optional<platform::Vector2> pivot = std::nullopt);
/// Gives e a RectTransform covering its parent.
platform::RectTransform& Fill(platform::Entity& e);

/// A child with an image of sprite (null: a plain rectangle) tinted color; it catches pointers
/// only when raycast is set.
platform::Image& AddImage(platform::Entity& e, std::shared_ptr<platform::Sprite> sprite,
                          platform::Color color, bool raycast = false);

/// A text label child covering its parent, optionally over a soft drop shadow.
struct LabelStyle {
    float size = 48;
    platform::Color color = platform::Color::White();
    platform::TextAlignment alignment = platform::TextAlignment::Center;
    bool shadow = true;
};
platform::Text& AddLabel(platform::Entity& parent, const std::string& name, const std::string& text,
                         const LabelStyle& style);

/// A rounded, raised button of size, tinted color, with a centred label and/or an icon (the
/// icon sits left of the label when both are given).
struct ButtonLook {
    // Every field has an initializer, so a designated initializer may leave any of them out.
    // The label is only read while the button is built (its text is copied), so a look can be
    // plain data: tables of looks hold no strings to build and destroy.
    std::string_view label{};
    std::optional<Icon> icon{};
    platform::Color color = palette::kBlue;
    float fontSize = 52;
    int radius = 28;
    platform::Color labelColor = platform::Color::White();
};
struct ButtonParts {
    platform::Entity* entity = nullptr;
    platform::Button* button = nullptr;
    platform::Image* background = nullptr;
    platform::Text* label = nullptr;
    platform::Image* icon = nullptr;
};
ButtonParts MakeButton(platform::Entity& parent, const std::string& name, platform::Vector2 anchor,
                       platform::Vector2 position, platform::Vector2 size, const ButtonLook& look);

/// A modal popup: an inactive full-screen entity whose dimmed backdrop swallows taps, holding a
/// white card of cardSize at the centre with a title across its top.
struct PopupParts {
    platform::Entity* root = nullptr;  ///< activate to show
    platform::Entity* card = nullptr;  ///< put the content here (origin: card centre)
};
PopupParts MakePopup(platform::Entity& canvasRoot, const std::string& name,
                     platform::Vector2 cardSize, const std::string& title, platform::Color accent);

/// A horizontal slider from min to max at value, with a track, a fill and a round handle.
platform::Slider& MakeSlider(platform::Entity& parent, const std::string& name,
                             platform::Vector2 anchor, platform::Vector2 position,
                             platform::Vector2 size, float min, float max, float value);

}  // namespace content::ui
