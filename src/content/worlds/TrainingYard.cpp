// "Game_Tutorial": a fenced training yard, laid out in the order of the lessons. From the start
// pad in the south a marked lane leads north to the jetpack point; beyond it a tower block with
// the weapon point on its roof (a ramp leads down its far side); to the north-west the shooting
// range with its targets and berm, to the north-east the open spawn field. Barracks and
// watchtowers stand along the fence.
#include <cmath>
#include <string>

#include "content/art/Textures.h"
#include "content/worlds/Maps.h"
#include "platform/render/Material.h"

namespace content::worlds {

using namespace platform;

namespace {

constexpr float kHalf = 65.f;  // yard half width, fence included
constexpr float kLedge = 7.f;  // roof of the tower block: the weapon point
const Vector3 kStart{0, 0, -50};
const Vector3 kJetpack{0, 0, -14};
const Vector3 kWeapon{0, kLedge, 4};
const Vector3 kRange{-32, 0, 28};
const Vector3 kField{32, 0, 38};

struct Surfaces {
    // -1 until registered: a piece given an unregistered surface fails loudly.
    int yard = -1, grass = -1, fence = -1, block = -1, roof = -1, lane = -1, marker = -1,
        target = -1, berm = -1, barracks = -1, crate = -1, glow = -1, field = -1;
};

Surfaces MakeSurfaces(MapContext& m) {
    Assets& a = m.assets;
    WorldKit& k = m.kit;
    Surfaces s;
    s.yard = k.AddSurface(
        "Yard", Color::White(),
        art::Texture(
            a, "gt/yard",
            [](auto& n) {
                return art::Concrete(n, {{0.64f, 0.66f, 0.66f, 1}, {0.5f, 0.52f, 0.53f, 1}});
            }),
        {6, 6});
    s.grass = k.AddSurface(
        "Yard Grass", Color::White(),
        art::Texture(a, "gt/grass",
                     [](auto& n) {
                         return art::Grass(n, {{0.44f, 0.64f, 0.32f, 1}, {0.6f, 0.76f, 0.38f, 1}});
                     }),
        {8, 8});
    s.fence = k.AddSurface(
        "Fence", Color::White(),
        art::Texture(
            a, "gt/fence",
            [](auto& n) {
                return art::SteelPlates(n, {{0.36f, 0.42f, 0.5f, 1}, {0.24f, 0.28f, 0.34f, 1}});
            }),
        {4, 3});
    s.block = k.AddSurface(
        "Tower Block", Color::White(),
        art::Texture(a, "gt/block",
                     [](auto& n) {
                         return art::Brick(n, {{0.3f, 0.5f, 0.78f, 1}, {0.2f, 0.32f, 0.5f, 1}});
                     }),
        {3, 1.5f});
    s.roof = k.AddSurface(
        "Tower Roof", Color::White(),
        art::Texture(a, "gt/roof",
                     [](auto& n) {
                         return art::Tiles(n, {{0.85f, 0.86f, 0.88f, 1}, {0.6f, 0.62f, 0.66f, 1}});
                     }),
        {2, 2});
    s.lane = k.AddSurface("Lane", {0.95f, 0.6f, 0.15f, 1});
    s.marker = k.AddSurface(
        "Marker", Color::White(),
        art::Texture(a, "gt/marker",
                     [](auto& n) {
                         return art::Stripes(n, {{0.95f, 0.62f, 0.12f, 1}, {0.2f, 0.2f, 0.22f, 1}});
                     }),
        {2, 2});
    s.target = k.AddSurface("Target", {0.92f, 0.2f, 0.18f, 1});
    s.berm = k.AddSurface(
        "Berm", Color::White(),
        art::Texture(
            a, "gt/berm",
            [](auto& n) {
                return art::Regolith(n, {{0.62f, 0.5f, 0.36f, 1}, {0.45f, 0.36f, 0.26f, 1}});
            }),
        {5, 5});
    s.barracks = k.AddSurface(
        "Barracks", Color::White(),
        art::Texture(a, "gt/barracks",
                     [](auto& n) {
                         return art::Windows(n, {{0.62f, 0.66f, 0.52f, 1}, {0.4f, 0.44f, 0.34f, 1}},
                                             {0.3f, 0.4f, 0.5f, 1});
                     }),
        {6, 3.5f});
    s.crate = k.AddSurface(
        "Crate", Color::White(),
        art::Texture(a, "gt/crate",
                     [](auto& n) {
                         return art::Planks(n, {{0.7f, 0.52f, 0.3f, 1}, {0.45f, 0.32f, 0.18f, 1}});
                     }),
        {1.5f, 1.5f});
    s.field = k.AddSurface(
        "Spawn Field", Color::White(),
        art::Texture(a, "gt/field",
                     [](auto& n) {
                         return art::Tiles(n, {{0.42f, 0.56f, 0.74f, 1}, {0.3f, 0.4f, 0.55f, 1}});
                     }),
        {4, 4});
    s.glow = k.AddSurface("Checkpoint Light", {0.3f, 0.9f, 1.f, 1});
    k.SurfaceMaterial(s.glow).emissionColor = {0.15f, 0.55f, 0.65f, 1};
    return s;
}

// A check point: a striped ring on the ground with a light post beside it.
// Height of a check point's pad above the yard.
constexpr float kPadTop = 0.15f;

void Checkpoint(WorldKit& k, const Surfaces& s, const std::string& name, Vector3 at) {
    k.Pad(name, at + Vector3(0, kPadTop, 0), 4.5f, s.yard, s.marker, kPadTop);
    k.Prop(at + Vector3(4.8f, 2.f, 0), {0.3f, 4.f, 0.3f}, s.fence);
    k.Prop(at + Vector3(4.8f, 4.3f, 0), {0.8f, 0.8f, 0.8f}, s.glow);
}

}  // namespace

void BuildTrainingYard(MapContext& m) {
    WorldKit& k = m.kit;
    const Surfaces s = MakeSurfaces(m);

    k.Deck("Yard", {0, 0, 0}, {2 * kHalf, 2 * kHalf}, s.yard, 1.f);
    k.Street({-45, -60}, {-45, 60}, 30, s.grass, 0.005f);
    k.Street({45, -60}, {45, -10}, 30, s.grass, 0.005f);
    const float h = kHalf - 0.5f;
    const Vector2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    for (int w = 0; w < 4; ++w) {
        k.Wall("Fence " + std::to_string(w + 1), corners[w], corners[(w + 1) % 4], 3.f, 1.f,
               s.fence);
        const Vector2 c = corners[w];
        k.Box("Watchtower", {c.x, 4.f, c.y}, {3.f, 8.f, 3.f}, s.fence, s.roof);
        k.Prop({c.x, 8.6f, c.y}, {4.f, 1.2f, 4.f}, s.barracks);
    }

    // Lesson 1 and 2: the start pad, then the marked lane to the jetpack point.
    Checkpoint(k, s, "Start Point", kStart);
    Checkpoint(k, s, "Jetpack Point", kJetpack);
    for (float z = kStart.z + 6.f; z < kJetpack.z - 5.f; z += 4.f) {
        // Chevrons pointing north.
        k.Street({-1.4f, z}, {0, z + 1.4f}, 0.5f, s.lane);
        k.Street({1.4f, z}, {0, z + 1.4f}, 0.5f, s.lane);
    }
    k.Street({-3.2f, kStart.z + 5}, {-3.2f, kJetpack.z - 4}, 0.3f, s.lane);
    k.Street({3.2f, kStart.z + 5}, {3.2f, kJetpack.z - 4}, 0.3f, s.lane);

    // Lesson 3: the tower block; the weapon point is on its roof, a ramp leads down the back.
    k.Building("Tower Block", {kWeapon.x, kWeapon.z}, {12, 12}, kLedge, s.block, s.roof);
    k.Prop(kWeapon + Vector3(3.5f, 1.5f, 3.5f), {0.25f, 3.f, 0.25f}, s.fence);
    k.Prop(kWeapon + Vector3(3.5f, 3.2f, 3.5f), {0.6f, 0.6f, 0.6f}, s.glow);
    k.Street({kWeapon.x - 2, kWeapon.z}, {kWeapon.x + 2, kWeapon.z}, 4, s.marker, kLedge);
    k.Ramp("Tower Ramp", {kWeapon.x, 0, kWeapon.z + 6 + 19}, {kWeapon.x, kLedge, kWeapon.z + 6}, 4,
           s.roof);

    // Lesson 4: the shooting range: a firing line, targets, and an earth berm behind them.
    k.Street({kRange.x, kRange.z - 2}, {kRange.x, kRange.z + 25}, 24, s.berm, 0.01f);
    k.Street({kRange.x - 12, kRange.z}, {kRange.x + 12, kRange.z}, 0.4f, s.lane, 0.02f);
    for (int t = -2; t <= 2; ++t) {
        const float x = kRange.x + float(t) * 4.5f, z = kRange.z + 18.f + float(t * t);
        k.Prop({x, 0.8f, z}, {0.2f, 1.6f, 0.2f}, s.fence);
        k.Cover("Target", {x, 1.6f, z}, {1.6f, 1.6f, 0.2f}, s.target);
    }
    k.Box("Berm", {kRange.x, 2.f, kRange.z + 27.f}, {30, 4, 5}, s.berm, s.grass);

    // Lessons 5 to 7: the spawn field, open ground with a striped border and a few crates.
    const Vector2 f(kField.x, kField.z);
    k.Street({f.x, f.y - 13}, {f.x, f.y + 13}, 32, s.field, 0.01f);
    k.Street({f.x - 16, f.y - 13}, {f.x + 16, f.y - 13}, 0.6f, s.marker, 0.02f);
    k.Street({f.x - 16, f.y + 13}, {f.x + 16, f.y + 13}, 0.6f, s.marker, 0.02f);
    k.Street({f.x - 16, f.y - 13}, {f.x - 16, f.y + 13}, 0.6f, s.marker, 0.02f);
    k.Street({f.x + 16, f.y - 13}, {f.x + 16, f.y + 13}, 0.6f, s.marker, 0.02f);
    k.Cover("Crate", {f.x + 12, 0, f.y + 9}, {2, 2, 2}, s.crate, 15);
    k.Cover("Crate", {f.x + 9.5f, 0, f.y + 10}, {1.6f, 1.6f, 1.6f}, s.crate, 40);
    k.Cover("Crate", {f.x - 12, 0, f.y - 9}, {2, 2, 2}, s.crate, 5);

    // Scenery: barracks along the west fence, a store shed in the south-east.
    k.Building("Barracks North", {-54, 10}, {10, 26}, 5, s.barracks, s.roof, 0.5f);
    k.Building("Barracks South", {-54, -26}, {10, 26}, 5, s.barracks, s.roof, 0.5f);
    k.Building("Store", {48, -40}, {14, 10}, 4, s.barracks, s.roof, 0.5f);

    WorldInfo& info = m.info;
    info.playerSpawn = kStart + Vector3(0, kPadTop, 0);  // on the start pad, not in it
    info.playerYaw = 0;
    info.checkpoints = {kStart, kJetpack, kWeapon, kRange, kField};
    info.npcSpawns = {kField + Vector3(-6, 0, 4), kField + Vector3(6, 0, 4),
                      kField + Vector3(0, 0, -4), kField + Vector3(8, 0, -6)};
    info.pickupSpots = {kJetpack, kWeapon};
    info.overviewAt = {-42, 38, -80};
    info.overviewLookAt = {4, 0, 6};

    MapLook& look = m.look;
    look.sky = {0.78f, 0.86f, 0.94f, 1};
    look.fogStart = 60;
    look.fogEnd = 260;
    look.ambient = {0.46f, 0.48f, 0.52f, 1};
    look.sunEuler = {50, 25, 0};
}

}  // namespace content::worlds
