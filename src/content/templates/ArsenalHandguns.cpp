// The handguns: pistol, revolver, heavy pistol and machine pistol.
#include "content/sound/SoundNames.h"
#include "content/templates/ArsenalKit.h"

namespace content::templates::arsenal {

using platform::Color;
using platform::Vector3;
namespace names = sound::names;

namespace {

// The shape of a slide-and-frame handgun, metres.
struct Frame {
    float slideLength = 0.2f;
    float slideHeight = 0.038f;
    float width = 0.032f;
    // Grip, accent strip and magazine all turn by this one angle, so the magazine stays in line
    // with the grip.
    float gripTilt = 16.f;
    float barrelOut = 0.f;  ///< barrel beyond the slide's front
    bool compensator = false;
    bool rail = false;  ///< a rail under the frame, for a laser
    bool longMagazine = false;
};

// Slide over the grip, its back over the web of the hand; the front of the slide is the
// muzzle unless a barrel or a compensator sticks out.
WeaponModel SlideHandgun(const Frame& f, Color accent) {
    WeaponModel m;
    m.accent = accent;
    // The back is fixed and the length grows forward only, so the slide keeps its place over the
    // grip. The default length of 0.2 puts the front at 0.05 and the middle at -0.05.
    const float back = -0.15f, front = back + f.slideLength;
    const float mid = (back + front) / 2;
    // The frame box is 0.02 shorter than the slide and its centre lies 0.01 ahead of the slide's,
    // so their fronts are flush while the slide overhangs by 0.02 at the back.
    m.body = {
        Box(Vector3(0, -0.045f, mid + 0.01f),
            Vector3(f.width - 0.004f, 0.03f, f.slideLength - 0.02f), Tone::Polymer),
        Box(Vector3(0, -0.1f, -0.115f), Vector3(f.width, 0.11f, 0.048f), Tone::Polymer,
            Vector3(-f.gripTilt, 0, 0)),
        Box(Vector3(0, -0.1f, -0.09f), Vector3(f.width + 0.002f, 0.08f, 0.006f), Tone::Accent,
            Vector3(-f.gripTilt, 0, 0)),
        Box(Vector3(0, -0.07f, -0.05f), Vector3(0.008f, 0.008f, 0.06f), Tone::Polymer),
        Box(Vector3(0, -0.055f, -0.055f), Vector3(0.006f, 0.022f, 0.008f), Tone::Dark,
            Vector3(15, 0, 0)),
    };
    if (f.barrelOut > 0) m.body.push_back(Tube(0, -0.005f, front, f.barrelOut, 0.009f, Tone::Dark));
    if (f.rail)
        m.body.push_back(
            Box(Vector3(0, -0.065f, front - 0.05f), Vector3(0.02f, 0.01f, 0.06f), Tone::Dark));
    // tip follows the foremost part, so the muzzle point ends up ahead of whatever sticks out. The
    // heavy pistol has its front at 0.09; the compensator moves tip to 0.13 and the muzzle to
    // 0.14.
    float tip = front + f.barrelOut;
    if (f.compensator) {
        m.body.push_back(Box(Vector3(0, -0.005f, tip + 0.02f),
                             Vector3(f.width, f.slideHeight * 0.9f, 0.04f), Tone::Accent));
        tip += 0.04f;
    }
    // These pieces are kept apart from the body because they move with each shot; the frame and
    // grip stay still.
    m.slide = {
        Box(Vector3(0, -0.005f, mid), Vector3(f.width, f.slideHeight, f.slideLength), Tone::Dark),
        Box(Vector3(f.width / 2, 0.002f, mid - 0.01f), Vector3(0.002f, 0.014f, 0.035f), Tone::Mid),
        Box(Vector3(0, -0.005f, back + 0.02f),
            Vector3(f.width + 0.002f, f.slideHeight - 0.008f, 0.025f), Tone::Mid),
    };
    // Sight height comes from the slide's height and each sight sits 0.012 in from its end, so a
    // longer or taller slide carries them along.
    m.sights = {
        Box(Vector3(0, f.slideHeight / 2 + 0.002f, front - 0.012f), Vector3(0.005f, 0.008f, 0.008f),
            Tone::Accent),
        Box(Vector3(0, f.slideHeight / 2 + 0.002f, back + 0.012f), Vector3(0.02f, 0.008f, 0.008f),
            Tone::Dark),
    };
    // This is the centre of the grip box in the body, and the magazine's pieces below are placed
    // relative to it. Moving the grip means moving both.
    m.magazineAt = Vector3(0, -0.1f, -0.115f);
    const float length = f.longMagazine ? 0.2f : 0.105f;
    // The long magazine is 0.095 taller and its centre 0.05 lower, so nearly all the extra length
    // hangs out below. Before the tilt the short one spans -0.1075 to -0.0025, the long one -0.205
    // to -0.005.
    m.magazine = {
        Box(Vector3(0, -0.055f + (f.longMagazine ? -0.05f : 0.f), 0.005f),
            Vector3(f.width - 0.006f, length, 0.036f), Tone::Mid, Vector3(-f.gripTilt, 0, 0)),
        Box(Vector3(0, -0.06f - length / 2 + 0.055f - (f.longMagazine ? 0.05f : 0.f) - 0.04f, 0),
            Vector3(f.width + 0.002f, 0.01f, 0.045f), Tone::Dark, Vector3(-f.gripTilt, 0, 0)),
    };
    // The point lies 0.01 past the tip, outside the drawn metal.
    m.muzzle = Vector3(0, -0.005f, tip + 0.01f);
    m.ejection = Vector3(f.width / 2, 0.01f, mid);
    // Same distance along the gun as the rail piece and 0.013 below its centre, so the two must
    // move together.
    m.laserAt = Vector3(0, -0.078f, front - 0.05f);
    return m;
}

WeaponSpec Pistol() {
    WeaponSpec s;
    s.name = "Pistol";
    s.slug = "pistol";
    s.roundsPerMinutes = 420;
    s.spread = 0.6f;
    s.dameAttack = 22.f;
    s.rounds = 12;
    s.movement = 1.05f;
    s.automaticReloadOnEmpty = true;
    s.automaticReloadOnEmptyDelay = 0.3f;
    s.model = SlideHandgun({.rail = true}, Color(0.2f, 0.45f, 0.8f));
    // Set after the model is assigned, since SlideHandgun returns a whole new model that would
    // overwrite an earlier flag. The frame asks for a rail to go with it.
    s.model.laser = true;
    s.motion.slideTravel = 0.035f;
    s.voice = Voice(names::kFirePistol, 0, 1.05f, 1.1f);
    s.casing = Casing::Pistol;
    s.flash = 0.7f;
    return s;
}

WeaponSpec HeavyPistol() {
    WeaponSpec s;
    s.name = "Heavy Pistol";
    s.slug = "heavy_pistol";
    s.roundsPerMinutes = 200;
    s.spread = 0.9f;
    s.dameAttack = 42.f;
    s.rounds = 7;
    s.projectileImpulse = 450.f;
    // Designated initialisers must follow the order in which Frame declares its fields; fields not
    // named here keep their defaults.
    s.model = SlideHandgun({.slideLength = 0.24f,
                            .slideHeight = 0.046f,
                            .width = 0.036f,
                            .gripTilt = 12.f,
                            .compensator = true},
                           Color(0.75f, 0.6f, 0.2f));
    s.motion.slideTravel = 0.045f;
    // The handguns share one shot recipe and are told apart by the take and the numbers after it.
    s.voice = Voice(names::kFirePistol, 2, 0.8f, 0.9f, 0.5f, 0.3f);
    s.casing = Casing::Pistol;
    s.flash = 1.1f;
    return s;
}

WeaponSpec MachinePistol() {
    WeaponSpec s;
    s.name = "Machine Pistol";
    s.slug = "machine_pistol";
    s.automatic = true;
    s.roundsPerMinutes = 950;
    s.spread = 1.4f;
    s.dameAttack = 11.f;
    s.rounds = 20;
    s.movement = 1.05f;
    // The slide's front is at 0.04, the barrel takes the tip to 0.07 and the muzzle point lands at
    // 0.08.
    s.model = SlideHandgun(
        {.slideLength = 0.19f, .gripTilt = 8.f, .barrelOut = 0.03f, .longMagazine = true},
        Color(0.8f, 0.3f, 0.2f));
    s.motion.slideTravel = 0.025f;
    s.voice = Voice(names::kFirePistol, 1, 1.2f, 1.25f);
    s.casing = Casing::Pistol;
    s.flash = 0.6f;
    return s;
}

// A six-shooter: the cylinder is its magazine, swinging out to the left to reload; the
// hammer is its slide, cocked back by each shot.
WeaponSpec Revolver() {
    WeaponSpec s;
    s.name = "Revolver";
    s.slug = "revolver";
    s.roundsPerMinutes = 150;
    s.spread = 0.45f;
    s.dameAttack = 48.f;
    s.rounds = 6;
    s.automaticReloadOnEmpty = true;
    s.automaticReloadOnEmptyDelay = 0.45f;
    s.canReloadWhenFull = false;
    WeaponModel& m = s.model;
    m.accent = Color(0.55f, 0.3f, 0.15f);
    m.body = {
        Box(Vector3(0, -0.01f, -0.06f), Vector3(0.03f, 0.05f, 0.09f), Tone::Light),
        Tube(0, 0.005f, 0.04f, 0.17f, 0.011f, Tone::Light),
        Box(Vector3(0, 0.017f, 0.12f), Vector3(0.012f, 0.01f, 0.17f), Tone::Light),
        Box(Vector3(0, -0.1f, -0.12f), Vector3(0.032f, 0.11f, 0.045f), Tone::Wood,
            Vector3(-22, 0, 0)),
        Box(Vector3(0, -0.06f, -0.05f), Vector3(0.008f, 0.008f, 0.05f), Tone::Light),
    };
    // The hammer is the slide piece here, so it must stay out of the body or it could not move by
    // itself.
    m.slide = {Box(Vector3(0, 0.022f, -0.105f), Vector3(0.01f, 0.02f, 0.012f), Tone::Dark,
                   Vector3(-20, 0, 0))};
    m.sights = {Box(Vector3(0, 0.027f, 0.2f), Vector3(0.004f, 0.01f, 0.01f), Tone::Light)};
    // From here the cylinder reaches from -0.025 to 0.035, just short of the barrel's start at
    // 0.04.
    m.magazineAt = Vector3(0, -0.005f, 0.005f);
    // The two dark tubes are 0.002 longer than the cylinder and start 0.001 earlier, so they show
    // at both ends instead of vanishing inside it.
    m.magazine = {Tube(0, 0, -0.03f, 0.06f, 0.026f, Tone::Mid),
                  Tube(0, 0.013f, -0.031f, 0.062f, 0.006f, Tone::Dark),
                  Tube(0, -0.013f, -0.031f, 0.062f, 0.006f, Tone::Dark)};
    m.muzzle = Vector3(0, 0.005f, 0.22f);
    m.ejection = Vector3(-0.02f, 0, 0);
    // No travel, only a turn: the hammer rocks back where a pistol's slide would run.
    s.motion.slideTravel = 0.f;
    s.motion.slideTurn = Vector3(-35, 0, 0);
    // x points right, so the negative value swings the cylinder out to the left.
    s.motion.magazineOut = Vector3(-0.06f, -0.02f, 0.01f);
    s.voice = Voice(names::kFirePistol, 1, 0.75f, 0.85f, 0.6f, 0.5f);
    s.casing = Casing::None;  // the spent cases stay in the cylinder
    s.flash = 1.2f;
    return s;
}

}  // namespace

// Appends in this order and leaves what out already holds in front.
void AddHandguns(std::vector<WeaponSpec>& out) {
    out.push_back(Pistol());
    out.push_back(Revolver());
    out.push_back(HeavyPistol());
    out.push_back(MachinePistol());
}

}  // namespace content::templates::arsenal
