// "Game_3" URBANMONTERS: a downtown grid at dusk. Streets every 40 m cut sixteen blocks of
// towers, split blocks with alleys, two parking decks whose roofs a ramp climbs to, and a small
// park; a ring of tall buildings closes the town. Parked cars and kiosks give cover; roofs have
// no railings.
#include <cmath>
#include <string>

#include "content/art/Textures.h"
#include "content/worlds/Maps.h"
#include "platform/render/Material.h"

namespace content::worlds {

using namespace platform;

namespace {

// With a 40 m pitch this leaves streets 12 m wide, so a kerb lies 6 m from the centre line of its
// street.
constexpr float kBlock = 28.f;  // block side, sidewalk included
// Block centres fall at -60, -20, 20 and 60 and street centre lines at -80, -40, 0, 40 and 80. The
// literals -60 and -80 below are worked out from this pitch and must be changed with it.
constexpr float kPitch = 40.f;  // street to street
// The outermost streets end at 86, and the 14 m deep ring fills the rest up to this edge.
constexpr float kHalf = 100.f;  // town half width, outer ring included
// The ramp, its landing, the roof vent and one NPC spawn take their height from this value, so
// they move with the deck.
constexpr float kGarage = 6.f;  // parking deck roof height

enum class Plan { Tower, Split, Garage, Park };

// The sixteen blocks, south row first, west to east.
constexpr Plan kPlans[4][4] = {
    {Plan::Tower, Plan::Split, Plan::Garage, Plan::Split},
    {Plan::Split, Plan::Garage, Plan::Split, Plan::Tower},
    {Plan::Tower, Plan::Split, Plan::Park, Plan::Split},
    {Plan::Split, Plan::Tower, Plan::Split, Plan::Tower},
};

// Indices handed back by one kit's AddSurface; they mean nothing to another kit.
struct Surfaces {
    // -1 until registered: a piece given an unregistered surface fails loudly.
    int asphalt = -1, sidewalk = -1, brick = -1, tan = -1, glass = -1, roof = -1, grass = -1,
        line = -1, car[4] = {-1, -1, -1, -1}, trunk = -1, leaves = -1, lamp = -1;
};

// Must run before any piece is placed, since pieces name their surfaces by these indices.
Surfaces MakeSurfaces(MapContext& m) {
    Assets& a = m.assets;
    WorldKit& k = m.kit;
    Surfaces s;
    s.asphalt = k.AddSurface(
        "Asphalt", Color::White(),
        art::Texture(a, "g3/asphalt",
                     [](auto& n) {
                         return art::Asphalt(n, {{0.24f, 0.24f, 0.27f, 1}, {0.4f, 0.4f, 0.42f, 1}});
                     }),
        {6, 6});
    s.sidewalk = k.AddSurface(
        "Sidewalk", Color::White(),
        art::Texture(a, "g3/sidewalk",
                     [](auto& n) {
                         return art::Tiles(n, {{0.66f, 0.63f, 0.6f, 1}, {0.5f, 0.48f, 0.46f, 1}});
                     }),
        {2, 2});
    // The last pair is the size in metres of one texture repeat. All three facades use 3.5 m in
    // height, and the kit measures walls from world height, so window rows match from one building
    // to the next.
    s.brick = k.AddSurface(
        "Brick Facade", Color::White(),
        art::Texture(a, "g3/brick",
                     [](auto& n) {
                         return art::Windows(n, {{0.66f, 0.32f, 0.24f, 1}, {0.42f, 0.2f, 0.16f, 1}},
                                             {0.95f, 0.8f, 0.45f, 1});
                     }),
        {7, 3.5f});
    s.tan = k.AddSurface("Stone Facade", Color::White(),
                         art::Texture(a, "g3/tan",
                                      [](auto& n) {
                                          return art::Windows(
                                              n, {{0.82f, 0.74f, 0.6f, 1}, {0.6f, 0.52f, 0.42f, 1}},
                                              {0.3f, 0.38f, 0.48f, 1});
                                      }),
                         {7, 3.5f});
    s.glass =
        k.AddSurface("Glass Facade", Color::White(),
                     art::Texture(a, "g3/glass",
                                  [](auto& n) {
                                      return art::Windows(
                                          n, {{0.36f, 0.46f, 0.58f, 1}, {0.22f, 0.28f, 0.36f, 1}},
                                          {0.55f, 0.75f, 0.9f, 1});
                                  }),
                     {5, 3.5f});
    s.roof = k.AddSurface(
        "Roof", Color::White(),
        art::Texture(
            a, "g3/roof",
            [](auto& n) {
                return art::Concrete(n, {{0.55f, 0.54f, 0.53f, 1}, {0.38f, 0.37f, 0.37f, 1}});
            }),
        {6, 6});
    s.grass = k.AddSurface(
        "Park Grass", Color::White(),
        art::Texture(a, "g3/grass",
                     [](auto& n) {
                         return art::Grass(n, {{0.36f, 0.56f, 0.28f, 1}, {0.5f, 0.7f, 0.3f, 1}});
                     }),
        {8, 8});
    s.line = k.AddSurface("Road Marking", {0.95f, 0.82f, 0.3f, 1});
    const Color cars[4] = {{0.85f, 0.2f, 0.18f, 1},
                           {0.2f, 0.45f, 0.8f, 1},
                           {0.95f, 0.8f, 0.2f, 1},
                           {0.9f, 0.9f, 0.92f, 1}};
    for (int i = 0; i < 4; ++i) s.car[i] = k.AddSurface("Car " + std::to_string(i + 1), cars[i]);
    s.trunk = k.AddSurface("Trunk", {0.42f, 0.3f, 0.2f, 1});
    s.leaves = k.AddSurface("Leaves", {0.25f, 0.5f, 0.25f, 1});
    s.lamp = k.AddSurface("Street Lamp", {1.f, 0.9f, 0.6f, 1});
    // The kit finds the material by index, so this can only follow the AddSurface call above.
    k.SurfaceMaterial(s.lamp).emissionColor = {0.8f, 0.6f, 0.3f, 1};
    return s;
}

// A repeatable number in [0, 1) for a block and a use.
float Pick(int i, int j, int use) {
    // The products are taken as signed ints before the cast, so arguments must stay small: use may
    // reach 25 and i may reach 29 before they overflow. Calls with the same three numbers give the
    // same result, so each new purpose needs its own use number.
    unsigned h = unsigned(i * 73856093) ^ unsigned(j * 19349663) ^ unsigned(use * 83492791);
    h = (h ^ (h >> 13)) * 1274126177u;
    // Sixteen bits are kept, so the largest result is 65535 / 65536, just below 1.
    return float((h ^ (h >> 16)) & 0xFFFF) / 65536.f;
}

// The body is solid cover up to 1.1 m. The cabin is a prop from 1.1 to 1.9 m, so it is seen but
// stops nothing.
void Car(WorldKit& k, const Surfaces& s, Vector2 at, float yaw, int colour) {
    const int body = s.car[colour % 4];
    k.Cover("Car", {at.x, 0, at.y}, {2.f, 1.1f, 4.4f}, body, yaw);
    const float r = yaw * math::kDeg2Rad;
    // Moves the cabin 0.3 m towards the rear in the car's own direction: yaw 0 shifts it along -z,
    // yaw 90 along -x.
    const Vector2 back(std::sin(r) * -0.3f, std::cos(r) * -0.3f);
    k.Prop({at.x + back.x, 1.5f, at.y + back.y}, {1.8f, 0.8f, 2.4f}, body, yaw);
}

void Tree(WorldKit& k, const Surfaces& s, Vector2 at, float height) {
    k.Cylinder("Tree", {at.x, 0, at.y}, 0.35f, height * 0.5f, s.trunk);
    // Turning by 45 degrees per metre of height makes trees of different heights stand at
    // different angles.
    k.Prop({at.x, height * 0.7f, at.y}, {3.2f, height * 0.5f, 3.2f}, s.leaves, 45.f * height);
}

// Indices run from 0 to 3, i to the east and j to the north; the plan table is read row first, as
// [j][i].
void Block(WorldKit& k, const Surfaces& s, int i, int j) {
    const Vector2 c(-60.f + kPitch * float(i), -60.f + kPitch * float(j));
    const std::string name = "Block " + std::to_string(i) + "," + std::to_string(j);
    const Plan plan = kPlans[j][i];
    // A strip as wide as it is long gives the square ground of the block. It is drawn only, so
    // walkers stay on the street deck and meet no step at the kerb.
    k.Street({c.x, c.y - kBlock * 0.5f}, {c.x, c.y + kBlock * 0.5f}, kBlock,
             plan == Plan::Park ? s.grass : s.sidewalk);
    const int facades[3] = {s.brick, s.tan, s.glass};
    const float inner = kBlock - 4.f;  // buildings stand 2 m back from the kerb
    switch (plan) {
        case Plan::Tower: {
            // Heights run from 30 m to just under 44 m; the tank below stands on the roof at the
            // same h.
            const float h = 30.f + 14.f * Pick(i, j, 1);
            k.Building(name + " Tower", c, {inner, inner}, h, s.glass, s.roof, 1.2f);
            k.Cylinder(name + " Water Tank", {c.x + 5, h, c.y - 5}, 2.2f, 3.5f, s.trunk);
            break;
        }
        case Plan::Split: {
            // Two buildings with a 4 m alley between them, the alley running east-west or
            // north-south by the block.
            const bool eastWest = (i + j) % 2 == 0;
            // With inner at 24 m each building is 10 m deep. Its centre sits 5 + 2 = 7 m from the
            // block's centre, so it spans 2 to 12 m and leaves the 4 m alley free.
            const float depth = (inner - 4.f) * 0.5f;
            for (int side = 0; side < 2; ++side) {
                const float off = (side == 0 ? -1.f : 1.f) * (depth * 0.5f + 2.f);
                const Vector2 at = eastWest ? Vector2(c.x, c.y + off) : Vector2(c.x + off, c.y);
                const Vector2 size = eastWest ? Vector2(inner, depth) : Vector2(depth, inner);
                // Uses 2 and 3 give the two buildings separate heights, from 10 m to just under 26
                // m.
                const float h = 10.f + 16.f * Pick(i, j, 2 + side);
                k.Building(name + (side ? " East" : " West"), at, size, h,
                           facades[(i + j + side) % 2], s.roof, 1.f);
            }
            break;
        }
        case Plan::Garage: {
            // The deck fills the north of the block; a ramp along the south side climbs east
            // to a landing at roof height beside it.
            k.Building(name + " Parking Deck", {c.x, c.y + 4.f}, {inner, 16.f}, kGarage, s.tan,
                       s.roof);
            // The ramp rises 6 m over a 19 m run and ends at x + 7, exactly where the landing
            // begins.
            k.Ramp(name + " Ramp", {c.x - 12.f, 0, c.y - 8.f}, {c.x + 7.f, kGarage, c.y - 8.f}, 5.f,
                   s.roof);
            // Spans x + 7 to x + 12 and z - 11.5 to z - 4. The deck's south face is also at z - 4,
            // so the two tops join at one height and can be walked across.
            k.Box(name + " Landing", {c.x + 9.5f, kGarage * 0.5f, c.y - 7.75f},
                  {5.f, kGarage, 7.5f}, s.tan, s.roof);
            k.Cylinder(name + " Roof Vent", {c.x - 6, kGarage, c.y + 8}, 1.2f, 2.f, s.sidewalk);
            break;
        }
        case Plan::Park: {
            // Six trees in two rows, growing from 5.4 m in the west through 7 m to 8.6 m in the
            // east.
            for (float dx : {-8.f, 0.f, 8.f})
                for (float dz : {-8.f, 8.f}) Tree(k, s, {c.x + dx, c.y + dz}, 7.f + dx * 0.2f);
            k.Cover(name + " Bench", {c.x, 0, c.y}, {4.f, 0.9f, 1.2f}, s.trunk);
            break;
        }
    }
}

}  // namespace

// Fills the kit, the map info and the look. It doesn't call the kit's Finish, so on return the
// drawn geometry is still in the kit's buffers.
void BuildUrbanMonsters(MapContext& m) {
    WorldKit& k = m.kit;
    const Surfaces s = MakeSurfaces(m);

    k.Deck("Street Level", {0, 0, 0}, {2 * kHalf, 2 * kHalf}, s.asphalt, 1.f);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) Block(k, s, i, j);

    // Lane markings: dashes along every street between the blocks.
    for (int line = 0; line < 5; ++line) {
        const float at = -80.f + kPitch * float(line);
        // Dashes of 4 m with 4 m gaps. Starting at -78 puts every crossing centre in the middle of
        // a gap, as at 0 between the dashes -6 to -2 and 2 to 6, so crossing dashes, which share
        // one height, never overlap.
        for (float d = -78.f; d < 78.f; d += 8.f) {
            k.Street({at, d}, {at, d + 4.f}, 0.25f, s.line);
            k.Street({d, at}, {d + 4.f, at}, 0.25f, s.line);
        }
    }

    // The outer ring: tall buildings shoulder to shoulder on all four sides.
    const int facades[3] = {s.brick, s.tan, s.glass};
    for (int side = 0; side < 4; ++side)
        for (int n = 0; n < 5; ++n) {
            // Five lengths of 40 m cover the whole 200 m side without a gap.
            const float along = -80.f + kPitch * float(n);
            const float h = 16.f + 14.f * Pick(side, n, 9);
            const Vector2 at = side == 0   ? Vector2(along, -kHalf + 7.f)
                               : side == 1 ? Vector2(along, kHalf - 7.f)
                               : side == 2 ? Vector2(-kHalf + 7.f, along)
                                           : Vector2(kHalf - 7.f, along);
            // Sides 0 and 1 run along x and sides 2 and 3 along z, so the long edge follows the
            // side.
            const Vector2 size = side < 2 ? Vector2(kPitch, 14.f) : Vector2(14.f, kPitch);
            k.Building("Ring " + std::to_string(side) + "," + std::to_string(n), at, size, h,
                       facades[(side + n) % 3], s.roof, 1.f);
        }

    // Parked cars along the kerbs, and street lamps at the corners.
    int colour = 0;
    // Only the three inner streets each way get cars; the two outermost are left clear.
    for (int line = 1; line < 4; ++line) {
        const float at = -80.f + kPitch * float(line);
        for (float d : {-68.f, -26.f, 14.f, 52.f}) {
            // At 4.2 m from the centre line a 2 m wide car covers 3.2 to 5.2 m, just short of the
            // kerb at 6 m. The shift by line keeps the rows from matching from street to street.
            Car(k, s, {at + 4.2f, d + float(line) * 3.f}, 0, colour++);
            Car(k, s, {d - float(line) * 2.f, at - 4.2f}, 90, colour++);
        }
    }
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b) {
            const Vector2 corner(-80.f + kPitch * float(a) + 6.5f,
                                 -80.f + kPitch * float(b) + 6.5f);
            // Pole and lamp are props, so they never block movement. The lamp starts at 4.95 m,
            // slightly below the pole's top at 5 m.
            k.Prop({corner.x, 2.5f, corner.y}, {0.18f, 5.f, 0.18f}, s.roof);
            k.Prop({corner.x, 5.1f, corner.y}, {0.6f, 0.3f, 0.6f}, s.lamp);
        }
    k.Cover("Kiosk", {6, 0, 10}, {2.5f, 2.6f, 2.5f}, s.car[1]);
    k.Cover("Kiosk", {-10, 0, -6}, {2.5f, 2.6f, 2.5f}, s.car[0]);

    WorldInfo& info = m.info;
    info.playerSpawn = {0, 0, -8};
    info.playerYaw = 0;
    // The first eight stand on street centre lines. The last is on the roof of the parking deck in
    // block 1,1 and must keep using kGarage as its height.
    info.npcSpawns = {{0, 0, 30},  {-40, 0, 0},   {40, 0, -40}, {-40, 0, 40},       {0, 0, -60},
                      {80, 0, 10}, {-80, 0, -30}, {40, 0, 60},  {-20, kGarage, -16}};
    info.pickupSpots = {{4, 0, -8}, {-4, 0, -8}, {0, 0, -1}};
    info.overviewAt = {-30, 85, -105};
    info.overviewLookAt = {0, 0, 5};

    MapLook& look = m.look;
    look.sky = {0.86f, 0.7f, 0.6f, 1};
    // The town's diagonal is about 283 m, so even its far corner lies nearer than fogEnd.
    look.fogStart = 50;
    look.fogEnd = 300;
    look.ambient = {0.42f, 0.38f, 0.42f, 1};
    look.sunColor = {1.f, 0.86f, 0.7f, 1};
    look.sunIntensity = 0.85f;
    look.sunEuler = {30, -50, 0};
}

}  // namespace content::worlds
