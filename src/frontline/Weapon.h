#pragma once
// A firearm held by the player. Owns its rounds, its model's animator and its reload sounds.
// A shot launches projectiles from the projectile pools along the player's view, scattered by
// the weapon's spread: bullets (also the tool guns' shots, which cost no round), rockets (the
// launcher reloads at once while rounds are left) or the orbital strike's beam grenade.
// Reloads are filled by the arms' animation events through the character.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontline/WeaponBehaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace platform {
class Entity;
class Transform;
}  // namespace platform

namespace Solvane::Frontline {

class CharacterBehaviour;
class IGameModeService;
class GripBehaviour;
class LaserBehaviour;
class MagazineBehaviour;
class MuzzleBehaviour;
class ScopeBehaviour;

class Weapon : public WeaponBehaviour {
  public:
    std::string weaponName;  ///< display name
    float multiplierMovementSpeed = 1.f;
    bool automatic = false;           ///< fires while the fire control is held
    bool boltAction = false;          ///< each shot with rounds left plays a bolt cycle
    std::int32_t shotCount = 1;       ///< projectiles per trigger pull
    float spread = 0.25f;             ///< degrees, largest scatter of one projectile
    float projectileImpulse = 400.f;  ///< launch speed of projectiles, metres per second
    std::int32_t roundsPerMinutes = 200;
    bool cycledReload = false;  ///< reloads one round at a time ("Reload Open")
    bool canReloadWhenFull = true;
    bool automaticReloadOnEmpty = false;
    float automaticReloadOnEmptyDelay = 0.25f;          ///< seconds of game time
    platform::Ref<platform::Transform> socketEjection;  ///< where casings appear
    bool canReloadAimed = true;
    platform::Template prefabCasing;
    std::shared_ptr<const platform::AnimatorController> controller;  ///< for the character's arms
    std::shared_ptr<platform::Sprite> spriteBody;
    Clip audioClipHolster, audioClipUnholster, audioClipReload, audioClipReloadEmpty,
        audioClipReloadOpen, audioClipReloadInsert, audioClipReloadClose, audioClipFireEmpty,
        audioClipBoltAction;
    float dameAttack = 0;                        ///< damage a hit carries
    platform::Ref<platform::Animator> animator;  ///< the weapon model's, found on creation
    platform::Ref<WeaponAttachmentManagerBehaviour> attachmentManager;  ///< found on creation
    std::int32_t ammunitionCurrent = 0;  ///< rounds left; a full magazine on first frame
    platform::Ref<ScopeBehaviour> scopeBehaviour;
    platform::Ref<MagazineBehaviour> magazineBehaviour;
    platform::Ref<MuzzleBehaviour> muzzleBehaviour;
    platform::Ref<LaserBehaviour> laserBehaviour;
    platform::Ref<GripBehaviour> gripBehaviour;
    IGameModeService* gameModeService = nullptr;           ///< from the service locator
    platform::Ref<CharacterBehaviour> characterBehaviour;  ///< the player character
    platform::Ref<platform::Transform> playerCamera;       ///< the player's world camera

    /// The casings this weapon has thrown: an inactive one (handed back by its own timer) is
    /// thrown again before another is cloned, so a long fight clones none after warm-up.
    std::vector<platform::Ref<platform::Entity>> casings;

    void Awake() override;
    void Start() override;

    std::shared_ptr<platform::Sprite> GetSpriteBody() override { return spriteBody; }
    float GetMultiplierMovementSpeed() override { return multiplierMovementSpeed; }
    Clip GetAudioClipHolster() override { return audioClipHolster; }
    Clip GetAudioClipUnholster() override { return audioClipUnholster; }
    Clip GetAudioClipReload() override { return audioClipReload; }
    Clip GetAudioClipReloadEmpty() override { return audioClipReloadEmpty; }
    Clip GetAudioClipReloadOpen() override { return audioClipReloadOpen; }
    Clip GetAudioClipReloadInsert() override { return audioClipReloadInsert; }
    Clip GetAudioClipReloadClose() override { return audioClipReloadClose; }
    Clip GetAudioClipFireEmpty() override { return audioClipFireEmpty; }
    Clip GetAudioClipBoltAction() override { return audioClipBoltAction; }
    Clip GetAudioClipFire() override;
    std::int32_t GetAmmunitionCurrent() override { return ammunitionCurrent; }
    std::int32_t GetAmmunitionTotal() override;
    bool HasCycledReload() override { return cycledReload; }
    platform::Animator* GetAnimator() override { return animator.Get(); }
    bool CanReloadAimed() override { return canReloadAimed; }
    bool IsAutomatic() override { return automatic; }
    bool HasAmmunition() override { return ammunitionCurrent > 0; }
    bool IsFull() override { return ammunitionCurrent == GetAmmunitionTotal(); }
    bool IsBoltAction() override { return boltAction; }
    bool GetAutomaticallyReloadOnEmpty() override { return automaticReloadOnEmpty; }
    float GetAutomaticallyReloadOnEmptyDelay() override { return automaticReloadOnEmptyDelay; }
    bool CanReloadWhenFull() override { return canReloadWhenFull; }
    float GetRateOfFire() override { return static_cast<float>(roundsPerMinutes); }
    float GetFieldOfViewMultiplierAim() override;
    float GetFieldOfViewMultiplierAimWeapon() override;
    std::shared_ptr<const platform::AnimatorController> GetAnimatorController() override {
        return controller;
    }
    WeaponAttachmentManagerBehaviour* GetAttachmentManager() override {
        return attachmentManager.Get();
    }
    void Fire(float spreadMultiplier) override;
    void Reload() override;
    void FillAmmunition(std::int32_t amount) override;
    void SetSlideBack(std::int32_t back) override;
    void EjectCasing() override;
    void Init() override;

  private:
    /// Finds the player character and its world camera when they are not known yet.
    void FindPlayer();
    /// Takes the attachments the attachment manager selected.
    void TakeAttachments();
    /// Launches one bullet from the pool, 1 m ahead of the camera, turned to rotation.
    void Set_ShotState(const platform::Quaternion& rotation);
    /// The reload forced on the player after a rocket.
    void ForceReload();
};

}  // namespace Solvane::Frontline
