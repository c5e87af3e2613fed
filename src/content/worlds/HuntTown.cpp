// "Game_5" HUNT: a small town on green fields. A main street (north-south) and a cross street
// meet at a square with a fountain; red-roofed houses line both; a ring road joins the outskirts,
// where a church, a barn and a water tower stand. A tall hedge closes the fields. The waypoints
// the hunt wanders between lie on the streets and in the fields by the outskirts' buildings.
#include <cmath>
#include <string>

#include "content/art/Textures.h"
#include "content/worlds/Maps.h"

namespace content::worlds {

using namespace platform;

namespace {

constexpr float kHalf = 90.f;  // town half width, hedge included
constexpr float kRing = 55.f;  // ring road, metres from the centre
constexpr float kWalls = 4.f;  // house walls, eaves height

struct Surfaces {
    // -1 until registered: a piece given an unregistered surface fails loudly.
    int grass = -1, road = -1, plaza = -1, wall = -1, ochre = -1, wood = -1, roof = -1, hedge = -1,
        trunk = -1, leaves = -1, water = -1, stone = -1;
};

Surfaces MakeSurfaces(MapContext& m) {
    Assets& a = m.assets;
    WorldKit& k = m.kit;
    Surfaces s;
    s.grass = k.AddSurface(
        "Field", Color::White(),
        art::Texture(a, "g5/grass",
                     [](auto& n) {
                         return art::Grass(n, {{0.42f, 0.66f, 0.3f, 1}, {0.6f, 0.78f, 0.36f, 1}});
                     }),
        {10, 10});
    s.road = k.AddSurface(
        "Dirt Road", Color::White(),
        art::Texture(a, "g5/road",
                     [](auto& n) {
                         return art::Asphalt(n, {{0.66f, 0.56f, 0.42f, 1}, {0.5f, 0.42f, 0.3f, 1}});
                     }),
        {5, 5});
    s.plaza = k.AddSurface(
        "Square", Color::White(),
        art::Texture(a, "g5/plaza",
                     [](auto& n) {
                         return art::Tiles(n, {{0.78f, 0.74f, 0.68f, 1}, {0.6f, 0.56f, 0.5f, 1}});
                     }),
        {3, 3});
    s.wall = k.AddSurface(
        "House Wall", Color::White(),
        art::Texture(a, "g5/wall",
                     [](auto& n) {
                         return art::Windows(n, {{0.95f, 0.92f, 0.84f, 1}, {0.55f, 0.4f, 0.3f, 1}},
                                             {0.35f, 0.5f, 0.62f, 1});
                     }),
        {6, 4});
    s.ochre = k.AddSurface(
        "House Wall Ochre", Color::White(),
        art::Texture(a, "g5/ochre",
                     [](auto& n) {
                         return art::Windows(n, {{0.93f, 0.78f, 0.5f, 1}, {0.5f, 0.36f, 0.26f, 1}},
                                             {0.35f, 0.5f, 0.62f, 1});
                     }),
        {6, 4});
    s.wood = k.AddSurface(
        "Barn", Color::White(),
        art::Texture(a, "g5/barn",
                     [](auto& n) {
                         return art::Planks(n, {{0.66f, 0.22f, 0.16f, 1}, {0.4f, 0.12f, 0.1f, 1}});
                     }),
        {3, 3});
    s.roof = k.AddSurface(
        "Roof Tiles", Color::White(),
        art::Texture(a, "g5/roof",
                     [](auto& n) {
                         return art::Brick(n, {{0.78f, 0.3f, 0.2f, 1}, {0.5f, 0.18f, 0.12f, 1}});
                     }),
        {2, 1});
    s.hedge = k.AddSurface("Hedge", {0.2f, 0.42f, 0.2f, 1});
    s.trunk = k.AddSurface("Trunk", {0.45f, 0.32f, 0.22f, 1});
    s.leaves = k.AddSurface("Leaves", {0.3f, 0.55f, 0.26f, 1});
    s.water = k.AddSurface("Fountain Water", {0.35f, 0.6f, 0.85f, 1});
    s.stone = k.AddSurface(
        "Stone", Color::White(),
        art::Texture(
            a, "g5/stone",
            [](auto& n) {
                return art::Concrete(n, {{0.72f, 0.7f, 0.66f, 1}, {0.55f, 0.53f, 0.5f, 1}});
            }),
        {4, 4});
    return s;
}

// A house facing a street: walls, then a gabled roof whose ridge runs along z when
// `ridgeAlongZ`, with eaves a little beyond the walls.
void House(WorldKit& k, const Surfaces& s, const std::string& name, Vector2 at, Vector2 size,
           bool ridgeAlongZ, int walls) {
    k.Building(name, at, size, kWalls, walls, s.roof);
    constexpr float kPitch = 2.6f, kEave = 0.5f;
    const Vector2 span = ridgeAlongZ ? size : Vector2(size.y, size.x);
    k.Wedge(name + " Roof", {at.x, kWalls, at.y}, {span.x + 2 * kEave, kPitch, span.y + 2 * kEave},
            s.roof, walls, ridgeAlongZ ? 0.f : 90.f);
}

void Tree(WorldKit& k, const Surfaces& s, Vector2 at, float height) {
    k.Cylinder("Tree", {at.x, 0, at.y}, 0.4f, height * 0.55f, s.trunk);
    k.Dome("Tree Crown", {at.x, height * 0.45f, at.y}, height * 0.32f, s.leaves);
}

}  // namespace

void BuildHuntTown(MapContext& m) {
    WorldKit& k = m.kit;
    const Surfaces s = MakeSurfaces(m);

    k.Deck("Fields", {0, 0, 0}, {2 * kHalf, 2 * kHalf}, s.grass, 1.f);
    // Streets: main, cross and the ring; the square where the first two meet.
    k.Street({0, -kHalf + 4}, {0, kHalf - 4}, 10, s.road);
    k.Street({-kHalf + 4, 0}, {kHalf - 4, 0}, 10, s.road);
    for (float r : {-kRing, kRing}) {
        k.Street({-kRing - 4, r}, {kRing + 4, r}, 8, s.road, 0.005f);
        k.Street({r, -kRing - 4}, {r, kRing + 4}, 8, s.road, 0.005f);
    }
    k.Street({0, -11}, {0, 11}, 22, s.plaza, 0.01f);
    k.Cylinder("Fountain", {0, 0, 0}, 3.f, 0.8f, s.stone, s.water);
    k.Box("Fountain Column", {0, 1.6f, 0}, {0.8f, 1.6f, 0.8f}, s.stone, s.stone);

    // Houses along the four arms of the two streets, three a side.
    int n = 0;
    for (float side : {-1.f, 1.f})
        for (float d : {20.f, 32.f, 44.f})
            for (float dir : {-1.f, 1.f}) {
                const int walls = (n % 3 == 2) ? s.ochre : s.wall;
                House(k, s, "House " + std::to_string(++n), {side * 11.5f, dir * d}, {8, 9}, true,
                      walls);
                House(k, s, "House " + std::to_string(++n), {dir * d, side * 11.5f}, {9, 8}, false,
                      walls);
            }

    // The outskirts: church with its tower, barn, water tower.
    k.Building("Church", {70, 66}, {12, 20}, 8, s.stone, s.roof);
    k.Building("Church Tower", {70, 52}, {6, 6}, 22, s.stone, s.roof, 0.8f);
    k.Cylinder("Church Spire", {70, 22, 52}, 2.2f, 6, s.roof);
    House(k, s, "Barn", {-68, -66}, {16, 12}, false, s.wood);
    for (float x : {-2.5f, 2.5f})
        for (float z : {-2.5f, 2.5f}) k.Prop({68 + x, 5, -68 + z}, {0.4f, 10, 0.4f}, s.trunk);
    k.Cylinder("Water Tower Tank", {68, 10, -68}, 4.f, 5.f, s.wood, s.roof);
    House(k, s, "Farmhouse", {-70, 68}, {10, 12}, true, s.wall);

    // Trees in the back gardens and along the hedge; the hedge closes the fields.
    const float trees[][3] = {{30, 30, 8},  {-30, 30, 9},  {30, -30, 7}, {-30, -30, 8},
                              {40, 22, 6},  {-40, 22, 7},  {22, -40, 8}, {-22, 40, 6},
                              {75, 10, 9},  {-75, -10, 8}, {10, 75, 7},  {-10, -75, 9},
                              {76, -30, 8}, {-76, 30, 7},  {40, 76, 8},  {-40, -76, 8},
                              {40, -76, 7}, {-40, 76, 9},  {76, 35, 7},  {-76, -35, 8}};
    for (const auto& t : trees) Tree(k, s, {t[0], t[1]}, t[2]);
    const float h = kHalf - 1.f;
    const Vector2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    for (int w = 0; w < 4; ++w)
        k.Wall("Hedge", corners[w], corners[(w + 1) % 4], 4.f, 2.f, s.hedge);
    // Fences along the garden lines as low cover.
    for (float sx : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f}) {
            k.Cover("Fence", {sx * 18.f, 0, sz * 50.f}, {0.3f, 1.1f, 8.f}, s.trunk);
            k.Cover("Fence", {sx * 50.f, 0, sz * 18.f}, {8.f, 1.1f, 0.3f}, s.trunk);
        }

    WorldInfo& info = m.info;
    info.playerSpawn = {0, 0, -20};
    info.playerYaw = 0;
    info.waypoints = {{0, 0, 30},         {0, 0, -30},        {30, 0, 0},
                      {-30, 0, 0},        {0, 0, kRing},      {0, 0, -kRing},
                      {kRing, 0, 0},      {-kRing, 0, 0},     {kRing, 0, kRing},
                      {-kRing, 0, kRing}, {kRing, 0, -kRing}, {-kRing, 0, -kRing},
                      {7, 0, -7},         {0, 0, 75},         {-75, 0, 0}};
    // The outskirts: before the church, by the water tower, the farmhouse and the barn.
    info.waypoints.insert(info.waypoints.end(),
                          {{70, 0, 40}, {70, 0, -45}, {-70, 0, 50}, {-60, 0, -45}});
    info.npcSpawns = info.waypoints;
    info.pickupSpots = {{-6, 0, -8}, {6, 0, -14}, {-6, 0, -14}};
    info.overviewAt = {-80, 60, -120};
    info.overviewLookAt = {0, 0, 0};

    MapLook& look = m.look;
    look.sky = {0.72f, 0.84f, 0.92f, 1};
    look.fogStart = 60;
    look.fogEnd = 280;
    look.ambient = {0.52f, 0.54f, 0.56f, 1};
    look.sunColor = {1.f, 0.96f, 0.86f, 1};
    look.sunIntensity = 0.8f;
    look.sunEuler = {45, 35, 0};
}

}  // namespace content::worlds
