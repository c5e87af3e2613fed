/*
 * Lets tests wire up components without a full weapon or character behind them. A test writes the
 * public fields and the getters hand back their present value, so a change shows at the next
 * query; Reload works the other way and leaves a count for the test to read. The remaining answers
 * are constants: counts and times are zero, flags false, multipliers one and pointers null, while
 * the remaining actions have empty bodies.
 */
#pragma once
// A weapon and a player character that answer only what the inventory, the sound, movement
// and camera behaviours ask: the weapon's clips and its reload count; the character's clips,
// inventory, inputs, aiming and cursor lock. Every other query answers nothing.
#include <vector>

#include "frontline/CharacterBehaviour.h"
#include "frontline/InventoryBehaviour.h"
#include "frontline/WeaponBehaviour.h"

namespace framework_stubs {

using Solvane::Frontline::CharacterBehaviour;
using Solvane::Frontline::InventoryBehaviour;
using Solvane::Frontline::WeaponAttachmentManagerBehaviour;
using Solvane::Frontline::WeaponBehaviour;
using ClipPtr = std::shared_ptr<platform::AudioClip>;

// No answer depends on another, so a test that needs a consistent weapon state, such as a
// half-full magazine, has to add fields for it.
class StubWeapon : public WeaponBehaviour {
  public:
    // All null until a test assigns them, and the getters pass that null on, so set each clip
    // whose sound is to be checked.
    ClipPtr holster, unholster, reload, reloadEmpty, reloadOpen, reloadInsert, reloadClose,
        fireEmpty, boltAction, fire;
    // Counts the calls to Reload, which lets a test with several weapons see which one was reached
    // and how often.
    int reloads = 0;

    std::shared_ptr<platform::Sprite> GetSpriteBody() override { return nullptr; }
    // One leaves a product unchanged; zero would wipe out whatever speed it is multiplied with.
    // The two field-of-view multipliers below follow the same rule.
    float GetMultiplierMovementSpeed() override { return 1; }
    Clip GetAudioClipHolster() override { return holster; }
    Clip GetAudioClipUnholster() override { return unholster; }
    Clip GetAudioClipReload() override { return reload; }
    Clip GetAudioClipReloadEmpty() override { return reloadEmpty; }
    Clip GetAudioClipReloadOpen() override { return reloadOpen; }
    Clip GetAudioClipReloadInsert() override { return reloadInsert; }
    Clip GetAudioClipReloadClose() override { return reloadClose; }
    Clip GetAudioClipFireEmpty() override { return fireEmpty; }
    Clip GetAudioClipBoltAction() override { return boltAction; }
    Clip GetAudioClipFire() override { return fire; }
    // The ammunition answers are separate constants: current and total are both 0, while IsFull
    // and HasAmmunition both say false.
    std::int32_t GetAmmunitionCurrent() override { return 0; }
    std::int32_t GetAmmunitionTotal() override { return 0; }
    bool HasCycledReload() override { return false; }
    // Code that uses the weapon's animator has to cope with null here, as it does with the null
    // animator controller and attachment manager below.
    platform::Animator* GetAnimator() override { return nullptr; }
    bool CanReloadAimed() override { return false; }
    bool IsAutomatic() override { return false; }
    bool HasAmmunition() override { return false; }
    bool IsFull() override { return false; }
    bool IsBoltAction() override { return false; }
    bool GetAutomaticallyReloadOnEmpty() override { return false; }
    float GetAutomaticallyReloadOnEmptyDelay() override { return 0; }
    bool CanReloadWhenFull() override { return false; }
    // Zero cannot be turned into a time between shots by division, so a test of firing intervals
    // needs another value here.
    float GetRateOfFire() override { return 0; }
    float GetFieldOfViewMultiplierAim() override { return 1; }
    float GetFieldOfViewMultiplierAimWeapon() override { return 1; }
    std::shared_ptr<const platform::AnimatorController> GetAnimatorController() override {
        return nullptr;
    }
    WeaponAttachmentManagerBehaviour* GetAttachmentManager() override { return nullptr; }
    void Fire(float) override {}
    void Reload() override { ++reloads; }
    void FillAmmunition(std::int32_t) override {}
    void SetSlideBack(std::int32_t) override {}
    void EjectCasing() override {}
    void Init() override {}
};

// Starts out idle, with no inventory, no input, no clips and the cursor locked; a test changes
// just the fields its component reads.
class StubCharacter : public CharacterBehaviour {
  public:
    // Not owned: the test keeps the inventory alive for as long as the character may be asked for
    // it.
    InventoryBehaviour* inventory = nullptr;
    std::vector<ClipPtr> grenadeThrow, melee;
    platform::Vector2 movement{0};
    platform::Vector2 look{0};
    bool aiming = false;
    // Starts true, unlike aiming, so that a component which accepts input under a locked cursor
    // alone works without further set-up.
    bool cursorLocked = true;

    std::int32_t GetShotsFired() override { return 0; }
    bool IsLowered() override { return false; }
    platform::Camera* GetCameraWorld() override { return nullptr; }
    platform::Camera* GetCameraDepth() override { return nullptr; }
    InventoryBehaviour* GetInventory() override { return inventory; }
    std::int32_t GetGrenadesCurrent() override { return 0; }
    std::int32_t GetGrenadesTotal() override { return 0; }
    // The character never enters an action: this and the constant flags below stay false even
    // after Grenade or another action is called, so the AnimationEnded calls have no state to
    // clear.
    bool IsRunning() override { return false; }
    bool IsHolstered() override { return false; }
    bool IsCrouching() override { return false; }
    bool IsReloading() override { return false; }
    bool IsThrowingGrenade() override { return false; }
    bool IsMeleeing() override { return false; }
    bool IsAiming() override { return aiming; }
    bool IsCursorLocked() override { return cursorLocked; }
    bool IsTutorialTextVisible() override { return false; }
    platform::Vector2 GetInputMovement() override { return movement; }
    platform::Vector2 GetInputLook() override { return look; }
    // Returns a copy of the list, so a caller may reorder or keep it without changing the field;
    // the clips themselves are shared.
    std::vector<ClipPtr> GetAudioClipsGrenadeThrow() override { return grenadeThrow; }
    std::vector<ClipPtr> GetAudioClipsMelee() override { return melee; }
    bool IsInspecting() override { return false; }
    bool IsHoldingButtonFire() override { return false; }
    void EjectCasing() override {}
    void FillAmmunition(std::int32_t) override {}
    void Grenade() override {}
    void SetActiveMagazine(std::int32_t) override {}
    void AnimationEndedBolt() override {}
    void AnimationEndedReload() override {}
    void AnimationEndedGrenadeThrow() override {}
    void AnimationEndedMelee() override {}
    void AnimationEndedInspect() override {}
    void AnimationEndedHolster() override {}
    void SetSlideBack(std::int32_t) override {}
    void SetActiveKnife(std::int32_t) override {}
};

}  // namespace framework_stubs
