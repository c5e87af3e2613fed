/*
 * Stands in for everything around the Character component so that a test can drive it and read
 * back what it did. LoadPlayer registers the services, builds one entity tree from the fakes,
 * wires it into a Character and returns a Player holding pointers to the pieces. The fakes answer
 * the character's queries from plain public fields and record its commands in counters and
 * vectors. Timed actions run through the animator from ArmsController: its clips raise events
 * towards the CharacterAnimationEventHandler placed on the same entity, which is pointed at the
 * character. A test sets fields in the tweak callback or later, advances the engine and checks the
 * records.
 */
#pragma once
// A small player for the character's tests: the character with a fake movement, a fake
// inventory of fake weapons, a world camera and an arms animator whose clips end their actions
// by events, as the rig's clips do. Everything a test may tweak is set before the scene loads.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ServiceKit.h"
#include "frontline/AHashes.h"
#include "frontline/Character.h"
#include "frontline/CharacterAnimationEventHandler.h"
#include "frontline/IAudioManagerService.h"
#include "frontline/InventoryBehaviour.h"
#include "frontline/MagazineBehaviour.h"
#include "frontline/MovementBehaviour.h"
#include "frontline/ScopeBehaviour.h"
#include "frontline/ServiceLocator.h"
#include "frontline/WeaponAttachmentManagerBehaviour.h"
#include "frontline/WeaponBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace character_test {

using namespace Solvane::Frontline;

/// Lengths of the arms' clips, seconds. Events sit at fixed fractions of them.
constexpr float kReloadSeconds = 1.f;    // fill at 0.6, end at 0.95
constexpr float kHolsterSeconds = 0.5f;  // end at 0.9
constexpr float kActionSeconds = 1.f;    // inspect, throw, knife: work at 0.5, end at 0.9

/// The arms-and-weapon controller: the five layers, the named states and the events that end
/// each action.
inline std::shared_ptr<const platform::AnimatorController> ArmsController() {
    platform::AnimatorControllerBuilder b("Test Arms");
    // Of the parameters declared here and in the next loop, just "Holstered" steers a transition
    // in this controller. The rest are declared so that they exist under these names when
    // something sets them.
    for (const char* f :
         {"Leaning Forward", "Movement", "Aiming Speed Multiplier", "Turning", "Horizontal",
          "Vertical", "Aiming", "Play Rate Locomotion", "Play Rate Locomotion Forward",
          "Play Rate Locomotion Sideways", "Play Rate Locomotion Backwards"})
        b.Float(f);
    for (const char* f : {"Aim", "Running", "Crouching", "Reloading", "Holstered", "Bolt Action"})
        b.Bool(f);
    b.Layer("Base Layer").State("Idle").Loop();
    // Both fire states last 0.1 s and fall back to the idle state at their end. That equals the
    // gap between rounds at FakeWeapon's default rate: 60 / 600 = 0.1 s.
    b.Layer("Layer Overlay")
        .State("Overlay Idle")
        .Loop()
        .State("Fire", 0.1f)
        .State("Fire Empty", 0.1f)
        .Transition("Fire", "Overlay Idle")
        .ExitTime(1)
        .Transition("Fire Empty", "Overlay Idle")
        .ExitTime(1);
    // The "Holstered" bool drives this layer in a loop: true leads from Unholstered through
    // Holster to Holstered Idle, false leads back through Unholster. The bool is tested in the two
    // resting states, so a change made while a clip plays takes effect after that clip has run
    // out. Both clips raise the same event name at 0.9 * 0.5 = 0.45 s, shortly before the state is
    // left, so the event alone does not tell holstering from unholstering.
    b.Layer("Layer Holster")
        .State("Unholstered")
        .Loop()
        .State("Holster", kHolsterSeconds)
        .Event(0.9f, "OnAnimationEndedHolster")
        .State("Holstered Idle")
        .Loop()
        .State("Unholster", kHolsterSeconds)
        .Event(0.9f, "OnAnimationEndedHolster")
        .Transition("Unholstered", "Holster")
        .If("Holstered")
        .Transition("Holster", "Holstered Idle")
        .ExitTime(1)
        .Transition("Holstered Idle", "Unholster")
        .IfNot("Holstered")
        .Transition("Unholster", "Unholstered")
        .ExitTime(1);
    // The layer opened here stays the target of the b.State calls below, so the reload states and
    // Inspect must be added before the next b.Layer.
    b.Layer("Layer Actions").State("Actions Idle").Loop();
    // The three reload variants share one timing: the fill comes at 0.6 s and the end at 0.95 s,
    // so a reload cut off before 0.6 s raises no fill event. The fill event carries 0, the amount
    // that FakeWeapon::FillAmmunition takes as a full refill.
    for (const char* reload : {"Reload", "Reload Empty", "Reload Open"}) {
        b.State(reload, kReloadSeconds)
            .Event(0.6f, "OnAmmunitionFill", 0)
            .Event(0.95f, "OnAnimationEndedReload")
            .Transition(reload, "Actions Idle")
            .ExitTime(1);
    }
    b.State("Inspect", kActionSeconds)
        .Event(0.9f, "OnAnimationEndedInspect")
        .Transition("Inspect", "Actions Idle")
        .ExitTime(1);
    // The throw and knife states exist under the same names on both arm layers, but their events
    // sit on the right arm alone. Adding them here too would raise each event twice when both arms
    // play the action together.
    b.Layer("Layer Actions Arm Left")
        .State("Left Idle")
        .Loop()
        .State("Grenade Throw", kActionSeconds)
        .State("Knife Attack", kActionSeconds);
    // The grenade event comes at 0.5 s. The knife is switched on at 0.2 s and off at 0.8 s, before
    // the end event at 0.9 s, so the knife is already put away when the action ends.
    b.Layer("Layer Actions Arm Right")
        .State("Right Idle")
        .Loop()
        .State("Grenade Throw", kActionSeconds)
        .Event(0.5f, "OnGrenade")
        .Event(0.9f, "OnAnimationEndedGrenadeThrow")
        .Transition("Grenade Throw", "Right Idle")
        .ExitTime(1)
        .State("Knife Attack", kActionSeconds)
        .Event(0.2f, "OnSetActiveKnife", 1)
        .Event(0.8f, "OnSetActiveKnife", 0)
        .Event(0.9f, "OnAnimationEndedMelee")
        .Transition("Knife Attack", "Right Idle")
        .ExitTime(1);
    return b.Build();
}

// Returns fixed multipliers, with sensitivity and spread well away from 1 so that a result scaled
// by the scope differs visibly from an unscaled one. The two field of view values equal
// FakeWeapon's, so a test cannot tell from them which of the two was asked.
class FakeScope : public ScopeBehaviour {
  public:
    // Compare the two counts to check that starts and stops of aiming are paired.
    int aims = 0, aimStops = 0;
    float GetMultiplierMouseSensitivity() override { return 0.5f; }
    float GetMultiplierSpread() override { return 0.1f; }
    platform::Vector3 GetOffsetAimingLocation() override { return {}; }
    platform::Vector3 GetOffsetAimingRotation() override { return {}; }
    float GetFieldOfViewMultiplierAim() override { return 0.9f; }
    float GetFieldOfViewMultiplierAimWeapon() override { return 0.7f; }
    std::shared_ptr<platform::Sprite> GetSprite() override { return nullptr; }
    float GetSwayMultiplier() override { return 1; }
    void OnAim() override { ++aims; }
    void OnAimStop() override { ++aimStops; }
};

class FakeMagazine : public MagazineBehaviour {
  public:
    // Matches FakeWeapon's default total but is not tied to it: a test that changes a weapon's
    // total still gets 10 here.
    std::int32_t GetAmmunitionTotal() override { return 10; }
    std::shared_ptr<platform::Sprite> GetSprite() override { return nullptr; }
};

// Holds a scope and a magazine, both null until LoadPlayer sets them. The default scope and the
// equipped scope are the same object, so its counters gather calls made through either getter.
class FakeAttachments : public WeaponAttachmentManagerBehaviour {
  public:
    platform::Ref<FakeScope> scope;
    platform::Ref<FakeMagazine> magazine;
    ScopeBehaviour* GetEquippedScope() override { return scope.Get(); }
    ScopeBehaviour* GetEquippedScopeDefault() override { return scope.Get(); }
    MagazineBehaviour* GetEquippedMagazine() override { return magazine.Get(); }
    MuzzleBehaviour* GetEquippedMuzzle() override { return nullptr; }
    LaserBehaviour* GetEquippedLaser() override { return nullptr; }
    GripBehaviour* GetEquippedGrip() override { return nullptr; }
};

/// A weapon that keeps count of what the character asked of it.
class FakeWeapon : public WeaponBehaviour {
  public:
    // The two are independent fields, and IsFull compares them for equality. A test that lowers
    // total to 5 should lower current as well, or the weapon holds 10 of 5 and does not count as
    // full.
    std::int32_t total = 10, current = 10;
    bool automatic = false, boltAction = false, cycledReload = false;
    // These flags are merely reported through the getters; the weapon itself enforces none of
    // them, so the decision to reload rests with the caller.
    bool canReloadWhenFull = true, canReloadAimed = true, reloadOnEmpty = false;
    float reloadOnEmptyDelay = 0.25f;
    float rate = 600;  ///< rounds per minute
    std::shared_ptr<const platform::AnimatorController> controller;
    platform::Ref<FakeAttachments> attachments;

    // Grows in step with spreads: entry i of both describes the same shot. Differences between
    // neighbouring times give the real firing interval, for example 0.1 s at 600 rounds per
    // minute.
    std::vector<float> shotTimes;  ///< game time of each Fire
    std::vector<float> spreads;    ///< spread multiplier of each Fire
    int reloads = 0, casings = 0;
    // Keeps the raw arguments in call order, so a test can check the sequence of slide changes and
    // not just the last state.
    std::vector<std::int32_t> slideBacks;

    Clip GetAudioClipHolster() override { return nullptr; }
    Clip GetAudioClipUnholster() override { return nullptr; }
    Clip GetAudioClipReload() override { return nullptr; }
    Clip GetAudioClipReloadEmpty() override { return nullptr; }
    Clip GetAudioClipReloadOpen() override { return nullptr; }
    Clip GetAudioClipReloadInsert() override { return nullptr; }
    Clip GetAudioClipReloadClose() override { return nullptr; }
    Clip GetAudioClipFireEmpty() override { return nullptr; }
    Clip GetAudioClipBoltAction() override { return nullptr; }
    Clip GetAudioClipFire() override { return nullptr; }
    std::shared_ptr<platform::Sprite> GetSpriteBody() override { return nullptr; }
    float GetMultiplierMovementSpeed() override { return 1; }
    std::int32_t GetAmmunitionCurrent() override { return current; }
    std::int32_t GetAmmunitionTotal() override { return total; }
    bool HasCycledReload() override { return cycledReload; }
    platform::Animator* GetAnimator() override { return nullptr; }
    bool CanReloadAimed() override { return canReloadAimed; }
    bool IsAutomatic() override { return automatic; }
    bool HasAmmunition() override { return current > 0; }
    bool IsFull() override { return current == total; }
    bool IsBoltAction() override { return boltAction; }
    bool GetAutomaticallyReloadOnEmpty() override { return reloadOnEmpty; }
    float GetAutomaticallyReloadOnEmptyDelay() override { return reloadOnEmptyDelay; }
    bool CanReloadWhenFull() override { return canReloadWhenFull; }
    float GetRateOfFire() override { return rate; }
    float GetFieldOfViewMultiplierAim() override { return 0.9f; }
    float GetFieldOfViewMultiplierAimWeapon() override { return 0.7f; }
    std::shared_ptr<const platform::AnimatorController> GetAnimatorController() override {
        return controller;
    }
    WeaponAttachmentManagerBehaviour* GetAttachmentManager() override { return attachments.Get(); }
    // Records the call even when the weapon is empty or the rate of fire is exceeded, so a shot
    // that the caller should have held back shows up in shotTimes. The count stops at 0 and does
    // not go negative.
    void Fire(float spreadMultiplier) override {
        shotTimes.push_back(platform::Time::GameTime());
        spreads.push_back(spreadMultiplier);
        if (current > 0) --current;
    }
    // Counts the request without adding rounds; current rises through FillAmmunition, which lets a
    // test tell a started reload from a completed one.
    void Reload() override { ++reloads; }
    void FillAmmunition(std::int32_t amount) override {
        // An amount of 0 means fill to total; other amounts are added and clamped to 0..total.
        // With total 10, current 4 and amount 3 give 7, while current 8 and amount 5 give 13, cut
        // to 10.
        current = amount == 0 ? total : std::max(0, std::min(total, current + amount));
    }
    void SetSlideBack(std::int32_t back) override { slideBacks.push_back(back); }
    void EjectCasing() override { ++casings; }
    void Init() override {}
};

/// An inventory of the weapons given; Equip only moves the equipped index.
class FakeInventory : public InventoryBehaviour {
  public:
    std::vector<platform::Ref<WeaponBehaviour>> weapons;
    // -1 means nothing is equipped: GetEquipped then returns null, and GetNextIndex yields slot 0.
    std::int32_t equipped = -1;
    std::vector<std::int32_t> equips;  ///< every Equip call's index

    std::int32_t Count() const { return static_cast<std::int32_t>(weapons.size()); }
    // Adding Count() before the modulo keeps the result from going negative when wrapping: with
    // three weapons and slot 0 equipped, (0 - 1 + 3) % 3 = 2. Both index getters need at least one
    // weapon, since they divide by the count.
    std::int32_t GetLastIndex() override { return (equipped - 1 + Count()) % Count(); }
    std::int32_t GetNextIndex() override { return (equipped + 1) % Count(); }
    WeaponBehaviour* GetEquipped() override {
        return equipped >= 0 && equipped < Count() ? weapons[equipped].Get() : nullptr;
    }
    std::int32_t GetEquippedIndex() override { return equipped; }
    // Goes through Equip, so the initial choice is also the first entry it adds to equips.
    void Init(std::int32_t at) override { Equip(at); }
    WeaponBehaviour* Equip(std::int32_t index) override {
        equips.push_back(index);
        // An index out of range is still recorded above, but it leaves the current weapon in place
        // and that weapon is returned.
        if (index >= 0 && index < Count()) equipped = index;
        return GetEquipped();
    }
};

// Obeys crouch requests at once and leaves grounded alone on a jump, so a test sets grounded
// itself to simulate being in the air. IsGrounded and WasGrounded read the same flag, which means
// that no landing or take-off edge can be seen through them.
class FakeMovement : public MovementBehaviour {
  public:
    bool crouching = false, grounded = true;
    int jumps = 0;
    float GetLastJumpTime() override { return 0; }
    float GetMultiplierForward() override { return 1; }
    float GetMultiplierSideways() override { return 1; }
    float GetMultiplierBackwards() override { return 1; }
    platform::Vector3 GetVelocity() override { return {}; }
    bool IsGrounded() override { return grounded; }
    bool WasGrounded() override { return grounded; }
    bool IsJumping() override { return false; }
    bool CanCrouch(bool) override { return true; }
    bool IsCrouching() override { return crouching; }
    void Jump() override { ++jumps; }
    void Crouch(bool c) override { crouching = c; }
    void TryCrouch(bool c) override { crouching = c; }
    void TryToggleCrouch() override { crouching = !crouching; }
    void Fly() override {}
};

/// Counts the one-shots asked of the audio service (the dry-fire click).
class CountingAudio : public IAudioManagerService {
  public:
    int plays = 0;
    // Counts the call whatever clip is passed. The fake weapons hand out null clips, so the count
    // does not depend on real audio; delayed one-shots are left out of it.
    void PlayOneShot(std::shared_ptr<platform::AudioClip>, AudioSettings) override { ++plays; }
    void PlayOneShotDelayed(std::shared_ptr<platform::AudioClip>, AudioSettings, float) override {}
};

/// The pieces of one test player, filled when its scene is built.
struct Player {
    // These pointers own nothing: the scene's entities hold the components, and the service
    // locator holds audio. Do not use them once the scene or the service is gone.
    Character* character = nullptr;
    FakeMovement* movement = nullptr;
    FakeInventory* inventory = nullptr;
    std::vector<FakeWeapon*> weapons;
    FakeScope* scope = nullptr;
    platform::Animator* animator = nullptr;
    platform::Camera* camera = nullptr;
    platform::Entity* knife = nullptr;
    CountingAudio* audio = nullptr;

    // Relies on weapons having the same order as the inventory's own list, as LoadPlayer fills
    // them. The at() call throws if nothing is equipped, because -1 converts to a huge index.
    FakeWeapon& weapon() { return *weapons.at(inventory->equipped); }
};

/// Builds a scene "Player Test" with a player of weaponCount fake weapons (slot 0 equipped),
/// lets tweak adjust it before any hook runs, and loads it.
inline Player LoadPlayer(platform::Engine& engine, int weaponCount = 1,
                         const std::function<void(Player&)>& tweak = {}) {
    frontline_test::RegisterGameModeService();
    auto audio = std::make_unique<CountingAudio>();
    Player p;
    // The raw pointer has to be taken before the move below, which leaves the unique_ptr empty.
    p.audio = audio.get();
    ServiceLocator::Current().Register<IAudioManagerService>(std::move(audio));
    // Registering just stores the builder; LoadSceneNow below runs it. The builder fills p by
    // reference, so p's scene pointers are null until that call.
    engine.RegisterScene("Player Test", [&p, weaponCount, tweak](platform::Scene& s) {
        auto controller = ArmsController();
        platform::Entity& root = s.CreateEntity("Player");
        p.movement = &root.AddComponent<FakeMovement>();
        platform::Entity& cameraEntity = s.CreateEntity("World Camera");
        cameraEntity.GetTransform().SetParent(&root.GetTransform());
        cameraEntity.GetTransform().SetLocalPosition({0, 1.6f, 0});
        p.camera = &cameraEntity.AddComponent<platform::Camera>();
        platform::Entity& arms = s.CreateEntity("Arms");
        arms.GetTransform().SetParent(&cameraEntity.GetTransform());
        p.animator = &arms.AddComponent<platform::Animator>(controller);
        p.knife = &s.CreateEntity("Knife");
        p.knife->GetTransform().SetParent(&arms.GetTransform());
        platform::Entity& inventoryEntity = s.CreateEntity("Inventory");
        inventoryEntity.GetTransform().SetParent(&arms.GetTransform());
        p.inventory = &inventoryEntity.AddComponent<FakeInventory>();
        // Gives each weapon its own attachments, scope and magazine, all on the weapon's entity,
        // while the animator controller is shared with the arms. The weapon goes into the
        // inventory and into p.weapons in the same pass, which keeps their indices aligned.
        for (int i = 0; i < weaponCount; ++i) {
            platform::Entity& w = s.CreateEntity("Weapon " + std::to_string(i));
            w.GetTransform().SetParent(&inventoryEntity.GetTransform());
            FakeWeapon& weapon = w.AddComponent<FakeWeapon>();
            weapon.controller = controller;
            auto& attachments = w.AddComponent<FakeAttachments>();
            auto& scope = w.AddComponent<FakeScope>();
            attachments.scope = &scope;
            attachments.magazine = &w.AddComponent<FakeMagazine>();
            weapon.attachments = &attachments;
            p.inventory->weapons.emplace_back(&weapon);
            p.weapons.push_back(&weapon);
            // p.scope follows the first weapon alone; reach another weapon's scope through its
            // attachments.
            if (i == 0) p.scope = &scope;
        }
        p.character = &root.AddComponent<Character>();
        Character& c = *p.character;
        c.inventory = p.inventory;
        c.cameraWorld = p.camera;
        c.characterAnimator = p.animator;
        c.knife = p.knife;
        // The template's builder does nothing, so a thrown grenade is an entity without behaviour
        // of its own, enough to show that one was spawned.
        c.grenadePrefab = platform::Template("Grenade", [](platform::Entity&) {});
        auto& events = arms.AddComponent<CharacterAnimationEventHandler>();
        events.playerCharacter = &c;
        // Runs last so that the pointers in p are set and the character is wired, and so that its
        // changes override the defaults above. An empty function is skipped.
        if (tweak) tweak(p);
    });
    engine.LoadSceneNow("Player Test");
    return p;
}

}  // namespace character_test
