#include "frontline/ThrownGrenade.h"

#include <algorithm>

#include "core/flow/Player_Hp.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Bounds.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "spawn/Pooling_FX.h"

namespace Solvane::Frontline {

namespace {
// Metres below the blast the push is aimed from, so bodies are thrown up a little.
constexpr float kPushLift = 1.f;

template <class T>
bool Once(std::vector<T*>& seen, T* item) {
    if (std::find(seen.begin(), seen.end(), item) != seen.end()) return false;
    seen.push_back(item);
    return true;
}
}  // namespace

float ThrownGrenade::DamageAt(float distance) const {
    if (radius <= 0 || distance >= radius) return 0;
    return damage * (1.f - std::max(distance, 0.f) / radius);
}

void ThrownGrenade::OnEnable() {
    fuseLeft_ = fuse;
    thrown_ = false;
}

void ThrownGrenade::FixedUpdate() {
    // The thrower turns the grenade to the view after handing it out: it leaves on the first
    // physics step, along where it faces then.
    if (thrown_ || !rb) return;
    thrown_ = true;
    rb->SetAngularVelocity(platform::Vector3(0));
    rb->SetVelocity(GetTransform().Forward() * throwSpeed + platform::Vector3(0, throwLift, 0));
}

void ThrownGrenade::Update() {
    fuseLeft_ -= platform::Time::DeltaTime();
    if (fuseLeft_ <= 0) Explode();
}

void ThrownGrenade::Explode() {
    const platform::Vector3 at = GetTransform().Position();
    GetEntity().SetActive(false);  // first, so the blast does not meet the grenade itself
    hurtNpcs_.clear();
    hurtPlayers_.clear();
    for (platform::Collider* c :
         platform::Physics::OverlapSphere(at, radius, layerBodies | layerNpc | layerPlayer)) {
        platform::Entity& e = c->GetEntity();
        const platform::Bounds box = c->Bounds();
        const platform::Vector3 nearest = glm::clamp(at, box.Min(), box.Max());
        const float hurt = DamageAt(platform::math::Distance(at, nearest));
        if (layerPlayer.Contains(e.Layer())) {
            if (auto* hp = e.GetComponentInParent<Player_Hp>(); hp && Once(hurtPlayers_, hp))
                hp->ChangeHp(hurt);
        } else if (layerNpc.Contains(e.Layer())) {
            if (auto* npc = e.GetComponentInParent<NPC_Charater_Control>();
                npc && Once(hurtNpcs_, npc))
                npc->HitHealth(hurt, false);
        }
        platform::Rigidbody* body = c->AttachedRigidbody();
        if (body && !body->IsKinematic() && layerBodies.Contains(e.Layer()))
            body->AddExplosionForce(explosionForce, at, radius, kPushLift,
                                    platform::ForceMode::Impulse);
    }
    if (Pooling_FX::ins) Pooling_FX::ins->GetFxExplosion(at);
}

}  // namespace Solvane::Frontline
