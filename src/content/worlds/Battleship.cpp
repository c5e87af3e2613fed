// "Game_1" BATTLESHIP: a grey warship afloat on an open sea. The main deck runs 190 m from a
// pointed bow (north, +z) to a square stern with a helicopter pad; midships the superstructure
// rises in three decks joined by ramps to the bridge and its mast. Turrets fore and aft. Only
// railings, which do not stop anyone, stand between the deck edge and the water.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/art/Textures.h"
#include "content/worlds/Maps.h"

namespace content::worlds {

using namespace platform;

namespace {

constexpr float kMain = 4.f;    // main deck, metres above the water
constexpr float kLevel2 = 8.f;  // superstructure decks
constexpr float kLevel3 = 12.f;
constexpr float kBridge = 16.f;
constexpr float kBeam = 28.f;  // hull width

struct Surfaces {
    // -1 until registered: a piece given an unregistered surface fails loudly.
    int hull = -1, deck = -1, structure = -1, dark = -1, glass = -1, water = -1, red = -1,
        mark = -1, rail = -1;
};

Surfaces MakeSurfaces(MapContext& m) {
    Assets& a = m.assets;
    WorldKit& k = m.kit;
    const art::Palette steel{{0.46f, 0.5f, 0.55f, 1}, {0.3f, 0.33f, 0.37f, 1}};
    const art::Palette light{{0.72f, 0.74f, 0.76f, 1}, {0.52f, 0.54f, 0.57f, 1}};
    Surfaces s;
    s.hull = k.AddSurface(
        "Hull", Color::White(),
        art::Texture(a, "g1/hull", [&](auto& n) { return art::SteelPlates(n, steel); }), {6, 3});
    s.deck = k.AddSurface(
        "Deck", Color::White(),
        art::Texture(a, "g1/deck",
                     [](auto& n) {
                         return art::Planks(n, {{0.74f, 0.58f, 0.38f, 1}, {0.42f, 0.3f, 0.18f, 1}});
                     }),
        {4, 4});
    s.structure = k.AddSurface(
        "Superstructure", Color::White(),
        art::Texture(a, "g1/structure", [&](auto& n) { return art::SteelPlates(n, light); }),
        {5, 4});
    s.dark = k.AddSurface("Gun Metal", {0.28f, 0.3f, 0.33f, 1});
    s.glass = k.AddSurface("Bridge Windows", Color::White(),
                           art::Texture(a, "g1/bridge",
                                        [&](auto& n) {
                                            return art::Windows(n, light, {0.2f, 0.32f, 0.42f, 1});
                                        }),
                           {6, 3});
    s.water = k.AddSurface(
        "Sea", Color::White(),
        art::Texture(a, "g1/sea",
                     [](auto& n) {
                         return art::Water(n, {{0.1f, 0.3f, 0.48f, 1}, {0.22f, 0.48f, 0.66f, 1}});
                     }),
        {40, 40});
    s.red = k.AddSurface("Waterline", {0.62f, 0.16f, 0.14f, 1});
    s.mark = k.AddSurface("Deck Marking", {0.95f, 0.95f, 0.92f, 1});
    s.rail = k.AddSurface("Railing", {0.85f, 0.86f, 0.88f, 1});
    return s;
}

// A gun turret on a deck at height y: a body, a round base and three barrels pointing along
// facing (+1 forward, -1 aft).
void Turret(WorldKit& k, const Surfaces& s, const std::string& name, float z, float y,
            float facing) {
    k.Cylinder(name + " Barbette", {0, y, z}, 4.2f, 1.2f, s.hull, s.deck);
    k.Box(name, {0, y + 1.2f + 1.4f, z}, {8, 2.8f, 9}, s.structure, s.structure);
    for (float x : {-2.2f, 0.f, 2.2f})
        k.Prop({x, y + 2.8f, z + facing * 9.f}, {0.6f, 0.6f, 10}, s.dark);
}

// Railing along a deck edge from a to b at deck height y: posts and a top bar, seen only.
void Railing(WorldKit& k, const Surfaces& s, Vector2 a, Vector2 b, float y) {
    const Vector2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float yaw = std::atan2(d.x, d.y) * math::kRad2Deg;
    const Vector2 mid = (a + b) * 0.5f;
    k.Prop({mid.x, y + 1.f, mid.y}, {0.08f, 0.08f, length}, s.rail, yaw);
    k.Prop({mid.x, y + 0.5f, mid.y}, {0.06f, 0.06f, length}, s.rail, yaw);
    const int posts = int(length / 3.f);
    for (int i = 0; i <= posts; ++i) {
        const Vector2 p = a + d * (float(i) / float(std::max(posts, 1)));
        k.Prop({p.x, y + 0.5f, p.y}, {0.1f, 1.f, 0.1f}, s.rail);
    }
}

}  // namespace

void BuildBattleship(MapContext& m) {
    WorldKit& k = m.kit;
    const Surfaces s = MakeSurfaces(m);
    const float hullHeight = kMain + 3.f;  // 3 m of hull under the waterline

    // ---- Hull and main deck -------------------------------------------------------------
    // One outline from the square stern to the pointed bow; the deck is its top.
    const float half = kBeam * 0.5f;
    const std::vector<Vector2> hull = {{-half + 2, -91}, {half - 2, -91}, {half, -84}, {half, 50},
                                       {half - 3, 74},   {6, 92},         {0, 104},    {-6, 92},
                                       {-half + 3, 74},  {-half, 50},     {-half, -84}};
    k.Prism("Hull", hull, kMain - hullHeight, kMain, s.hull, s.deck);
    // The red band at the waterline, just outside the hull.
    std::vector<Vector2> band;
    for (const Vector2& p : hull) band.push_back(p * 1.004f);
    k.Prism("Waterline", band, -0.2f, 0.6f, s.red);

    // ---- Superstructure: three decks and the bridge, joined by ramps ---------------------
    k.Box("Deck 2", {0, (kMain + kLevel2) * 0.5f, 7}, {20, kLevel2 - kMain, 38}, s.structure,
          s.deck);
    k.Box("Deck 3", {0, (kLevel2 + kLevel3) * 0.5f, 6}, {14, kLevel3 - kLevel2, 24}, s.structure,
          s.deck);
    k.Box("Bridge Deck", {0, (kLevel3 + kBridge) * 0.5f, 13}, {10, kBridge - kLevel3, 10},
          s.structure, s.deck);
    k.Box("Bridge", {0, kBridge + 1.6f, 15}, {8, 3.2f, 5}, s.glass, s.structure);
    k.Box("Mast", {0, kBridge + 3.2f + 7.f, 15}, {1.2f, 14, 1.2f}, s.dark, s.dark);
    k.Prop({0, kBridge + 14.f, 15}, {9, 0.4f, 0.4f}, s.dark);    // yard
    k.Prop({0, kBridge + 7.5f, 15}, {4.f, 1.2f, 0.3f}, s.rail);  // radar
    k.Cylinder("Funnel", {-5, kLevel2, -7}, 2.6f, 11.f, s.structure, s.dark);

    // Main deck to deck 2: aft, along the middle.
    k.Ramp("Ramp Deck 2", {0, kMain, -30}, {0, kLevel2, -12}, 4.f, s.deck);
    // Deck 2 to deck 3: starboard walkway, rising forward to a landing beside deck 3.
    k.Ramp("Ramp Deck 3", {8.5f, kLevel2, -10}, {8.5f, kLevel3, 5}, 2.8f, s.deck);
    k.Deck("Landing Deck 3", {8.5f, kLevel3, 7.f}, {3.f, 4.f}, s.deck);
    // Deck 3 to the bridge deck: up its front, straight onto it.
    k.Ramp("Ramp Bridge", {-2.5f, kLevel3, -3.f}, {-2.5f, kBridge, 8}, 3.f, s.deck);

    // ---- Guns and the helicopter pad -----------------------------------------------------
    Turret(k, s, "Turret A", 58, kMain, 1);
    k.Box("Turret B Platform", {0, kMain + 1.25f, 40}, {12, 2.5f, 12}, s.structure, s.deck);
    k.Ramp("Ramp Turret B", {0, kMain, 26.5f}, {0, kMain + 2.5f, 34}, 3.f, s.deck);
    // Its foot stands half a metre from deck 2's front, too close for the bake: walkers step
    // on from the deck beside it.
    k.WalkLink({2.8f, kMain, 28.5f}, {0, kMain + 0.83f, 29.f});
    Turret(k, s, "Turret B", 40, kMain + 2.5f, 1);
    Turret(k, s, "Turret C", -45, kMain, -1);
    k.Pad("Helipad", {0, kMain + 0.25f, -72}, 9.f, s.deck, s.mark, 0.25f);
    // Vents and lockers: low cover on the open decks.
    for (float z : {-58.f, -20.f, 28.f})
        for (float x : {-10.f, 10.f})
            k.Cover("Locker", {x, kMain, z}, {2.f, 1.4f, 3.f}, s.structure);

    // ---- Railings and the sea ------------------------------------------------------------
    const float edge = kBeam * 0.5f - 0.2f;
    for (float side : {-1.f, 1.f}) {
        Railing(k, s, {side * (edge - 1.8f), -90.6f}, {side * edge, -84}, kMain);
        Railing(k, s, {side * edge, -84}, {side * edge, 50}, kMain);
        Railing(k, s, {side * edge, 50}, {side * (edge - 3), 74}, kMain);
        Railing(k, s, {side * (edge - 3), 74}, {side * 5.8f, 91.6f}, kMain);
        Railing(k, s, {side * 5.8f, 91.6f}, {0, 103.4f}, kMain);
    }
    Railing(k, s, {-edge + 1.8f, -90.6f}, {edge - 1.8f, -90.6f}, kMain);
    k.Flat({0, 0, 0}, {900, 900}, s.water);

    // ---- Places --------------------------------------------------------------------------
    WorldInfo& info = m.info;
    info.playerSpawn = {0, kMain, -34};
    info.playerYaw = 0;
    info.npcSpawns = {{8, kMain, 62},  {-8, kMain, 62},  {9, kMain, 30},  {-6, kMain, -30},
                      {0, kMain, -60}, {3, kLevel2, -9}, {4, kLevel3, 2}, {2, kBridge, 10}};
    info.pickupSpots = {{-9, kMain, -34}, {9, kMain, -34}, {4, kLevel3, 4}};
    info.shipSpots = {{0, kMain + 0.25f, -72}};
    info.overviewAt = {72, 34, 128};
    info.overviewLookAt = {0, 3, 12};

    MapLook& look = m.look;
    look.sky = {0.66f, 0.78f, 0.88f, 1};
    look.fogStart = 60;
    look.fogEnd = 380;
    look.ambient = {0.42f, 0.45f, 0.5f, 1};
    look.sunEuler = {42, -35, 0};
    look.sunIntensity = 0.8f;
}

}  // namespace content::worlds
