#pragma once
// The first-person player. Turns input into actions (fire, reload, inspect, aim, holster,
// grenade throw, knife attack, jump, weapon switch), keeps the flags that decide which action
// may start and drives the arms-and-weapon animator. An action starts only when its rule
// allows it, sets its flag and plays its state; the clip's end event clears the flag again.
#include <cstdint>
#include <memory>
#include <vector>

#include "frontline/AudioSettings.h"
#include "frontline/CharacterBehaviour.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/input/InputAction.h"

namespace platform {
class Animator;
class Camera;
class Entity;
class Joystick;
}  // namespace platform

class CameraInputHandle;

namespace Solvane::Frontline {

class IAudioManagerService;
class InventoryBehaviour;
class LowerWeapon;
class MagazineBehaviour;
class MovementBehaviour;
class ScopeBehaviour;
class WeaponAttachmentManagerBehaviour;
class WeaponBehaviour;

class Character : public CharacterBehaviour {
  public:
    using Clips = std::vector<std::shared_ptr<platform::AudioClip>>;

    /// The last character created; never cleared, so test it before use.
    static platform::Ref<Character> ins;

    platform::Ref<LowerWeapon> lowerWeapon;       ///< optional
    std::int32_t weaponIndexEquippedAtStart = 0;  ///< inventory index equipped on creation
    platform::Ref<InventoryBehaviour> inventory;  ///< the weapon inventory
    bool grenadesUnlimited = false;               ///< throws consume no grenades
    std::int32_t grenadeTotal = 10;               ///< grenades at start
    float grenadeSpawnOffset = 1.f;               ///< metres in front of the world camera
    platform::Template grenadePrefab;             ///< cloned on each throw
    platform::Ref<platform::Entity> knife;        ///< hidden on first frame, shown by events
    platform::Ref<platform::Camera> cameraWorld;  ///< the first-person world camera
    platform::Ref<platform::Camera> cameraDepth;  ///< only handed out
    float dampTimeTurning = 0.4f;                 ///< seconds, "Turning"
    float dampTimeLocomotion = 0.15f;             ///< seconds, "Movement", "Horizontal", "Vertical"
    float dampTimeAiming = 0.3f;                  ///< seconds, "Aiming"
    float aimingSpeedMultiplier = 1.f;            ///< copied to "Aiming Speed Multiplier"
    platform::Ref<platform::Animator> characterAnimator;  ///< the arms-and-weapon animator
    float fieldOfView = 100.f;                            ///< degrees, the world camera's base
    float fieldOfViewRunningMultiplier = 1.05f;           ///< factor at full run
    Clips audioClipsMelee;                                ///< knife sounds
    Clips audioClipsGrenadeThrow;                         ///< throw sounds
    bool holdToRun = true;                                ///< run input is held (else toggled)
    bool holdToAim = true;                                ///< aim input is held (else toggled)
    bool isfire = false;                                  ///< the on-screen fire control is held
    platform::Ref<platform::Joystick> joystick;  ///< the movement joystick, polled each frame
    /// Look sensitivity, written every frame by the settings slider.
    float sensitivity = 1.f;
    platform::Ref<CameraInputHandle> m_cameraInputHandle;  ///< the touch-look panel
    bool aiming = false, wasAiming = false, running = false, holstered = false;
    float lastShotTime = -1e9f;  ///< game seconds of the last shot or dry fire; long ago at start
    std::int32_t layerOverlay = 0, layerHolster = 0, layerActions = 0;
    platform::Ref<MovementBehaviour> movementBehaviour;  ///< found on creation
    platform::Ref<WeaponBehaviour> equippedWeapon;
    platform::Ref<WeaponAttachmentManagerBehaviour> weaponAttachmentManager;
    platform::Ref<ScopeBehaviour> equippedWeaponScope;
    platform::Ref<MagazineBehaviour> equippedWeaponMagazine;
    bool reloading = false, inspecting = false, throwingGrenade = false, meleeing = false,
         holstering = false;
    float aimingAlpha = 0, crouchingAlpha = 0, runningAlpha = 0;  ///< smoothed weights, 0..1
    platform::Vector2 axisLook{0}, axisMovement{0};  ///< look (scaled), movement (x side, y fwd)
    bool bolting = false;
    std::int32_t grenadeCount = 0;
    bool holdingButtonAim = false, holdingButtonRun = false, holdingButtonFire = false;
    bool tutorialTextVisible = false;
    bool cursorLocked = false;                            ///< input is accepted; true from creation
    std::int32_t shotsFired = 0;                          ///< shots of the current burst
    IAudioManagerService* audioManagerService = nullptr;  ///< fetched on first use
    std::shared_ptr<platform::AudioClip> clipNoShot;      ///< the dry-fire click
    AudioSettings audioSettings{1.f, 0.f, true};

    void Awake() override;
    void Start() override;
    /// Ends the actions the death cut short (see the definition).
    void OnDisable() override;
    void Update() override;

    // Queries.
    std::int32_t GetShotsFired() override { return shotsFired; }
    bool IsLowered() override;
    platform::Camera* GetCameraWorld() override { return cameraWorld.Get(); }
    platform::Camera* GetCameraDepth() override { return cameraDepth.Get(); }
    InventoryBehaviour* GetInventory() override { return inventory.Get(); }
    std::int32_t GetGrenadesCurrent() override { return grenadeCount; }
    std::int32_t GetGrenadesTotal() override { return grenadeTotal; }
    bool IsRunning() override { return running; }
    bool IsHolstered() override { return holstered; }
    bool IsCrouching() override;
    bool IsReloading() override { return reloading; }
    bool IsThrowingGrenade() override { return throwingGrenade; }
    bool IsMeleeing() override { return meleeing; }
    bool IsAiming() override { return aiming; }
    bool IsCursorLocked() override { return cursorLocked; }
    bool IsTutorialTextVisible() override { return tutorialTextVisible; }
    platform::Vector2 GetInputMovement() override { return axisMovement; }
    platform::Vector2 GetInputLook() override { return axisLook; }
    Clips GetAudioClipsGrenadeThrow() override { return audioClipsGrenadeThrow; }
    Clips GetAudioClipsMelee() override { return audioClipsMelee; }
    bool IsInspecting() override { return inspecting; }
    bool IsHoldingButtonFire() override { return holdingButtonFire; }

    // Animation-event receivers.
    void EjectCasing() override;
    void FillAmmunition(std::int32_t amount) override;
    void Grenade() override;
    void SetActiveMagazine(std::int32_t active) override;
    void AnimationEndedBolt() override;
    void AnimationEndedReload() override;
    void AnimationEndedGrenadeThrow() override;
    void AnimationEndedMelee() override;
    void AnimationEndedInspect() override;
    void AnimationEndedHolster() override;
    void SetSlideBack(std::int32_t back) override;
    void SetActiveKnife(std::int32_t active) override;

    // Input-action handlers.
    void OnTryFire(const platform::InputActionContext& context);
    void OnTryPlayReload(const platform::InputActionContext& context);
    void OnTryInspect(const platform::InputActionContext& context);
    void OnTryAiming(const platform::InputActionContext& context);
    void OnTryHolster(const platform::InputActionContext& context);
    void OnTryThrowGrenade(const platform::InputActionContext& context);
    void OnTryMelee(const platform::InputActionContext& context);
    void OnTryRun(const platform::InputActionContext& context);
    void OnTryJump(const platform::InputActionContext& context);
    void OnTryInventoryNext(const platform::InputActionContext& context);
    void OnLockCursor(const platform::InputActionContext& context);
    void OnMove(const platform::InputActionContext& context);
    void OnLook(const platform::InputActionContext& context);
    void OnUpdateTutorial(const platform::InputActionContext& context);

    /// The on-screen fire control: true on press, false on release. Sends "BUTTON_FIRE" on
    /// every call.
    void IsShot(bool _isfire);
    /// Fires at once, without rate, ammunition or state checks (the tool gun's control).
    void IsShotTool();
    /// Steers the view from the drag tool or the jetpack flight.
    void AxisLookCamera(platform::Vector2 _axisLook);
    /// A temporary speed boost: doubles the movement's crouched speed and halves it again
    /// 15 seconds of game time later. Two boosts within 15 seconds stack and unwind each on
    /// its own clock.
    void OnRun();
    /// Equips inventory slot _index: at once while paused, else through the holster cycle.
    void OnInvetoryIndex(std::int32_t _index);
    /// Reloads when input is accepted and the reload rule allows it.
    void PlayReload();

    // Action rules.
    bool CanPlayAnimationFire() const;
    bool CanPlayAnimationReload();
    bool CanPlayAnimationGrenadeThrow() const;
    bool CanPlayAnimationMelee() const;
    bool CanPlayAnimationInspect() const;
    bool CanChangeWeapon() const;
    bool CanAim();
    bool CanRun();

    /// Runs the equip sequence: holster, wait for the holster clip's end, unholster index.
    platform::Routine Equip(std::int32_t index);
    /// The equip sequence without the wait, for a paused game.
    void EpipPauseGame(std::int32_t index);

  private:
    bool unholsteredOnStart_ = false;  ///< this holster press unholstered on its start

    void RefreshWeaponSetup();
    void BindInput();
    /// True when the rate of fire allows a shot now.
    bool RateAllows();
    void Fire();
    void FireEmpty();
    void PlayNoShot();
    void PlayReloadAnimation();
    void Inspect();
    void PlayGrenadeThrow();
    void PlayMelee();
    void UpdateBolt(bool value);
    void SetHolstered(bool value);
    void UpdateAnimator();
    platform::Routine TryReloadAutomatic();
    platform::Routine DelayRun();
};

}  // namespace Solvane::Frontline
