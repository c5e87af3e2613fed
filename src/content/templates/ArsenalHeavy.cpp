// The heavy weapons: machine gun, light machine gun, pump shotgun, double barrel, automatic
// shotgun and rocket launcher.
#include "content/sound/SoundNames.h"
#include "content/templates/ArsenalKit.h"

namespace content::templates::arsenal {

using platform::Color;
using platform::Vector3;
namespace names = sound::names;

namespace {

// Grip, trigger guard and butt shared by the shoulder weapons below.
void GripAndGuard(Pieces& body, Tone furniture) {
    // The grip and guard have fixed places, so each gun that uses them has to be laid out around
    // the same hand position.
    body.push_back(Box(Vector3(0, -0.09f, -0.11f), Vector3(0.05f, 0.11f, 0.05f), furniture,
                       Vector3(-18, 0, 0)));
    body.push_back(Box(Vector3(0, -0.065f, -0.05f), Vector3(0.02f, 0.01f, 0.07f), Tone::Mid));
}

// A belt-fed gun: a long square receiver, a heavy barrel with a carry handle, a box of
// rounds under it and the feed cover on top that a shot throws back.
WeaponModel BeltFed(float length, float barrel, float box, Color accent, bool shroud) {
    WeaponModel m;
    m.accent = accent;
    // The receiver's centre is 0.02 forward while the barrel starts at length / 2, so the barrel's
    // root is buried. At length 0.4 the receiver ends at 0.22 and the barrel begins at 0.2. The
    // two thin tilted legs are placed back from the barrel's end and follow its length.
    m.body = {
        Box(Vector3(0, 0, 0.02f), Vector3(0.075f, 0.1f, length), Tone::Dark),
        Box(Vector3(0, -0.02f, -length / 2 - 0.1f), Vector3(0.06f, 0.09f, 0.22f), Tone::Polymer),
        Box(Vector3(0, -0.025f, -length / 2 - 0.21f), Vector3(0.065f, 0.12f, 0.02f), Tone::Dark),
        Tube(0, 0.01f, length / 2, barrel, 0.018f, Tone::Dark),
        Box(Vector3(0, 0.075f, length / 2 + 0.06f), Vector3(0.015f, 0.03f, 0.12f), Tone::Mid),
        Box(Vector3(0.02f, -0.07f, length / 2 + barrel - 0.05f), Vector3(0.008f, 0.13f, 0.008f),
            Tone::Dark, Vector3(-30, 0, 0)),
        Box(Vector3(-0.02f, -0.07f, length / 2 + barrel - 0.05f), Vector3(0.008f, 0.13f, 0.008f),
            Tone::Dark, Vector3(-30, 0, 0)),
    };
    // The shroud is thicker than the barrel but covers only its first 60 percent, leaving the
    // front bare: 0.228 of a 0.38 barrel.
    if (shroud) m.body.push_back(Tube(0, 0.01f, length / 2, barrel * 0.6f, 0.028f, Tone::Mid));
    // This appends to the body, so it has to come after the assignment above, which would discard
    // the pieces.
    GripAndGuard(m.body, Tone::Polymer);
    // The feed cover and the small handle on the right move as one part.
    m.slide = {Box(Vector3(0, 0.058f, 0.0f), Vector3(0.07f, 0.016f, length * 0.55f), Tone::Mid),
               Box(Vector3(0.045f, 0.0f, 0.08f), Vector3(0.015f, 0.02f, 0.03f), Tone::Accent)};
    m.sights = {
        Box(Vector3(0, 0.085f, -length / 2 + 0.03f), Vector3(0.03f, 0.03f, 0.02f), Tone::Dark),
        Box(Vector3(0, 0.05f, length / 2 + barrel - 0.04f), Vector3(0.006f, 0.04f, 0.01f),
            Tone::Dark)};
    m.magazineAt = Vector3(-0.01f, -0.05f, 0.08f);
    // The box hangs from its origin by half its own height, so its top stays put whatever the
    // size: 0.12 spans -0.12 to 0, and 0.08 spans -0.08 to 0. The brass piece belongs to the same
    // part and leaves with it.
    m.magazine = {Box(Vector3(-0.01f, -box / 2, 0), Vector3(0.09f, box, 0.11f), Tone::Accent),
                  Box(Vector3(0.03f, 0.01f, 0), Vector3(0.02f, 0.03f, 0.04f), Tone::Brass)};
    m.muzzle = Vector3(0, 0.01f, length / 2 + barrel + 0.01f);
    m.ejection = Vector3(0.04f, 0.0f, 0.05f);
    m.railAt = Vector3(0, 0.068f, -0.06f);
    // Measured from the receiver's front, so it stays under the root of the barrel when length
    // changes: 0.25 for length 0.4, 0.22 for 0.34.
    m.gripAt = Vector3(0, -0.065f, length / 2 + 0.05f);
    return m;
}

WeaponSpec MachineGun() {
    WeaponSpec s;
    s.name = "Machine Gun";
    s.slug = "machine_gun";
    s.automatic = true;
    s.roundsPerMinutes = 650;
    s.spread = 1.f;
    s.dameAttack = 30.f;
    s.rounds = 100;
    s.movement = 0.72f;
    s.canReloadAimed = false;
    // With these sizes the barrel runs from 0.2 to 0.58 and the muzzle point lies at 0.59.
    s.model = BeltFed(0.4f, 0.38f, 0.12f, Color(0.35f, 0.42f, 0.25f), true);
    s.motion.slideTravel = 0.02f;
    // The drop of 0.35 is almost three times the height of the 0.12 box, which takes it well clear
    // of the receiver.
    s.motion.magazineOut = Vector3(-0.05f, -0.35f, 0.02f);
    s.voice = Voice(names::kFireRifle, 0, 0.8f, 0.85f, 0.6f, 0.5f);
    s.flash = 1.4f;
    s.isAds = true;
    return s;
}

WeaponSpec LightMachineGun() {
    WeaponSpec s;
    s.name = "Light Machine Gun";
    s.slug = "light_machine_gun";
    s.automatic = true;
    s.roundsPerMinutes = 780;
    s.spread = 1.2f;
    s.dameAttack = 23.f;
    s.rounds = 60;
    s.movement = 0.82f;
    s.model = BeltFed(0.34f, 0.3f, 0.08f, Color(0.7f, 0.55f, 0.3f), false);
    // BeltFed returns a complete model, so this flag must be set after the assignment.
    s.model.grips = true;
    s.motion.slideTravel = 0.02f;
    s.voice = Voice(names::kFireRifle, 1, 0.95f, 0.9f, 0.3f, 0.3f);
    s.flash = 1.2f;
    return s;
}

// A tube magazine under the barrel, the pump (its slide) on it, rounds thumbed into the port
// beneath the receiver.
WeaponModel TubeShotgun(float barrel, Color accent, Tone furniture, bool boxMagazine) {
    WeaponModel m;
    m.accent = accent;
    // The receiver ends at 0.15, exactly where the barrel and the tube under it start. The tube is
    // 80 percent of the barrel, so a 0.36 barrel ends at 0.51 and its tube at 0.438.
    m.body = {
        Box(Vector3(0, 0, 0.02f), Vector3(0.06f, 0.085f, 0.26f), Tone::Dark),
        Tube(0, 0.018f, 0.15f, barrel, 0.017f, Tone::Dark),
        Tube(0, -0.018f, 0.15f, barrel * 0.8f, 0.015f, Tone::Mid),
        Box(Vector3(0, -0.01f, -0.22f), Vector3(0.05f, 0.09f, 0.24f), furniture, Vector3(-4, 0, 0)),
        Box(Vector3(0, -0.02f, -0.345f), Vector3(0.055f, 0.11f, 0.02f), Tone::Dark),
        Box(Vector3(0.031f, 0, 0.02f), Vector3(0.003f, 0.03f, 0.08f), Tone::Accent),
    };
    GripAndGuard(m.body, furniture);
    // The handpiece has a fixed place, from 0.23 to 0.37, whatever the barrel. A barrel shorter
    // than 0.275 would end the tube behind the handpiece's front; the 0.28 one just reaches past
    // it, to 0.374.
    m.slide = {Box(Vector3(0, -0.02f, 0.3f), Vector3(0.05f, 0.045f, 0.14f), furniture),
               Box(Vector3(0, -0.02f, 0.3f), Vector3(0.053f, 0.01f, 0.1f), Tone::Dark)};
    m.sights = {Ball(Vector3(0, 0.037f, 0.15f + barrel - 0.01f), Vector3(0.008f), Tone::Accent)};
    // Only the tube version gets a loose shell; with a box the whole magazine is the part that
    // moves.
    if (boxMagazine) {
        m.magazineAt = Vector3(0, -0.05f, 0.08f);
        m.magazine = {Box(Vector3(0, -0.05f, 0), Vector3(0.04f, 0.1f, 0.08f), Tone::Polymer)};
    } else {
        // The tube's cap stands for the magazine: it never leaves on a cycled reload.
        m.magazineAt = Vector3(0, -0.018f, 0.15f + barrel * 0.8f);
        m.magazine = {Tube(0, 0, 0, 0.015f, 0.017f, Tone::Accent)};
        // Just below the receiver, whose underside is at -0.0425, so the shell starts outside the
        // port.
        m.shellAt = Vector3(0, -0.05f, 0.05f);
        // The brass base is slightly thicker than the case and overlaps its end by 0.002, so it
        // shows as a rim without a gap.
        m.shell = {Tube(0, 0, -0.03f, 0.06f, 0.01f, Tone::Accent),
                   Tube(0, 0, -0.036f, 0.008f, 0.0105f, Tone::Brass)};
    }
    m.muzzle = Vector3(0, 0.018f, 0.15f + barrel + 0.01f);
    // A little outside the receiver's right side, which is at 0.03, so cases do not appear inside
    // it.
    m.ejection = Vector3(0.032f, 0.015f, 0.03f);
    m.laserAt = Vector3(-0.04f, 0.0f, 0.24f);
    return m;
}

WeaponSpec PumpShotgun() {
    WeaponSpec s;
    s.name = "Pump Shotgun";
    s.slug = "pump_shotgun";
    // Loading round by round needs the shell pieces, which TubeShotgun builds only when
    // boxMagazine is false; the two settings belong together.
    s.cycledReload = true;
    s.shotCount = 8;
    s.spread = 4.f;
    s.roundsPerMinutes = 70;
    s.dameAttack = 14.f;
    s.rounds = 6;
    s.movement = 0.93f;
    s.projectileImpulse = 320.f;
    s.model = TubeShotgun(0.36f, Color(0.7f, 0.2f, 0.15f), Tone::Wood, false);
    s.model.laser = true;
    // Moved back by this much, the handpiece's rear goes from 0.23 to 0.16, still clear of the
    // receiver's front at 0.15. A longer stroke would push it into the receiver.
    s.motion.slideTravel = 0.07f;
    s.voice = Voice(names::kFireShotgun, 0, 1.f, 1.f, 0.4f, 0.4f);
    s.casing = Casing::Shell;
    s.flash = 1.5f;
    return s;
}

WeaponSpec AutoShotgun() {
    WeaponSpec s;
    s.name = "Automatic Shotgun";
    s.slug = "auto_shotgun";
    s.automatic = true;
    s.shotCount = 6;
    s.spread = 5.f;
    s.roundsPerMinutes = 240;
    s.dameAttack = 11.f;
    s.rounds = 10;
    s.movement = 0.88f;
    s.projectileImpulse = 300.f;
    // The box magazine goes with leaving cycledReload unset: this gun has no loose shell to load.
    s.model = TubeShotgun(0.28f, Color(0.25f, 0.3f, 0.35f), Tone::Polymer, true);
    s.motion.slideTravel = 0.015f;
    s.voice = Voice(names::kFireShotgun, 1, 1.1f, 1.05f, 0.2f, 0.3f);
    s.casing = Casing::Shell;
    s.flash = 1.3f;
    s.isAds = true;
    return s;
}

// Two barrels side by side, broken open to reload: both rounds go at once, a full gun does
// not open, and an emptied one reloads itself.
WeaponSpec DoubleBarrel() {
    WeaponSpec s;
    s.name = "Double Barrel";
    s.slug = "double_barrel";
    s.shotCount = 10;
    s.spread = 5.5f;
    s.roundsPerMinutes = 300;
    s.dameAttack = 13.f;
    s.rounds = 2;
    s.canReloadWhenFull = false;
    s.automaticReloadOnEmpty = true;
    s.automaticReloadOnEmptyDelay = 0.35f;
    s.projectileImpulse = 300.f;
    WeaponModel& m = s.model;
    m.accent = Color(0.7f, 0.6f, 0.4f);
    m.body = {
        Box(Vector3(0, -0.005f, 0), Vector3(0.058f, 0.07f, 0.12f), Tone::Light),
        Box(Vector3(0, -0.03f, 0.18f), Vector3(0.05f, 0.035f, 0.2f), Tone::Wood),
        Box(Vector3(0, -0.03f, -0.22f), Vector3(0.048f, 0.09f, 0.3f), Tone::Wood,
            Vector3(-8, 0, 0)),
        Box(Vector3(0, -0.045f, -0.375f), Vector3(0.052f, 0.12f, 0.02f), Tone::Dark,
            Vector3(-8, 0, 0)),
    };
    GripAndGuard(m.body, Tone::Wood);
    // The barrels are the slide: they drop open a little with each shot's recoil.
    m.slide = {Tube(0.014f, 0.01f, 0.06f, 0.42f, 0.014f, Tone::Dark),
               Tube(-0.014f, 0.01f, 0.06f, 0.42f, 0.014f, Tone::Dark),
               Box(Vector3(0, 0.026f, 0.27f), Vector3(0.008f, 0.006f, 0.42f), Tone::Mid)};
    m.sights = {Ball(Vector3(0, 0.03f, 0.47f), Vector3(0.007f), Tone::Brass)};
    // The origin is the rear end of the barrels, and the cartridges use the same 0.014 side
    // offsets. Their last size, 0.0145 against the barrels' 0.014, lets the brass rims show around
    // the bores.
    m.magazineAt = Vector3(0, 0.01f, 0.06f);
    m.magazine = {Tube(0.014f, 0, -0.004f, 0.006f, 0.0145f, Tone::Brass),
                  Tube(-0.014f, 0, -0.004f, 0.006f, 0.0145f, Tone::Brass)};
    m.muzzle = Vector3(0, 0.01f, 0.49f);
    m.ejection = Vector3(0, 0.02f, 0.05f);
    s.motion.slideTravel = 0.005f;
    s.motion.slideTurn = Vector3(6, 0, 0);
    // Up, right and back: the cartridges leave over the opened breech, where a box magazine would
    // drop.
    s.motion.magazineOut = Vector3(0.05f, 0.1f, -0.12f);
    s.voice = Voice(names::kFireShotgun, 2, 0.9f, 0.95f, 0.5f, 0.5f);
    s.casing = Casing::Shell;
    s.flash = 1.6f;
    return s;
}

// A shoulder tube: each rocket goes in from the back; a shot with rockets left loads the
// next one at once.
WeaponSpec RocketLauncher() {
    WeaponSpec s;
    s.name = "Rocket Launcher";
    s.slug = "rocket_launcher";
    s.bullet = State_Bullet::rocket;
    s.roundsPerMinutes = 50;
    s.spread = 0.3f;
    s.dameAttack = 150.f;
    s.rounds = 4;
    s.movement = 0.78f;
    s.projectileImpulse = 40.f;
    s.canReloadAimed = false;
    WeaponModel& m = s.model;
    m.accent = Color(0.35f, 0.45f, 0.3f);
    // The main tube runs from -0.45 to 0.5; the wider rings overlap its ends and extend the
    // launcher to -0.5 and 0.52. The muzzle point below is 0.01 past the front ring.
    m.body = {
        Tube(0, 0.05f, -0.45f, 0.95f, 0.05f, Tone::Accent),
        Tube(0, 0.05f, 0.46f, 0.06f, 0.06f, Tone::Dark),
        Tube(0, 0.05f, -0.5f, 0.06f, 0.058f, Tone::Dark),
        Box(Vector3(0, -0.01f, -0.02f), Vector3(0.04f, 0.04f, 0.12f), Tone::Dark),
        Box(Vector3(0, -0.02f, 0.22f), Vector3(0.035f, 0.09f, 0.04f), Tone::Polymer,
            Vector3(-10, 0, 0)),
        Box(Vector3(-0.06f, 0.09f, 0.05f), Vector3(0.03f, 0.04f, 0.08f), Tone::Dark),
    };
    GripAndGuard(m.body, Tone::Polymer);
    m.slide = {Box(Vector3(0.055f, 0.06f, -0.1f), Vector3(0.012f, 0.02f, 0.04f), Tone::Mid)};
    // Stands on the block at the left of the tube, the last box of the body, and shares its x and
    // z.
    m.sights = {Box(Vector3(-0.06f, 0.12f, 0.05f), Vector3(0.02f, 0.02f, 0.01f), Tone::Glow)};
    // The rocket sits in the rear opening, its tail at -0.53 and so 0.03 behind the rear ring.
    m.magazineAt = Vector3(0, 0.05f, -0.47f);
    m.magazine = {Tube(0, 0, -0.06f, 0.08f, 0.038f, Tone::Mid),
                  Ball(Vector3(0, 0, 0.02f), Vector3(0.07f, 0.07f, 0.09f), Tone::Light)};
    m.muzzle = Vector3(0, 0.05f, 0.53f);
    m.ejection = Vector3(0, 0.05f, -0.5f);
    m.glow = Color(1, 0.55f, 0.2f);
    s.motion.slideTravel = 0.02f;
    // The rocket's nose lies at about -0.405; moving back 0.25 brings it to -0.655, fully behind
    // the tube's end at -0.5. A smaller value would leave it inside while it also drops.
    s.motion.magazineOut = Vector3(0, -0.1f, -0.25f);
    s.voice = Voice(names::kFireRocket, 0, 1.f, 0.85f);
    s.casing = Casing::None;
    s.flash = 2.f;
    s.isAds = true;
    return s;
}

}  // namespace

// Appends after whatever out already holds, in this order.
void AddHeavyWeapons(std::vector<WeaponSpec>& out) {
    out.push_back(MachineGun());
    out.push_back(LightMachineGun());
    out.push_back(PumpShotgun());
    out.push_back(DoubleBarrel());
    out.push_back(AutoShotgun());
    out.push_back(RocketLauncher());
}

}  // namespace content::templates::arsenal
