/*
 * Turns a fixed table of player faces and a computed set of round badges into sprites held under
 * generated names. The faces are painted by NextbotFace from their looks. The badges are painted
 * here, each from a shape number and a colour that both follow from its index.
 */
#include "content/art/HuntArt.h"

#include <array>
#include <cmath>
#include <string>

#include "content/art/NpcArt.h"
#include "content/templates/NpcLooks.h"
#include "content/ui/Painter.h"
#include "platform/core/Assets.h"
#include "platform/core/Texture.h"

namespace content::art {

using namespace platform;
using templates::FaceStyle;
using templates::NextbotLook;

namespace {

// The name is both what HuntFace carries and the last part of the sprite's name, so two rows must
// not share one.
struct FaceEntry {
    std::string_view name;
    NextbotLook look;
};

// Pale and neon tones, apart from the wandering nextbots' skins.
const std::array<FaceEntry, 4> kFaces = {{
    {"Gobbler",
     {FaceStyle::Grin, {0.62f, 0.93f, 0.55f, 1}, {0.1f, 0.2f, 0.05f, 1}, {0.3f, 1.f, 0.4f, 1}}},
    {"Wailer",
     {FaceStyle::Scream, {0.75f, 0.8f, 1.f, 1}, {0.1f, 0.1f, 0.3f, 1}, {0.4f, 0.5f, 1.f, 1}}},
    {"Peeper",
     {FaceStyle::Cyclops, {1.f, 0.7f, 0.9f, 1}, {0.35f, 0.05f, 0.25f, 1}, {1.f, 0.3f, 0.8f, 1}}},
    {"Stitchy",
     {FaceStyle::Stitched,
      {0.98f, 0.86f, 0.45f, 1},
      {0.3f, 0.15f, 0.02f, 1},
      {1.f, 0.65f, 0.1f, 1}}},
}};

const std::array<Color, 6> kIconColors = {{{0.95f, 0.3f, 0.3f, 1},
                                           {0.3f, 0.75f, 0.35f, 1},
                                           {0.3f, 0.55f, 0.95f, 1},
                                           {0.98f, 0.78f, 0.2f, 1},
                                           {0.7f, 0.4f, 0.9f, 1},
                                           {0.2f, 0.8f, 0.85f, 1}}};
const Color kBadgeInk{0.1f, 0.1f, 0.12f, 1};
const Color kBadgeWhite{0.97f, 0.97f, 0.95f, 1};

// Shape s (0 .. 5) in colour c on a dark badge of side n.
ui::Painter PaintIcon(int s, Color c) {
    constexpr int n = 64;
    // With n = 64 the centre m is 32: the ink disc has radius 31 and the white one 27, which
    // leaves a dark rim 4 pixels wide.
    const float m = n / 2.f;
    ui::Painter p(n, n);
    p.Circle(m, m, m - 1, kBadgeInk);
    p.Circle(m, m, m - 5, kBadgeWhite);
    switch (s) {
        case 0:
            p.Circle(m, m, m * 0.55f, c);
            break;
        case 1:
            p.Star(m, m, m * 0.68f, m * 0.3f, c);
            break;
        case 2:
            p.Ring(m, m, m * 0.45f, m * 0.2f, c);
            break;
        case 3:
            p.RoundedRect(m * 0.45f, m * 0.45f, m * 1.1f, m * 1.1f, m * 0.15f, c);
            break;
        case 4:
            p.Polygon({{m, m * 0.3f}, {m * 1.65f, m}, {m, m * 1.7f}, {m * 0.35f, m}}, c);
            break;
        default:
            p.Polygon({{m, m * 0.35f}, {m * 1.6f, m * 1.5f}, {m * 0.4f, m * 1.5f}}, c);
            break;
    }
    return p;
}

}  // namespace

std::vector<HuntFace> HuntPlayerFaces(Assets& assets) {
    std::vector<HuntFace> faces;
    for (const FaceEntry& f : kFaces)
        faces.push_back(
            {f.name, NextbotFace(assets, "hunt_player_" + std::string(f.name), f.look)});
    return faces;
}

void RegisterHuntIcons(Assets& assets) {
    for (int i = 0; i < kHuntIcons; ++i) {
        const std::string name = std::string(kHuntIconAtlas) + "/" + std::to_string(i);
        // Six neighbouring icons share a colour and run through the shapes. Icon 15 gets shape 15
        // % 6 = 3, the rounded square, in colour 15 / 6 = 2, the blue. Icon 35 uses the last
        // colour, so a larger kHuntIcons needs more entries in kIconColors.
        ui::PaintedSprite(assets, name,
                          [i] { return PaintIcon(i % 6, kIconColors[std::size_t(i / 6)]); });
    }
}

}  // namespace content::art
