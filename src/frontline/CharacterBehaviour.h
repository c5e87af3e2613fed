#pragma once
// What the rest of the framework knows of the player character: the state the weapons, motions,
// sounds and crosshair read, and the receivers the arms' animation events call.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Camera;
}

namespace Solvane::Frontline {

class InventoryBehaviour;

class CharacterBehaviour : public platform::Component {
  public:
    // Lifecycle: empty here; a character that has no per-frame step is not stepped.
    void Awake() override {}
    void Start() override {}
    void Update() override { Component::Update(); }
    void LateUpdate() override { Component::LateUpdate(); }

    /// Shots of the current burst.
    virtual std::int32_t GetShotsFired() = 0;
    /// The weapon is lowered (near a wall or on request).
    virtual bool IsLowered() = 0;
    /// The first-person world camera.
    virtual platform::Camera* GetCameraWorld() = 0;
    /// The second camera.
    virtual platform::Camera* GetCameraDepth() = 0;
    /// The weapon inventory.
    virtual InventoryBehaviour* GetInventory() = 0;
    /// Grenades left.
    virtual std::int32_t GetGrenadesCurrent() = 0;
    /// Grenades at start.
    virtual std::int32_t GetGrenadesTotal() = 0;
    virtual bool IsRunning() = 0;
    virtual bool IsHolstered() = 0;
    virtual bool IsCrouching() = 0;
    virtual bool IsReloading() = 0;
    virtual bool IsThrowingGrenade() = 0;
    virtual bool IsMeleeing() = 0;
    virtual bool IsAiming() = 0;
    /// Input is accepted.
    virtual bool IsCursorLocked() = 0;
    virtual bool IsTutorialTextVisible() = 0;
    /// Movement input: x sideways, y forward.
    virtual platform::Vector2 GetInputMovement() = 0;
    /// Look input, already scaled by the sensitivity.
    virtual platform::Vector2 GetInputLook() = 0;
    virtual std::vector<std::shared_ptr<platform::AudioClip>> GetAudioClipsGrenadeThrow() = 0;
    virtual std::vector<std::shared_ptr<platform::AudioClip>> GetAudioClipsMelee() = 0;
    virtual bool IsInspecting() = 0;
    virtual bool IsHoldingButtonFire() = 0;

    // Animation-event receivers. An int flag means true when non-zero.
    virtual void EjectCasing() = 0;
    /// 0 fills the magazine; any other amount adds that many rounds.
    virtual void FillAmmunition(std::int32_t amount) = 0;
    /// Throws a grenade from in front of the world camera.
    virtual void Grenade() = 0;
    virtual void SetActiveMagazine(std::int32_t active) = 0;
    virtual void AnimationEndedBolt() = 0;
    virtual void AnimationEndedReload() = 0;
    virtual void AnimationEndedGrenadeThrow() = 0;
    virtual void AnimationEndedMelee() = 0;
    virtual void AnimationEndedInspect() = 0;
    virtual void AnimationEndedHolster() = 0;
    virtual void SetSlideBack(std::int32_t back) = 0;
    virtual void SetActiveKnife(std::int32_t active) = 0;
};

}  // namespace Solvane::Frontline
