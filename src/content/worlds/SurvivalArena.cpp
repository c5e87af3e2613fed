// "Game_4" SURVIVAL: a walled desert arena, 140 m square inside. Eight gates in the walls are
// where the rounds come in; inside, rings of crates, concrete barriers and pillars give cover
// round a raised centre platform that two ramps climb. The walls are too high to leave by.
#include <cmath>
#include <string>
#include <vector>

#include "content/art/Textures.h"
#include "content/worlds/Maps.h"
#include "platform/render/Material.h"

namespace content::worlds {

using namespace platform;

namespace {

constexpr float kInner = 70.f;      // half the inside width
constexpr float kWallHeight = 9.f;  // arena wall
constexpr float kWall = 3.f;        // wall thickness
constexpr float kPlatform = 3.f;    // centre platform height

struct Surfaces {
    // -1 until registered: a piece given an unregistered surface fails loudly.
    int floor = -1, wall = -1, crate = -1, barrier = -1, pillar = -1, gate = -1, platform = -1,
        banner = -1, light = -1;
};

Surfaces MakeSurfaces(MapContext& m) {
    Assets& a = m.assets;
    WorldKit& k = m.kit;
    Surfaces s;
    s.floor = k.AddSurface(
        "Arena Floor", Color::White(),
        art::Texture(
            a, "g4/floor",
            [](auto& n) {
                return art::Concrete(n, {{0.86f, 0.74f, 0.54f, 1}, {0.68f, 0.56f, 0.4f, 1}});
            }),
        {8, 8});
    s.wall = k.AddSurface(
        "Arena Wall", Color::White(),
        art::Texture(a, "g4/wall",
                     [](auto& n) {
                         return art::Brick(n, {{0.78f, 0.56f, 0.4f, 1}, {0.55f, 0.4f, 0.3f, 1}});
                     }),
        {4, 2});
    s.crate = k.AddSurface(
        "Crate", Color::White(),
        art::Texture(a, "g4/crate",
                     [](auto& n) {
                         return art::Planks(n, {{0.66f, 0.47f, 0.28f, 1}, {0.4f, 0.27f, 0.15f, 1}});
                     }),
        {2, 2});
    s.barrier = k.AddSurface(
        "Barrier", Color::White(),
        art::Texture(a, "g4/barrier",
                     [](auto& n) {
                         return art::Stripes(n, {{0.9f, 0.2f, 0.15f, 1}, {0.95f, 0.95f, 0.92f, 1}});
                     }),
        {2, 2});
    s.pillar = k.AddSurface("Pillar", {0.72f, 0.68f, 0.62f, 1});
    s.gate = k.AddSurface("Gate", {0.22f, 0.2f, 0.2f, 1});
    s.platform = k.AddSurface(
        "Platform", Color::White(),
        art::Texture(
            a, "g4/platform",
            [](auto& n) {
                return art::SteelPlates(n, {{0.5f, 0.52f, 0.55f, 1}, {0.32f, 0.33f, 0.36f, 1}});
            }),
        {4, 4});
    s.banner = k.AddSurface("Banner", {0.85f, 0.15f, 0.12f, 1});
    s.light = k.AddSurface("Floodlight", {1.f, 0.97f, 0.85f, 1});
    k.SurfaceMaterial(s.light).emissionColor = {0.7f, 0.65f, 0.5f, 1};
    return s;
}

}  // namespace

void BuildSurvivalArena(MapContext& m) {
    WorldKit& k = m.kit;
    const Surfaces s = MakeSurfaces(m);
    const float outer = kInner + kWall;

    k.Deck("Arena Floor", {0, 0, 0}, {2 * outer, 2 * outer}, s.floor, 1.f);
    // Four walls, each with two gates painted on its inside face.
    const float c = kInner + kWall * 0.5f;  // wall centre lines
    const Vector2 corners[4] = {{-c, -c}, {c, -c}, {c, c}, {-c, c}};
    for (int w = 0; w < 4; ++w) {
        const Vector2 a = corners[w], b = corners[(w + 1) % 4];
        const Vector2 past = (b - a) * (kWall * 0.5f / (2 * c));  // closes the corners
        k.Wall("Arena Wall " + std::to_string(w + 1), a - past, b + past, kWallHeight, kWall,
               s.wall);
    }
    // Gates and the spawn points just inside them.
    std::vector<Vector3> spawns;
    for (int w = 0; w < 4; ++w)
        for (float along : {-30.f, 30.f}) {
            const float yaw = float(w) * 90.f;
            const float r = yaw * math::kDeg2Rad;
            // Wall w faces the centre along direction (sin, cos) of its yaw, seen from inside.
            const Vector2 normal(std::sin(r), std::cos(r));
            const Vector2 tangent(normal.y, -normal.x);
            const Vector2 at = -normal * (kInner + 0.05f) + tangent * along;
            k.Prop({at.x, 2.5f, at.y}, {5.f, 5.f, 0.2f}, s.gate, yaw);
            k.Prop({at.x - normal.x * 0.1f, 5.4f, at.y - normal.y * 0.1f}, {6.f, 0.8f, 0.4f},
                   s.banner, yaw);
            // Gate towers rise above the wall on both sides of each gate.
            for (float flank : {-4.5f, 4.5f}) {
                const Vector2 t = -normal * (kInner + kWall * 0.5f) + tangent * (along + flank);
                k.Box("Gate Tower", {t.x, 6.5f, t.y}, {3.f, 13.f, 4.5f}, s.wall, s.pillar, yaw);
            }
            const Vector2 in = -normal * (kInner - 5.f) + tangent * along;
            spawns.push_back({in.x, 0, in.y});
        }

    // Floodlight masts in the corners.
    for (const Vector2& corner : corners) {
        const Vector2 at = corner * 0.97f;
        k.Box("Floodlight Mast", {at.x, 9.f, at.y}, {1.2f, 18.f, 1.2f}, s.pillar, s.pillar);
        k.Prop({at.x * 0.99f, 18.5f, at.y * 0.99f}, {4.f, 1.5f, 0.6f}, s.light, 45.f);
    }

    // The centre platform with ramps from the south and the north.
    k.Box("Centre Platform", {0, kPlatform * 0.5f, 0}, {18, kPlatform, 18}, s.platform, s.platform);
    k.Ramp("Centre Ramp South", {0, 0, -22}, {0, kPlatform, -9}, 5, s.platform);
    k.Ramp("Centre Ramp North", {0, 0, 22}, {0, kPlatform, 9}, 5, s.platform);
    k.Cover("Platform Crate", {-5, kPlatform, 5}, {2, 1.5f, 2}, s.crate);
    k.Cover("Platform Crate", {5, kPlatform, -5}, {2, 1.5f, 2}, s.crate, 20);

    // Inner ring: crate stacks at the four diagonals.
    for (int q = 0; q < 4; ++q) {
        const float sx = (q & 1) ? 1.f : -1.f, sz = (q & 2) ? 1.f : -1.f;
        const Vector2 c(sx * 24.f, sz * 24.f);
        k.Cover("Crate Stack", {c.x, 0, c.y}, {3, 3, 3}, s.crate, 10.f * float(q));
        k.Cover("Container", {c.x - sx * 6.f, 0, c.y + sz * 5.f}, {2.6f, 2.8f, 7.f}, s.platform,
                90.f * float(q & 1));
        k.Cover("Crate", {c.x + sx * 3.2f, 0, c.y}, {2.2f, 2.2f, 2.2f}, s.crate, 35);
        k.Cover("Crate", {c.x, 3, c.y}, {2, 2, 2}, s.crate, 60);
        // Barriers across the axes between the diagonals.
        k.Cover("Barrier", {sx * 38.f, 0, 0 + sz * 8.f}, {1, 1.2f, 6}, s.barrier);
        k.Cover("Barrier", {sx * 8.f, 0, sz * 38.f}, {6, 1.2f, 1}, s.barrier);
    }
    // Outer ring: pillars and low walls between the gates.
    for (int q = 0; q < 4; ++q) {
        const float sx = (q & 1) ? 1.f : -1.f, sz = (q & 2) ? 1.f : -1.f;
        k.Cylinder("Pillar", {sx * 50.f, 0, sz * 50.f}, 2.f, 7.f, s.pillar);
        k.Cover("Low Wall", {sx * 52.f, 0, sz * 18.f}, {1.2f, 1.6f, 10}, s.pillar);
        k.Cover("Low Wall", {sx * 18.f, 0, sz * 52.f}, {10, 1.6f, 1.2f}, s.pillar);
        k.Cover("Barrier", {sx * 56.f, 0, 0}, {1, 1.2f, 5}, s.barrier);
        k.Cover("Barrier", {0, 0, sz * 56.f}, {5, 1.2f, 1}, s.barrier);
    }

    WorldInfo& info = m.info;
    info.playerSpawn = {0, kPlatform, 0};
    info.playerYaw = 0;
    info.survivalSpawns = spawns;
    info.npcSpawns = spawns;
    info.pickupSpots = {{-12, 0, -12}, {12, 0, 12}, {-12, 0, 12}, {12, 0, -12}};
    info.overviewAt = {-70, 60, -110};
    info.overviewLookAt = {0, 0, 0};

    MapLook& look = m.look;
    look.sky = {0.93f, 0.82f, 0.64f, 1};
    look.fogStart = 70;
    look.fogEnd = 300;
    look.ambient = {0.45f, 0.42f, 0.4f, 1};
    look.sunColor = {1.f, 0.92f, 0.78f, 1};
    look.sunIntensity = 0.85f;
    look.sunEuler = {55, 20, 0};
}

}  // namespace content::worlds
