#pragma once
// Surface textures drawn by code for the maps: a small, tileable picture per material kind,
// painted in the colours the map hands in, so every map keeps its own palette. Pictures are
// deterministic (a hash of the pixel position, no random generator), 128 x 128, and made once
// per engine: `Texture(assets, name, ...)` returns the registered one when it exists.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {
class Assets;
class Texture;
}  // namespace platform

namespace content::art {

/// Two colours a texture is painted with: the main tone and the tone of its joints or grain.
struct Palette {
    platform::Color base;
    platform::Color detail;
};

/// Side of every generated texture, in pixels.
inline constexpr int kTextureSize = 128;

/// Deck planks running along v, with dark seams and a faint grain.
std::shared_ptr<platform::Texture> Planks(const std::string& name, Palette p);
/// Welded steel plates: large panels, seams and rivets.
std::shared_ptr<platform::Texture> SteelPlates(const std::string& name, Palette p);
/// Moon dust: mottled noise with a few small craters.
std::shared_ptr<platform::Texture> Regolith(const std::string& name, Palette p);
/// Road surface: fine grain, no markings (markings are separate strips).
std::shared_ptr<platform::Texture> Asphalt(const std::string& name, Palette p);
/// Running-bond brick courses with mortar joints.
std::shared_ptr<platform::Texture> Brick(const std::string& name, Palette p);
/// Cast concrete slabs with expansion joints.
std::shared_ptr<platform::Texture> Concrete(const std::string& name, Palette p);
/// Mown grass: stripes and blades.
std::shared_ptr<platform::Texture> Grass(const std::string& name, Palette p);
/// Sea surface: soft bands of ripples.
std::shared_ptr<platform::Texture> Water(const std::string& name, Palette p);
/// Facade of a building storey: a wall with a row of two windows (tile it per storey).
std::shared_ptr<platform::Texture> Windows(const std::string& name, Palette wall,
                                           platform::Color glass);
/// Diagonal warning stripes (edges of pads, hazard zones).
std::shared_ptr<platform::Texture> Stripes(const std::string& name, Palette p);
/// Square floor tiles with grout lines.
std::shared_ptr<platform::Texture> Tiles(const std::string& name, Palette p);

/// The texture registered as name in assets, made by paint and registered on first use.
std::shared_ptr<platform::Texture> Texture(
    platform::Assets& assets, const std::string& name,
    const std::function<std::shared_ptr<platform::Texture>(const std::string&)>& paint);

}  // namespace content::art
