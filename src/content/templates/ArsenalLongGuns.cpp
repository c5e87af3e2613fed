// The shoulder-fired rifles and submachine guns: submachine gun, personal defence weapon,
// assault rifle, carbine, battle rifle, marksman rifle, bolt-action rifle, anti-materiel rifle.
#include "content/sound/SoundNames.h"
#include "content/templates/ArsenalKit.h"

namespace content::templates::arsenal {

using platform::Color;
using platform::Vector3;
namespace names = sound::names;

namespace {

// Chooses the parts Rifle puts behind or beside the receiver. Its switch has no default, so a new
// value without a case gives a rifle with no stock.
enum class Stock { Fixed, Skeleton, Folded, Wooden, Thumbhole };
// Chooses both the magazine's shape and the point it hangs from. A value without a case in Rifle
// would leave the magazine empty and its node at the model's origin.
enum class Mag { Straight, Curved, Long, Top };

// The shape of a rifle: the receiver over the grip, a handguard under the left hand, the
// barrel beyond it; metres.
struct Build {
    // The entries below name these fields in designated initializers, which C++ requires in
    // declaration order, so reordering the fields breaks them. A field left out takes its default
    // here, and changing a default therefore alters several rifles.
    float receiver = 0.34f;  ///< length of the receiver, centred on the origin's z
    float height = 0.095f;
    float handguard = 0.22f;
    float barrel = 0.2f;  ///< beyond the handguard
    float bore = 0.014f;  ///< barrel radius
    Stock stock = Stock::Fixed;
    Mag magazine = Mag::Curved;
    // Not used by Mag::Top, whose size is fixed.
    float magazineLength = 0.15f;
    bool carryHandle = false;
    bool brake = false;  ///< a muzzle brake
    bool bipod = false;
    // Among the stocks only Fixed and Thumbhole follow this tone. Wooden is always Tone::Wood, so
    // a rifle with that stock sets furniture to Wood as well to match its grip and handguard.
    Tone furniture = Tone::Polymer;  ///< stock, grip and handguard
};

WeaponModel Rifle(const Build& b, Color accent) {
    WeaponModel m;
    m.accent = accent;
    const float back = -b.receiver / 2, front = b.receiver / 2;
    const float guardEnd = front + b.handguard;
    // The rail is 0.015 thick but centred 0.007 above the receiver, so it sinks in by half a
    // millimetre and leaves no gap. The accent stripe is on the right side only and stands 3 mm
    // out of the handguard, whose half width is 0.036.
    m.body = {
        Box(Vector3(0, 0, 0), Vector3(0.065f, b.height, b.receiver), Tone::Dark),
        Box(Vector3(0, b.height / 2 + 0.007f, 0.02f), Vector3(0.04f, 0.015f, b.receiver - 0.04f),
            Tone::Mid),
        Box(Vector3(0, -0.005f, front + b.handguard / 2),
            Vector3(0.072f, b.height * 0.8f, b.handguard), b.furniture),
        Box(Vector3(0.037f, -0.005f, front + b.handguard / 2),
            Vector3(0.004f, 0.02f, b.handguard * 0.7f), Tone::Accent),
        Tube(0, 0.012f, guardEnd, b.barrel, b.bore, Tone::Dark),
        Box(Vector3(0, -0.09f, -0.11f), Vector3(0.05f, 0.11f, 0.05f), b.furniture,
            Vector3(-18, 0, 0)),
        Box(Vector3(0, -0.065f, -0.05f), Vector3(0.02f, 0.01f, 0.07f), Tone::Mid),
    };
    // From here tip is the end of whatever has been built so far. Each branch places its part from
    // the old value and only then moves it on, because the muzzle point is taken from it at the
    // end.
    float tip = guardEnd + b.barrel;
    if (b.brake) {
        m.body.push_back(
            Box(Vector3(0, 0.012f, tip + 0.03f), Vector3(0.04f, 0.035f, 0.06f), Tone::Mid));
        tip += 0.06f;
    } else {
        // The collar starts 0.02 before the barrel's end and is 0.05 long, so it reaches 0.03 past
        // it, the amount added to tip. By default it spans 0.57 to 0.62.
        m.body.push_back(Tube(0, 0.012f, tip - 0.02f, 0.05f, b.bore * 1.4f, Tone::Dark));
        tip += 0.03f;
    }
    switch (b.stock) {
        // The butt plate overlaps the stock by 5 mm, so no gap shows. By default back is -0.17 and
        // the rifle ends at -0.17 - 0.215 = -0.385.
        case Stock::Fixed:
            m.body.push_back(
                Box(Vector3(0, -0.015f, back - 0.1f), Vector3(0.055f, 0.085f, 0.2f), b.furniture));
            m.body.push_back(
                Box(Vector3(0, -0.02f, back - 0.205f), Vector3(0.06f, 0.11f, 0.02f), Tone::Dark));
            break;
        case Stock::Skeleton:
            m.body.push_back(
                Box(Vector3(0, 0.02f, back - 0.1f), Vector3(0.02f, 0.015f, 0.2f), Tone::Mid));
            m.body.push_back(Box(Vector3(0, -0.04f, back - 0.1f), Vector3(0.02f, 0.015f, 0.2f),
                                 Tone::Mid, Vector3(-12, 0, 0)));
            m.body.push_back(
                Box(Vector3(0, -0.02f, back - 0.2f), Vector3(0.045f, 0.1f, 0.02f), Tone::Dark));
            break;
        // The stock lies along the right side of the receiver instead of behind it and adds only 1
        // cm to the length: with a receiver of 0.26 it spans z -0.14 to 0.04.
        case Stock::Folded:
            m.body.push_back(Box(Vector3(0.04f, -0.01f, back + 0.08f),
                                 Vector3(0.012f, 0.05f, 0.18f), Tone::Mid));
            break;
        case Stock::Wooden:
            m.body.push_back(Box(Vector3(0, -0.03f, back - 0.12f), Vector3(0.05f, 0.1f, 0.25f),
                                 Tone::Wood, Vector3(-6, 0, 0)));
            break;
        // The accent piece rises 7.5 mm above the top of the block, which is at y 0.04.
        case Stock::Thumbhole:
            m.body.push_back(
                Box(Vector3(0, -0.02f, back - 0.13f), Vector3(0.05f, 0.12f, 0.26f), b.furniture));
            m.body.push_back(
                Box(Vector3(0, 0.035f, back - 0.08f), Vector3(0.04f, 0.025f, 0.1f), Tone::Accent));
            break;
    }
    // The bar runs at the height and place where a red dot on the rail would have its window, so
    // the two do not go together.
    if (b.carryHandle)
        m.body.push_back(Box(Vector3(0, b.height / 2 + 0.045f, -0.02f),
                             Vector3(0.02f, 0.02f, 0.16f), Tone::Dark));
    // Both legs hang 2 cm behind the front end of the handguard and so follow its length.
    if (b.bipod) {
        m.body.push_back(Box(Vector3(0.02f, -0.06f, guardEnd - 0.02f),
                             Vector3(0.008f, 0.12f, 0.008f), Tone::Dark, Vector3(-25, 0, 0)));
        m.body.push_back(Box(Vector3(-0.02f, -0.06f, guardEnd - 0.02f),
                             Vector3(0.008f, 0.12f, 0.008f), Tone::Dark, Vector3(-25, 0, 0)));
    }
    // The charging handle or bolt on the right, which a shot throws back.
    m.slide = {Box(Vector3(0.038f, 0.02f, 0.06f), Vector3(0.012f, 0.016f, 0.05f), Tone::Mid),
               Box(Vector3(0.048f, 0.02f, 0.08f), Vector3(0.02f, 0.012f, 0.012f), Tone::Accent)};
    // The front post goes near the end of the handguard and the rear block near the back of the
    // receiver, 0.5 apart by default. They are made for scoped rifles too, which keep them as the
    // default sights.
    m.sights = {Box(Vector3(0, b.height / 2 + 0.03f, guardEnd - 0.02f),
                    Vector3(0.006f, 0.03f, 0.01f), Tone::Dark),
                Box(Vector3(0, b.height / 2 + 0.025f, back + 0.04f), Vector3(0.03f, 0.02f, 0.02f),
                    Tone::Dark)};
    // Magazine pieces are relative to magazineAt, so apart from the top-mounted one they are built
    // downward from y 0.
    const float l = b.magazineLength;
    switch (b.magazine) {
        case Mag::Straight:
            m.magazineAt = Vector3(0, -0.06f, 0.07f);
            m.magazine = {Box(Vector3(0, -l / 2, 0), Vector3(0.03f, l, 0.04f), Tone::Mid)};
            break;
        // Two boxes tilted 8 and 22 degrees make the bend. Before the tilt they overlap by a tenth
        // of the length, which hides the joint: for 0.15 the upper reaches from 0 to -0.105 and
        // the lower from -0.09 to -0.15.
        case Mag::Curved:
            m.magazineAt = Vector3(0, -0.06f, 0.07f);
            m.magazine = {Box(Vector3(0, -l * 0.35f, 0.005f), Vector3(0.045f, l * 0.7f, 0.075f),
                              Tone::Polymer, Vector3(8, 0, 0)),
                          Box(Vector3(0, -l * 0.8f, 0.03f), Vector3(0.045f, l * 0.4f, 0.07f),
                              Tone::Polymer, Vector3(22, 0, 0))};
            break;
        case Mag::Long:
            m.magazineAt = Vector3(0, -0.06f, 0.05f);
            m.magazine = {Box(Vector3(0, -l / 2, 0), Vector3(0.035f, l, 0.05f), Tone::Dark),
                          Box(Vector3(0, -l, 0), Vector3(0.04f, 0.012f, 0.055f), Tone::Accent)};
            break;
        // This magazine lies flat on the receiver, where a sight on railAt would sit inside it, so
        // a weapon using it should have neither scope nor red dot.
        case Mag::Top:
            m.magazineAt = Vector3(0, b.height / 2 + 0.012f, -0.02f);
            m.magazine = {Box(Vector3(0, 0.01f, 0), Vector3(0.05f, 0.02f, 0.2f), Tone::Polymer)};
            break;
    }
    // The height of 0.012 is that of the barrel's axis above; the two have to change together, or
    // the flash leaves the bore.
    m.muzzle = Vector3(0, 0.012f, tip);
    m.ejection = Vector3(0.035f, 0.02f, 0.02f);
    // Half a millimetre above the top of the rail, which ends at height / 2 + 0.0145.
    m.railAt = Vector3(0, b.height / 2 + 0.015f, -0.02f);
    // The laser goes on the left of the handguard and the grip below it, so a rifle can carry both
    // at nearly the same z: 0.302 and 0.291 by default.
    m.laserAt = Vector3(-0.045f, 0, front + b.handguard * 0.6f);
    m.gripAt = Vector3(0, -b.height * 0.4f - 0.012f, front + b.handguard * 0.55f);
    return m;
}

// At 800 rounds a minute the 30 rounds last 2.25 seconds. The weapon borrows the pistol's shot and
// casing, while its rifle model ends at z 0.34.
WeaponSpec SubmachineGun() {
    WeaponSpec s;
    s.name = "Submachine Gun";
    s.slug = "submachine_gun";
    s.automatic = true;
    s.roundsPerMinutes = 800;
    s.spread = 1.1f;
    s.dameAttack = 15.f;
    s.rounds = 30;
    s.movement = 1.0f;
    s.model = Rifle({.receiver = 0.26f,
                     .height = 0.085f,
                     .handguard = 0.12f,
                     .barrel = 0.06f,
                     .bore = 0.012f,
                     .stock = Stock::Folded,
                     .magazine = Mag::Straight,
                     .magazineLength = 0.17f},
                    Color(0.3f, 0.6f, 0.35f));
    // Flags are set after the model because assigning Rifle's result replaces the whole
    // WeaponModel; set earlier, they would be lost.
    s.model.grips = true;
    s.model.redDot = true;
    s.voice = Voice(names::kFirePistol, 2, 1.1f, 1.1f);
    s.casing = Casing::Pistol;
    s.flash = 0.7f;
    return s;
}

WeaponSpec DefenceWeapon() {
    WeaponSpec s;
    s.name = "Defence Weapon";
    s.slug = "defence_weapon";
    s.automatic = true;
    s.roundsPerMinutes = 950;
    s.spread = 0.9f;
    s.dameAttack = 12.f;
    s.rounds = 50;
    // No magazineLength is given, since the top magazine has no use for it. With furniture in the
    // accent tone, stock, grip and handguard take the weapon's own colour.
    s.model = Rifle({.receiver = 0.3f,
                     .height = 0.11f,
                     .handguard = 0.1f,
                     .barrel = 0.05f,
                     .bore = 0.011f,
                     .stock = Stock::Thumbhole,
                     .magazine = Mag::Top,
                     .furniture = Tone::Accent},
                    Color(0.78f, 0.72f, 0.58f));
    s.model.laser = true;
    s.voice = Voice(names::kFireRifle, 2, 1.35f, 1.2f);
    s.casing = Casing::Pistol;
    s.flash = 0.6f;
    return s;
}

WeaponSpec AssaultRifle() {
    WeaponSpec s;
    s.name = "Assault Rifle";
    s.slug = "assault_rifle";
    s.automatic = true;
    s.roundsPerMinutes = 600;
    s.spread = 0.55f;
    s.dameAttack = 25.f;
    s.rounds = 30;
    s.movement = 0.95f;
    // The empty initializer means that this rifle is exactly Build's defaults, so a change to
    // those defaults reshapes it.
    s.model = Rifle({}, Color(0.85f, 0.5f, 0.15f));
    s.model.grips = true;
    s.model.redDot = true;
    s.model.laser = true;
    s.voice = Voice(names::kFireRifle, 0, 1.f, 1.f);
    return s;
}

// Faster but weaker than the assault rifle, for about the same damage over time: 21 at 720 a
// minute is 252 a second, against 25 at 600 for 250.
WeaponSpec Carbine() {
    WeaponSpec s;
    s.name = "Carbine";
    s.slug = "carbine";
    s.automatic = true;
    s.roundsPerMinutes = 720;
    s.spread = 0.7f;
    s.dameAttack = 21.f;
    s.rounds = 30;
    s.model = Rifle({.receiver = 0.3f,
                     .handguard = 0.18f,
                     .barrel = 0.12f,
                     .stock = Stock::Skeleton,
                     .magazine = Mag::Straight,
                     .magazineLength = 0.14f,
                     .carryHandle = true},
                    Color(0.3f, 0.45f, 0.75f));
    s.model.grips = true;
    s.voice = Voice(names::kFireRifle, 1, 1.1f, 1.05f);
    return s;
}

// Automatic stays off, so roundsPerMinutes is a ceiling for single shots: 420 leaves at least
// about 0.14 seconds between them.
WeaponSpec BattleRifle() {
    WeaponSpec s;
    s.name = "Battle Rifle";
    s.slug = "battle_rifle";
    s.roundsPerMinutes = 420;
    s.spread = 0.35f;
    s.dameAttack = 38.f;
    s.rounds = 20;
    s.movement = 0.92f;
    s.model = Rifle({.receiver = 0.36f,
                     .height = 0.1f,
                     .handguard = 0.26f,
                     .barrel = 0.22f,
                     .bore = 0.016f,
                     .stock = Stock::Wooden,
                     .magazine = Mag::Straight,
                     .magazineLength = 0.11f,
                     .brake = true,
                     .furniture = Tone::Wood},
                    Color(0.6f, 0.2f, 0.2f));
    // The last two values are weight and room, which the lighter guns above leave at 0.
    s.voice = Voice(names::kFireRifle, 2, 0.85f, 0.95f, 0.3f, 0.3f);
    s.flash = 1.2f;
    return s;
}

WeaponSpec MarksmanRifle() {
    WeaponSpec s;
    s.name = "Marksman Rifle";
    s.slug = "marksman_rifle";
    s.roundsPerMinutes = 240;
    s.spread = 0.15f;
    s.dameAttack = 60.f;
    s.rounds = 10;
    s.movement = 0.9f;
    // These aim values take effect because the scope flag below leads to MagnifiedScope; the
    // built-in sights ignore all but the spread and the offset.
    s.fieldOfViewAim = 0.6f;
    s.fieldOfViewAimWeapon = 0.5f;
    s.aimSensitivity = 0.6f;
    s.aimSpread = 0.05f;
    s.aimOffset = Vector3(0, -0.012f, 0.02f);
    s.model = Rifle({.receiver = 0.34f,
                     .handguard = 0.3f,
                     .barrel = 0.28f,
                     .stock = Stock::Thumbhole,
                     .magazine = Mag::Straight,
                     .magazineLength = 0.09f,
                     .bipod = true},
                    Color(0.45f, 0.5f, 0.3f));
    s.model.scope = true;
    s.voice = Voice(names::kFireRifle, 1, 0.9f, 0.95f, 0.2f, 0.4f);
    s.flash = 1.1f;
    return s;
}

// Each shot with rounds left is followed by a bolt cycle; no automatic reload, and the bolt
// needs the rifle lowered from the eye: no reload while aiming.
WeaponSpec BoltRifle() {
    WeaponSpec s;
    s.name = "Bolt-Action Rifle";
    s.slug = "bolt_rifle";
    // This flag goes to the weapon component, while motion.bolt below goes to the animator. The
    // two are separate and must be set together.
    s.boltAction = true;
    s.roundsPerMinutes = 60;
    s.spread = 0.05f;
    s.dameAttack = 110.f;
    s.rounds = 5;
    s.movement = 0.88f;
    s.canReloadAimed = false;
    s.fieldOfViewAim = 0.45f;
    s.fieldOfViewAimWeapon = 0.4f;
    s.aimSensitivity = 0.45f;
    s.aimSpread = 0.02f;
    s.aimOffset = Vector3(0, -0.02f, 0.03f);
    s.projectileImpulse = 600.f;
    s.model = Rifle({.receiver = 0.3f,
                     .height = 0.08f,
                     .handguard = 0.3f,
                     .barrel = 0.34f,
                     .bore = 0.013f,
                     .stock = Stock::Wooden,
                     .magazine = Mag::Straight,
                     .magazineLength = 0.05f,
                     .furniture = Tone::Wood},
                    Color(0.35f, 0.25f, 0.2f));
    // Like the flag, the new slide has to come after Rifle, as it replaces the charging handle
    // that Rifle puts there.
    s.model.scope = true;
    // The bolt handle sticks out to the right; the cycle lifts and pulls it.
    s.model.slide = {Tube(0.02f, 0.03f, -0.12f, 0.14f, 0.011f, Tone::Mid),
                     Box(Vector3(0.05f, 0.02f, -0.08f), Vector3(0.05f, 0.01f, 0.01f), Tone::Mid),
                     Ball(Vector3(0.078f, 0.012f, -0.08f), Vector3(0.02f), Tone::Dark)};
    s.motion.slideTravel = 0.07f;
    s.motion.slideTurn = Vector3(0, 0, -55);
    s.motion.bolt = true;
    s.voice = Voice(names::kFireRifle, 0, 0.75f, 0.9f, 0.5f, 0.7f);
    s.flash = 1.3f;
    s.isAds = true;
    return s;
}

// Not a bolt action, in spite of its slow fire: it keeps the charging handle from Rifle and
// changes only how far that travels. At 75 rounds a minute shots are 0.8 seconds apart.
WeaponSpec AntiMaterielRifle() {
    WeaponSpec s;
    s.name = "Anti-Materiel Rifle";
    s.slug = "anti_materiel_rifle";
    s.roundsPerMinutes = 75;
    s.spread = 0.1f;
    s.dameAttack = 160.f;
    s.rounds = 5;
    s.movement = 0.75f;
    s.canReloadAimed = false;
    s.fieldOfViewAim = 0.4f;
    s.fieldOfViewAimWeapon = 0.35f;
    s.aimSensitivity = 0.4f;
    s.aimSpread = 0.03f;
    s.aimOffset = Vector3(0, -0.025f, 0.02f);
    s.projectileImpulse = 700.f;
    // The longest barrel of this group: 0.21 + 0.28 + 0.4 = 0.89, and the brake brings the muzzle
    // to 0.95.
    s.model = Rifle({.receiver = 0.42f,
                     .height = 0.12f,
                     .handguard = 0.28f,
                     .barrel = 0.4f,
                     .bore = 0.02f,
                     .stock = Stock::Skeleton,
                     .magazine = Mag::Straight,
                     .magazineLength = 0.1f,
                     .brake = true,
                     .bipod = true},
                    Color(0.4f, 0.42f, 0.46f));
    s.model.scope = true;
    s.motion.slideTravel = 0.06f;
    s.voice = Voice(names::kFireRifle, 2, 0.6f, 0.8f, 1.f, 1.f);
    s.flash = 1.8f;
    s.isAds = true;
    return s;
}

}  // namespace

// Appends to what out already holds, so these eight take the indices right after the handguns.
// Their order here is their order in the inventory.
void AddLongGuns(std::vector<WeaponSpec>& out) {
    out.push_back(SubmachineGun());
    out.push_back(DefenceWeapon());
    out.push_back(AssaultRifle());
    out.push_back(Carbine());
    out.push_back(BattleRifle());
    out.push_back(MarksmanRifle());
    out.push_back(BoltRifle());
    out.push_back(AntiMaterielRifle());
}

}  // namespace content::templates::arsenal
