/*
 * Paints the interface's pictures in code and hands them out as named sprites. The public
 * functions choose a name and pass it to PaintedSprite with a callback that fills a Painter, so
 * the name has to carry whatever changes the picture. Coordinates are pixels with y growing
 * downward, and later shapes cover earlier ones, which makes the order of the calls the depth
 * order of the picture. Scattered details come from Scatter with fixed salts; adding or removing
 * one draw shifts the draws that follow it on the same Scatter.
 */
#include "content/ui/UiArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "content/ui/Painter.h"
#include "platform/core/Texture.h"

namespace content::ui {

using platform::Color;
using platform::Sprite;
using platform::Vector2;

namespace {

constexpr int kIconSize = 128;
constexpr int kPictureWidth = 480, kPictureHeight = 300;

const Color kWhite = Color::White();

// Clamps before scaling, so a colour channel outside 0 to 1 still lands in 0 to 255 and prints as
// exactly two hex digits in ShapeSprite's name. It rounds rather than truncates: 0.5 gives 127.5,
// then 128.
int Byte(float v) {
    return int(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// Splits 0xRRGGBB by shifting and masking; alpha stays a separate float. 0xF6AD55 gives 246, 173
// and 85, each over 255, or about 0.96, 0.68 and 0.33.
Color Rgb(int hex, float alpha = 1.f) {
    return Color(float((hex >> 16) & 0xFF) / 255.f, float((hex >> 8) & 0xFF) / 255.f,
                 float(hex & 0xFF) / 255.f, alpha);
}

// A tiny fixed generator so every picture comes out the same on every run.
class Scatter {
  public:
    explicit Scatter(std::uint32_t salt) : state_(salt) {}
    // Steps a linear congruential generator; the unsigned state wraps at 32 bits by design. The
    // low bits of such a generator repeat soonest, so they are dropped, and the 24 bits kept fit a
    // float exactly. The result runs from 0 up to but not including 1.
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / float(1u << 24);
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }

  private:
    std::uint32_t state_;
};

// ---- Icons ---------------------------------------------------------------------------------

void Speaker(Painter& p) {
    p.Polygon({{18, 48}, {40, 48}, {66, 24}, {66, 104}, {40, 80}, {18, 80}}, kWhite);
}

// Two heads, a stem from the right side of each head, and a slanted beam across the tops of the
// stems. MusicOn and MusicOff share it, so moving a point changes both icons.
void Note(Painter& p) {
    p.Ellipse(42, 94, 16, 12, kWhite);
    p.Ellipse(94, 82, 16, 12, kWhite);
    p.Line(56, 94, 56, 32, 9, kWhite);
    p.Line(108, 82, 108, 20, 9, kWhite);
    p.Polygon({{52, 26}, {112, 14}, {112, 34}, {52, 46}}, kWhite);
}

// Paints one icon on its own 128 x 128 canvas, in white only because the image colour tints it
// later. An icon without a case here comes back with nothing drawn on it.
Painter PaintIcon(Icon icon) {
    Painter p(kIconSize, kIconSize);
    switch (icon) {
        case Icon::Home:
            p.Polygon({{12, 64}, {64, 16}, {116, 64}, {104, 74}, {64, 37}, {24, 74}}, kWhite);
            // The door is not cut out afterwards: the outline itself steps up to y 82 between x 54
            // and 74, leaving a notch. The peak at y 36 tucks under the roof, whose lower edge
            // peaks at y 37.
            p.Polygon({{32, 64},
                       {64, 36},
                       {96, 64},
                       {96, 110},
                       {74, 110},
                       {74, 82},
                       {54, 82},
                       {54, 110},
                       {32, 110}},
                      kWhite);
            break;
        case Icon::Gear: {
            std::vector<Vector2> pts;
            constexpr int kTeeth = 8;
            // Four points make one tooth: the first and last sit on the 42 radius, the middle two
            // on 56, so the flanks slant. The half step centres the pattern: points 0 to 3 fall at
            // about 5.6, 16.9, 28.1 and 39.4 degrees of the tooth's 45.
            for (int i = 0; i < kTeeth * 4; ++i) {
                const float a = (float(i) + 0.5f) / float(kTeeth * 4) * 2 * platform::math::kPi;
                const float r = (i % 4 == 1 || i % 4 == 2) ? 56.f : 42.f;
                pts.emplace_back(64 + std::cos(a) * r, 64 + std::sin(a) * r);
            }
            p.Polygon(pts, kWhite);
            // The hole has to come after the polygon, since it clears pixels already painted.
            p.PunchCircle(64, 64, 18);
            break;
        }
        case Icon::SoundOn:
            Speaker(p);
            p.Arc(70, 64, 22, -45, 45, 9, kWhite);
            p.Arc(70, 64, 42, -45, 45, 9, kWhite);
            break;
        case Icon::SoundOff:
            Speaker(p);
            p.Line(82, 46, 114, 82, 10, kWhite);
            p.Line(114, 46, 82, 82, 10, kWhite);
            break;
        case Icon::MusicOn:
            Note(p);
            break;
        case Icon::MusicOff:
            Note(p);
            p.Line(14, 14, 114, 114, 11, kWhite);
            break;
        case Icon::Pause:
            p.RoundedRect(30, 24, 24, 80, 6, kWhite);
            p.RoundedRect(74, 24, 24, 80, 6, kWhite);
            break;
        case Icon::Play:
            p.Polygon({{38, 20}, {108, 64}, {38, 108}}, kWhite);
            break;
        case Icon::Close:
            p.Line(32, 32, 96, 96, 16, kWhite);
            p.Line(96, 32, 32, 96, 16, kWhite);
            break;
        case Icon::Fight:
            // Two crossed swords, hilts at the bottom corners.
            for (const float side : {1.f, -1.f}) {
                // Mirrors a point about the middle column when side is -1: the hilt at x 28 moves
                // to 100 and the tip at 110 to 18. The geometry below is worked out once,
                // unmirrored, and each point passes through here just before drawing, so the
                // swords match and cross at (64, 64).
                auto at = [side](Vector2 v) { return Vector2(64 + side * (v.x - 64), v.y); };
                const Vector2 hilt(28, 100), tip(110, 18);
                // d runs along the blade from hilt to tip and n lies across it, both of length 1,
                // so the factors below are plain pixels: a blade 14 wide that narrows over its
                // last 12, and a guard 34 long set 18 up from the hilt.
                const Vector2 d = glm::normalize(tip - hilt), n(-d.y, d.x);
                const Vector2 guard = hilt + d * 18.f;
                p.Polygon({at(guard + n * 7.f), at(tip - d * 12.f + n * 7.f), at(tip),
                           at(tip - d * 12.f - n * 7.f), at(guard - n * 7.f)},
                          kWhite);
                const Vector2 g0 = at(guard + n * 17.f), g1 = at(guard - n * 17.f);
                p.Line(g0.x, g0.y, g1.x, g1.y, 9, kWhite);
                const Vector2 h = at(hilt), g = at(guard);
                p.Line(h.x, h.y, g.x, g.y, 9, kWhite);
                const Vector2 pommel = at(hilt - d * 4.f);
                p.Circle(pommel.x, pommel.y, 8, kWhite);
            }
            break;
        case Icon::Video:
            p.RoundedRect(10, 34, 80, 60, 12, kWhite);
            p.Polygon({{94, 56}, {120, 38}, {120, 90}, {94, 72}}, kWhite);
            // Punching radius 16 and then filling radius 8 leaves a clear ring in the camera body.
            // Swapping the two lines would erase the inner dot.
            p.PunchCircle(50, 64, 16);
            p.Circle(50, 64, 8, kWhite);
            break;
        case Icon::Quit:
            // The arc leaves out the 80 degrees from 230 to 310, centred on straight up, and the
            // vertical bar passes through that gap.
            p.Arc(64, 68, 40, -50, 230, 12, kWhite);
            p.Line(64, 14, 64, 62, 12, kWhite);
            break;
        case Icon::Sad:
            p.Ring(64, 64, 56, 10, kWhite);
            p.Circle(46, 52, 8, kWhite);
            p.Circle(82, 52, 8, kWhite);
            // A frown is the top of a circle centred low, at y 104: the middle of the arc is at
            // 104 - 26 = 78 while its ends hang near y 83.
            p.Arc(64, 104, 26, 235, 305, 9, kWhite);
            break;
        case Icon::Bullet:
            p.RoundedRect(44, 50, 40, 62, 6, kWhite);
            p.Ellipse(64, 50, 20, 30, kWhite);
            p.RoundedRect(40, 104, 48, 12, 4, kWhite);
            break;
        case Icon::Jump:
            p.Polygon({{64, 14}, {108, 62}, {80, 62}, {80, 94}, {48, 94}, {48, 62}, {20, 62}},
                      kWhite);
            p.RoundedRect(24, 104, 80, 12, 6, kWhite);
            break;
        case Icon::Crouch:
            p.Polygon({{64, 92}, {108, 46}, {80, 46}, {80, 12}, {48, 12}, {48, 46}, {20, 46}},
                      kWhite);
            p.RoundedRect(24, 104, 80, 12, 6, kWhite);
            break;
        case Icon::Jetpack:
            p.Polygon({{64, 10},
                       {92, 58},
                       {100, 86},
                       {84, 112},
                       {64, 120},
                       {44, 112},
                       {28, 86},
                       {36, 58}},
                      kWhite);
            p.PunchCircle(64, 92, 16);
            break;
        case Icon::Reload:
            p.Arc(64, 64, 40, 30, 320, 14, kWhite);
            // The arrowhead sits on the arc's end at 320 degrees, about (95, 38): the middle of
            // its base is (93, 38), and its tip at (114, 68) points on in the clockwise direction.
            p.Polygon({{112, 24}, {114, 68}, {74, 52}}, kWhite);
            break;
        case Icon::Aim:
            // The four ticks run from 8 to 40 pixels in from the edges and so cross the ring,
            // which lies 22 in, and stop short of the centre dot.
            p.Ring(64, 64, 42, 9, kWhite);
            p.Line(64, 8, 64, 40, 9, kWhite);
            p.Line(64, 88, 64, 120, 9, kWhite);
            p.Line(8, 64, 40, 64, 9, kWhite);
            p.Line(88, 64, 120, 64, 9, kWhite);
            p.Circle(64, 64, 7, kWhite);
            break;
    }
    return p;
}

// These words become part of the sprite names, so they must differ from icon to icon: two icons
// with the same word would share one sprite. A new icon needs a case here as well as in PaintIcon,
// or it falls through to "unknown".
const char* IconName(Icon icon) {
    switch (icon) {
        case Icon::Home:
            return "home";
        case Icon::Gear:
            return "gear";
        case Icon::SoundOn:
            return "sound_on";
        case Icon::SoundOff:
            return "sound_off";
        case Icon::MusicOn:
            return "music_on";
        case Icon::MusicOff:
            return "music_off";
        case Icon::Pause:
            return "pause";
        case Icon::Play:
            return "play";
        case Icon::Close:
            return "close";
        case Icon::Fight:
            return "fight";
        case Icon::Video:
            return "video";
        case Icon::Quit:
            return "quit";
        case Icon::Sad:
            return "sad";
        case Icon::Bullet:
            return "bullet";
        case Icon::Jump:
            return "jump";
        case Icon::Crouch:
            return "crouch";
        case Icon::Jetpack:
            return "jetpack";
        case Icon::Reload:
            return "reload";
        case Icon::Aim:
            return "aim";
    }
    return "unknown";
}

// ---- Map pictures --------------------------------------------------------------------------

void Stars(Painter& p, int count, float maxY, std::uint32_t salt) {
    Scatter s(salt);
    for (int i = 0; i < count; ++i) {
        const float x = s.Range(0, float(p.Width())), y = s.Range(0, maxY);
        p.Circle(x, y, s.Range(0.6f, 1.8f), Color(1, 1, 1, s.Range(0.4f, 1.f)));
    }
}

Painter Battleship() {
    Painter p(kPictureWidth, kPictureHeight);
    p.VerticalGradient(Rgb(0x5FA8E8), Rgb(0xCDE8F7));
    p.Circle(392, 62, 30, Rgb(0xFFF4C2));
    // The halo covers the sun as well, but the same colour blended over itself changes nothing, so
    // it shows only between radius 30 and 44.
    p.Circle(392, 62, 44, Rgb(0xFFF4C2, 0.25f));
    // Sea.
    for (int y = 196; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x)
            p.Blend(x, y, Color(0.10f, 0.32f + 0.1f * float(y - 196) / 104.f, 0.55f));
    // The streaks start at y 210, a little below the waterline at 196, and are painted before the
    // ship so that the hull hides those behind it.
    Scatter s(11);
    for (int i = 0; i < 40; ++i) {
        const float x = s.Range(0, kPictureWidth), y = s.Range(210, kPictureHeight);
        p.Line(x, y, x + s.Range(10, 30), y, 2.5f, Color(1, 1, 1, 0.35f));
    }
    // Hull, deck, superstructure.
    const Color hull = Rgb(0x4B5563), dark = Rgb(0x2F3640), light = Rgb(0x9CA3AF);
    p.Polygon({{40, 178}, {440, 178}, {410, 226}, {78, 226}}, hull);
    p.Polygon({{78, 216}, {410, 216}, {404, 226}, {82, 226}}, Rgb(0x9B2C2C));
    p.RoundedRect(40, 172, 400, 10, 3, light);
    p.RoundedRect(182, 132, 120, 44, 4, hull);
    p.RoundedRect(204, 98, 76, 38, 4, light);
    p.RoundedRect(224, 70, 36, 30, 3, hull);
    for (int i = 0; i < 5; ++i) p.RoundedRect(210.f + float(i) * 14, 108, 8, 8, 2, dark);
    p.Line(242, 70, 242, 28, 4, dark);
    p.Line(226, 40, 258, 40, 3, dark);
    p.Polygon({{244, 30}, {266, 36}, {244, 42}}, Rgb(0xE53E3E));
    // Gun turrets with barrels.
    for (float tx : {96.f, 146.f, 336.f, 386.f}) {
        // Barrels point away from the middle of the 480 wide picture: the turret at 96 aims left
        // and ends at x 54, the one at 336 aims right and ends at 378. All of them rise by 8
        // pixels.
        const float dir = tx < 240 ? -1.f : 1.f;
        p.RoundedRect(tx - 20, 156, 40, 18, 8, dark);
        p.Line(tx, 162, tx + dir * 42, 154, 5, dark);
    }
    // Funnel smoke.
    p.RoundedRect(298, 110, 22, 30, 4, dark);
    // Each puff is larger, higher and fainter than the last, which makes the smoke drift off to
    // the right.
    p.Circle(312, 96, 12, Color(1, 1, 1, 0.5f));
    p.Circle(326, 82, 15, Color(1, 1, 1, 0.4f));
    p.Circle(344, 70, 18, Color(1, 1, 1, 0.3f));
    return p;
}

Painter SpaceColonies() {
    Painter p(kPictureWidth, kPictureHeight);
    p.VerticalGradient(Rgb(0x0B0B2B), Rgb(0x3B1F5E));
    Stars(p, 120, 200, 22);
    // A ringed planet.
    p.Circle(370, 78, 46, Rgb(0xE08A4F));
    p.Circle(358, 66, 30, Rgb(0xF2B27A, 0.6f));
    // The sweep is written as 160 to 380 rather than 160 to 20, so the end stays above the start
    // and the band runs 220 degrees over the top of the planet.
    p.Arc(370, 78, 64, 160, 380, 6, Rgb(0xF7D9B5, 0.8f));
    // Domes on the surface.
    const float ground = 206;
    struct Dome {
        float x, r;
    };
    // Domes are drawn as whole circles centred on the ground line; the moon surface painted
    // afterwards hides their lower halves. It has to stay after this loop.
    for (const Dome d : {Dome{118, 62}, Dome{254, 42}, Dome{70, 30}}) {
        p.Circle(d.x, ground, d.r, Rgb(0x7FD6F5, 0.55f));
        p.Arc(d.x, ground, d.r - 8, 200, 250, 5, Color(1, 1, 1, 0.7f));
        p.Ring(d.x, ground, d.r, 3, Rgb(0xCBEFFF));
    }
    // A passage between the two larger domes: at ground level they end at 118 + 62 = 180 and start
    // at 254 - 42 = 212, so a bar from 170 to 230 overlaps both.
    p.RoundedRect(170, 188, 60, 16, 4, Rgb(0xB8BCC8));
    // Moon surface with craters.
    std::vector<Vector2> surface{{0, ground}};
    Scatter s(33);
    // The ridge takes 21 points, each up to 8 pixels above the ground line. The step of 24 divides
    // 480 exactly, so the last point lands on the right edge and the two bottom corners can close
    // the shape with upright sides.
    for (int x = 0; x <= kPictureWidth; x += 24)
        surface.emplace_back(float(x), ground - s.Range(0, 8));
    surface.emplace_back(float(kPictureWidth), float(kPictureHeight));
    surface.emplace_back(0.f, float(kPictureHeight));
    p.Polygon(surface, Rgb(0x8E8FA3));
    // Craters go on drawing from the Scatter that shaped the ridge, so another number of ridge
    // points would move them too. Each is a flat ellipse with a smaller, darker one set slightly
    // higher: a radius of 10 gives 10 x 4, then 8 x 2.8 raised by 1.2.
    for (int i = 0; i < 9; ++i) {
        const float x = s.Range(20, 460), y = s.Range(226, 290), r = s.Range(8, 20);
        p.Ellipse(x, y, r, r * 0.4f, Rgb(0x6C6D82));
        p.Ellipse(x, y - r * 0.12f, r * 0.8f, r * 0.28f, Rgb(0x5C5D72));
    }
    // Landing pad with a ship.
    p.Ellipse(372, 244, 76, 20, Rgb(0x4A4B5E));
    p.Ellipse(372, 244, 60, 14, Rgb(0xF6C744));
    // Repeating the pad colour inside the yellow ellipse leaves a painted ring, 8 pixels wide at
    // the sides and 3 at top and bottom.
    p.Ellipse(372, 244, 52, 11, Rgb(0x4A4B5E));
    p.Polygon({{340, 236}, {372, 196}, {404, 236}}, Rgb(0xE2E8F0));
    p.Polygon({{360, 236}, {372, 220}, {384, 236}}, Rgb(0x63B3ED));
    return p;
}

Painter UrbanMonsters() {
    Painter p(kPictureWidth, kPictureHeight);
    p.VerticalGradient(Rgb(0xF6AD55), Rgb(0x6B2F7A));
    p.Circle(120, 150, 54, Rgb(0xFFE3A3, 0.9f));
    // A monster looming between the blocks.
    p.RoundedRect(250, 60, 130, 240, 50, Rgb(0x2D1B3D));
    p.Circle(286, 110, 11, Rgb(0xFF3B3B));
    p.Circle(338, 110, 11, Rgb(0xFF3B3B));
    p.Circle(286, 110, 20, Rgb(0xFF3B3B, 0.25f));
    p.Circle(338, 110, 20, Rgb(0xFF3B3B, 0.25f));
    p.Polygon({{238, 140}, {262, 120}, {262, 170}}, Rgb(0x2D1B3D));
    // Skyline of blocks with lit windows.
    Scatter s(44);
    // The first block starts off the left edge so the skyline looks cut by the frame. The loop is
    // sure to end because every block moves x on by at least 46 + 4 = 50.
    float x = -10;
    int i = 0;
    while (x < kPictureWidth) {
        const float w = s.Range(46, 82);
        // The second of every three blocks is kept low, with its top at 150 or below, so the row
        // has dips through which the monster shows. Tops count downward: 190 is lower than 100.
        const float top = (i % 3 == 1) ? s.Range(150, 190) : s.Range(100, 160);
        const Color body = (i % 2 == 0) ? Rgb(0x1F2433) : Rgb(0x2A3045);
        p.RoundedRect(x, top, w, float(kPictureHeight) - top, 2, body);
        // About 45 in 100 window places are lit. A block 60 wide has columns at 8, 22 and 36; the
        // next, at 50, is past the limit of 60 - 12. A window starting just above 262 would hang
        // over the road, but the street painted later covers it.
        for (float wy = top + 12; wy < 262; wy += 18)
            for (float wx = x + 8; wx < x + w - 12; wx += 14)
                if (s.Next() < 0.45f) p.RoundedRect(wx, wy, 7, 9, 1, Rgb(0xFDE68A, 0.9f));
        x += w + s.Range(4, 14);
        ++i;
    }
    // Street.
    p.RoundedRect(0, 262, kPictureWidth, 38, 0, Rgb(0x2B2B2B));
    for (float sx = 10; sx < kPictureWidth; sx += 56)
        p.RoundedRect(sx, 279, 28, 5, 2, Rgb(0xF6E05E));
    return p;
}

Painter Survival() {
    Painter p(kPictureWidth, kPictureHeight);
    p.VerticalGradient(Rgb(0x7B1E1E), Rgb(0xE8804A));
    // Floodlight beams.
    p.Polygon({{30, 0}, {60, 0}, {230, 230}, {170, 230}}, Color(1, 0.95f, 0.8f, 0.12f));
    // Both beams run on to y 230, while the arena floor begins at 236 - 78 = 158. The floor
    // painted next hides their cut ends.
    p.Polygon({{420, 0}, {450, 0}, {310, 230}, {250, 230}}, Color(1, 0.95f, 0.8f, 0.12f));
    // Arena floor and its wall.
    p.Ellipse(240, 236, 250, 78, Rgb(0x5A3A22));
    // The sand is smaller than the ellipse beneath it and 4 pixels lower, so the wall that remains
    // looks thicker at the far side: 18 pixels at the top, from 158 to 176.
    p.Ellipse(240, 240, 226, 64, Rgb(0xC08A52));
    p.Ellipse(240, 240, 120, 30, Rgb(0xB07A44));
    // Cover: crates and a concrete barrier.
    const Color crate = Rgb(0x8B5A2B), edge = Rgb(0x5C3A1A);
    // Each point is a crate's top left corner. The braces keep 4 pixels clear of every side, hence
    // 36 and 32 on a 40 x 36 box.
    for (const Vector2 c : {Vector2{110, 214}, Vector2{346, 220}, Vector2{300, 252}}) {
        p.RoundedRect(c.x, c.y, 40, 36, 3, crate);
        p.RoundedRectOutline(c.x, c.y, 40, 36, 3, 3, edge);
        p.Line(c.x + 4, c.y + 4, c.x + 36, c.y + 32, 3, edge);
        p.Line(c.x + 36, c.y + 4, c.x + 4, c.y + 32, 3, edge);
    }
    p.RoundedRect(170, 246, 90, 22, 4, Rgb(0x9CA3AF));
    p.RoundedRect(170, 262, 90, 6, 2, Rgb(0x6B7280));
    // Spawn points glowing at the rim.
    for (const Vector2 c : {Vector2{60, 238}, Vector2{420, 238}, Vector2{240, 186}}) {
        p.Ellipse(c.x, c.y, 26, 9, Rgb(0xFF4D4D, 0.35f));
        p.Ellipse(c.x, c.y, 16, 5, Rgb(0xFF7A7A));
    }
    // A wave counter plate.
    p.RoundedRect(186, 40, 108, 56, 12, Color(0, 0, 0, 0.35f));
    p.Star(240, 68, 20, 9, Rgb(0xFFD54A));
    return p;
}

Painter Hunt() {
    Painter p(kPictureWidth, kPictureHeight);
    p.VerticalGradient(Rgb(0x0F1A3A), Rgb(0x34507A));
    Stars(p, 60, 140, 55);
    p.Circle(400, 54, 26, Rgb(0xF5F3CE));
    // A disc in the colour of the sky's top row bites into the moon and leaves a crescent. It
    // blends in only because the moon hangs high, where the gradient is still near that colour.
    p.Circle(388, 46, 24, Rgb(0x0F1A3A));
    // Houses with pitched roofs.
    Scatter s(66);
    float x = 0;
    while (x < kPictureWidth) {
        const float w = s.Range(60, 90), wallTop = s.Range(170, 196);
        const Color wall = Rgb(0x26324F), roof = Rgb(0x7A2E2E);
        p.RoundedRect(x + 4, wallTop, w - 8, 260 - wallTop, 0, wall);
        // The roof is 4 pixels wider than the wall on each side and reaches 2 pixels down over it,
        // so no seam shows. The wall likewise ends at 260, under the street that starts at 258.
        p.Polygon({{x, wallTop + 2}, {x + w * 0.5f, wallTop - 34}, {x + w, wallTop + 2}}, roof);
        p.RoundedRect(x + w * 0.5f - 9, wallTop + 18, 18, 16, 2, Rgb(0xFBD38D, 0.9f));
        x += w + s.Range(0, 10);
    }
    p.RoundedRect(0, 258, kPictureWidth, 42, 0, Rgb(0x1E293B));
    // The nextbot: a flat face on a pole of nothing, running at you.
    p.RoundedRect(152, 92, 176, 176, 16, Rgb(0xF1F1E6));
    p.RoundedRectOutline(152, 92, 176, 176, 16, 4, Rgb(0x2B2B2B));
    p.Ellipse(202, 150, 22, 26, Rgb(0x111111));
    p.Ellipse(278, 150, 22, 26, Rgb(0x111111));
    p.Circle(206, 144, 6, kWhite);
    p.Circle(282, 144, 6, kWhite);
    p.Polygon({{184, 204}, {296, 204}, {276, 246}, {204, 246}}, Rgb(0x111111));
    // Seven teeth, from x 196 to 280; the last ends at 292, inside the mouth's upper edge, which
    // runs from 184 to 296.
    for (float tx = 196; tx < 290; tx += 14)
        p.Polygon({{tx, 204}, {tx + 12, 204}, {tx + 6, 216}}, kWhite);
    return p;
}

}  // namespace

// The callback copies icon, and the drawing is done only when the sprite is not yet kept under its
// name.
std::shared_ptr<Sprite> IconSprite(Icon icon) {
    return PaintedSprite(std::string("ui/icon/") + IconName(icon),
                         [icon] { return PaintIcon(icon); });
}

std::shared_ptr<Sprite> StarSprite(bool filled) {
    return PaintedSprite(filled ? "ui/star/full" : "ui/star/empty", [filled] {
        Painter p(kIconSize, kIconSize);
        if (filled) {
            // The larger, darker star is painted first and shows as a rim around the one on top;
            // the small pale star, up and to the left, is a highlight.
            p.Star(64, 68, 60, 26, Rgb(0xB7791F));
            p.Star(64, 68, 52, 22, Rgb(0xFFC53D));
            p.Star(58, 60, 22, 9, Rgb(0xFFF1B8, 0.8f));
        } else {
            p.Star(64, 68, 60, 26, Rgb(0x4A5568));
            p.Star(64, 68, 52, 22, Rgb(0xCBD5E0));
        }
        return p;
    });
}

// Every argument goes into the name, since the name decides which sprite comes back. A white flat
// shape of 100 x 40 with radius 20 becomes "ui/shape/flat/100x40r20/ffffffff". Colours that round
// to the same bytes share one sprite.
std::shared_ptr<Sprite> ShapeSprite(Shape shape, int width, int height, int radius, Color color) {
    // Whatever is neither Button nor Card is called "flat", so a new shape needs its own word here
    // or it would share names with Flat.
    const char* kind = shape == Shape::Button ? "button" : shape == Shape::Card ? "card" : "flat";
    // Holds eight hex digits and the closing zero.
    char tint[16];
    std::snprintf(tint, sizeof tint, "%02x%02x%02x%02x", Byte(color.r), Byte(color.g),
                  Byte(color.b), Byte(color.a));
    const std::string name = std::string("ui/shape/") + kind + "/" + std::to_string(width) + "x" +
                             std::to_string(height) + "r" + std::to_string(radius) + "/" + tint;
    return PaintedSprite(name, [=] {
        Painter p(width, height);
        const float w = float(width), h = float(height), r = float(radius);
        // Scales brightness and leaves alpha alone, so a see-through colour gives equally
        // see-through edges.
        auto shade = [&](float k) { return Color(color.r * k, color.g * k, color.b * k, color.a); };
        switch (shape) {
            case Shape::Button: {
                // The dark shape fills the whole sprite and the lighter face stops short of the
                // bottom, which leaves the lip: 8 pixels at a height of 100, and the minimum of 4
                // at a height of 40. MakeButton in UiKit.cpp repeats this formula to place icon
                // and label on the face, so change both together.
                const float lip = std::max(4.f, h * 0.08f);
                p.RoundedRect(0, 0, w, h, r, shade(0.62f));
                p.RoundedRectGradient(0, 0, w, h - lip, r, shade(1.f), shade(0.86f));
                p.RoundedRect(r * 0.5f, 3, w - r, std::clamp(h * 0.06f, 2.f, 6.f), r * 0.3f,
                              Color(1, 1, 1, 0.35f * color.a));
                break;
            }
            case Shape::Card:
                p.RoundedRect(0, 0, w, h, r, color);
                p.RoundedRectOutline(0, 0, w, h, r, 3, shade(0.82f));
                break;
            case Shape::Flat:
                p.RoundedRect(0, 0, w, h, r, color);
                break;
        }
        return p;
    });
}

std::shared_ptr<Sprite> TitleEmblem() {
    return PaintedSprite("ui/title/emblem", [] {
        Painter p(512, 512);
        p.Circle(256, 256, 250, Rgb(0x1A202C, 0.85f));
        p.Ring(256, 256, 250, 14, Rgb(0xF6AD55));
        // An isometric crate: the thing the spawn gun places.
        const Vector2 c(256, 270);
        // The three faces meet at c, and the shades go from light on top to dark on the right to
        // suggest depth. With s at 110 the crate spans y 160 to 380.
        const float s = 110;
        p.Polygon({{c.x, c.y - s},
                   {c.x + s * 0.95f, c.y - s * 0.5f},
                   {c.x, c.y},
                   {c.x - s * 0.95f, c.y - s * 0.5f}},
                  Rgb(0xFBD38D));
        p.Polygon({{c.x - s * 0.95f, c.y - s * 0.5f},
                   {c.x, c.y},
                   {c.x, c.y + s},
                   {c.x - s * 0.95f, c.y + s * 0.5f}},
                  Rgb(0xDD6B20));
        p.Polygon({{c.x + s * 0.95f, c.y - s * 0.5f},
                   {c.x, c.y},
                   {c.x, c.y + s},
                   {c.x + s * 0.95f, c.y + s * 0.5f}},
                  Rgb(0xC05621));
        // The crosshair over it.
        const Color aim = Rgb(0x68D391);
        p.Ring(256, 256, 190, 12, aim);
        // Each d is a unit direction, so a tick runs from 150 to 226 pixels out and crosses the
        // ring at 190.
        for (const Vector2 d : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}})
            p.Line(256 + d.x * 150, 256 + d.y * 150, 256 + d.x * 226, 256 + d.y * 226, 14, aim);
        p.Circle(256, 256, 12, aim);
        return p;
    });
}

std::shared_ptr<Sprite> MenuBackdrop() {
    return PaintedSprite("ui/backdrop", [] {
        constexpr int kW = 960, kH = 540;
        constexpr float kHorizon = 300;
        Painter p(kW, kH);
        p.VerticalGradient(Rgb(0x141E46), Rgb(0x5A2A78));
        Stars(p, 90, kHorizon - 20, 77);
        // Glow on the horizon.
        for (int y = 0; y < 80; ++y) {
            // The glow is strongest at the horizon and fades over 80 rows upward. The factor is
            // halved when used, so alpha starts at 0.225 and is 0.1125 after 40 rows.
            const float a = 0.45f * (1.f - float(y) / 80.f);
            for (int x = 0; x < kW; ++x) {
                p.Blend(x, int(kHorizon) - y, Rgb(0xF6AD55, a * 0.5f));
            }
        }
        // A floor grid running to the horizon.
        for (int y = int(kHorizon); y < kH; ++y)
            for (int x = 0; x < kW; ++x) p.Blend(x, y, Rgb(0x1B1038));
        const Color line = Rgb(0x4FD1C5, 0.55f);
        // Lines stand 6 pixels apart at the horizon and 90 at the bottom, which gives the
        // perspective. The outer ones leave through the sides: number 16 goes from x 576 to 1920.
        // They are needed to fill the floor near its edges.
        for (int i = -16; i <= 16; ++i) {
            const float bottomX = kW * 0.5f + float(i) * 90.f;
            p.Line(kW * 0.5f + float(i) * 6.f, kHorizon, bottomX, kH, 2, line);
        }
        for (int i = 1; i < 12; ++i) {
            const float t = float(i) / 12.f;
            const float y = kHorizon + (kH - kHorizon) * t * t;
            p.Line(0, y, kW, y, 2, line);
        }
        p.Line(0, kHorizon, kW, kHorizon, 3, Rgb(0xF6AD55, 0.9f));
        return p;
    });
}

// Matches the whole scene name exactly, and returns before PaintedSprite is reached when nothing
// matches, so no sprite is kept for an unknown name. A new map needs its painter listed here.
std::shared_ptr<Sprite> MapPicture(std::string_view sceneName) {
    Painter (*paint)() = nullptr;
    if (sceneName == "Game_1") paint = Battleship;
    if (sceneName == "Game_2") paint = SpaceColonies;
    if (sceneName == "Game_3") paint = UrbanMonsters;
    if (sceneName == "Game_4") paint = Survival;
    if (sceneName == "Game_5") paint = Hunt;
    if (!paint) return nullptr;
    return PaintedSprite("ui/map/" + std::string(sceneName), paint);
}

std::shared_ptr<Sprite> GlowSprite() {
    return PaintedSprite("ui/glow", [] {
        Painter p(kIconSize, kIconSize);
        for (int y = 0; y < kIconSize; ++y)
            for (int x = 0; x < kIconSize; ++x) {
                // Measures from the pixel's centre, so the glow is symmetric about (64, 64). The
                // distance is 1 at the middle of each side and more in the corners, where the
                // clamp below keeps alpha at 0. Squaring softens the fade: halfway out, alpha is
                // 0.25.
                const float d =
                    glm::length(Vector2(float(x) + 0.5f, float(y) + 0.5f) - Vector2(64)) / 64.f;
                const float a = std::max(0.f, 1.f - d);
                p.Blend(x, y, Color(1, 1, 1, a * a));
            }
        return p;
    });
}

}  // namespace content::ui
