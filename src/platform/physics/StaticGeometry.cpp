/*
 * Walks the scene's entities and appends the world triangles of the colliders that pass the layer,
 * state and body filters.
 */
#include "platform/physics/StaticGeometry.h"

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

void CollectStaticGeometry(const Scene& scene, std::vector<float>& vertices,
                           std::vector<int>& triangles, std::uint32_t layerMask) {
    for (Entity* e : scene.AllEntities(false)) {
        if (!e->ActiveInHierarchy() || !(layerMask & (1u << e->Layer()))) continue;
        for (Collider* c : e->GetComponents<Collider>()) {
            if (!c->Enabled() || c->IsTrigger() || !c->IncludedInStaticGeometry()) continue;
            const Rigidbody* body = c->AttachedRigidbody();
            // No body or a kinematic one keeps the collider in; a body that simulation can move
            // would make its triangles stale.
            if (body && !body->IsKinematic()) continue;
            c->AppendWorldTriangles(vertices, triangles);
        }
    }
}

}  // namespace platform
