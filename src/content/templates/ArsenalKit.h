#pragma once
// The player's arsenal as data: each weapon a table entry with its tuning, its model of
// primitives (frame, moving parts, attachments), the way its parts move, its voice and its
// casing; BuildArsenalWeapon turns an entry into the weapon entity of the inventory, with its
// attachments, animator, sounds, picture, muzzle flash and casings.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/records/WeaponAnimators.h"
#include "content/sound/WeaponSounds.h"
#include "core/vocabulary/Enums.h"
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace platform {
class Entity;
}
namespace Solvane::Frontline {
class Weapon;
}

namespace content::templates::arsenal {

/// The colour a part is painted in: shared tones, or the weapon's own accent and glow.
enum class Tone { Dark, Mid, Light, Wood, Polymer, Accent, Glow, Brass, Lens };

/// One drawn part: a primitive at a local pose of its node, sized in metres.
struct Piece {
    platform::PrimitiveType type = platform::PrimitiveType::Cube;
    platform::Vector3 position{0};
    platform::Vector3 size{0.01f};
    Tone tone = Tone::Dark;
    platform::Vector3 euler{0};
};
using Pieces = std::vector<Piece>;

/// A box centred at position.
inline Piece Box(platform::Vector3 position, platform::Vector3 size, Tone tone,
                 platform::Vector3 euler = platform::Vector3(0)) {
    return {platform::PrimitiveType::Cube, position, size, tone, euler};
}
/// A cylinder of radius along +z from z = from, length long, its axis at (x, y).
inline Piece Tube(float x, float y, float from, float length, float radius, Tone tone) {
    return {platform::PrimitiveType::Cylinder, platform::Vector3(x, y, from + length / 2),
            platform::Vector3(2 * radius, length / 2, 2 * radius), tone,
            platform::Vector3(90, 0, 0)};
}
/// A cylinder of radius standing along y (a drum, a dish), height tall.
inline Piece Disc(platform::Vector3 position, float radius, float height, Tone tone,
                  platform::Vector3 euler = platform::Vector3(0)) {
    return {platform::PrimitiveType::Cylinder, position,
            platform::Vector3(2 * radius, height / 2, 2 * radius), tone, euler};
}
/// A sphere (or an ellipsoid) of size.
inline Piece Ball(platform::Vector3 position, platform::Vector3 size, Tone tone) {
    return {platform::PrimitiveType::Sphere, position, size, tone, platform::Vector3(0)};
}

/// Where the parts of a model go. The model's origin is the middle of its grip's top, where
/// the right hand holds it; +z is forward along the barrel, +y up.
struct WeaponModel {
    Pieces body;      ///< the frame, barrel, stock: what never moves
    Pieces slide;     ///< the "Slide" node at the origin: slide, bolt, hammer or pump
    Pieces magazine;  ///< the "Magazine" node, relative to magazineAt
    Pieces shell;     ///< the "Shell" node of a cycled reload, relative to shellAt
    Pieces sights;    ///< the built-in sights (the default scope), in model space
    platform::Vector3 magazineAt{0};
    platform::Vector3 shellAt{0};
    platform::Vector3 muzzle{0, 0, 0.3f};     ///< the barrel's tip
    platform::Vector3 ejection{0, 0.03f, 0};  ///< where casings leave, thrown to the right
    /// A magnified scope on the rail (its lens swaps with aiming), the scopes a random draw
    /// may put on instead of the built-in sights, a laser and grips under the barrel.
    bool scope = false;
    bool redDot = false;
    bool laser = false;
    bool grips = false;
    platform::Vector3 railAt{0, 0.07f, 0};  ///< the scope's or red dot's place
    platform::Vector3 laserAt{0, -0.02f, 0.3f};
    platform::Vector3 gripAt{0, -0.06f, 0.28f};
    platform::Color accent{0.5f, 0.5f, 0.5f};
    platform::Color glow{1, 0.75f, 0.35f};  ///< emitter of a tool gun; tint of the muzzle flash
};

/// A voice: the shot's recipe and take, its pitch, the mechanism's pitch, weight and room.
inline sound::WeaponVoice Voice(const char* fire, int take, float pitch, float mechanism,
                                float weight = 0, float room = 0) {
    sound::WeaponVoice v;
    v.fire = fire;
    v.take = take;
    v.pitch = pitch;
    v.mechanism = mechanism;
    v.weight = weight;
    v.room = room;
    return v;
}

/// What kind of item the entry is.
enum class Kind { Firearm, ToolGun, SpawnGun };

/// Casings a weapon throws (none for the launcher and the guns that fire no cartridge).
enum class Casing { None, Pistol, Rifle, Shell };

/// One weapon of the arsenal.
struct WeaponSpec {
    const char* name = "";  ///< its display name, and the entity's
    const char* slug = "";  ///< names its assets: "weapon/<slug>/..."
    Kind kind = Kind::Firearm;
    State_Bullet bullet = State_Bullet::bullet;
    bool automatic = false;
    bool boltAction = false;
    bool cycledReload = false;
    int shotCount = 1;
    float spread = 0.25f;
    float projectileImpulse = 400.f;
    int roundsPerMinutes = 200;
    bool canReloadWhenFull = true;
    bool automaticReloadOnEmpty = false;
    float automaticReloadOnEmptyDelay = 0.25f;
    bool canReloadAimed = true;
    float dameAttack = 10.f;
    float movement = 1.f;  ///< multiplierMovementSpeed
    int rounds = 10;       ///< magazine
    bool isAds = false;    ///< a weapon box offering it asks for a rewarded ad
    /// Aiming with the scope (or the built-in sights).
    float fieldOfViewAim = 0.9f;
    float fieldOfViewAimWeapon = 0.7f;
    float aimSensitivity = 0.8f;
    float aimSpread = 0.1f;
    platform::Vector3 aimOffset{0};  ///< offsetAimingLocation of its sights
    WeaponModel model;
    records::WeaponMotion motion;
    sound::WeaponVoice voice;
    Casing casing = Casing::Rifle;
    float flash = 1.f;  ///< size of the muzzle flash
};

/// The inventory of the player, in order: the spawn gun (index 0), the eighteen firearms
/// (1 .. 18), the nine tool guns (19 + n, tool n in the order of State_Bullet 2 .. 10).
std::vector<WeaponSpec> Arsenal();

/// Parts of the table, by kind of weapon (one file each).
void AddHandguns(std::vector<WeaponSpec>& out);
void AddLongGuns(std::vector<WeaponSpec>& out);
void AddHeavyWeapons(std::vector<WeaponSpec>& out);
void AddToolGuns(std::vector<WeaponSpec>& out);
WeaponSpec SpawnGun();

/// Inventory indices of the layout.
inline constexpr int kSpawnGunIndex = 0;
inline constexpr int kFirstFirearm = 1;
inline constexpr int kFirearms = 18;
inline constexpr int kFirstToolGun = 19;
inline constexpr int kToolGuns = 9;

/// The inventory index of the arsenal's weapon named name, or -1.
int ArsenalIndex(std::string_view name);

/// Builds spec as a child of holder (inactive until the inventory equips it) and returns its
/// weapon component.
Solvane::Frontline::Weapon& BuildArsenalWeapon(platform::Entity& holder, const WeaponSpec& spec);

}  // namespace content::templates::arsenal
