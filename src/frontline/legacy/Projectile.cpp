#include "frontline/legacy/Projectile.h"

#include "frontline/legacy/PlacedEffect.h"
#include "npc/NPC_Charater_Control.h"
#include "npc/Npc_Tool_Control.h"
#include "platform/core/Entity.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "spawn/Pooling_FX.h"

namespace Solvane::Frontline::Legacy {

void Projectile::OnCollisionEnter(const platform::Collision& collision) {
    platform::Entity* other = collision.entity.Get();
    if (!other) return;
    const int layer = other->Layer();
    if (state != State_Bullet::bullet) {
        if (!layerNPC.Contains(layer) && !layerAlly.Contains(layer)) return;
        if (auto* tool = other->GetComponentInParent<Npc_Tool_Control>())
            tool->Set_Tool(ToInt(state));
        End();
        return;
    }
    if (layerNPC.Contains(layer)) {
        if (Pooling_FX::ins)
            FaceContactNormal(Pooling_FX::ins->GetFXBlood(GetTransform().Position()), collision);
        if (auto* npc = other->GetComponentInParent<NPC_Charater_Control>()) {
            npc->HitHealth(dameAttack, false);
            if (npc->rigidbody) npc->rigidbody->SetVelocity(platform::Vector3(0));
        }
        End();
    } else if (layerDefault.Contains(layer)) {
        if (Pooling_FX::ins)
            FaceContactNormal(Pooling_FX::ins->GetFXConcrete(GetTransform().Position()), collision);
        End();
    }
}

void Projectile::End() {
    if (rb) rb->SetVelocity(platform::Vector3(0));
    GetEntity().SetActive(false);
}

}  // namespace Solvane::Frontline::Legacy
