#pragma once
// A weapon's picture for the heads-up display and the weapon boxes, drawn by code from the
// weapon's own model seen from its right side: every part a flat shape in its colour, with a
// dark outline round the whole silhouette, on a clear background.
#include <memory>
#include <span>
#include <string>

#include "platform/core/Math.h"

namespace platform {
class Assets;
struct Sprite;
}  // namespace platform

namespace content::art {

/// One part of the side view, in the model's metres: z forward (to the right of the picture),
/// y up. A box is turned by angle degrees (nose down positive, as a turn about the model's x).
struct PictureShape {
    enum class Kind { Box, Round } kind = Kind::Box;
    platform::Vector2 center;  ///< (z, y)
    platform::Vector2 size;    ///< (length along z, height)
    float angle = 0;
    platform::Color color;
};

/// Pixel size of every weapon picture.
inline constexpr int kWeaponPictureWidth = 256;
inline constexpr int kWeaponPictureHeight = 128;

/// The sprite "weapon/<slug>/picture": registered in assets and returned; the registered one
/// when it exists. The shapes are fitted into the picture with a margin, keeping proportions.
std::shared_ptr<platform::Sprite> WeaponPicture(platform::Assets& assets, const std::string& slug,
                                                std::span<const PictureShape> shapes);

}  // namespace content::art
