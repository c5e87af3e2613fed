#pragma once
// The game's interface art, drawn by code: icons, stars, button and panel shapes, the title
// emblem and one picture per map. Every sprite is made on first use and kept in the current
// engine's assets under its name, so scenes built again share the same textures.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {
struct Sprite;
}

namespace content::ui {

/// Icon sprites: white shapes on clear, 128 x 128, tinted by the image colour.
enum class Icon {
    Home,
    Gear,
    SoundOn,
    SoundOff,
    MusicOn,
    MusicOff,
    Pause,
    Play,
    Close,
    Fight,
    Video,
    Quit,
    Sad,
    // The player's on-screen controls.
    Bullet,   ///< fire
    Jump,     ///< an arrow up over a bar
    Crouch,   ///< an arrow down onto a bar
    Jetpack,  ///< a flame
    Reload,   ///< a circling arrow
    Aim,      ///< a crosshair
};

/// Shapes of the rounded sprites buttons and panels are made of.
enum class Shape {
    Button,  ///< raised: light top, darker lip along the bottom edge
    Card,    ///< flat with a thin darker border
    Flat,    ///< plain rounded rectangle
};

/// The icon's sprite ("ui/icon/<name>").
std::shared_ptr<platform::Sprite> IconSprite(Icon icon);
/// A five-pointed star, 128 x 128: filled gold, or the empty slot ("ui/star/full",
/// "ui/star/empty").
std::shared_ptr<platform::Sprite> StarSprite(bool filled);
/// A rounded sprite of exactly width x height pixels with corner radius, painted in color
/// (white by default, for tinting through the image colour).
std::shared_ptr<platform::Sprite> ShapeSprite(Shape shape, int width, int height, int radius,
                                              platform::Color color = platform::Color::White());
/// The round emblem of the title screen (a crosshair over a cube), 512 x 512.
std::shared_ptr<platform::Sprite> TitleEmblem();
/// Full-screen backdrop of the loading and menu screens, 960 x 540.
std::shared_ptr<platform::Sprite> MenuBackdrop();
/// The picture on the menu button of a map scene ("Game_1" ... "Game_5"), 480 x 300; nullptr
/// for any other name.
std::shared_ptr<platform::Sprite> MapPicture(std::string_view sceneName);
/// Soft round glow, white fading to clear, 128 x 128.
std::shared_ptr<platform::Sprite> GlowSprite();

}  // namespace content::ui
