/*
 * Builds a weapon's animation clips from its WeaponMotion and wires them into a controller with
 * two layers. The base layer plays the shot, the reloads and the bolt cycle; the second layer only
 * holds the slide back. WeaponAnimator looks in assets first and builds only on a miss. A state
 * and its clip take their length from the same constant, so the two stay equal when that constant
 * changes.
 */
#include "content/records/WeaponAnimators.h"

#include "content/records/PlayerArmsController.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/core/Assets.h"

namespace content::records {

using namespace platform;

namespace {

namespace path = weapon_path;
using Clip = std::shared_ptr<AnimationClip>;

// Lengths in seconds; the reloads and the bolt match the arms' states of the same names.
constexpr float kFire = 0.12f;

Clip NewClip(const std::string& name, float length) {
    return std::make_shared<AnimationClip>(name, length);
}

// Keys position and turn at the same time, so the two tracks stay in step. The distance back is
// given as a positive number and negated here: 0.03 puts the slide at z = -0.03.
void Slide(AnimationClip& c, float time, float back, Vector3 turn) {
    c.Position(path::kSlide, time, Vector3(0, 0, -back)).EulerRotation(path::kSlide, time, turn);
}

// The kick takes 0.02 s and the return the remaining 0.1 s. Position and turn both end at zero,
// where the clip began.
Clip FireClip(const std::string& name, const WeaponMotion& m) {
    Clip c = NewClip(name + " Fire", kFire);
    Slide(*c, 0, 0, Vector3(0));
    Slide(*c, 0.02f, m.slideTravel, m.slideTurn);
    Slide(*c, kFire, 0, Vector3(0));
    return c;
}

// One key is enough for a held pose. The turn is zero, so only the travel is held, not the shot's
// turn.
Clip SlideBackClip(const std::string& name, const WeaponMotion& m) {
    Clip c = NewClip(name + " Slide Back", 1.f);
    Slide(*c, 0, m.slideTravel, Vector3(0));
    return c;
}

// The magazine leaves as the arms pull it and seats at fill (shares of the length).
Clip ReloadClip(const std::string& name, float length, float fill, const WeaponMotion& m) {
    Clip c = NewClip(name, length);
    const Vector3 rest = m.magazineRest, out = m.magazineRest + m.magazineOut;
    // With a length of 2 s and a fill of 0.7 the keys fall at 0, 0.4, 0.6, 0.84, 1.24, 1.4 and 2
    // s. Fill has to stay above 0.5, or the approach key at fill - 0.08 would no longer come after
    // the one at 0.42.
    c->Position(path::kMagazine, 0, rest)
        .Position(path::kMagazine, 0.2f * length, rest)
        .Position(path::kMagazine, 0.3f * length, out, KeyTangent::Constant)
        .Position(path::kMagazine, 0.42f * length, out)
        .Position(path::kMagazine, (fill - 0.08f) * length, rest + Vector3(0, -0.08f, 0))
        .Position(path::kMagazine, fill * length, rest)
        .Position(path::kMagazine, length, rest);
    return c;
}

// A round comes up to the loading port and goes in (shrinking out of sight inside).
Clip InsertClip(const std::string& name, const WeaponMotion& m) {
    Clip c = NewClip(name + " Reload Insert", kReloadInsertSeconds);
    const float in = kInsertFillTime * kReloadInsertSeconds;
    // The round starts 0.12 below the port, reaches it at the fill time, then shrinks to nothing
    // over the next 0.06 s. The last scale key keeps it hidden to the end of the clip.
    c->Position(path::kShell, 0, m.shellRest + Vector3(0, -0.12f, 0.02f))
        .Scale(path::kShell, 0, Vector3(1))
        .Position(path::kShell, in, m.shellRest)
        .Scale(path::kShell, in, Vector3(1))
        .Position(path::kShell, in + 0.06f, m.shellRest + Vector3(0, 0, -0.04f))
        .Scale(path::kShell, in + 0.06f, Vector3(0))
        .Scale(path::kShell, kReloadInsertSeconds, Vector3(0));
    return c;
}

// The round out of sight while the port opens and closes; closing racks the slide (pump).
Clip ShellHidden(const std::string& name, float length, float rack, const WeaponMotion& m) {
    Clip c = NewClip(name, length);
    c->Scale(path::kShell, 0, Vector3(0)).Scale(path::kShell, length, Vector3(0));
    // With a rack of zero the clip gets no slide keys at all, as for Reload Open.
    if (rack > 0) {
        Slide(*c, 0, 0, Vector3(0));
        Slide(*c, 0.3f * length, rack, Vector3(0));
        Slide(*c, 0.6f * length, 0, Vector3(0));
    }
    (void)m;
    return c;
}

// The bolt lifts, comes back, goes home and turns down.
Clip BoltClip(const std::string& name, const WeaponMotion& m) {
    Clip c = NewClip(name + " Bolt Action", kBoltSeconds);
    const Vector3 up = m.slideTurn;
    // These times are plain seconds, not shares of kBoltSeconds, so a new length there does not
    // stretch them. The turn is complete before the travel starts, and the travel is back at zero
    // before the turn is undone.
    Slide(*c, 0, 0, Vector3(0));
    Slide(*c, 0.12f, 0, up);
    Slide(*c, 0.25f, m.slideTravel, up);
    Slide(*c, 0.4f, 0, up);
    Slide(*c, 0.52f, 0, Vector3(0));
    return c;
}

// Leaves only when the state has played through, with no parameter to test.
void ToIdle(AnimatorControllerBuilder& b, const char* state) {
    b.Transition(state, "Idle").ExitTime(1.f).Duration(0.05f);
}

}  // namespace

std::shared_ptr<AnimatorController> WeaponAnimator(Assets& assets, const std::string& name,
                                                   const WeaponMotion& m) {
    const std::string key = "Weapon " + name;
    // The name alone is the key: a later call with the same name gets the first controller, even
    // if its motion differs.
    if (auto made = assets.Get<AnimatorController>(key)) return made;
    AnimatorControllerBuilder b(key);
    b.Bool("Reloading").Bool("Slide Back");
    b.Layer("Layer Base")
        .State("Idle", 1.f)
        .Loop()
        .State("Fire", kFire)
        .Clip(FireClip(name, m))
        .State("Reload", kReloadSeconds)
        .Clip(ReloadClip(name + " Reload", kReloadSeconds, kReloadFillTime, m))
        .State("Reload Empty", kReloadEmptySeconds)
        .Clip(ReloadClip(name + " Reload Empty", kReloadEmptySeconds, kReloadEmptyFillTime, m))
        .State("Reload Open", kReloadOpenSeconds)
        .Clip(ShellHidden(name + " Reload Open", kReloadOpenSeconds, 0, m))
        .State("Reload Insert", kReloadInsertSeconds)
        .Clip(InsertClip(name, m))
        .State("Reload Close", kReloadCloseSeconds)
        .Clip(ShellHidden(name + " Reload Close", kReloadCloseSeconds, m.slideTravel * 3, m))
        .State("Bolt Action", kBoltSeconds)
        .Clip(BoltClip(name, m));
    // Reload Open and Reload Insert are left out, so they get no timed way to Idle from this loop.
    for (const char* s : {"Fire", "Reload", "Reload Empty", "Reload Close", "Bolt Action"})
        ToIdle(b, s);
    CycledReloadTransitions(b);
    // A layer of its own lets the slide be held whatever state the base layer is in. "Slide Back"
    // names both the state and the bool that enters and leaves it.
    b.Layer("Layer Slide")
        .State("Default", 1.f)
        .Loop()
        .State("Slide Back", 1.f)
        .Loop()
        .Clip(SlideBackClip(name, m))
        .Transition("Default", "Slide Back")
        .If("Slide Back")
        .FixedDuration(0.03f)
        .Transition("Slide Back", "Default")
        .IfNot("Slide Back")
        .FixedDuration(0.06f);
    return assets.Add<AnimatorController>(key, b.Build());
}

}  // namespace content::records
