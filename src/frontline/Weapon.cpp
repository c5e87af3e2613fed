#include "frontline/Weapon.h"

#include "frontline/CharacterBehaviour.h"
#include "frontline/GripBehaviour.h"
#include "frontline/IAudioManagerService.h"
#include "frontline/IGameModeService.h"
#include "frontline/LaserBehaviour.h"
#include "frontline/MagazineBehaviour.h"
#include "frontline/MuzzleBehaviour.h"
#include "frontline/ScopeBehaviour.h"
#include "frontline/ServiceLocator.h"
#include "frontline/WeaponAttachmentManagerBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace Solvane::Frontline {

namespace {
// The reload sound is a flat, full-volume one-shot that goes with its clip.
const AudioSettings kReloadAudio{1.f, 0.f, true};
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
    TakeAttachments();
    ammunitionCurrent = GetAmmunitionTotal();
}

void Weapon::TakeAttachments() {
    if (!attachmentManager) return;
    scopeBehaviour = attachmentManager->GetEquippedScope();
    magazineBehaviour = attachmentManager->GetEquippedMagazine();
    muzzleBehaviour = attachmentManager->GetEquippedMuzzle();
    laserBehaviour = attachmentManager->GetEquippedLaser();
    gripBehaviour = attachmentManager->GetEquippedGrip();
}

void Weapon::FindPlayer() {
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
    if (!muzzleBehaviour || !playerCamera) return;
    if (animator) animator->Play("Fire", 0, 0);

    const std::int32_t total = GetAmmunitionTotal();
    ammunitionCurrent = platform::math::Clamp(ammunitionCurrent - 1, 0, total);
    if (ammunitionCurrent == 0) SetSlideBack(1);

    muzzleBehaviour->Effect();

    const platform::Transform& camera = *playerCamera;
    for (std::int32_t i = 0; i < shotCount; ++i) {
        const platform::Vector3 p = platform::Random::InsideUnitSphere();
        const float scatter = spread * spreadMultiplier;
        const platform::Vector3 s =
            camera.TransformDirection(platform::Vector3(p.x * scatter, p.y * scatter, 0));
        const platform::Quaternion rotation = platform::math::Euler(camera.EulerAngles() + s);
        switch (state_Bullet) {
            case State_Bullet::bullet:
                CastRay(rotation);
                break;
            case State_Bullet::tool_orbital:
                // The orbital strike's projectile comes with the projectile pools; the shot
                // still costs nothing.
                ammunitionCurrent = platform::math::Clamp(ammunitionCurrent + 1, 0, total);
                break;
            case State_Bullet::rocket:
                // Rockets come with the projectile pools.
                break;
            default:
                if (state_Bullet >= State_Bullet::tool_levitation &&
                    state_Bullet <= State_Bullet::tool_death) {
                    CastRay(rotation);
                    ammunitionCurrent = platform::math::Clamp(ammunitionCurrent + 1, 0, total);
                }
                break;
        }
    }
}

void Weapon::CastRay(const platform::Quaternion& rotation) {
    const platform::Vector3 origin = playerCamera->Position();
    const platform::Vector3 direction = rotation * platform::Vector3(0, 0, 1);
    lastHitPoint.reset();
    const auto hit = platform::Physics::Raycast(origin, direction, range, hitLayers);
    if (!hit) return;
    lastHitPoint = hit->point;
    if (hit->rigidbody && !hit->rigidbody->IsKinematic())
        hit->rigidbody->AddForceAtPosition(direction * hitImpulse, hit->point,
                                           platform::ForceMode::Impulse);
}

void Weapon::Reload() {
    if (animator) animator->SetBool("Reloading", true);
    const bool roundsLeft = HasAmmunition();
    if (auto* audio = ServiceLocator::Current().Find<IAudioManagerService>(*this))
        audio->PlayOneShot(roundsLeft ? audioClipReload : audioClipReloadEmpty, kReloadAudio);
    if (animator)
        animator->Play(cycledReload ? "Reload Open" : roundsLeft ? "Reload" : "Reload Empty", 0, 0);
}

void Weapon::FillAmmunition(std::int32_t amount) {
    const std::int32_t total = GetAmmunitionTotal();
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
    for (const platform::Ref<platform::Entity>& casing : casings)
        if (casing && !casing->ActiveSelf()) {
            casing->GetTransform().SetPositionAndRotation(position, rotation);
            casing->SetActive(true);
            return;
        }
    casings.emplace_back(platform::Instantiate(prefabCasing, position, rotation));
}

}  // namespace Solvane::Frontline
