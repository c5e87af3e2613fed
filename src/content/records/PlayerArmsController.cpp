#include "content/records/PlayerArmsController.h"

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/core/Assets.h"

namespace content::records {

using namespace platform;

namespace {

// State lengths in seconds: what the arms need to look unhurried on a phone.
constexpr float kFire = 0.22f;
constexpr float kFireEmpty = 0.2f;
constexpr float kReload = 2.1f;
constexpr float kReloadEmpty = 2.5f;
constexpr float kInspect = 2.8f;
constexpr float kHolster = 0.45f;
constexpr float kUnholster = 0.5f;
constexpr float kGrenade = 1.15f;
constexpr float kKnife = 0.85f;

void Parameters(AnimatorControllerBuilder& b) {
    for (const char* f : {"Leaning Forward", "Movement", "Turning", "Horizontal", "Vertical",
                          "Aiming", "Play Rate Locomotion Forward",
                          "Play Rate Locomotion Sideways", "Play Rate Locomotion Backwards",
                          "Alpha Action Offset", "Alpha IK Hand Left", "Alpha IK Hand Right",
                          "Leaning Input"})
        b.Float(f);
    b.Float("Aiming Speed Multiplier", 1).Float("Play Rate Locomotion", 1);
    for (const char* f : {"Aim", "Running", "Crouching", "Reloading", "Inspecting", "Meleeing",
                          "Grenading", "Bolt Action", "Holstering", "Holstered", "Lowered",
                          "Leaning", "Stop"})
        b.Bool(f);
}

// Breathing at rest, a bob while walking; the walk plays at the grounded play rate so the
// bob stops in the air.
void LocomotionLayer(AnimatorControllerBuilder& b) {
    b.Layer("Layer Base")
        .State("Idle", 3.f)
        .Loop()
        .State("Walk", 0.7f)
        .Loop()
        .SpeedParameter("Play Rate Locomotion")
        .State("Run", 0.5f)
        .Loop()
        .SpeedParameter("Play Rate Locomotion")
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

void OverlayLayer(AnimatorControllerBuilder& b) {
    b.Layer("Layer Overlay")
        .State("Default", 1.f)
        .Loop()
        .State("Fire", kFire)
        .Event(0.1f, "OnEjectCasing")
        .State("Fire Empty", kFireEmpty)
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
        .Event(1.f, "OnAnimationEndedHolster")
        .State("Holstered Idle", 1.f)
        .Loop()
        .State("Unholster", kUnholster)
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

// The left hand pulls the magazine, brings the new one and seats it; an empty weapon also has
// its slide racked.
void ActionsLayer(AnimatorControllerBuilder& b) {
    b.Layer("Layer Actions")
        .State("Default", 1.f)
        .Loop()
        .State("Reload", kReload)
        .Event(0.22f, "OnSetActiveMagazine", 0)
        .Event(0.4f, "OnSetActiveMagazine", 1)
        .Event(kReloadFillTime, "OnAmmunitionFill", 0)
        .Event(kReloadEndTime, "OnAnimationEndedReload")
        .State("Reload Empty", kReloadEmpty)
        .Event(0.05f, "OnSlideBack", 1)
        .Event(0.2f, "OnSetActiveMagazine", 0)
        .Event(0.36f, "OnSetActiveMagazine", 1)
        .Event(0.55f, "OnAmmunitionFill", 0)
        .Event(0.78f, "OnSlideBack", 0)
        .Event(kReloadEndTime, "OnAnimationEndedReload")
        .State("Reload Open", kReload)
        .Event(0.22f, "OnSetActiveMagazine", 0)
        .Event(0.4f, "OnSetActiveMagazine", 1)
        .Event(kReloadFillTime, "OnAmmunitionFill", 0)
        .Event(kReloadEndTime, "OnAnimationEndedReload")
        .State("Inspect", kInspect)
        .Event(0.97f, "OnAnimationEndedInspect")
        .State("Bolt", 0.6f)
        .Event(0.95f, "OnAnimationEndedBolt");
    for (const char* s : {"Reload", "Reload Empty", "Reload Open", "Inspect", "Bolt"})
        b.Transition(s, "Default").ExitTime(1.f).Duration(0.05f);
}

// The throw and the knife move both arms, each on its own layer; only the left arm's states
// send the events, so each fires once.
void ArmLayers(AnimatorControllerBuilder& b) {
    b.Layer("Layer Actions Arm Left")
        .State("Default", 1.f)
        .Loop()
        .State("Grenade Throw", kGrenade)
        .Event(kGrenadeReleaseTime, "OnGrenade")
        .Event(0.92f, "OnAnimationEndedGrenadeThrow")
        .State("Knife Attack", kKnife)
        .Event(0.08f, "OnSetActiveKnife", 1)
        .Event(0.85f, "OnSetActiveKnife", 0)
        .Event(0.9f, "OnAnimationEndedMelee")
        .Transition("Grenade Throw", "Default")
        .ExitTime(1.f)
        .Duration(0.05f)
        .Transition("Knife Attack", "Default")
        .ExitTime(1.f)
        .Duration(0.05f);
    b.Layer("Layer Actions Arm Right")
        .State("Default", 1.f)
        .Loop()
        .State("Grenade Throw", kGrenade)
        .State("Knife Attack", kKnife)
        .Transition("Grenade Throw", "Default")
        .ExitTime(1.f)
        .Duration(0.05f)
        .Transition("Knife Attack", "Default")
        .ExitTime(1.f)
        .Duration(0.05f);
}

}  // namespace

std::shared_ptr<AnimatorController> PlayerArmsController(Assets& assets) {
    if (auto made = assets.Get<AnimatorController>(kPlayerArmsController)) return made;
    AnimatorControllerBuilder b(kPlayerArmsController);
    Parameters(b);
    LocomotionLayer(b);
    OverlayLayer(b);
    HolsterLayer(b);
    ActionsLayer(b);
    ArmLayers(b);
    return assets.Add<AnimatorController>(kPlayerArmsController, b.Build());
}

}  // namespace content::records
