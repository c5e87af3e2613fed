/*
 * Paints square cards for the props and the tools and returns them as sprites. PropIcon and
 * ToolIcon each build a name and pass PaintedSprite a lambda that lays down a tinted card and then
 * draws one picture over it, picked by a switch. Positions are plain pixels with y growing
 * downward, and later shapes cover earlier ones, so the order inside a case matters.
 */
#include "content/art/PropIcons.h"

#include <cmath>
#include <string>

#include "content/ui/Painter.h"
#include "platform/core/Assets.h"
#include "platform/core/Texture.h"

namespace content::art {

using namespace platform;
using content::ui::Painter;
using templates::Prop;

namespace {

// The pictures use fixed positions around the centre at 64, so another size here would change the
// card but not what is drawn on it.
constexpr int kPixels = 128;
constexpr float N = float(kPixels);

const Color kInk{0.08f, 0.07f, 0.09f, 1};
const Color kWood{0.8f, 0.56f, 0.3f, 1};
const Color kDarkWood{0.52f, 0.34f, 0.17f, 1};
const Color kSteel{0.62f, 0.66f, 0.72f, 1};
const Color kRed{0.88f, 0.24f, 0.2f, 1};
const Color kBlue{0.22f, 0.52f, 0.92f, 1};
const Color kGlass{0.7f, 0.88f, 0.98f, 1};
const Color kCream{0.97f, 0.93f, 0.82f, 1};
const Color kGreen{0.3f, 0.85f, 0.4f, 1};
const Color kPurple{0.65f, 0.35f, 0.9f, 1};
const Color kGold{1.f, 0.78f, 0.2f, 1};

// The card every icon stands on: a dark rounded tile, lighter at its top.
Painter Card(Color tone) {
    Painter p(kPixels, kPixels);
    p.RoundedRect(2, 2, N - 4, N - 4, 18, kInk);
    // Only a quarter of tone is added to a dark base, and only at the top: a red of 0.8 gives 0.3
    // + 0.2 = 0.5. The bottom colour is the same for every card.
    p.RoundedRectGradient(
        6, 6, N - 12, N - 12, 15,
        {0.3f + tone.r * 0.25f, 0.32f + tone.g * 0.25f, 0.38f + tone.b * 0.25f, 1},
        {0.12f, 0.13f, 0.17f, 1});
    return p;
}

// A box outlined in ink, in pixels.
void Block(Painter& p, float x, float y, float w, float h, Color c, float r = 3) {
    // The outline lies outside the given box: the table top, 96 wide at x = 16, covers 13 to 115
    // with its ink.
    p.RoundedRect(x - 3, y - 3, w + 6, h + 6, r + 2, kInk);
    p.RoundedRect(x, y, w, h, r, c);
}

void Crate(Painter& p, float s) {
    // The base stays at y = 108 whatever the scale, so crates grow upward. Scale 0.85 gives a 59.5
    // pixel box starting at y = 48.5, scale 1.2 an 84 pixel box starting at y = 24.
    const float e = 70 * s, x = 64 - e / 2, y = 108 - e;
    Block(p, x, y, e, e, kWood);
    const float t = 9 * s;
    p.Line(x + t, y + t, x + e - t, y + e - t, t * 0.9f, kDarkWood);
    p.RoundedRectOutline(x, y, e, e, 3, t, kDarkWood);
}

void Paint(Painter& p, Prop prop) {
    // There is no default, so a prop without a case keeps a bare card.
    switch (prop) {
        case Prop::Crate:
            Crate(p, 0.85f);
            break;
        case Prop::BigCrate:
            Crate(p, 1.2f);
            break;
        case Prop::Barrel:
            Block(p, 36, 22, 56, 86, kRed, 10);
            for (float y : {40.f, 88.f}) p.Line(36, y, 92, y, 6, kSteel);
            p.Ellipse(64, 24, 26, 6, Color{0.6f, 0.15f, 0.12f, 1});
            break;
        case Prop::Ball:
            p.Circle(64, 66, 40, kInk);
            p.Circle(64, 66, 36, kCream);
            // The stripe ends 2 pixels inside the cream disc on either side, as the disc reaches
            // from 28 to 100.
            p.Line(30, 66, 98, 66, 12, kRed);
            p.Circle(52, 52, 8, Color{1, 1, 1, 0.8f});
            break;
        case Prop::Chair:
            Block(p, 38, 24, 10, 84, kDarkWood, 2);  // back leg and back
            Block(p, 38, 62, 52, 9, kWood, 2);       // seat
            Block(p, 82, 62, 9, 46, kDarkWood, 2);   // front leg
            Block(p, 44, 26, 8, 36, kWood, 2);       // back board
            break;
        case Prop::Table:
            Block(p, 16, 50, 96, 10, kWood, 3);
            for (float x : {24.f, 96.f}) Block(p, x, 60, 8, 48, kDarkWood, 2);
            break;
        case Prop::Shelf:
            Block(p, 32, 14, 64, 100, kDarkWood, 3);
            p.RoundedRect(40, 20, 48, 88, 2, kWood);
            // Boards 5 pixels thick have their tops at 43.5, 73.5 and 101.5. The coloured items
            // end at 44, 74 and 102, so they stand on the boards without a gap.
            for (float y : {46.f, 76.f, 104.f}) p.Line(38, y, 90, y, 5, kDarkWood);
            p.RoundedRect(46, 28, 14, 16, 2, kRed);
            p.RoundedRect(64, 56, 20, 18, 2, kBlue);
            p.RoundedRect(48, 84, 26, 18, 2, kGreen);
            break;
        case Prop::Car:
            Block(p, 12, 58, 104, 30, kBlue, 8);
            // The cabin reaches down to y = 62, past the body's top at 58, which joins the two.
            Block(p, 32, 36, 58, 26, kBlue, 8);
            p.RoundedRect(38, 41, 22, 17, 3, kGlass);
            p.RoundedRect(64, 41, 21, 17, 3, kGlass);
            for (float x : {36.f, 92.f}) {
                p.Circle(x, 90, 14, kInk);
                p.Circle(x, 90, 6, kSteel);
            }
            p.RoundedRect(106, 64, 8, 7, 2, kCream);
            break;
    }
}

// The nine tools, in the order of State_Bullet from tool_orbital.
void PaintTool(Painter& p, State_Bullet tool) {
    switch (tool) {
        case State_Bullet::tool_orbital:  // a beam from the sky onto a target ring
            p.Polygon({{54, 10}, {74, 10}, {70, 84}, {58, 84}}, Color{1, 0.85f, 0.4f, 0.9f});
            p.Ring(64, 94, 30, 7, kRed);
            p.Ring(64, 94, 14, 6, kRed);
            break;
        case State_Bullet::tool_levitation:  // a body lifted over upward arrows
            p.Circle(64, 34, 18, kGlass);
            for (float x : {40.f, 64.f, 88.f}) {
                // The shaft stops at y = 70, inside the arrowhead that spans 62 to 76, so its end
                // is hidden.
                p.Line(x, 108, x, 70, 7, kGreen);
                p.Polygon({{x - 11, 76}, {x, 62}, {x + 11, 76}}, kGreen);
            }
            break;
        case State_Bullet::tool_minusScale:   // arrows pointing in at a small square
        case State_Bullet::tool_plusScale: {  // arrows pointing out of a big square
            const bool grow = tool == State_Bullet::tool_plusScale;
            const float half = grow ? 26.f : 14.f;
            Block(p, 64 - half, 64 - half, half * 2, half * 2, grow ? kGreen : kBlue);
            for (float sx : {-1.f, 1.f})
                for (float sy : {-1.f, 1.f}) {
                    // Each arrow lies on a diagonal, between 48 pixels from the centre on both
                    // axes and 8 pixels outside the square's corner. For the lower right one that
                    // is 112 to 86 when shrinking and 112 to 98 when growing.
                    const float ax = 64 + sx * 48, ay = 64 + sy * 48;
                    const float bx = 64 + sx * (half + 8), by = 64 + sy * (half + 8);
                    p.Line(ax, ay, bx, by, 6, kCream);
                    // The dot stands for the arrowhead: at the outer end when growing, at the
                    // inner end when shrinking.
                    const float hx = grow ? ax : bx, hy = grow ? ay : by;
                    p.Circle(hx, hy, 7, kCream);
                }
            break;
        }
        case State_Bullet::tool_resurection:  // a cross of light
            p.RoundedRect(54, 14, 20, 100, 6, kGold);
            p.RoundedRect(28, 38, 72, 20, 6, kGold);
            break;
        case State_Bullet::tool_virus:  // a spiked germ
            // Eight spikes 45 degrees apart start at the centre. The body, radius 28, is drawn
            // afterwards and hides their inner part, leaving 18 pixels up to the knobs' centres at
            // 46.
            for (int i = 0; i < 8; ++i) {
                const float a = float(i) * 3.14159265f / 4;
                p.Line(64, 64, 64 + 46 * std::cos(a), 64 + 46 * std::sin(a), 6, kGreen);
                p.Circle(64 + 46 * std::cos(a), 64 + 46 * std::sin(a), 7, kGreen);
            }
            p.Circle(64, 64, 28, kGreen);
            p.Circle(56, 58, 6, kInk);
            p.Circle(74, 70, 5, kInk);
            break;
        case State_Bullet::tool_removed:  // a crossed-out bin
            Block(p, 38, 36, 52, 72, kSteel, 6);
            p.RoundedRect(30, 24, 68, 10, 4, kSteel);
            p.Line(30, 30, 98, 110, 9, kRed);
            break;
        case State_Bullet::tool_immortality:  // a shield
            // The ink shape is larger than the purple one by 8 pixels at the top and 9 at the
            // bottom, which forms the rim.
            p.Polygon({{64, 14}, {104, 28}, {98, 76}, {64, 112}, {30, 76}, {24, 28}}, kInk);
            p.Polygon({{64, 22}, {96, 33}, {91, 73}, {64, 103}, {37, 73}, {32, 33}}, kPurple);
            p.Line(50, 62, 62, 76, 8, kCream);
            p.Line(62, 76, 82, 48, 8, kCream);
            break;
        case State_Bullet::tool_death:  // a skull
            p.Circle(64, 54, 36, kCream);
            // The jaw begins at y = 74, above the skull's lower edge at 90, so the two cream
            // shapes merge into one.
            p.RoundedRect(44, 74, 40, 30, 8, kCream);
            p.Circle(50, 54, 10, kInk);
            p.Circle(78, 54, 10, kInk);
            p.Polygon({{64, 66}, {58, 78}, {70, 78}}, kInk);
            for (float x : {52.f, 64.f, 76.f}) p.Line(x, 90, x, 102, 4, kInk);
            break;
        // A value without a picture gets a plain disc and not an empty card.
        default:
            p.Circle(64, 64, 30, kSteel);
            break;
    }
}

}  // namespace

std::shared_ptr<Sprite> PropIcon(Assets& assets, Prop prop) {
    const std::string name = "prop/icon/" + std::string(templates::PropName(prop));
    // prop is captured by value, so the lambda needs nothing from this call's locals.
    return content::ui::PaintedSprite(assets, name, [prop] {
        Painter p = Card(kWood);
        Paint(p, prop);
        return p;
    });
}

std::shared_ptr<Sprite> ToolIcon(Assets& assets, State_Bullet tool) {
    // The name holds the enumerator's number, so renumbering State_Bullet moves icons to other
    // names; props go by PropName instead.
    const std::string name = "tool/icon/" + std::to_string(static_cast<int>(tool));
    return content::ui::PaintedSprite(assets, name, [tool] {
        Painter p = Card(kPurple);
        PaintTool(p, tool);
        return p;
    });
}

}  // namespace content::art
