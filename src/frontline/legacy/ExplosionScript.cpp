#include "frontline/legacy/ExplosionScript.h"

#include "audio/SFXManager.h"
#include "frontline/legacy/PlacedEffect.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "spawn/Pooling_FX.h"

namespace Solvane::Frontline::Legacy {

void ExplosionScript::OnEnable() {
    // The flash is timed here rather than by a routine: explosions come many a second, and a
    // routine per explosion would allocate.
    SetFlash(true);
    flashLeft_ = lightDuration;
    if (audioSource && !explosionSounds.empty())
        audioSource->SetClip(
            explosionSounds[std::size_t(platform::Random::Range(0, int(explosionSounds.size())))]);
    // Without a sound front there is no switch to say the sounds are off.
    if (SFXManager::ins && !SFXManager::ins->isSFX) return;
    if (audioSource) audioSource->Play();
    if (Pooling_FX::ins) Pooling_FX::ins->ReturnPoolFX(&GetTransform(), kReturnDelay);
}

void ExplosionScript::Update() {
    if (flashLeft_ <= 0) return;
    flashLeft_ -= platform::Time::DeltaTime();
    if (flashLeft_ <= 0) SetFlash(false);
}

void ExplosionScript::SetFlash(bool on) {
    if (!lightFlash) return;
    if (auto* light = lightFlash->GetEntity().GetComponent<platform::Light>())
        light->SetEnabled(on);
}

void ExplosionScript::OnCollisionEnter(const platform::Collision& collision) {
    platform::Entity* other = collision.entity.Get();
    if (!other || !layerNPC.Contains(other->Layer())) return;
    if (Pooling_FX::ins)
        FaceContactNormal(Pooling_FX::ins->GetFXBlood(GetTransform().Position()), collision);
    auto* npc = other->GetComponentInParent<NPC_Charater_Control>();
    if (!npc || npc->stateNPC == StateNPC::die) return;
    npc->HitHealth(kBlastDamage, false);
    if (npc->rigidbody) npc->rigidbody->SetVelocity(platform::Vector3(0));
}

}  // namespace Solvane::Frontline::Legacy
