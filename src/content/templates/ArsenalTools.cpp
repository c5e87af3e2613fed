// The spawn gun and the nine tool guns. Every tool gun shares one frame; its colour and the
// shape of its emitter tell the tools apart at a glance.
#include <cmath>
#include <string>

#include "content/sound/SoundNames.h"
#include "content/templates/ArsenalKit.h"

namespace content::templates::arsenal {

using platform::Color;
using platform::Vector3;
namespace names = sound::names;

namespace {

// Where the emitter sits: the front of the frame.
constexpr float kEmitter = 0.3f;

// The frame of a tool gun: a rounded body with glowing coils, the grip below.
WeaponModel ToolFrame(Color glow, Color accent) {
    // All pieces share one gun space, with +z to the front and +y up, so an emitter built
    // elsewhere around kEmitter fits on the frame without being moved.
    WeaponModel m;
    m.glow = glow;
    m.accent = accent;
    m.body = {
        Box(Vector3(0, 0, 0.04f), Vector3(0.07f, 0.09f, 0.3f), Tone::Light),
        Box(Vector3(0, 0.05f, 0.0f), Vector3(0.05f, 0.02f, 0.2f), Tone::Accent),
        Tube(0, 0.005f, 0.19f, 0.09f, 0.024f, Tone::Mid),
        Box(Vector3(0, -0.09f, -0.11f), Vector3(0.05f, 0.11f, 0.05f), Tone::Dark,
            Vector3(-18, 0, 0)),
        Box(Vector3(0, -0.065f, -0.05f), Vector3(0.02f, 0.01f, 0.07f), Tone::Mid),
        Box(Vector3(0, -0.01f, -0.16f), Vector3(0.05f, 0.07f, 0.08f), Tone::Accent),
    };
    // The coils sit at z 0.2, 0.228 and 0.256, short of the emitter at 0.3, so they do not run
    // into its shape.
    for (int i = 0; i < 3; ++i)
        m.body.push_back(Tube(0, 0.005f, 0.2f + 0.028f * float(i), 0.01f, 0.029f, Tone::Glow));
    // The charge slider on top kicks back with each shot.
    m.slide = {Box(Vector3(0, 0.064f, -0.03f), Vector3(0.03f, 0.012f, 0.05f), Tone::Glow)};
    m.sights = {Box(Vector3(0, 0.07f, 0.12f), Vector3(0.006f, 0.02f, 0.01f), Tone::Dark)};
    // The magazine is modelled around its own origin, and magazineAt repeats the place of the rear
    // accent box in the body. Move the two together.
    m.magazineAt = Vector3(0, -0.01f, -0.16f);
    m.magazine = {Disc(Vector3(0, 0, 0), 0.022f, 0.08f, Tone::Glow, Vector3(0, 0, 90))};
    // At z 0.36 the muzzle lies level with or ahead of the centre of every emitter piece; the
    // foremost, Spiked's front spike, is centred exactly there. A longer emitter would need this
    // moved forward.
    m.muzzle = Vector3(0, 0.005f, kEmitter + 0.06f);
    m.ejection = Vector3(0.035f, 0.02f, 0);
    return m;
}

// The emitter shapes, in front of the coils.
Pieces Dish() {
    // The 90 degrees about x turn the disc to face along the barrel; the other emitters use the
    // same turn for their discs.
    return {Disc(Vector3(0, 0.005f, kEmitter), 0.055f, 0.008f, Tone::Glow, Vector3(90, 0, 0)),
            Tube(0, 0.005f, kEmitter, 0.05f, 0.005f, Tone::Mid),
            Ball(Vector3(0, 0.005f, kEmitter + 0.05f), Vector3(0.014f), Tone::Glow)};
}

// Each ring is 0.025 further forward and 0.004 smaller than the last: 0.04, 0.036, 0.032. The thin
// tube runs through them so they do not float.
Pieces Rings() {
    Pieces p;
    for (int i = 0; i < 3; ++i)
        p.push_back(Disc(Vector3(0, 0.005f, kEmitter + 0.025f * float(i)),
                         0.04f - 0.004f * float(i), 0.006f, Tone::Glow, Vector3(90, 0, 0)));
    p.push_back(Tube(0, 0.005f, kEmitter, 0.06f, 0.006f, Tone::Light));
    return p;
}

// Stacked discs growing (a trumpet) or shrinking (a needle) towards the front.
Pieces Cone(bool widening) {
    Pieces p;
    for (int i = 0; i < 5; ++i) {
        // Dividing by 4, not 5, lets the fifth disc reach t = 1. Widening takes r from 0.012 to
        // 0.047 and narrowing runs the same range backwards. The discs are spaced by their own
        // thickness, 0.014, so the stack has no gaps.
        const float t = float(i) / 4.f;
        const float r = widening ? 0.012f + 0.035f * t : 0.047f - 0.035f * t;
        p.push_back(Disc(Vector3(0, 0.005f, kEmitter + 0.014f * float(i)), r, 0.014f, Tone::Glow,
                         Vector3(90, 0, 0)));
    }
    return p;
}

// The crossbar is centred at y 0.02, above the upright's centre at 0.005, which leaves the lower
// arm longer.
Pieces Cross() {
    return {Box(Vector3(0, 0.005f, kEmitter + 0.02f), Vector3(0.018f, 0.08f, 0.018f), Tone::Glow),
            Box(Vector3(0, 0.02f, kEmitter + 0.02f), Vector3(0.06f, 0.018f, 0.018f), Tone::Glow)};
}

Pieces Spiked() {
    Pieces p = {Ball(Vector3(0, 0.005f, kEmitter + 0.03f), Vector3(0.05f), Tone::Glow)};
    // Directions from the ball's centre, about unit length: 0.7 on two axes gives 0.99, so the
    // diagonal spikes stand out as far as the straight ones. None points back into the frame.
    const Vector3 spikes[] = {{1, 0, 0}, {-1, 0, 0},      {0, 1, 0},        {0, -1, 0},
                              {0, 0, 1}, {0.7f, 0.7f, 0}, {-0.7f, 0.7f, 0}, {0.7f, -0.7f, 0}};
    for (const Vector3& d : spikes)
        p.push_back(Box(Vector3(0, 0.005f, kEmitter + 0.03f) + d * 0.03f, Vector3(0.012f),
                        Tone::Accent, Vector3(45, 45, 0)));
    return p;
}

// Turning the cube 35 and 45 degrees stands it nearly on a corner, so it does not read as one more
// box of the frame.
Pieces TiltedCube() {
    return {
        Box(Vector3(0, 0.005f, kEmitter + 0.03f), Vector3(0.045f), Tone::Glow, Vector3(35, 45, 0)),
        Tube(0, 0.005f, kEmitter - 0.01f, 0.02f, 0.01f, Tone::Mid)};
}

Pieces Halo() {
    Pieces p = {Ball(Vector3(0, 0.005f, kEmitter + 0.02f), Vector3(0.02f), Tone::Light)};
    for (int i = 0; i < 8; ++i) {
        // The step is a quarter of pi, so eight balls close the circle. For i = 2 the angle is a
        // right angle and the ball sits straight above the middle, at y 0.045.
        const float a = float(i) * 0.785398f;
        p.push_back(
            Ball(Vector3(std::cos(a) * 0.04f, 0.005f + std::sin(a) * 0.04f, kEmitter + 0.02f),
                 Vector3(0.018f), Tone::Glow));
    }
    return p;
}

// The eyes are set 0.028 ahead of the head's centre so that their glow shows at the front instead
// of being buried in the dark ball.
Pieces Skull() {
    return {Ball(Vector3(0, 0.01f, kEmitter + 0.03f), Vector3(0.06f, 0.055f, 0.06f), Tone::Dark),
            Box(Vector3(0, -0.02f, kEmitter + 0.035f), Vector3(0.035f, 0.02f, 0.04f), Tone::Dark),
            Ball(Vector3(0.013f, 0.015f, kEmitter + 0.058f), Vector3(0.014f), Tone::Glow),
            Ball(Vector3(-0.013f, 0.015f, kEmitter + 0.058f), Vector3(0.014f), Tone::Glow)};
}

// One row per tool gun. The emitter is a plain function pointer, so a lambda used here must
// capture nothing.
struct ToolLook {
    const char* name;
    const char* slug;
    Color glow;
    Color accent;
    Pieces (*emitter)();
};

// The order of the rows matters: AddToolGuns turns a row's index into its bullet type. A row
// inserted or moved without the same change in State_Bullet gives the guns after it the wrong
// bullets.
const ToolLook kTools[] = {
    {"Orbital Strike Gun", "tool_orbital", {0.35f, 0.75f, 1}, {0.2f, 0.3f, 0.55f}, Dish},
    {"Levitation Gun", "tool_levitation", {0.75f, 0.45f, 1}, {0.4f, 0.25f, 0.6f}, Rings},
    {"Shrink Gun",
     "tool_minus_scale",
     {0.3f, 1, 0.95f},
     {0.15f, 0.45f, 0.5f},
     [] { return Cone(false); }},
    {"Grow Gun", "tool_plus_scale", {1, 0.6f, 0.2f}, {0.6f, 0.3f, 0.1f}, [] { return Cone(true); }},
    {"Revive Gun", "tool_resurection", {0.35f, 1, 0.4f}, {0.15f, 0.5f, 0.2f}, Cross},
    {"Virus Gun", "tool_virus", {0.75f, 1, 0.1f}, {0.35f, 0.45f, 0.1f}, Spiked},
    {"Remover Gun", "tool_removed", {1, 0.25f, 0.2f}, {0.55f, 0.15f, 0.12f}, TiltedCube},
    {"Immortality Gun", "tool_immortality", {1, 0.85f, 0.3f}, {0.6f, 0.5f, 0.2f}, Halo},
    {"Death Gun", "tool_death", {0.7f, 0.2f, 1}, {0.18f, 0.1f, 0.22f}, Skull},
};

}  // namespace

// Appends to the list and leaves what is already in it.
void AddToolGuns(std::vector<WeaponSpec>& out) {
    int n = 0;
    for (const ToolLook& look : kTools) {
        WeaponSpec s;
        s.name = look.name;
        s.slug = look.slug;
        s.kind = Kind::ToolGun;
        // Needs the tool bullets to be consecutive in State_Bullet, starting at tool_orbital. The
        // Revive Gun, row 4, gets tool_orbital + 4.
        s.bullet = static_cast<State_Bullet>(static_cast<int>(State_Bullet::tool_orbital) + n);
        s.roundsPerMinutes = 300;
        s.spread = 0.2f;
        s.dameAttack = 0.f;
        s.rounds = 10;
        // The orbital beacon is thrown (its force is five times this); the others are shots.
        s.projectileImpulse = s.bullet == State_Bullet::tool_orbital ? 6.f : 120.f;
        s.model = ToolFrame(look.glow, look.accent);
        // Kept in a local because begin and end must come from the same list; two calls of the
        // emitter would give two. The pieces join the body, so they stay still while the slide
        // moves.
        const Pieces emitter = look.emitter();
        s.model.body.insert(s.model.body.end(), emitter.begin(), emitter.end());
        s.motion.slideTravel = 0.02f;
        // The third value climbs by 0.04 per tool, from 0.85 for the first to 1.17 for the ninth,
        // so the guns sound different from one another.
        s.voice = Voice(names::kFireTool, n, 0.85f + 0.04f * float(n), 1.2f);
        s.casing = Casing::None;
        s.flash = 0.8f;
        out.push_back(s);
        ++n;
    }
}

// The spawn gun never fires: it points where the placed NPCs and props go. A squat body with
// a bright landing pad in front.
WeaponSpec SpawnGun() {
    // Built without ToolFrame. Fields not set here, such as the bullet and the fire rate, keep the
    // defaults of WeaponSpec.
    WeaponSpec s;
    s.name = "Spawn Gun";
    s.slug = "spawn_gun";
    s.kind = Kind::SpawnGun;
    s.rounds = 1;
    s.casing = Casing::None;
    WeaponModel& m = s.model;
    m.glow = Color(0.4f, 1, 0.8f);
    m.accent = Color(0.95f, 0.95f, 0.97f);
    // The landing pad is two discs: the glowing one is smaller and slightly ahead of the dark one,
    // which leaves a dark rim around it.
    m.body = {
        Box(Vector3(0, 0, 0.03f), Vector3(0.09f, 0.1f, 0.26f), Tone::Accent),
        Box(Vector3(0, 0.06f, -0.02f), Vector3(0.06f, 0.03f, 0.16f), Tone::Glow),
        Disc(Vector3(0, 0.0f, 0.2f), 0.05f, 0.02f, Tone::Dark, Vector3(90, 0, 0)),
        Disc(Vector3(0, 0.0f, 0.215f), 0.04f, 0.012f, Tone::Glow, Vector3(90, 0, 0)),
        Box(Vector3(0, -0.09f, -0.11f), Vector3(0.05f, 0.11f, 0.05f), Tone::Dark,
            Vector3(-18, 0, 0)),
        Box(Vector3(0, -0.065f, -0.05f), Vector3(0.02f, 0.01f, 0.07f), Tone::Mid),
        Box(Vector3(0.05f, 0.0f, 0.05f), Vector3(0.01f, 0.05f, 0.12f), Tone::Mid),
        Box(Vector3(-0.05f, 0.0f, 0.05f), Vector3(0.01f, 0.05f, 0.12f), Tone::Mid),
    };
    m.slide = {Box(Vector3(0, 0.08f, 0.05f), Vector3(0.02f, 0.01f, 0.03f), Tone::Mid)};
    m.sights = {Box(Vector3(0, 0.085f, 0.1f), Vector3(0.004f, 0.015f, 0.01f), Tone::Dark)};
    m.magazineAt = Vector3(0, -0.01f, -0.13f);
    m.magazine = {Box(Vector3(0, 0, 0), Vector3(0.07f, 0.05f, 0.06f), Tone::Glow)};
    // Just ahead of the glowing pad, whose front face is at about 0.221.
    m.muzzle = Vector3(0, 0, 0.23f);
    // Uses the same sound and index as the first tool gun, but 1.3 lies above the range the tool
    // guns use.
    s.voice = Voice(names::kFireTool, 0, 1.3f, 1.3f);
    s.flash = 0.5f;
    return s;
}

}  // namespace content::templates::arsenal
