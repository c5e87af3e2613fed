#include "content/records/PlayerArmsController.h"

#include <initializer_list>

#include "content/templates/ArmsPose.h"
#include "frontline/BoltBehaviour.h"
#include "frontline/PlaySoundCharacterBehaviour.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/core/Assets.h"

namespace content::records {

using namespace platform;

namespace {

namespace path = templates::arms_path;
using templates::ArmPose;
using Clip = std::shared_ptr<AnimationClip>;

// State lengths in seconds: what the arms need to look unhurried on a phone.
constexpr float kFire = 0.22f;
constexpr float kFireEmpty = 0.2f;
constexpr float kReload = kReloadSeconds;
constexpr float kReloadEmpty = kReloadEmptySeconds;
constexpr float kInspect = 2.8f;
constexpr float kHolster = 0.45f;
constexpr float kUnholster = 0.5f;
constexpr float kGrenade = 1.15f;
constexpr float kKnife = 0.85f;
constexpr float kBolt = kBoltSeconds;
constexpr float kReloadOpen = kReloadOpenSeconds;
constexpr float kReloadInsert = kReloadInsertSeconds;
constexpr float kReloadClose = kReloadCloseSeconds;

// ---- Clips ------------------------------------------------------------------------------
// Every clip starts and ends at the model's rest pose, so whatever a layer leaves behind when
// its state ends is the rest pose again. Key times are in seconds of the state's length.

Clip NewClip(const std::string& name, float length) {
    return std::make_shared<AnimationClip>(name, length);
}

// Keys the three joints of the left arm so that it points through pose.
void LeftArm(AnimationClip& c, float time, const ArmPose& pose) {
    const auto r = templates::ArmRotations(pose);
    c.Rotation(path::kLeftUpper, time, r[0]).Rotation(path::kLeftFore, time, r[1]);
    c.Rotation(path::kLeftHand, time, r[2]);
}

ArmPose LeftArmAt(Vector3 elbow, Vector3 hand, Vector3 forward) {
    return {templates::kLeftArmRest.shoulder, elbow, hand, forward};
}

// Keys node at time to position and to euler (degrees).
void Key(AnimationClip& c, const char* node, float time, Vector3 position, Vector3 euler) {
    c.Position(node, time, position).EulerRotation(node, time, euler);
}

void Still(AnimationClip& c, const char* node, float time) {
    Key(c, node, time, Vector3(0), Vector3(0));
}

Clip IdleClip() {
    Clip c = NewClip("Idle", 3.f);
    Still(*c, path::kBob, 0);
    Key(*c, path::kBob, 1.5f, Vector3(0, -0.005f, 0.002f), Vector3(0.6f, 0, 0.3f));
    Still(*c, path::kBob, 3.f);
    return c;
}

// A step on each foot: the arms dip and sway with the stride.
Clip StrideClip(const std::string& name, float length, float sway, float dip, Vector3 tilt) {
    Clip c = NewClip(name, length);
    const float q = length / 4;
    for (int i = 0; i <= 4; ++i) {
        const float side = (i == 1) ? 1.f : (i == 3) ? -1.f : 0.f;
        const float down = (i % 2) ? dip : 0.f;
        Key(*c, path::kBob, q * float(i), Vector3(sway * side, -down, 0),
            tilt + Vector3(down * 40, 0, -side * 2.f));
    }
    return c;
}

Clip FireClip() {
    Clip c = NewClip("Fire", kFire);
    Still(*c, path::kKick, 0);
    Key(*c, path::kKick, 0.03f, Vector3(0, 0.008f, -0.05f), Vector3(-5, 0.5f, 0));
    Still(*c, path::kKick, kFire);
    return c;
}

Clip FireEmptyClip() {
    Clip c = NewClip("Fire Empty", kFireEmpty);
    Still(*c, path::kKick, 0);
    Key(*c, path::kKick, 0.04f, Vector3(0, 0, -0.012f), Vector3(-1, 0, 0));
    Still(*c, path::kKick, kFireEmpty);
    return c;
}

// The weapon drops out of view, turning away, and comes back.
const Vector3 kHolsteredAt{0.05f, -0.45f, -0.1f};
const Vector3 kHolsteredTurn{45, -10, -25};

Clip HolsterClip() {
    Clip c = NewClip("Holster", kHolster);
    Still(*c, path::kLower, 0);
    Key(*c, path::kLower, kHolster, kHolsteredAt, kHolsteredTurn);
    return c;
}

Clip HolsteredClip() {
    Clip c = NewClip("Holstered", 1.f);
    Key(*c, path::kLower, 0, kHolsteredAt, kHolsteredTurn);
    return c;
}

Clip UnholsterClip() {
    Clip c = NewClip("Unholster", kUnholster);
    Key(*c, path::kLower, 0, kHolsteredAt, kHolsteredTurn);
    Still(*c, path::kLower, kUnholster);
    return c;
}

// Keys the pivot turned by euler about the rifle's own place (the pivot sits at the camera, so
// a plain turn would swing the rifle across the view), shifted by offset.
void TurnRifle(AnimationClip& c, float time, Vector3 euler, Vector3 offset = Vector3(0)) {
    const Vector3 rest = templates::kWeaponRest;
    Key(c, path::kPivot, time, rest - math::Euler(euler) * rest + offset, euler);
}

// The weapon rolls to show its magazine well; the left hand pulls the magazine down, brings
// the new one up and seats it at fill (the weapon's own animator moves the magazine itself).
// With empty, the weapon kicks back once more when the bolt is released.
Clip ReloadClip(const std::string& name, float length, float fill, bool empty) {
    Clip c = NewClip(name, length);
    const auto at = [length](float share) { return share * length; };
    const Vector3 roll(-6, -10, 24);
    const Vector3 lift(-0.05f, 0.04f, -0.02f);
    Still(*c, path::kPivot, 0);
    TurnRifle(*c, at(0.15f), roll, lift);
    TurnRifle(*c, at(0.8f), roll, lift);
    if (empty) TurnRifle(*c, at(0.84f), roll + Vector3(-6, 0, 0), lift + Vector3(0, 0, -0.04f));
    Still(*c, path::kPivot, at(kReloadEndTime));

    const ArmPose& rest = templates::kLeftArmRest;
    const ArmPose onMagazine = LeftArmAt(Vector3(-0.1f, -0.45f, 0.38f), Vector3(0.1f, -0.3f, 0.6f),
                                         Vector3(0.3f, 0.6f, 0.4f));
    const ArmPose down = LeftArmAt(Vector3(-0.2f, -0.6f, 0.3f), Vector3(-0.05f, -0.6f, 0.45f),
                                   Vector3(0.2f, -0.3f, 0.8f));
    LeftArm(*c, 0, rest);
    LeftArm(*c, at(0.18f), onMagazine);
    LeftArm(*c, at(0.3f), down);
    LeftArm(*c, at(0.45f), down);
    LeftArm(*c, at(fill - 0.06f), onMagazine);
    LeftArm(*c, at(fill + 0.04f), onMagazine);
    LeftArm(*c, at(kReloadEndTime), rest);
    return c;
}

// The weapon rolled to its loading port; with push the left hand thumbs a round in and goes
// back for the next. Open and close only roll the weapon (share of the length held rolled).
Clip ShellClip(const std::string& name, float length, float share, bool push) {
    Clip c = NewClip(name, length);
    const Vector3 roll(-4, -6, 18), lift(-0.03f, 0.03f, -0.02f);
    const bool opens = name == "Reload Open";
    if (push || !opens)
        TurnRifle(*c, 0, roll, lift);
    else
        Still(*c, path::kPivot, 0);
    TurnRifle(*c, share * length * 0.5f, roll, lift);
    if (push || opens)
        TurnRifle(*c, length, roll, lift);
    else
        Still(*c, path::kPivot, length);
    if (!push) return c;
    const ArmPose& rest = templates::kLeftArmRest;
    const ArmPose atPort = LeftArmAt(Vector3(-0.08f, -0.45f, 0.4f), Vector3(0.08f, -0.32f, 0.62f),
                                     Vector3(0.3f, 0.5f, 0.5f));
    LeftArm(*c, 0, rest);
    LeftArm(*c, kInsertFillTime * length, atPort);
    LeftArm(*c, length, rest);
    return c;
}

// The rifle turned to one side, then the other, then back.
Clip InspectClip() {
    Clip c = NewClip("Inspect", kInspect);
    const float t = kInspect;
    Still(*c, path::kPivot, 0);
    const Vector3 left(-10, -35, 35), right(6, 25, -30);
    TurnRifle(*c, 0.25f * t, left, Vector3(-0.08f, 0.05f, 0));
    TurnRifle(*c, 0.45f * t, left, Vector3(-0.08f, 0.05f, 0));
    TurnRifle(*c, 0.65f * t, right, Vector3(-0.04f, 0.04f, 0.02f));
    TurnRifle(*c, 0.8f * t, right, Vector3(-0.04f, 0.04f, 0.02f));
    Still(*c, path::kPivot, 0.96f * t);
    return c;
}

Clip BoltClip() {
    Clip c = NewClip("Bolt", kBolt);
    Still(*c, path::kPivot, 0);
    Key(*c, path::kPivot, 0.25f, Vector3(0, 0, -0.02f), Vector3(-4, 5, 12));
    Still(*c, path::kPivot, 0.57f);
    return c;
}

// The left arm winds back and throws; the right arm lowers the rifle out of its way.
Clip GrenadeLeftClip() {
    Clip c = NewClip("Grenade Throw Left", kGrenade);
    const float t = kGrenade;
    const ArmPose& rest = templates::kLeftArmRest;
    LeftArm(*c, 0, rest);
    LeftArm(*c, 0.12f * t,
            LeftArmAt(Vector3(-0.4f, -0.4f, 0.25f), Vector3(-0.35f, -0.35f, 0.45f),
                      Vector3(0, 0.5f, 1)));
    LeftArm(*c, 0.35f * t,
            LeftArmAt(Vector3(-0.45f, -0.25f, 0.05f), Vector3(-0.35f, 0.05f, 0.1f),
                      Vector3(0.2f, 1, 0.3f)));
    LeftArm(*c, kGrenadeReleaseTime * t,
            LeftArmAt(Vector3(-0.25f, -0.2f, 0.45f), Vector3(-0.1f, -0.05f, 0.8f),
                      Vector3(0.2f, 0.1f, 1)));
    LeftArm(*c, 0.65f * t,
            LeftArmAt(Vector3(-0.2f, -0.5f, 0.45f), Vector3(-0.05f, -0.45f, 0.75f),
                      Vector3(0.2f, -0.4f, 1)));
    LeftArm(*c, 0.92f * t, rest);
    return c;
}

Clip LowerRifleClip(const std::string& name, float length, Vector3 offset, Vector3 turn,
                    float until) {
    Clip c = NewClip(name, length);
    Still(*c, path::kPivot, 0);
    Key(*c, path::kPivot, 0.2f * length, offset, turn);
    Key(*c, path::kPivot, 0.7f * length, offset, turn);
    Still(*c, path::kPivot, until * length);
    return c;
}

// The left hand draws the knife and stabs forward.
Clip KnifeLeftClip() {
    Clip c = NewClip("Knife Attack Left", kKnife);
    const float t = kKnife;
    const ArmPose& rest = templates::kLeftArmRest;
    const ArmPose drawn = LeftArmAt(Vector3(-0.35f, -0.45f, 0.2f), Vector3(-0.2f, -0.3f, 0.4f),
                                    Vector3(0.3f, 0.1f, 1));
    const ArmPose stab = LeftArmAt(Vector3(-0.25f, -0.35f, 0.45f), Vector3(-0.02f, -0.15f, 0.9f),
                                   Vector3(0.15f, 0.05f, 1));
    LeftArm(*c, 0, rest);
    LeftArm(*c, 0.15f * t, drawn);
    LeftArm(*c, 0.35f * t, stab);
    LeftArm(*c, 0.55f * t, drawn);
    LeftArm(*c, 0.9f * t, rest);
    return c;
}

// ---- Controller -------------------------------------------------------------------------

// The state plays its sound as it starts (the weapon's or the character's clip of that kind).
using Sound = Solvane::Frontline::PlaySoundCharacterBehaviour::SoundType;
AnimatorControllerBuilder& WithSound(AnimatorControllerBuilder& b, Sound sound) {
    return b.Behaviour([sound]() -> std::unique_ptr<AnimatorStateBehaviour> {
        auto behaviour = std::make_unique<Solvane::Frontline::PlaySoundCharacterBehaviour>();
        behaviour->soundType = sound;
        return behaviour;
    });
}

// Each of states returns to "Default" once it has played.
void BackToDefault(AnimatorControllerBuilder& b, std::initializer_list<const char*> states) {
    for (const char* s : states) b.Transition(s, "Default").ExitTime(1.f).Duration(0.05f);
}

void Parameters(AnimatorControllerBuilder& b) {
    for (const char* f : {"Leaning Forward", "Movement", "Turning", "Horizontal", "Vertical",
                          "Aiming", "Play Rate Locomotion Forward", "Play Rate Locomotion Sideways",
                          "Play Rate Locomotion Backwards", "Alpha Action Offset",
                          "Alpha IK Hand Left", "Alpha IK Hand Right", "Leaning Input"})
        b.Float(f);
    b.Float("Aiming Speed Multiplier", 1).Float("Play Rate Locomotion", 1);
    for (const char* f :
         {"Aim", "Running", "Crouching", "Reloading", "Inspecting", "Meleeing", "Grenading",
          "Bolt Action", "Holstering", "Holstered", "Lowered", "Leaning", "Stop"})
        b.Bool(f);
}

// Breathing at rest, a bob while walking; the walk plays at the grounded play rate so the
// bob stops in the air.
void LocomotionLayer(AnimatorControllerBuilder& b) {
    b.Layer("Layer Base")
        .State("Idle", 3.f)
        .Loop()
        .Clip(IdleClip())
        .State("Walk", 0.7f)
        .Loop()
        .SpeedParameter("Play Rate Locomotion")
        .Clip(StrideClip("Walk", 0.7f, 0.012f, 0.012f, Vector3(0)))
        .State("Run", 0.5f)
        .Loop()
        .SpeedParameter("Play Rate Locomotion")
        .Clip(StrideClip("Run", 0.5f, 0.025f, 0.025f, Vector3(12, -25, 10)))
        .Transition("Idle", "Walk")
        .Greater("Movement", 0.1f)
        .FixedDuration(0.2f)
        .Transition("Walk", "Idle")
        .Less("Movement", 0.1f)
        .FixedDuration(0.25f)
        .Transition("Walk", "Run")
        .If("Running")
        .FixedDuration(0.2f)
        .Transition("Run", "Walk")
        .IfNot("Running")
        .FixedDuration(0.2f);
}

// Each shot sounds with the weapon's own fire clip and throws its casing; the dry fire clicks.
void OverlayLayer(AnimatorControllerBuilder& b) {
    b.Layer("Layer Overlay").State("Default", 1.f).Loop().State("Fire", kFire).Clip(FireClip());
    WithSound(b, Sound::Fire)
        .Event(0.1f, "OnEjectCasing")
        .State("Fire Empty", kFireEmpty)
        .Clip(FireEmptyClip());
    WithSound(b, Sound::FireEmpty)
        .Transition("Fire", "Default")
        .ExitTime(1.f)
        .Duration(0.1f)
        .Transition("Fire Empty", "Default")
        .ExitTime(1.f)
        .Duration(0.1f);
}

// "Holstered" drops the weapon out of view and brings it back; both ends say so, because the
// character waits for the holster to finish before it swaps weapons.
void HolsterLayer(AnimatorControllerBuilder& b) {
    b.Layer("Layer Holster")
        .State("Default", 1.f)
        .Loop()
        .State("Holster", kHolster)
        .Clip(HolsterClip());
    WithSound(b, Sound::Holster)
        .Event(1.f, "OnAnimationEndedHolster")
        .State("Holstered Idle", 1.f)
        .Loop()
        .Clip(HolsteredClip())
        .State("Unholster", kUnholster)
        .Clip(UnholsterClip());
    WithSound(b, Sound::Unholster)
        .Event(1.f, "OnAnimationEndedHolster")
        .Transition("Default", "Holster")
        .If("Holstered")
        .Transition("Holster", "Holstered Idle")
        .ExitTime(1.f)
        .Transition("Holstered Idle", "Unholster")
        .IfNot("Holstered")
        .Transition("Unholster", "Default")
        .ExitTime(1.f);
}

// "Lowered" tips the weapon down and aside (a wall ahead, or the lower input) and back up.
const Vector3 kLoweredAt{0.02f, -0.1f, -0.05f};
const Vector3 kLoweredTurn{30, -20, 10};

void LoweredLayer(AnimatorControllerBuilder& b) {
    Clip down = NewClip("Lowered", 1.f);
    Key(*down, path::kLowered, 0, kLoweredAt, kLoweredTurn);
    Clip up = NewClip("Raised", 1.f);
    Still(*up, path::kLowered, 0);
    b.Layer("Layer Lowered")
        .State("Default", 1.f)
        .Loop()
        .Clip(up)
        .State("Lowered", 1.f)
        .Loop()
        .Clip(down)
        .Transition("Default", "Lowered")
        .If("Lowered")
        .FixedDuration(0.25f)
        .Transition("Lowered", "Default")
        .IfNot("Lowered")
        .FixedDuration(0.12f);
}

// A state of name that swaps the magazine and fills the weapon, playing sound's clip as it
// starts; "Reload" and "Reload Open" are both this.
void ReloadState(AnimatorControllerBuilder& b, const char* name, Sound sound) {
    b.State(name, kReload).Clip(ReloadClip(name, kReload, kReloadFillTime, false));
    WithSound(b, sound)
        .Event(0.22f, "OnSetActiveMagazine", 0)
        .Event(0.4f, "OnSetActiveMagazine", 1)
        .Event(kReloadFillTime, "OnAmmunitionFill", 0)
        .Event(kReloadEndTime, "OnAnimationEndedReload");
}

// One round at a time: the weapon turns to its loading port ("Reload Open"), the left hand
// pushes a round in per "Reload Insert", which repeats while the character still reloads (it
// clears "Reloading" once the weapon is full), and "Reload Close" racks it and ends the reload.
void CycledReload(AnimatorControllerBuilder& b) {
    b.State("Reload Open", kReloadOpen).Clip(ShellClip("Reload Open", kReloadOpen, 0.4f, false));
    WithSound(b, Sound::ReloadOpen);
    b.State("Reload Insert", kReloadInsert)
        .Clip(ShellClip("Reload Insert", kReloadInsert, 1.f, true));
    WithSound(b, Sound::ReloadInsert).Event(kInsertFillTime, "OnAmmunitionFill", 1);
    b.State("Reload Close", kReloadClose)
        .Clip(ShellClip("Reload Close", kReloadClose, 0.4f, false));
    WithSound(b, Sound::ReloadClose).Event(0.9f, "OnAnimationEndedReload");
    CycledReloadTransitions(b);
}

// The left hand pulls the magazine, brings the new one and seats it; an empty weapon also has
// its slide racked.
void ActionsLayer(AnimatorControllerBuilder& b) {
    b.Layer("Layer Actions").State("Default", 1.f).Loop();
    ReloadState(b, "Reload", Sound::Reload);
    b.State("Reload Empty", kReloadEmpty)
        .Clip(ReloadClip("Reload Empty", kReloadEmpty, kReloadEmptyFillTime, true));
    WithSound(b, Sound::ReloadEmpty)
        .Event(0.05f, "OnSlideBack", 1)
        .Event(0.2f, "OnSetActiveMagazine", 0)
        .Event(0.36f, "OnSetActiveMagazine", 1)
        .Event(kReloadEmptyFillTime, "OnAmmunitionFill", 0)
        .Event(0.78f, "OnSlideBack", 0)
        .Event(kReloadEndTime, "OnAnimationEndedReload");
    CycledReload(b);
    b.State("Inspect", kInspect)
        .Clip(InspectClip())
        .Event(0.97f, "OnAnimationEndedInspect")
        .State("Bolt", kBolt)
        .Clip(BoltClip());
    WithSound(b, Sound::BoltAction)
        .Behaviour([] { return std::make_unique<Solvane::Frontline::BoltBehaviour>(); })
        .Event(0.95f, "OnAnimationEndedBolt");
    // A shot of a bolt-action weapon with rounds left sets "Bolt Action": the cycle plays.
    b.Transition("Default", "Bolt").If("Bolt Action").FixedDuration(0.05f);
    BackToDefault(b, {"Reload", "Reload Empty", "Reload Close", "Inspect", "Bolt"});
}

// The throw and the knife move both arms, each on its own layer; only the left arm's states
// send the events, so each fires once.
void ArmLayers(AnimatorControllerBuilder& b) {
    b.Layer("Layer Actions Arm Left")
        .State("Default", 1.f)
        .Loop()
        .State("Grenade Throw", kGrenade)
        .Clip(GrenadeLeftClip());
    WithSound(b, Sound::GrenadeThrow)
        .Event(kGrenadeReleaseTime, "OnGrenade")
        .Event(0.92f, "OnAnimationEndedGrenadeThrow")
        .State("Knife Attack", kKnife)
        .Clip(KnifeLeftClip());
    WithSound(b, Sound::Melee)
        .Event(0.08f, "OnSetActiveKnife", 1)
        .Event(0.85f, "OnSetActiveKnife", 0)
        .Event(0.9f, "OnAnimationEndedMelee");
    BackToDefault(b, {"Grenade Throw", "Knife Attack"});
    b.Layer("Layer Actions Arm Right")
        .State("Default", 1.f)
        .Loop()
        .State("Grenade Throw", kGrenade)
        .Clip(LowerRifleClip("Grenade Throw Right", kGrenade, Vector3(0.04f, -0.1f, -0.02f),
                             Vector3(15, 10, -8), 0.92f))
        .State("Knife Attack", kKnife)
        .Clip(LowerRifleClip("Knife Attack Right", kKnife, Vector3(0.06f, -0.08f, -0.02f),
                             Vector3(10, 15, -12), 0.9f));
    BackToDefault(b, {"Grenade Throw", "Knife Attack"});
}

}  // namespace

void CycledReloadTransitions(AnimatorControllerBuilder& b) {
    b.Transition("Reload Open", "Reload Insert")
        .ExitTime(1.f)
        .Duration(0.05f)
        .Transition("Reload Insert", "Reload Insert")
        .If("Reloading")
        .ExitTime(1.f)
        .CanTransitionToSelf()
        .Transition("Reload Insert", "Reload Close")
        .IfNot("Reloading")
        .ExitTime(1.f)
        .Duration(0.05f);
}

std::shared_ptr<AnimatorController> PlayerArmsController(Assets& assets) {
    if (auto made = assets.Get<AnimatorController>(kPlayerArmsController)) return made;
    AnimatorControllerBuilder b(kPlayerArmsController);
    Parameters(b);
    LocomotionLayer(b);
    OverlayLayer(b);
    HolsterLayer(b);
    LoweredLayer(b);
    ActionsLayer(b);
    ArmLayers(b);
    return assets.Add<AnimatorController>(kPlayerArmsController, b.Build());
}

}  // namespace content::records
