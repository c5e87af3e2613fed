/*
 * Carries a weapon through its shots: takes the attachments the manager picked, spends rounds,
 * launches pooled projectiles along the player's scattered view and reuses spent casings. Awake
 * finds the animator, the player and the attachments; Start then goes through Init, which takes
 * the attachments again and fills the magazine. Fire draws on all of these: the magazine limits
 * the rounds, the muzzle gives the effect, and the camera gives the direction. Reload only starts
 * animation and sound and leaves the round count to FillAmmunition.
 */
#include "frontline/Weapon.h"

#include "frontline/Character.h"
#include "frontline/CharacterBehaviour.h"
#include "frontline/GripBehaviour.h"
#include "frontline/IAudioManagerService.h"
#include "frontline/IGameModeService.h"
#include "frontline/InventoryBehaviour.h"
#include "frontline/LaserBehaviour.h"
#include "frontline/MagazineBehaviour.h"
#include "frontline/MuzzleBehaviour.h"
#include "frontline/ScopeBehaviour.h"
#include "frontline/ServiceLocator.h"
#include "frontline/WeaponAttachmentManagerBehaviour.h"
#include "frontline/legacy/Projectile.h"
#include "platform/anim/Animator.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "spawn/Pooling_Fx_Bullet.h"

namespace Solvane::Frontline {

namespace {
// The reload sound is a flat, full-volume one-shot that goes with its clip.
const AudioSettings kReloadAudio{1.f, 0.f, true};
// The orbital projectile leaves with this many times the weapon's impulse as its push.
constexpr float kOrbitalForceScale = 5;
}  // namespace

void Weapon::Awake() {
    animator = GetComponent<platform::Animator>();
    attachmentManager = GetComponent<WeaponAttachmentManagerBehaviour>();
    FindPlayer();
    // Equipped while the game stands still (a pause, the spawn menu), a weapon is asked for its
    // scope before its first frame: it knows its attachments from the start.
    TakeAttachments();
}

void Weapon::Start() {
    Init();
}

void Weapon::Init() {
    // The attachments come first because the total is read from the magazine just taken. Calling
    // Init again refills the weapon.
    TakeAttachments();
    ammunitionCurrent = GetAmmunitionTotal();
}

void Weapon::TakeAttachments() {
    // Without a manager the earlier references stay as they are.
    if (!attachmentManager) return;
    scopeBehaviour = attachmentManager->GetEquippedScope();
    magazineBehaviour = attachmentManager->GetEquippedMagazine();
    muzzleBehaviour = attachmentManager->GetEquippedMuzzle();
    laserBehaviour = attachmentManager->GetEquippedLaser();
    gripBehaviour = attachmentManager->GetEquippedGrip();
}

void Weapon::FindPlayer() {
    // Each link leads to the next, service to character to camera, and one already found is not
    // looked up again. Fire calls this too, so a weapon made before the player is known tries
    // again at each shot.
    if (!gameModeService) gameModeService = ServiceLocator::Current().Find<IGameModeService>(*this);
    if (!characterBehaviour && gameModeService)
        characterBehaviour = gameModeService->GetPlayerCharacter();
    // A weapon below the player finds it without the service (before the service knows it).
    if (!characterBehaviour) characterBehaviour = GetComponentInParent<CharacterBehaviour>();
    if (!playerCamera && characterBehaviour)
        if (platform::Camera* camera = characterBehaviour->GetCameraWorld())
            playerCamera = &camera->GetTransform();
}

Weapon::Clip Weapon::GetAudioClipFire() {
    return muzzleBehaviour ? muzzleBehaviour->GetAudioClipFire() : nullptr;
}

std::int32_t Weapon::GetAmmunitionTotal() {
    // Without a magazine the total is 0, and Fire and FillAmmunition then clamp the rounds to 0.
    return magazineBehaviour ? magazineBehaviour->GetAmmunitionTotal() : 0;
}

float Weapon::GetFieldOfViewMultiplierAim() {
    if (!scopeBehaviour) {
        platform::Log::Error("Weapon has no scope equipped!");
        return 1.f;
    }
    return scopeBehaviour->GetFieldOfViewMultiplierAim();
}

float Weapon::GetFieldOfViewMultiplierAimWeapon() {
    if (!scopeBehaviour) {
        platform::Log::Error("Weapon has no scope equipped!");
        return 1.f;
    }
    return scopeBehaviour->GetFieldOfViewMultiplierAimWeapon();
}

void Weapon::Fire(float spreadMultiplier) {
    FindPlayer();
    // Checked before the round is spent, so a shot without a muzzle or a view costs nothing.
    if (!muzzleBehaviour || !playerCamera) return;
    if (animator) animator->Play("Fire", 0, 0);

    const std::int32_t total = GetAmmunitionTotal();
    // A trigger pull takes one round whatever shotCount is: 1 left becomes 0 and holds the slide
    // back, and 0 stays 0. An empty weapon is not refused here, so the caller has to ask
    // HasAmmunition first.
    ammunitionCurrent = platform::math::Clamp(ammunitionCurrent - 1, 0, total);
    if (ammunitionCurrent == 0) SetSlideBack(1);

    muzzleBehaviour->Effect();

    const platform::Transform& camera = *playerCamera;
    Pooling_Fx_Bullet* pools = Pooling_Fx_Bullet::ins.Get();
    for (std::int32_t i = 0; i < shotCount; ++i) {
        const platform::Vector3 p = platform::Random::InsideUnitSphere();
        // In degrees: spread 0.25 with a multiplier of 2 scatters by at most 0.5. Each projectile
        // gets its own draw.
        const float scatter = spread * spreadMultiplier;
        const platform::Vector3 s =
            camera.TransformDirection(platform::Vector3(p.x * scatter, p.y * scatter, 0));
        const platform::Quaternion rotation = platform::math::Euler(camera.EulerAngles() + s);
        const platform::Vector3 forward = rotation * platform::Vector3(0, 0, 1);
        switch (state_Bullet) {
            case State_Bullet::bullet:
                Set_ShotState(rotation);
                break;
            case State_Bullet::rocket:
                if (platform::Entity* rocket =
                        pools ? pools->GetRocket(camera.Position()) : nullptr) {
                    rocket->GetTransform().SetRotation(rotation);
                    if (auto* body = rocket->GetComponent<platform::Rigidbody>())
                        body->SetVelocity(forward * projectileImpulse);
                }
                // Tested after the round was taken: firing with 2 left leaves 1 and reloads,
                // firing the last leaves 0 and does not.
                if (ammunitionCurrent >= 1) ForceReload();
                break;
            case State_Bullet::tool_orbital: {
                // Gives back the round taken above, so 5 goes to 4 and returns to 5. This comes
                // before the grenade is fetched, so a shot that gets none is free too.
                ammunitionCurrent = platform::math::Clamp(ammunitionCurrent + 1, 0, total);
                platform::Transform* socket = muzzleBehaviour->GetSocket();
                platform::Entity* grenade =
                    pools && socket ? pools->GetGrenade(socket->Position()) : nullptr;
                if (!grenade) break;
                grenade->GetTransform().SetRotation(rotation);
                // A push, not a set speed as for the rocket: an impulse of 400 gives a force of
                // 2000.
                if (auto* body = grenade->GetComponent<platform::Rigidbody>())
                    body->AddForce(forward * projectileImpulse * kOrbitalForceScale);
                break;
            }
            default:
                // The range test relies on the order of the State_Bullet values: one inserted
                // between these two becomes a tool shot that returns its round. A value outside
                // the range launches nothing.
                if (state_Bullet >= State_Bullet::tool_levitation &&
                    state_Bullet <= State_Bullet::tool_death) {
                    Set_ShotState(rotation);
                    ammunitionCurrent = platform::math::Clamp(ammunitionCurrent + 1, 0, total);
                }
                break;
        }
    }
}

void Weapon::Set_ShotState(const platform::Quaternion& rotation) {
    Pooling_Fx_Bullet* pools = Pooling_Fx_Bullet::ins.Get();
    if (!pools) return;
    // Fire has already made sure of playerCamera; a new caller must do the same.
    const platform::Transform& camera = *playerCamera;
    platform::Entity* bullet = pools->GetBullet(camera.Position() + camera.Forward());
    if (!bullet) return;
    bullet->GetTransform().SetRotation(rotation);
    if (auto* body = bullet->GetComponent<platform::Rigidbody>())
        body->SetVelocity(rotation * platform::Vector3(0, 0, 1) * projectileImpulse);
    if (auto* projectile = bullet->GetComponent<Legacy::Projectile>()) {
        // Written at every launch, because a pooled bullet may still carry the values of its last
        // shot.
        projectile->dameAttack = dameAttack;
        projectile->state = state_Bullet;
    }
}

void Weapon::ForceReload() {
    // The launcher is reloaded at once after each rocket but the last; the character's own
    // reloading flag stays as it was.
    auto* character = dynamic_cast<Character*>(characterBehaviour.Get());
    // When the player is absent or is not a Character, arms and equipped are both null and nothing
    // is reloaded.
    platform::Animator* arms = character ? character->characterAnimator.Get() : nullptr;
    if (arms) arms->Play("Reload Empty", arms->GetLayerIndex("Layer Actions"), 0);
    if (WeaponBehaviour* equipped = character && character->GetInventory()
                                        ? character->GetInventory()->GetEquipped()
                                        : nullptr)
        equipped->Reload();
    if (arms) arms->SetBool("Reloading", true);
}

void Weapon::Reload() {
    if (animator) animator->SetBool("Reloading", true);
    // Chooses both the sound and the animation, except that cycledReload takes precedence for the
    // animation.
    const bool roundsLeft = HasAmmunition();
    if (auto* audio = ServiceLocator::Current().Find<IAudioManagerService>(*this))
        audio->PlayOneShot(roundsLeft ? audioClipReload : audioClipReloadEmpty, kReloadAudio);
    if (animator)
        animator->Play(cycledReload ? "Reload Open" : roundsLeft ? "Reload" : "Reload Empty", 0, 0);
}

void Weapon::FillAmmunition(std::int32_t amount) {
    const std::int32_t total = GetAmmunitionTotal();
    // With 28 of 30 rounds, adding 5 stops at 30; an amount of 0 gives 30 as well, so it cannot
    // mean "add nothing".
    ammunitionCurrent =
        amount != 0 ? platform::math::Clamp(ammunitionCurrent + amount, 0, total) : total;
}

void Weapon::SetSlideBack(std::int32_t back) {
    if (animator) animator->SetBool("Slide Back", back != 0);
}

void Weapon::EjectCasing() {
    if (!prefabCasing.Valid() || !socketEjection) return;
    const platform::Vector3 position = socketEjection->Position();
    const platform::Quaternion rotation = socketEjection->Rotation();
    // The list grows only when no casing in it is idle. Emptied references are passed over and
    // stay in the list.
    for (const platform::Ref<platform::Entity>& casing : casings)
        if (casing && !casing->ActiveSelf()) {
            // Moved before it is shown, so that it does not appear where it last lay.
            casing->GetTransform().SetPositionAndRotation(position, rotation);
            casing->SetActive(true);
            return;
        }
    casings.emplace_back(platform::Instantiate(prefabCasing, position, rotation));
}

}  // namespace Solvane::Frontline
