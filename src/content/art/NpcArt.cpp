/*
 * Paints the NPC pictures from simple shapes and hands them out as sprites. Each public function
 * builds a name and a painting lambda and gives both to Keep, which obtains the sprite and then
 * sets its size in metres and its pivot. Faces and the team mark are laid out in fractions of a
 * square, so one routine serves both a full picture and a corner of an icon. In these layouts y
 * grows downward and later shapes cover earlier ones, so the order of the drawing calls is part of
 * the picture.
 */
#include "content/art/NpcArt.h"

#include <cmath>
#include <string>
#include <vector>

#include <functional>

#include "content/ui/Painter.h"
#include "platform/core/Assets.h"
#include "platform/core/Texture.h"

namespace content::art {

using namespace platform;
using content::ui::Painter;
using templates::FaceStyle;
using templates::HeadGear;
using templates::NextbotLook;
using templates::SoldierLook;

namespace {

// Blends all four channels in a straight line, giving a at t = 0 and b at t = 1. t is not clamped,
// so callers have to keep it in that range.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

const Color kInk{0.08f, 0.06f, 0.07f, 1};
const Color kWhite{0.98f, 0.97f, 0.93f, 1};

// Paints a face into the square at (x, y) of side s on p. All features are laid out in units
// of the square, so the same face makes the large billboard and the small icon.
void PaintFace(Painter& p, float x, float y, float s, const NextbotLook& look) {
    // X and Y turn a fraction into a pixel position, while S scales a length and leaves out the
    // offset. For NextbotIcon's square, at 12.8 with side 102.4, X(0.5) is 12.8 + 51.2 = 64, the
    // middle of the 128 pixel card.
    auto X = [&](float u) { return x + u * s; };
    auto Y = [&](float v) { return y + v * s; };
    auto S = [&](float d) { return d * s; };
    // Rim glow, dark outline, skin with a lit upper half.
    p.Circle(X(0.5f), Y(0.5f), S(0.5f), Mix(look.glow, Color::Clear(), 0.35f));
    // The discs go from largest to smallest so that each leaves a ring of the one below. The step
    // from 0.47 to 0.44 is the ink outline, about 7.7 pixels on a 256 pixel face.
    p.Circle(X(0.5f), Y(0.5f), S(0.47f), kInk);
    p.Circle(X(0.5f), Y(0.5f), S(0.44f), Mix(look.skin, kInk, 0.25f));
    // Smaller than the shaded disc and moved up and left, so the darker skin stays visible as a
    // shadow along the lower right.
    p.Circle(X(0.47f), Y(0.46f), S(0.41f), look.skin);
    p.Ellipse(X(0.38f), Y(0.26f), S(0.14f), S(0.07f), Mix(look.skin, kWhite, 0.45f));

    switch (look.face) {
        case FaceStyle::Grin: {
            // Angry brows, staring eyes looking two ways, a grin from ear to ear.
            p.Line(X(0.22f), Y(0.25f), X(0.42f), Y(0.33f), S(0.05f), look.detail);
            p.Line(X(0.78f), Y(0.25f), X(0.58f), Y(0.33f), S(0.05f), look.detail);
            for (float ex : {0.34f, 0.66f}) {
                p.Circle(X(ex), Y(0.42f), S(0.1f), kInk);
                p.Circle(X(ex), Y(0.42f), S(0.085f), kWhite);
            }
            p.Circle(X(0.31f), Y(0.44f), S(0.035f), kInk);
            p.Circle(X(0.69f), Y(0.40f), S(0.035f), kInk);
            std::vector<Vector2> mouth;
            // Seventeen points follow the lower half of an ellipse: i = 0 is the left corner
            // (0.18, 0.6), i = 8 the lowest point (0.5, 0.8) and i = 16 the right corner (0.82,
            // 0.6). The edge that closes the polygon is the mouth's straight top.
            for (int i = 0; i <= 16; ++i) {
                const float a = math::kPi * float(i) / 16.f;
                mouth.push_back({X(0.5f - 0.32f * std::cos(a)), Y(0.6f + 0.2f * std::sin(a))});
            }
            p.Polygon(mouth, kInk);
            std::vector<Vector2> teeth;
            // The same curve, a little narrower and half as deep. It ends at 0.72 where the mouth
            // ends at 0.8, so a dark band remains below the teeth.
            for (int i = 0; i <= 16; ++i) {
                const float a = math::kPi * float(i) / 16.f;
                teeth.push_back({X(0.5f - 0.29f * std::cos(a)), Y(0.62f + 0.1f * std::sin(a))});
            }
            p.Polygon(teeth, kWhite);
            for (int i = 1; i < 8; ++i) {
                // Seven lines divide the teeth's span, 0.21 to 0.79, into eight; i = 4 falls on
                // the middle, 0.5.
                const float u = 0.21f + 0.58f * float(i) / 8.f;
                p.Line(X(u), Y(0.62f), X(u), Y(0.7f), S(0.012f), kInk);
            }
            p.Line(X(0.24f), Y(0.62f), X(0.76f), Y(0.62f), S(0.012f), kInk);
            break;
        }
        case FaceStyle::Scream: {
            // Raised brows, hollow eyes with pinpoint lights, a long howling mouth.
            p.Arc(X(0.33f), Y(0.3f), S(0.1f), 200, 340, S(0.035f), look.detail);
            p.Arc(X(0.67f), Y(0.3f), S(0.1f), 200, 340, S(0.035f), look.detail);
            for (float ex : {0.34f, 0.66f}) {
                p.Ellipse(X(ex), Y(0.42f), S(0.075f), S(0.11f), kInk);
                p.Circle(X(ex), Y(0.4f), S(0.02f), kWhite);
            }
            p.Ellipse(X(0.5f), Y(0.71f), S(0.13f), S(0.17f), kInk);
            // The inner ellipses are smaller and centred lower, yet end at 0.85 and 0.84, above
            // the mouth's lower edge at 0.88. The glow therefore stays inside the dark opening.
            p.Ellipse(X(0.5f), Y(0.75f), S(0.09f), S(0.1f), look.glow);
            p.Ellipse(X(0.5f), Y(0.79f), S(0.06f), S(0.05f), Mix(look.glow, kInk, 0.5f));
            break;
        }
        case FaceStyle::Cyclops: {
            // One great eye and a jaw of jagged teeth.
            p.Circle(X(0.5f), Y(0.4f), S(0.2f), kInk);
            p.Circle(X(0.5f), Y(0.4f), S(0.18f), kWhite);
            p.Circle(X(0.53f), Y(0.41f), S(0.1f), look.glow);
            p.Circle(X(0.53f), Y(0.41f), S(0.05f), kInk);
            p.Circle(X(0.49f), Y(0.37f), S(0.025f), kWhite);
            p.Line(X(0.28f), Y(0.18f), X(0.45f), Y(0.22f), S(0.05f), look.detail);
            p.Line(X(0.72f), Y(0.18f), X(0.55f), Y(0.22f), S(0.05f), look.detail);
            p.RoundedRect(X(0.24f), Y(0.66f), S(0.52f), S(0.14f), S(0.05f), kInk);
            // Each row begins and ends on its gum line, 0.67 above and 0.79 below, so that its
            // polygon closes along a straight edge.
            std::vector<Vector2> upper{{X(0.26f), Y(0.67f)}}, lower{{X(0.26f), Y(0.79f)}};
            for (int i = 0; i <= 6; ++i) {
                // Odd i are the tips, which gives three teeth per row. Upper and lower tips share
                // the same u and overlap slightly, reaching down to 0.74 and up to 0.72, with the
                // dark jaw showing between neighbouring teeth.
                const float u = 0.26f + 0.48f * float(i) / 6.f;
                upper.push_back({X(u), Y(i % 2 ? 0.74f : 0.67f)});
                lower.push_back({X(u), Y(i % 2 ? 0.72f : 0.79f)});
            }
            upper.push_back({X(0.74f), Y(0.67f)});
            lower.push_back({X(0.74f), Y(0.79f)});
            p.Polygon(upper, kWhite);
            p.Polygon(lower, kWhite);
            break;
        }
        case FaceStyle::Stitched: {
            // A cross for one eye, a button for the other, a sewn-up smile and a scar.
            p.Line(X(0.26f), Y(0.34f), X(0.42f), Y(0.5f), S(0.05f), kInk);
            p.Line(X(0.42f), Y(0.34f), X(0.26f), Y(0.5f), S(0.05f), kInk);
            p.Circle(X(0.66f), Y(0.42f), S(0.1f), kInk);
            p.Circle(X(0.66f), Y(0.42f), S(0.08f), look.glow);
            for (float dx : {-0.025f, 0.025f})
                for (float dy : {-0.025f, 0.025f})
                    p.Circle(X(0.66f + dx), Y(0.42f + dy), S(0.014f), kInk);
            p.Arc(X(0.5f), Y(0.52f), S(0.24f), 25, 155, S(0.03f), kInk);
            for (int i = 0; i < 7; ++i) {
                // The stitches stand at 30, 50 and so on to 150 degrees, within the arc's 25 to
                // 155. Their centre and radius repeat those of the arc, so the two must change
                // together. Each stitch runs along the radius from 0.21 to 0.28 and so crosses the
                // mouth line at 0.24.
                const float a = (30.f + 20.f * float(i)) * math::kPi / 180.f;
                const float cx = 0.5f + 0.24f * std::cos(a), cy = 0.52f + 0.24f * std::sin(a);
                p.Line(X(cx - 0.03f * std::cos(a)), Y(cy - 0.03f * std::sin(a)),
                       X(cx + 0.04f * std::cos(a)), Y(cy + 0.04f * std::sin(a)), S(0.016f), kInk);
            }
            p.Line(X(0.62f), Y(0.12f), X(0.8f), Y(0.3f), S(0.02f), look.detail);
            for (int i = 0; i < 4; ++i) {
                // The marks are spread from (0.64, 0.14) to (0.78, 0.28), just inside the scar's
                // ends, and each lies at right angles to the scar.
                const float t = float(i) / 3.f, cx = 0.64f + 0.14f * t, cy = 0.14f + 0.14f * t;
                p.Line(X(cx - 0.03f), Y(cy + 0.03f), X(cx + 0.03f), Y(cy - 0.03f), S(0.012f),
                       look.detail);
            }
            break;
        }
    }
}

// The upward double chevron in a ring, on a square of side s at (x, y).
void PaintMark(Painter& p, float x, float y, float s, Color fill) {
    auto X = [&](float u) { return x + u * s; };
    auto Y = [&](float v) { return y + v * s; };
    p.Ring(X(0.5f), Y(0.5f), s * 0.48f, s * 0.14f, kInk);
    p.Ring(X(0.5f), Y(0.5f), s * 0.45f, s * 0.08f, fill);
    // One pass per chevron, with its tip at top and its arms 0.2 lower. The ink strokes come first
    // and are wider, 0.12 against 0.07, which leaves a dark edge of about 0.025 on both sides of
    // the fill.
    for (float top : {0.26f, 0.46f}) {
        p.Line(X(0.29f), Y(top + 0.2f), X(0.5f), Y(top), s * 0.12f, kInk);
        p.Line(X(0.71f), Y(top + 0.2f), X(0.5f), Y(top), s * 0.12f, kInk);
        p.Line(X(0.3f), Y(top + 0.2f), X(0.5f), Y(top), s * 0.07f, fill);
        p.Line(X(0.7f), Y(top + 0.2f), X(0.5f), Y(top), s * 0.07f, fill);
    }
}

// The sprite name of assets, painted by paint or read from the art cache, metres wide.
std::shared_ptr<Sprite> Keep(Assets& assets, const std::string& name, float metres,
                             const std::function<Painter()>& paint, Vector2 pivot = {0.5f, 0.5f}) {
    auto sprite = content::ui::PaintedSprite(assets, name, paint);
    // rect.z serves as the width in pixels. A 256 pixel face one metre wide gets 256 pixels per
    // unit; the 192 pixel bar frame at 0.9 m gets about 213. metres must not be zero.
    sprite->pixelsPerUnit = sprite->rect.z / metres;
    // Size and pivot are set here and not in paint, so they apply whether the picture was painted
    // or read from the cache. Callers that use the same name have to agree on both.
    sprite->pivot = pivot;
    return sprite;
}

// The icon's card: a dark rounded tile with a lighter band at the top.
void PaintCard(Painter& p, Color tone) {
    // Only the width is read, so the card expects a square canvas. Its margins and corner radii
    // are fixed pixels and do not grow with it.
    const float n = float(p.Width());
    p.RoundedRect(2, 2, n - 4, n - 4, 18, kInk);
    p.RoundedRectGradient(6, 6, n - 12, n - 12, 15, Mix(tone, kWhite, 0.35f),
                          Mix(tone, kInk, 0.45f));
}

}  // namespace

std::shared_ptr<Sprite> NextbotFace(Assets& assets, std::string_view kind,
                                    const NextbotLook& look) {
    const std::string name = "npc/face/" + std::string(kind);
    // The lambda refers to look and the locals by reference, so it may run only while this call
    // lasts.
    return Keep(assets, name, 1.f, [&] {
        Painter p(kFacePixels, kFacePixels);
        PaintFace(p, 0, 0, float(kFacePixels), look);
        return p;
    });
}

std::shared_ptr<Sprite> SoldierIcon(Assets& assets, std::string_view kind, const SoldierLook& look,
                                    bool ally) {
    // NextbotIcon builds its names with the same prefix, so a kind has to be unique across
    // soldiers, allies and nextbots.
    const std::string name = "npc/icon/" + std::string(kind);
    return Keep(assets, name, 1.f, [&] {
        const float n = float(kIconPixels);
        Painter p(kIconPixels, kIconPixels);
        PaintCard(p, Mix(look.limbs, Color{0.3f, 0.32f, 0.36f, 1}, 0.5f));
        // Exaggerates the build by half so that it shows on a small icon: a width factor of 1.2
        // becomes 1.3, and 0.8 becomes 0.7.
        const float wide = 1.f + (look.scale.x * look.bulk - 1.f) * 1.5f;
        // Shoulders and chest.
        const float sw = 0.62f * n * wide;
        // The ink copy reaches 2 pixels beyond the body. Both start at 0.66 n and run past the
        // bottom of the canvas, so only the upper corners are seen: strongly rounded for an ally,
        // nearly square for an enemy.
        p.RoundedRect(0.5f * n - sw / 2 - 2, 0.66f * n - 2, sw + 4, 0.4f * n, ally ? 0.2f * n : 6,
                      kInk);
        p.RoundedRect(0.5f * n - sw / 2, 0.66f * n, sw, 0.4f * n, ally ? 0.19f * n : 5,
                      look.uniform);
        if (look.shoulderPads)
            for (float side : {-1.f, 1.f})
                p.RoundedRect(0.5f * n + side * sw * 0.5f - 0.13f * n, 0.63f * n, 0.26f * n,
                              0.1f * n, 5, look.accent);
        // Head: square for the enemy side, round for allies.
        const float hs = 0.3f * n, hx = 0.5f * n, hy = 0.45f * n;
        if (ally) {
            p.Circle(hx, hy, hs * 0.55f, kInk);
            p.Circle(hx, hy, hs * 0.5f, look.skin);
        } else {
            p.RoundedRect(hx - hs / 2 - 3, hy - hs / 2 - 3, hs + 6, hs + 6, 5, kInk);
            p.RoundedRect(hx - hs / 2, hy - hs / 2, hs, hs, 3, look.skin);
        }
        // Gear is measured in head sizes hs from the head's centre (hx, hy). It comes after the
        // skin, which it covers, and before the eyes, which stay on top. A value with no case
        // leaves the head bare.
        switch (look.head) {
            case HeadGear::Helmet:
                p.RoundedRect(hx - hs * 0.62f, hy - hs * 0.72f, hs * 1.24f, hs * 0.5f, hs * 0.24f,
                              look.gear);
                break;
            case HeadGear::Visor:
                p.RoundedRect(hx - hs * 0.56f, hy - hs * 0.62f, hs * 1.12f, hs * 0.4f, 4,
                              look.gear);
                // This strip spans hy - 0.12 hs to hy + 0.08 hs, level with the eyes that are
                // drawn over it later.
                p.RoundedRect(hx - hs * 0.5f, hy - hs * 0.12f, hs, hs * 0.2f, 3, look.accent);
                break;
            case HeadGear::Horns:
                p.Polygon({{hx - hs * 0.5f, hy - hs * 0.3f},
                           {hx - hs * 0.9f, hy - hs * 1.1f},
                           {hx - hs * 0.2f, hy - hs * 0.5f}},
                          look.accent);
                p.Polygon({{hx + hs * 0.5f, hy - hs * 0.3f},
                           {hx + hs * 0.9f, hy - hs * 1.1f},
                           {hx + hs * 0.2f, hy - hs * 0.5f}},
                          look.accent);
                // Follows the horns so that this band, from hy - 0.6 hs to hy - 0.24 hs, hides
                // their bases.
                p.RoundedRect(hx - hs * 0.56f, hy - hs * 0.6f, hs * 1.12f, hs * 0.36f, 4,
                              look.gear);
                break;
            case HeadGear::Crest:
                p.Ellipse(hx, hy - hs * 0.3f, hs * 0.58f, hs * 0.3f, look.gear);
                // The crest's base at hy - 0.5 hs lies inside the cap, whose top is at hy - 0.6
                // hs, so no gap opens between them.
                p.Polygon({{hx - hs * 0.12f, hy - hs * 0.5f},
                           {hx, hy - hs * 1.15f},
                           {hx + hs * 0.12f, hy - hs * 0.5f}},
                          look.accent);
                break;
            case HeadGear::Hood:
                p.Ring(hx, hy, hs * 0.68f, hs * 0.2f, look.gear);
                break;
            case HeadGear::Beret:
                p.Ellipse(hx + hs * 0.12f, hy - hs * 0.45f, hs * 0.6f, hs * 0.2f, look.gear);
                break;
        }
        // Eyes.
        p.Circle(hx - hs * 0.18f, hy + hs * 0.05f, hs * 0.07f, kInk);
        p.Circle(hx + hs * 0.18f, hy + hs * 0.05f, hs * 0.07f, kInk);
        // The mark's square runs from 0.64 n to 0.96 n across, leaving the same 0.04 n margin on
        // the right as at the top.
        if (ally) PaintMark(p, n - 0.36f * n, 0.04f * n, 0.32f * n, kWhite);
        return p;
    });
}

std::shared_ptr<Sprite> NextbotIcon(Assets& assets, std::string_view kind,
                                    const NextbotLook& look) {
    const std::string name = "npc/icon/" + std::string(kind);
    return Keep(assets, name, 1.f, [&] {
        const float n = float(kIconPixels);
        Painter p(kIconPixels, kIconPixels);
        PaintCard(p, Mix(look.glow, kInk, 0.3f));
        // The face takes the middle 80 percent of the card, with a tenth of the width free on
        // every side.
        PaintFace(p, 0.1f * n, 0.1f * n, 0.8f * n, look);
        return p;
    });
}

std::shared_ptr<Sprite> AllyMark(Assets& assets) {
    const std::string name = "npc/mark/ally";
    return Keep(assets, name, 0.5f, [&] {
        // 128 pixels over 0.5 m is 256 pixels per metre, the same density as the faces.
        Painter p(128, 128);
        PaintMark(p, 0, 0, 128, kWhite);
        return p;
    });
}

std::shared_ptr<Sprite> HealthBarFrame(Assets& assets) {
    const std::string name = "npc/bar/frame";
    return Keep(assets, name, kBarWidth, [&] {
        Painter p(192, 24);
        p.RoundedRect(0, 0, 192, 24, 10, kInk);
        p.RoundedRect(3, 3, 186, 18, 8, Color{0.25f, 0.08f, 0.08f, 1});
        return p;
    });
}

std::shared_ptr<Sprite> HealthBarFill(Assets& assets) {
    const std::string name = "npc/bar/fill";
    return Keep(
        assets, name, kBarFillWidth,
        [&] {
            // The fill is 0.06 m narrower than the frame. Since its pivot is at the left end,
            // placing it 0.42 m left of the frame's middle leaves 0.03 m free on both sides.
            Painter p(180, 16);
            p.RoundedRectGradient(0, 0, 180, 16, 7, Color::White(), Color{0.75f, 0.75f, 0.75f, 1});
            return p;
        },
        {0, 0.5f});
}

}  // namespace content::art
