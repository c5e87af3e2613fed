#pragma once
// What the character, the inventory and the sounds know of a held item: its ammunition, rate,
// sounds and animator, and the steps they ask of it (fire, reload, fill, slide, casing).
#include <cstdint>
#include <memory>

#include "core/vocabulary/Enums.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Texture.h"

namespace platform {
class Animator;
class AnimatorController;
}  // namespace platform

namespace Solvane::Frontline {

class WeaponAttachmentManagerBehaviour;

class WeaponBehaviour : public platform::Component {
  public:
    using Clip = std::shared_ptr<platform::AudioClip>;

    State_Bullet state_Bullet = State_Bullet::bullet;  ///< what this weapon's shots carry
    bool isAds = false;  ///< a weapon box offering it asks for a rewarded ad first

    // Lifecycle: empty here; a weapon that has no per-frame step is not stepped.
    void Awake() override {}
    void Start() override {}
    void Update() override { Component::Update(); }
    void LateUpdate() override { Component::LateUpdate(); }

    /// The weapon's picture.
    virtual std::shared_ptr<platform::Sprite> GetSpriteBody() = 0;
    /// Factor on the player's movement speed while held.
    virtual float GetMultiplierMovementSpeed() = 0;
    virtual Clip GetAudioClipHolster() = 0;
    virtual Clip GetAudioClipUnholster() = 0;
    virtual Clip GetAudioClipReload() = 0;
    virtual Clip GetAudioClipReloadEmpty() = 0;
    virtual Clip GetAudioClipReloadOpen() = 0;
    virtual Clip GetAudioClipReloadInsert() = 0;
    virtual Clip GetAudioClipReloadClose() = 0;
    virtual Clip GetAudioClipFireEmpty() = 0;
    virtual Clip GetAudioClipBoltAction() = 0;
    virtual Clip GetAudioClipFire() = 0;
    /// Rounds left.
    virtual std::int32_t GetAmmunitionCurrent() = 0;
    /// Rounds of a full magazine.
    virtual std::int32_t GetAmmunitionTotal() = 0;
    /// Reloads one round at a time.
    virtual bool HasCycledReload() = 0;
    /// The weapon model's animator, or nullptr.
    virtual platform::Animator* GetAnimator() = 0;
    /// Aiming may go on during a reload.
    virtual bool CanReloadAimed() = 0;
    /// Fires while the fire control is held.
    virtual bool IsAutomatic() = 0;
    /// At least one round left.
    virtual bool HasAmmunition() = 0;
    /// The magazine is full.
    virtual bool IsFull() = 0;
    /// Every shot with rounds left plays a bolt cycle.
    virtual bool IsBoltAction() = 0;
    /// Reloads by itself after the last round.
    virtual bool GetAutomaticallyReloadOnEmpty() = 0;
    /// Seconds of game time before that reload.
    virtual float GetAutomaticallyReloadOnEmptyDelay() = 0;
    /// A full weapon may still reload.
    virtual bool CanReloadWhenFull() = 0;
    /// Rounds per minute.
    virtual float GetRateOfFire() = 0;
    /// World camera field-of-view factor while aiming.
    virtual float GetFieldOfViewMultiplierAim() = 0;
    /// Weapon camera field-of-view factor while aiming.
    virtual float GetFieldOfViewMultiplierAimWeapon() = 0;
    /// The controller the character's animator plays while this weapon is held.
    virtual std::shared_ptr<const platform::AnimatorController> GetAnimatorController() = 0;
    /// The weapon's attachments, or nullptr.
    virtual WeaponAttachmentManagerBehaviour* GetAttachmentManager() = 0;
    /// One trigger pull; spreadMultiplier scales the scatter (0: straight along the view).
    virtual void Fire(float spreadMultiplier) = 0;
    /// Starts the weapon's own reload animation and sound.
    virtual void Reload() = 0;
    /// 0 fills the magazine; any other amount adds it, kept within 0 ... total.
    virtual void FillAmmunition(std::int32_t amount) = 0;
    /// Non-zero holds the slide back.
    virtual void SetSlideBack(std::int32_t back) = 0;
    /// Throws out a spent casing.
    virtual void EjectCasing() = 0;
    /// Takes the attachments and fills the magazine.
    virtual void Init() = 0;
};

}  // namespace Solvane::Frontline
