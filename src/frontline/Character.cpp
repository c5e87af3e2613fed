/*
 * Runs the player's arms and weapon. Input handlers and on-screen controls store requests, Update
 * turns them into aiming, running and held fire under the action rules, and UpdateAnimator passes
 * the outcome to the animator. An action raises its busy flag as it starts its animation, and an
 * animation event lowers it later, which keeps conflicting actions out in between. Firing,
 * reloading and aiming work on a cached weapon, scope and magazine, so RefreshWeaponSetup has to
 * follow each weapon change.
 */
#include "frontline/Character.h"

#include <cmath>

#include "controls/CameraInputHandle.h"
#include "frontline/AHashes.h"
#include "frontline/IAudioManagerService.h"
#include "frontline/InventoryBehaviour.h"
#include "frontline/LowerWeapon.h"
#include "frontline/MagazineBehaviour.h"
#include "frontline/Movement.h"
#include "frontline/MovementBehaviour.h"
#include "frontline/ScopeBehaviour.h"
#include "frontline/ServiceLocator.h"
#include "frontline/WeaponAttachmentManagerBehaviour.h"
#include "frontline/WeaponBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/joystick/Joystick.h"
#include "platform/render/Camera.h"
#include "platform/sdk/Analytics.h"
#include "spawn/Pooling_Fx_Bullet.h"
#include "tools/Drag_Object_Player.h"

namespace Solvane::Frontline {

namespace {
constexpr float kRunBoostFactor = 2.f;    // crouched speed multiplier while boosted
constexpr float kRunBoostSeconds = 15.f;  // game seconds the boost lasts
constexpr float kCrossFadeShot = 0.05f;   // normalised fade into "Fire" / "Fire Empty"
constexpr float kCrossFadeThrowLeft = 0.15f;
constexpr float kCrossFadeArms = 0.05f;  // right arm of a throw, both arms of a knife attack
constexpr float kDampLeaning = 0.5f;     // seconds, "Leaning Forward"
constexpr float kDampPlayRate = 0.2f;    // seconds, the locomotion play rates
constexpr float kCrouchEase = 12.f;      // per second, the crouch weight's easing
constexpr std::int32_t kRocketReloadRounds = 3;
// The input map the desktop, game controller and tests drive.
constexpr const char* kActionMap = "Player";
}  // namespace

platform::Ref<Character> Character::ins;

// ---- Lifecycle ------------------------------------------------------------------------------

void Character::Awake() {
    cursorLocked = true;
    platform::Input::SetCursorVisible(false);
    movementBehaviour = GetComponent<MovementBehaviour>();
    // Init comes before RefreshWeaponSetup, which asks the inventory for the equipped weapon.
    if (inventory) inventory->Init(weaponIndexEquippedAtStart);
    RefreshWeaponSetup();
    BindInput();
    ins = this;
}

void Character::Start() {
    grenadeCount = grenadeTotal;
    if (knife) knife->SetActive(false);
    if (characterAnimator) {
        // Looked up once, after Awake has given the animator the starting weapon's controller. The
        // indexes are reused after later weapon changes, so each weapon's controller must keep
        // these layers in the same places.
        layerHolster = characterAnimator->GetLayerIndex("Layer Holster");
        layerActions = characterAnimator->GetLayerIndex("Layer Actions");
        layerOverlay = characterAnimator->GetLayerIndex("Layer Overlay");
    }
}

void Character::OnDisable() {
    // The arms' animator rewinds when the player goes inactive (its death): the actions it was
    // playing never reach their end events. They end here, with what they had moved put back,
    // so the revived player can reload and fire again.
    if (reloading) {
        SetActiveMagazine(1);
        SetSlideBack(0);
    }
    if (meleeing) SetActiveKnife(0);
    // Cleared after the two tests above, which still need to know what was interrupted. holstered
    // is left as it is, being a lasting state and not an action in progress.
    reloading = inspecting = throwingGrenade = meleeing = holstering = bolting = false;
    holdingButtonFire = false;
    // Keys let go of while inactive are not heard: the player comes back at rest.
    axisMovement = axisLook = platform::Vector2(0);
}

void Character::Update() {
    // aiming is settled first because CanRun reads it. Both values are worked out anew from the
    // held requests, so a blocking action merely suspends them, and they return after it if the
    // request still stands.
    aiming = holdingButtonAim && CanAim();
    // Running is the held (or toggled) run request wherever the run rule allows it.
    running = holdingButtonRun && CanRun();

    if (joystick) axisMovement = {joystick->Horizontal(), joystick->Vertical()};

    // While dragging or flying, axisLook is left alone, so a value set through AxisLookCamera is
    // not overwritten here.
    const bool dragging = Drag_Object_Player::Ins && Drag_Object_Player::Ins->isDrag;
    const bool flying = Movement::ins && Movement::ins->isFly;
    if (!dragging && !flying && m_cameraInputHandle)
        axisLook = m_cameraInputHandle->PlayerJoystickOutputVector() * sensitivity;

    // The scope hears of changes only. wasAiming still holds the last frame's value here, so it
    // must not be updated before this test.
    if (equippedWeaponScope) {
        if (aiming && !wasAiming)
            equippedWeaponScope->OnAim();
        else if (!aiming && wasAiming)
            equippedWeaponScope->OnAimStop();
    }

    // isfire is set by IsShot and stays set until a release or a pause. At most one round leaves
    // per frame, so the frame rate is a ceiling too: at 30 frames a second, a weapon rated at 2400
    // rounds a minute fires no more than 1800.
    if (isfire && equippedWeapon) {
        if (CanPlayAnimationFire() && equippedWeapon->HasAmmunition() &&
            equippedWeapon->IsAutomatic() && !reloading) {
            if (RateAllows()) Fire();
        } else {
            if (equippedWeapon->IsAutomatic()) PlayNoShot();
            shotsFired = 0;
        }
    }

    // Has to run before aimingAlpha is read back below, so that the value includes this frame's
    // damping step.
    UpdateAnimator();

    const float dt = platform::Time::DeltaTime();
    if (characterAnimator) aimingAlpha = characterAnimator->GetFloat(AHashes::AimingAlpha);
    const float crouchTarget = IsCrouching() ? 1.f : 0.f;
    // Covers a share of the remaining gap: at 60 frames a second the share is 12 / 60 = 0.2, so a
    // weight rising from 0 goes to 0.2 and then 0.36. The clamp prevents overshoot on frames
    // longer than 1/12 s.
    crouchingAlpha +=
        (crouchTarget - crouchingAlpha) * platform::math::Clamp(kCrouchEase * dt, 0.f, 1.f);
    const float runTarget = running ? 1.f : 0.f;
    runningAlpha += (runTarget - runningAlpha) * platform::math::Clamp(kCrouchEase * dt, 0.f, 1.f);

    wasAiming = aiming;
    // A pause lets go of the fire control.
    if (platform::Time::TimeScale() == 0) isfire = false;
}

// Ties each action name to a member function behind one shared activity test. The started,
// performed and canceled phases reach the same function, so a button handler has to test which one
// it got.
void Character::BindInput() {
    using platform::InputActionType;
    platform::InputActionMap& map = platform::Input::Actions().AddMap(kActionMap);
    const platform::Ref<platform::Object> owner(this);
    auto bind = [&](const char* name, InputActionType type,
                    void (Character::*handler)(const platform::InputActionContext&)) {
        map.AddAction(name, type)
            .SubscribeAll(
                [this, handler](const platform::InputActionContext& c) {
                    // The controls reach the player only while it is in play (not dead).
                    if (IsActiveAndEnabled()) (this->*handler)(c);
                },
                owner);
    };
    bind("Move", InputActionType::Vector2, &Character::OnMove);
    bind("Look", InputActionType::Vector2, &Character::OnLook);
    bind("Fire", InputActionType::Button, &Character::OnTryFire);
    bind("Aim", InputActionType::Button, &Character::OnTryAiming);
    bind("Run", InputActionType::Button, &Character::OnTryRun);
    bind("Jump", InputActionType::Button, &Character::OnTryJump);
    bind("Reload", InputActionType::Button, &Character::OnTryPlayReload);
    bind("Inspect", InputActionType::Button, &Character::OnTryInspect);
    bind("Holster", InputActionType::Button, &Character::OnTryHolster);
    bind("Throw Grenade", InputActionType::Button, &Character::OnTryThrowGrenade);
    bind("Melee", InputActionType::Button, &Character::OnTryMelee);
    bind("Inventory Next", InputActionType::Vector2, &Character::OnTryInventoryNext);
    bind("Lock Cursor", InputActionType::Button, &Character::OnLockCursor);
    bind("Tutorial", InputActionType::Button, &Character::OnUpdateTutorial);
}

// Copies the equipped weapon and its parts into members; without this call after a change of
// weapon, firing and reloading would go on acting on the previous one.
void Character::RefreshWeaponSetup() {
    equippedWeapon = inventory ? inventory->GetEquipped() : nullptr;
    if (!equippedWeapon) return;
    // A weapon without arms controller of its own keeps the arms playing what they play.
    if (characterAnimator && equippedWeapon->GetAnimatorController())
        characterAnimator->SetController(equippedWeapon->GetAnimatorController());
    weaponAttachmentManager = equippedWeapon->GetAttachmentManager();
    if (!weaponAttachmentManager) return;
    equippedWeaponScope = weaponAttachmentManager->GetEquippedScope();
    equippedWeaponMagazine = weaponAttachmentManager->GetEquippedMagazine();
}

// ---- Queries --------------------------------------------------------------------------------

bool Character::IsLowered() {
    return lowerWeapon && lowerWeapon->lowered;
}

bool Character::IsCrouching() {
    return movementBehaviour && movementBehaviour->IsCrouching();
}

// ---- Action rules ---------------------------------------------------------------------------

bool Character::CanPlayAnimationFire() const {
    // Melee and inspection use this rule too, so a flag added here blocks all three. holstering
    // covers the transition in both directions, as OnTryHolster raises it for putting away and for
    // drawing.
    return !holstered && !holstering && !meleeing && !throwingGrenade && !reloading && !bolting &&
           !inspecting;
}

bool Character::CanPlayAnimationReload() {
    if (meleeing || throwingGrenade || reloading || bolting || inspecting) return false;
    // A full weapon refuses unless it can reload when full. With no weapon the rule passes, and
    // PlayReloadAnimation makes the null test.
    if (equippedWeapon && equippedWeapon->IsFull() && !equippedWeapon->CanReloadWhenFull())
        return false;
    return true;
}

bool Character::CanPlayAnimationGrenadeThrow() const {
    if (holstered || holstering || meleeing || throwingGrenade || reloading || bolting ||
        inspecting)
        return false;
    // The count is tested here but falls later, in Grenade; throwingGrenade blocks a second throw
    // in between, so the last grenade cannot start two.
    return grenadesUnlimited || grenadeCount != 0;
}

bool Character::CanPlayAnimationMelee() const {
    return CanPlayAnimationFire();
}

bool Character::CanPlayAnimationInspect() const {
    return CanPlayAnimationFire();
}

// Differs from the fire rule in allowing holstered: Equip then skips the holster step and draws
// the new weapon directly.
bool Character::CanChangeWeapon() const {
    return !holstering && !meleeing && !throwingGrenade && !reloading && !bolting && !inspecting;
}

bool Character::CanAim() {
    if (holstered || holstering || meleeing || throwingGrenade || inspecting) return false;
    // A reload breaks the aim unless the equipped weapon can reload while aimed.
    if (reloading && !(equippedWeapon && equippedWeapon->CanReloadAimed())) return false;
    return true;
}

bool Character::CanRun() {
    if (inspecting || bolting || IsCrouching() || meleeing || throwingGrenade || reloading ||
        aiming)
        return false;
    if (holdingButtonFire && equippedWeapon && equippedWeapon->HasAmmunition()) return false;
    // Forward input is required. The next test takes an x within 0.01 of full deflection as
    // sideways: (0.995, 0.1) does not run, while (0.7, 0.7) does.
    if (axisMovement.y <= 0) return false;
    // Pure sideways input does not run.
    if (std::abs(std::abs(axisMovement.x) - 1.f) < 0.01f) return false;
    return true;
}

// ---- Actions --------------------------------------------------------------------------------

bool Character::RateAllows() {
    if (!equippedWeapon) return false;
    const float now = platform::Time::GameTime();
    // Dividing 60 by the rounds per minute gives the seconds between shots: 600 a minute gives 0.1
    // s. The comparison is strict, and a dry pull counts as well, since FireEmpty also sets
    // lastShotTime.
    return (now - lastShotTime) > 60.f / equippedWeapon->GetRateOfFire();
}

// Tests only that a weapon is equipped; rate, ammunition and busy flags are left to the caller.
void Character::Fire() {
    if (!equippedWeapon) return;
    shotsFired += 1;
    lastShotTime = platform::Time::GameTime();
    const float spread =
        aiming && equippedWeaponScope ? equippedWeaponScope->GetMultiplierSpread() : 1.f;
    equippedWeapon->Fire(spread);
    if (characterAnimator) characterAnimator->CrossFade("Fire", kCrossFadeShot, layerOverlay, 0);
    // The weapon may have been unequipped by the shot's own effects.
    if (!equippedWeapon) return;
    // Both tests see the ammunition left after the shot. With some left, a bolt-action weapon
    // starts its bolt cycle; with none, an automatic reload may be scheduled, so one shot does not
    // lead to both.
    if (equippedWeapon->IsBoltAction() && equippedWeapon->HasAmmunition()) UpdateBolt(true);
    if (!equippedWeapon->HasAmmunition() && equippedWeapon->GetAutomaticallyReloadOnEmpty())
        StartRoutine(TryReloadAutomatic());
}

platform::Routine Character::TryReloadAutomatic() {
    // The delay is read once at the start. PlayReloadAnimation looks at the equipped weapon again
    // after the wait, since it may be gone by then.
    co_await platform::Seconds{equippedWeapon ? equippedWeapon->GetAutomaticallyReloadOnEmptyDelay()
                                              : 0.f};
    PlayReloadAnimation();
}

void Character::FireEmpty() {
    lastShotTime = platform::Time::GameTime();
    if (characterAnimator)
        characterAnimator->CrossFade("Fire Empty", kCrossFadeShot, layerOverlay, 0);
}

void Character::PlayNoShot() {
    // Looked up on first use and kept; while no service is found, each call searches again and
    // plays nothing.
    if (!audioManagerService)
        audioManagerService = ServiceLocator::Current().Find<IAudioManagerService>(*this);
    if (!audioManagerService) return;
    audioManagerService->PlayOneShot(clipNoShot, audioSettings);
}

void Character::PlayReloadAnimation() {
    if (!equippedWeapon) return;
    // Chosen before Reload is called, so the state matches the ammunition at the start. A cycled
    // reload outranks the ammunition test and uses "Reload Open" whether the weapon is empty or
    // not.
    const char* state = equippedWeapon->HasCycledReload() ? "Reload Open"
                        : equippedWeapon->HasAmmunition() ? "Reload"
                                                          : "Reload Empty";
    if (characterAnimator) characterAnimator->Play(state, layerActions, 0);
    equippedWeapon->Reload();
    // The two records of a reload end separately: AnimationEndedReload clears this flag, which the
    // action rules read, while UpdateAnimator clears the animator's "Reloading" once the weapon is
    // full.
    reloading = true;
    if (characterAnimator) characterAnimator->SetBool("Reloading", true);
    // Rockets are loaded at the start of the reload, before any animation event.
    if (equippedWeapon && equippedWeapon->state_Bullet == State_Bullet::rocket)
        FillAmmunition(kRocketReloadRounds);
}

void Character::Inspect() {
    inspecting = true;
    if (characterAnimator) characterAnimator->CrossFade("Inspect", 0, layerActions, 0);
}

// Starts the arm motion and raises the busy flag; Grenade makes the grenade later and
// AnimationEndedGrenadeThrow lowers the flag. The arms are on separate layers, so each needs its
// own fade, the left one slower.
void Character::PlayGrenadeThrow() {
    throwingGrenade = true;
    if (!characterAnimator) return;
    characterAnimator->CrossFade("Grenade Throw", kCrossFadeThrowLeft,
                                 characterAnimator->GetLayerIndex("Layer Actions Arm Left"), 0);
    characterAnimator->CrossFade("Grenade Throw", kCrossFadeArms,
                                 characterAnimator->GetLayerIndex("Layer Actions Arm Right"), 0);
}

void Character::PlayMelee() {
    meleeing = true;
    if (!characterAnimator) return;
    characterAnimator->CrossFade("Knife Attack", kCrossFadeArms,
                                 characterAnimator->GetLayerIndex("Layer Actions Arm Left"), 0);
    characterAnimator->CrossFade("Knife Attack", kCrossFadeArms,
                                 characterAnimator->GetLayerIndex("Layer Actions Arm Right"), 0);
}

// Fire raises both flags and AnimationEndedBolt lowers them; in between, firing, reloading,
// throwing, running and cycling to another weapon are refused.
void Character::UpdateBolt(bool value) {
    bolting = value;
    if (characterAnimator) characterAnimator->SetBool(AHashes::Bolt, value);
}

void Character::SetHolstered(bool value) {
    holstered = value;
    if (characterAnimator) characterAnimator->SetBool("Holstered", value);
}

// Holsters, swaps, then draws. The swap waits until AnimationEndedHolster lowers holstering, so
// the old weapon is put away before the inventory changes; arms already holstered go straight to
// the draw.
platform::Routine Character::Equip(std::int32_t index) {
    if (!holstered) {
        holstering = true;
        SetHolstered(true);
        co_await platform::Until{[this] { return !holstering; }};
    }
    SetHolstered(false);
    if (characterAnimator) characterAnimator->Play("Unholster", layerHolster, 0);
    if (inventory) inventory->Equip(index);
    RefreshWeaponSetup();
}

// Makes the swap of Equip within one call, without the wait for AnimationEndedHolster.
void Character::EpipPauseGame(std::int32_t index) {
    if (!holstered) {
        holstering = true;
        SetHolstered(true);
    }
    SetHolstered(false);
    if (characterAnimator) characterAnimator->Play("Unholster", layerHolster, 0);
    if (inventory) inventory->Equip(index);
    RefreshWeaponSetup();
}

void Character::UpdateAnimator() {
    if (!characterAnimator) return;
    platform::Animator& a = *characterAnimator;
    // Ends the animator's reload once no round is missing: 30 of 30 leaves 0 and stops it, 29 of
    // 30 leaves 1 and it goes on. The weapon's animator carries the same flag, so it is lowered
    // along with the arms'.
    if (a.GetBool("Reloading") && equippedWeapon &&
        equippedWeapon->GetAmmunitionTotal() - equippedWeapon->GetAmmunitionCurrent() <= 0) {
        a.SetBool("Reloading", false);
        if (platform::Animator* weaponAnimator = equippedWeapon->GetAnimator())
            weaponAnimator->SetBool("Reloading", false);
    }

    const float dt = platform::Time::DeltaTime();
    // Held at 0 from below, so backward movement gives no forward lean.
    a.SetFloat(AHashes::LeaningForward, platform::math::Clamp(axisMovement.y, 0.f, 1.f),
               kDampLeaning, dt);
    // The amount of movement whatever its direction: (0.3, 0.4) gives 0.7, while (0.8, 0.8) sums
    // to 1.6 and is held at 1.
    a.SetFloat(AHashes::Movement,
               std::min(std::abs(axisMovement.x) + std::abs(axisMovement.y), 1.f),
               dampTimeLocomotion, dt);
    a.SetFloat(AHashes::AimingSpeedMultiplier, aimingSpeedMultiplier);
    a.SetFloat(AHashes::Turning, std::abs(axisLook.x), dampTimeTurning, dt);
    a.SetFloat(AHashes::Horizontal, axisMovement.x, dampTimeLocomotion, dt);
    a.SetFloat(AHashes::Vertical, axisMovement.y, dampTimeLocomotion, dt);
    a.SetFloat(AHashes::AimingAlpha, aiming ? 1.f : 0.f, dampTimeAiming, dt);
    if (movementBehaviour) {
        MovementBehaviour& m = *movementBehaviour;
        a.SetFloat("Play Rate Locomotion", m.IsGrounded() ? 1.f : 0.f, kDampPlayRate, dt);
        a.SetFloat(AHashes::PlayRateLocomotionForward, m.GetMultiplierForward(), kDampPlayRate, dt);
        a.SetFloat(AHashes::PlayRateLocomotionSideways, m.GetMultiplierSideways(), kDampPlayRate,
                   dt);
        a.SetFloat(AHashes::PlayRateLocomotionBackwards, m.GetMultiplierBackwards(), kDampPlayRate,
                   dt);
    }

    a.SetBool(AHashes::Aim, aiming);
    a.SetBool(AHashes::Running, running);
    a.SetBool(AHashes::Crouching, IsCrouching());
}

// ---- Animation events -----------------------------------------------------------------------

void Character::EjectCasing() {
    if (equippedWeapon) equippedWeapon->EjectCasing();
}

void Character::FillAmmunition(std::int32_t amount) {
    if (equippedWeapon) equippedWeapon->FillAmmunition(amount);
}

void Character::SetSlideBack(std::int32_t back) {
    if (equippedWeapon) equippedWeapon->SetSlideBack(back);
}

void Character::Grenade() {
    if (!grenadePrefab.Valid() || !cameraWorld) return;
    // Counted after the prefab and camera tests, so a throw that stops there costs no grenade.
    if (!grenadesUnlimited) grenadeCount--;
    const platform::Transform& camera = cameraWorld->GetTransform();
    const platform::Vector3 at = camera.Position() + camera.Forward() * grenadeSpawnOffset;
    // On a map the throws come from the projectile pool, so a long fight clones no grenades.
    Pooling_Fx_Bullet* pools = Pooling_Fx_Bullet::ins.Get();
    // If the pool or its grenade entry is missing, or the pool hands out nothing, control falls
    // through to Instantiate below. GetThrowGrenade takes only the position, so the rotation is
    // set here.
    if (pools && pools->data_throwGrenade._shotGun)
        if (platform::Entity* grenade = pools->GetThrowGrenade(at)) {
            grenade->GetTransform().SetRotation(camera.Rotation());
            return;
        }
    platform::Instantiate(grenadePrefab, at, camera.Rotation());
}

// Takes a number as a flag: 0 hides, any other value shows. OnDisable passes 1 to bring back a
// magazine hidden by an interrupted reload.
void Character::SetActiveMagazine(std::int32_t active) {
    if (equippedWeaponMagazine) equippedWeaponMagazine->GetEntity().SetActive(active != 0);
}

void Character::SetActiveKnife(std::int32_t active) {
    if (knife) knife->SetActive(active != 0);
}

void Character::AnimationEndedBolt() {
    UpdateBolt(false);
}

void Character::AnimationEndedReload() {
    reloading = false;
}

void Character::AnimationEndedGrenadeThrow() {
    throwingGrenade = false;
}

void Character::AnimationEndedMelee() {
    meleeing = false;
}

void Character::AnimationEndedInspect() {
    inspecting = false;
}

// Equip waits for this before it swaps weapons, and firing stays blocked until it runs.
void Character::AnimationEndedHolster() {
    holstering = false;
}

// ---- Input actions --------------------------------------------------------------------------

void Character::OnTryFire(const platform::InputActionContext& context) {
    if (!cursorLocked) return;
    // A press arrives as started, then performed, and its release as canceled. holdingButtonFire
    // spans the whole press because CanRun reads it; a weapon that is not automatic fires from
    // performed, so one press gives at most one round.
    if (context.started()) {
        holdingButtonFire = true;
        shotsFired = 0;
    } else if (context.performed()) {
        if (!CanPlayAnimationFire() || !equippedWeapon) return;
        if (!equippedWeapon->HasAmmunition()) {
            FireEmpty();
        } else if (!equippedWeapon->IsAutomatic()) {
            if (RateAllows()) Fire();
        } else {
            // Automatic weapons fire from the held-fire step of every frame.
            shotsFired = 0;
        }
    } else if (context.canceled()) {
        holdingButtonFire = false;
        shotsFired = 0;
    }
}

void Character::OnTryPlayReload(const platform::InputActionContext& context) {
    // A dead player (its entity inactive) reloads nothing: R on the death view stays R.
    if (!cursorLocked || !IsActiveAndEnabled()) return;
    if (context.performed() && CanPlayAnimationReload()) PlayReloadAnimation();
}

void Character::OnTryInspect(const platform::InputActionContext& context) {
    if (!cursorLocked) return;
    if (context.performed() && CanPlayAnimationInspect()) Inspect();
}

// With holdToAim the request lasts from started to canceled; otherwise each performed flips it and
// the release is ignored. This stores a request only, which Update grants where CanAim agrees.
void Character::OnTryAiming(const platform::InputActionContext& context) {
    if (!cursorLocked) return;
    if (context.started() && holdToAim)
        holdingButtonAim = true;
    else if (context.performed() && !holdToAim)
        holdingButtonAim = !holdingButtonAim;
    else if (context.canceled() && holdToAim)
        holdingButtonAim = false;
}

void Character::OnTryHolster(const platform::InputActionContext& context) {
    if (!cursorLocked) return;
    const bool busy = meleeing || throwingGrenade || reloading || bolting || inspecting;
    if (busy) return;
    // A press while holstered draws at started and raises unholsteredOnStart_; performed of the
    // same press sees the mark, clears it and returns. The next press finds holstered false, does
    // nothing at started and holsters at performed.
    if (context.performed()) {
        // A button starts and performs in the same frame: the press that has just
        // unholstered must not holster again.
        if (unholsteredOnStart_) {
            unholsteredOnStart_ = false;
            return;
        }
        SetHolstered(!holstered);
        holstering = true;
    } else if (context.started() && holstered) {
        SetHolstered(false);
        holstering = true;
        unholsteredOnStart_ = true;
    } else if (context.canceled()) {
        unholsteredOnStart_ = false;
    }
}

void Character::OnTryThrowGrenade(const platform::InputActionContext& context) {
    if (!cursorLocked) return;
    if (context.performed() && CanPlayAnimationGrenadeThrow()) PlayGrenadeThrow();
}

void Character::OnTryMelee(const platform::InputActionContext& context) {
    if (!cursorLocked) return;
    if (context.performed() && CanPlayAnimationMelee()) PlayMelee();
}

// Works like aiming, with holdToRun choosing between hold and toggle; the request can be stored
// while running is impossible and takes effect once CanRun allows it.
void Character::OnTryRun(const platform::InputActionContext& context) {
    if (!cursorLocked) return;
    if (context.started() && holdToRun)
        holdingButtonRun = true;
    else if (context.performed() && !holdToRun)
        holdingButtonRun = !holdingButtonRun;
    else if (context.canceled() && holdToRun)
        holdingButtonRun = false;
}

void Character::OnTryJump(const platform::InputActionContext& context) {
    if (!cursorLocked) return;
    if (context.performed() && movementBehaviour) movementBehaviour->Jump();
}

void Character::OnTryInventoryNext(const platform::InputActionContext& context) {
    if (!cursorLocked || !inventory || !context.performed()) return;
    // The type is tested before the value is read, so input that is not two-axis counts as next. A
    // y of -1 picks the previous weapon, 0 or 1 the next.
    const bool previous =
        context.ValueType() == platform::InputActionType::Vector2 && context.ReadVector2().y < 0;
    const std::int32_t index = previous ? inventory->GetLastIndex() : inventory->GetNextIndex();
    if (index != inventory->GetEquippedIndex() && CanChangeWeapon()) StartRoutine(Equip(index));
}

// Has no cursorLocked test, unlike the action handlers above, since it is also the way to lock the
// cursor again.
void Character::OnLockCursor(const platform::InputActionContext& context) {
    if (!context.performed()) return;
    cursorLocked = !cursorLocked;
    platform::Input::SetCursorVisible(!cursorLocked);
}

void Character::OnMove(const platform::InputActionContext& context) {
    axisMovement = cursorLocked ? context.ReadVector2() : platform::Vector2(0);
}

void Character::OnLook(const platform::InputActionContext& context) {
    axisLook = cursorLocked ? context.ReadVector2() : platform::Vector2(0);
    // Uses the aiming value that the last Update settled, not the raw aim request.
    if (equippedWeapon && equippedWeaponScope && aiming)
        axisLook *= equippedWeaponScope->GetMultiplierMouseSensitivity();
}

void Character::OnUpdateTutorial(const platform::InputActionContext& context) {
    if (context.started())
        tutorialTextVisible = true;
    else if (context.canceled())
        tutorialTextVisible = false;
}

// ---- On-screen controls and other callers ---------------------------------------------------

void Character::IsShot(bool _isfire) {
    platform::sdk::Analytics::LogEvent("BUTTON_FIRE");
    // A press fires a non-automatic weapon at once, one round at most; for an automatic one it
    // only sets isfire, and Update does the firing until the release clears it.
    isfire = _isfire;
    if (!equippedWeapon) return;
    if (_isfire && !equippedWeapon->IsAutomatic() && equippedWeapon->HasAmmunition() &&
        !reloading) {
        if (RateAllows()) Fire();
    } else if (!equippedWeapon->HasAmmunition()) {
        PlayNoShot();
    }
}

void Character::IsShotTool() {
    Fire();
}

void Character::AxisLookCamera(platform::Vector2 _axisLook) {
    axisLook = _axisLook * sensitivity;
}

// Doubles the crouched speed and has DelayRun scale it back. Multiplying both ways, rather than
// saving and restoring a value, lets boosts overlap: 3 becomes 6, a second boost makes 12, and
// their ends bring back 6 and then 3.
void Character::OnRun() {
    if (Movement::ins) Movement::ins->speedCrouching *= kRunBoostFactor;
    StartRoutine(DelayRun());
}

platform::Routine Character::DelayRun() {
    co_await platform::Seconds{kRunBoostSeconds};
    // Has to undo the factor in OnRun exactly, so kRunBoostFactor must not be 0.
    if (Movement::ins) Movement::ins->speedCrouching *= 1.f / kRunBoostFactor;
}

void Character::OnInvetoryIndex(std::int32_t _index) {
    if (!cursorLocked || !inventory) return;
    // Routines and animations are frozen while paused: equip at once.
    if (platform::Time::TimeScale() == 0)
        EpipPauseGame(_index);
    else if (IsActiveAndEnabled())  // a dead player (inactive) takes no weapon
        StartRoutine(Equip(_index));
}

void Character::PlayReload() {
    if (!cursorLocked || !CanPlayAnimationReload()) return;
    PlayReloadAnimation();
    if (!cameraWorld || !equippedWeapon) return;
    // Each factor slides from 1 to its multiplier as its weight goes from 0 to 1. With a base of
    // 60 degrees, an aim multiplier of 0.5 and aimingAlpha at 0.5, the first factor is 1 - 0.5 *
    // 0.5 = 0.75, which gives 45 degrees while runningAlpha is 0.
    const float aim = equippedWeapon->GetFieldOfViewMultiplierAim();
    const float fov =
        fieldOfView * (1.f + (aim - 1.f) * platform::math::Clamp01(aimingAlpha)) *
        (1.f + (fieldOfViewRunningMultiplier - 1.f) * platform::math::Clamp01(runningAlpha));
    cameraWorld->SetFieldOfView(fov);
}

}  // namespace Solvane::Frontline
