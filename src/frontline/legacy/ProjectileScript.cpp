/*
 * Flies a rocket on a live physics body: a force pushes it, each fixed step turns it along its
 * velocity, and a collision ends the flight. OnEnable and OnDisable switch the body and collider
 * between flying and lying still. A hit passes through checks in order: the player is ignored, a
 * tagged target may get its own explosion, and then the layer decides whether the rocket explodes
 * and is deactivated.
 */
#include "frontline/legacy/ProjectileScript.h"

#include "frontline/legacy/PlacedEffect.h"
#include "frontline/legacy/TargetScript.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "spawn/Pooling_FX.h"

namespace Solvane::Frontline::Legacy {

namespace {
// Below this squared speed a rocket has no direction of flight to turn to.
constexpr float kStillSpeedSquared = 1e-10f;

void StopTrail(const platform::Ref<platform::Transform>& trail) {
    if (!trail) return;
    if (auto* particles = trail->GetEntity().GetComponent<platform::ParticleSystem>())
        particles->Stop();
}
}  // namespace

void ProjectileScript::OnEnable() {
    if (rb) {
        if (!useConstantForce) rb->AddForce(GetTransform().Forward() * force);
        rb->SetIsKinematic(false);
    }
    if (auto* collider = GetComponent<platform::Collider>()) collider->SetIsTrigger(false);
}

void ProjectileScript::OnDisable() {
    if (rb) rb->SetIsKinematic(true);
    if (auto* collider = GetComponent<platform::Collider>()) collider->SetIsTrigger(true);
}

void ProjectileScript::FixedUpdate() {
    if (!rb) return;
    const platform::Vector3 v = rb->Velocity();
    // A vector near zero gives LookRotation no direction, so a still rocket keeps its rotation.
    // The limit of 1e-10 is on the squared speed, which means a speed of 1e-5.
    if (platform::math::Dot(v, v) >= kStillSpeedSquared)
        GetTransform().SetRotation(platform::math::LookRotation(v));
    if (useConstantForce && !hasStartedExplode) {
        rb->AddForce(GetTransform().Forward() * constantForceSpeed);
        hasStartedExplode = true;
    }
}

void ProjectileScript::OnCollisionEnter(const platform::Collision& collision) {
    // Comes before any state changes, so touching the player neither sets hasCollided nor stops
    // the trail.
    if (collision.transform && collision.transform->GetEntity().CompareTag("Player")) return;
    platform::Entity* other = collision.entity.Get();
    if (!other) return;
    hasCollided = true;
    if (usesParticles) {
        StopTrail(flameParticles);
        StopTrail(smokeParticles);
    }
    if (other->CompareTag("Target")) {
        auto* target = other->GetComponent<TargetScript>();
        // isHit is set only when the explosion is really placed; a collision without contacts
        // leaves the target ready for a later hit.
        if (target && !target->isHit && explosionPrefab.Valid() && !collision.contacts.empty()) {
            const platform::ContactPoint& contact = collision.contacts.front();
            platform::Instantiate(explosionPrefab, contact.point,
                                  platform::math::LookRotation(contact.normal));
            target->isHit = true;
        }
    }
    const int layer = other->Layer();
    // layerDefault wins when a layer is in both masks: the rocket still explodes, but no NPC is
    // hurt.
    const bool npcBody = !layerDefault.Contains(layer) && layerNpc.Contains(layer);
    // A target on neither layer can get its explosion above while the rocket stays active.
    if (!layerDefault.Contains(layer) && !npcBody) return;
    if (Pooling_FX::ins)
        FaceContactNormal(Pooling_FX::ins->GetFxExplosion(GetTransform().Position()), collision);
    if (npcBody)
        if (auto* npc = other->GetComponentInParent<NPC_Charater_Control>()) {
            npc->HitHealth(dameattack, false);
            if (npc->rigidbody) npc->rigidbody->SetVelocity(platform::Vector3(0));
        }
    GetEntity().SetActive(false);
    if (rb) rb->SetVelocity(platform::Vector3(0));
}

}  // namespace Solvane::Frontline::Legacy
