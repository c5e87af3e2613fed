// "Game_2" SPACECOLONIES: a colony on a grey moon under a black sky. Five white domes stand
// round a central hub dome, joined to it by round-roofed corridors; three landing pads with
// striped rims lie between them, one raised on a platform with a ramp. Boulders give cover; a
// ring of ridges closes the crater, and beyond it the ground ends.
#include <cmath>
#include <string>
#include <vector>

#include "content/art/Textures.h"
#include "content/worlds/Maps.h"
#include "platform/render/Material.h"

namespace content::worlds {

using namespace platform;

namespace {

constexpr float kRadius = 92.f;  // crater floor, metres from the centre to the ridges

struct Surfaces {
    // -1 until registered: a piece given an unregistered surface fails loudly.
    int ground = -1, dome = -1, band = -1, corridor = -1, pad = -1, stripes = -1, rock = -1,
        light = -1, mast = -1;
};

Surfaces MakeSurfaces(MapContext& m) {
    Assets& a = m.assets;
    WorldKit& k = m.kit;
    Surfaces s;
    s.ground = k.AddSurface(
        "Regolith", Color::White(),
        art::Texture(
            a, "g2/regolith",
            [](auto& n) {
                return art::Regolith(n, {{0.66f, 0.65f, 0.63f, 1}, {0.42f, 0.41f, 0.42f, 1}});
            }),
        {14, 14});
    s.dome = k.AddSurface(
        "Dome", Color::White(),
        art::Texture(a, "g2/dome",
                     [](auto& n) {
                         return art::Tiles(n, {{0.94f, 0.95f, 0.97f, 1}, {0.7f, 0.74f, 0.8f, 1}});
                     }),
        {4, 4});
    s.band = k.AddSurface("Dome Band", {0.25f, 0.55f, 0.85f, 1});
    s.corridor = k.AddSurface(
        "Corridor", Color::White(),
        art::Texture(
            a, "g2/corridor",
            [](auto& n) {
                return art::SteelPlates(n, {{0.7f, 0.74f, 0.8f, 1}, {0.48f, 0.52f, 0.58f, 1}});
            }),
        {4, 4});
    s.pad = k.AddSurface(
        "Pad", Color::White(),
        art::Texture(
            a, "g2/pad",
            [](auto& n) {
                return art::Concrete(n, {{0.34f, 0.36f, 0.4f, 1}, {0.22f, 0.23f, 0.26f, 1}});
            }),
        {8, 8});
    s.stripes = k.AddSurface(
        "Pad Rim", Color::White(),
        art::Texture(
            a, "g2/stripes",
            [](auto& n) {
                return art::Stripes(n, {{0.95f, 0.75f, 0.1f, 1}, {0.15f, 0.15f, 0.17f, 1}});
            }),
        {2, 2});
    s.rock = k.AddSurface(
        "Rock", Color::White(),
        art::Texture(a, "g2/rock",
                     [](auto& n) {
                         return art::Regolith(n, {{0.5f, 0.49f, 0.5f, 1}, {0.3f, 0.3f, 0.32f, 1}});
                     }),
        {6, 6});
    s.light = k.AddSurface("Beacon", {0.2f, 0.9f, 1.f, 1});
    k.SurfaceMaterial(s.light).emissionColor = {0.1f, 0.6f, 0.7f, 1};
    s.mast = k.AddSurface("Mast", {0.82f, 0.84f, 0.88f, 1});
    return s;
}

Vector2 Polar(float degrees, float radius) {
    const float a = degrees * math::kDeg2Rad;
    return {std::sin(a) * radius, std::cos(a) * radius};
}

void Dome(WorldKit& k, const Surfaces& s, const std::string& name, Vector2 at, float radius) {
    k.Cylinder(name + " Ring", {at.x, 0, at.y}, radius + 0.3f, 1.2f, s.band, s.band);
    k.Dome(name, {at.x, 1.2f, at.y}, radius, s.dome);
    k.Prop({at.x, 1.2f + radius + 0.6f, at.y}, {0.8f, 1.2f, 0.8f}, s.light);
}

}  // namespace

void BuildSpaceColonies(MapContext& m) {
    WorldKit& k = m.kit;
    const Surfaces s = MakeSurfaces(m);

    // A round floor reaching just past the ridges: nothing to walk on is baked beyond them.
    std::vector<Vector2> floor;
    for (int i = 0; i < 24; ++i) floor.push_back(Polar(float(i) * 15.f, kRadius + 10.f));
    k.Prism("Crater Floor", floor, -2.f, 0.f, s.ground);

    // Ridges all round: long slanted rocks, high enough to hide the edge of the world.
    // Every other one has a peak behind it, so the skyline is broken.
    const float heights[8] = {7, 10, 8, 12, 9, 7, 11, 8};
    for (int i = 0; i < 16; ++i) {
        const float angle = float(i) * 22.5f, h = heights[i % 8];
        const Vector2 at = Polar(angle, kRadius + 4.f);
        k.Box("Ridge", {at.x, h * 0.5f - 1.f, at.y}, {44, h, 8}, s.rock, s.rock, angle);
        if (i % 2) {
            const Vector2 peak = Polar(angle + 5.f, kRadius + 8.f);
            k.Box("Peak", {peak.x, h - 1.f, peak.y}, {14, 2 * h, 10}, s.rock, s.rock, angle + 35.f);
        }
    }

    // The hub and five domes round it, joined by corridors.
    Dome(k, s, "Hub Dome", {0, 0}, 14);
    const float domeAngles[5] = {20, 92, 164, 236, 308};
    const float domeSizes[5] = {10, 8, 11, 9, 8};
    for (int i = 0; i < 5; ++i) {
        const Vector2 at = Polar(domeAngles[i], 52);
        Dome(k, s, "Dome " + std::to_string(i + 1), at, domeSizes[i]);
        const Vector2 from = Polar(domeAngles[i], 14.5f),
                      to = Polar(domeAngles[i], 52 - domeSizes[i]);
        k.Corridor("Corridor " + std::to_string(i + 1), from, to, 4.5f, 4.5f, s.corridor);
    }

    // Landing pads between the domes; the north one raised on a platform with a ramp.
    const float padAngles[3] = {56, 200, 272};
    for (int i = 0; i < 3; ++i) {
        const Vector2 at = Polar(padAngles[i], 58);
        k.Pad("Landing Pad " + std::to_string(i + 1), {at.x, 0.3f, at.y}, 11, s.pad, s.stripes,
              0.3f);
        for (float corner : {45.f, 135.f, 225.f, 315.f}) {
            const Vector2 p = at + Polar(corner, 12.5f);
            k.Prop({p.x, 2.f, p.y}, {0.4f, 4.f, 0.4f}, s.mast);
            k.Prop({p.x, 4.2f, p.y}, {0.7f, 0.5f, 0.7f}, s.light);
        }
    }
    const Vector2 raised = Polar(128, 62);
    k.Box("Raised Pad Platform", {raised.x, 2.f, raised.y}, {22, 4, 22}, s.corridor, s.pad, 128);
    k.Pad("Landing Pad 4", {raised.x, 4.3f, raised.y}, 9, s.pad, s.stripes, 0.3f);
    const Vector2 rampFoot = Polar(128, 62 - 11 - 16), rampTop = Polar(128, 62 - 11 + 0.5f);
    k.Ramp("Platform Ramp", {rampFoot.x, 0, rampFoot.y}, {rampTop.x, 4, rampTop.y}, 5, s.pad);

    // Boulders scattered for cover, and a comms mast by the hub.
    const float rocks[][4] = {{30, 30, 3, 15},   {-34, 22, 2.5f, 40}, {-20, -40, 3.5f, 70},
                              {30, -64, 2, 10},  {70, 10, 4, 30},     {-70, -20, 3, 55},
                              {10, 80, 3, 80},   {-50, 70, 2.5f, 20}, {55, -65, 3, 5},
                              {-10, -80, 4, 35}, {76, 36, 2, 60},     {-76, 36, 3, 25}};
    for (const auto& r : rocks)
        k.Cover("Boulder", {r[0], 0, r[1]}, {r[2] * 1.6f, r[2], r[2] * 1.2f}, s.rock, r[3]);
    // Outcrops round the outer plain and between the corridors, so no open stretch is too wide
    // to cross without cover.
    for (int i = 0; i < 10; ++i) {
        const Vector2 at = Polar(18.f + 36.f * float(i), 78.f);
        const float size = 2.5f + float(i % 3) * 0.7f;
        k.Cover("Outcrop", {at.x, 0, at.y}, {size * 2.f, size, size * 1.4f}, s.rock,
                25.f * float(i));
    }
    for (float angle : {56.f, 200.f, 272.f, 344.f}) {
        const Vector2 at = Polar(angle, 32.f);
        k.Cover("Outcrop", {at.x, 0, at.y}, {4.f, 2.2f, 3.f}, s.rock, angle);
    }
    k.Box("Comms Mast", {18, 9, -14}, {1, 18, 1}, s.mast, s.mast);
    k.Prop({18, 18.5f, -14}, {5, 0.3f, 0.3f}, s.mast);
    k.Prop({18, 18.8f, -14}, {1.2f, 0.8f, 1.2f}, s.light);

    WorldInfo& info = m.info;
    info.playerSpawn = {0, 0, -30};
    info.playerYaw = 0;
    info.npcSpawns = {{35, 0, 55}, {-30, 0, 30}, {40, 0, -20}, {-32, 0, -42},
                      {0, 0, 75},  {70, 0, -40}, {-70, 0, 10}, {raised.x, 4.3f, raised.y}};
    info.pickupSpots = {{6, 0, -30}, {-6, 0, -30}, {0, 0, -22}};
    for (int i = 0; i < 3; ++i) {
        const Vector2 at = Polar(padAngles[i], 58);
        info.shipSpots.push_back({at.x, 0.3f, at.y});
    }
    info.overviewAt = {-60, 55, -120};
    info.overviewLookAt = {0, 0, 0};

    MapLook& look = m.look;
    look.sky = {0.05f, 0.06f, 0.12f, 1};
    look.fogStart = 80;
    look.fogEnd = 320;
    look.ambient = {0.28f, 0.3f, 0.38f, 1};
    look.sunColor = {1, 1, 0.96f, 1};
    look.sunIntensity = 1.f;
    look.sunEuler = {28, 60, 0};
}

}  // namespace content::worlds
