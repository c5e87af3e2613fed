// The tree of fixed objects beside the broadphase (see PhysicsWorldImpl.h).
#include "platform/core/Entity.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace platform {

namespace {
btDbvtVolume VolumeOf(const PhysicsHandle& h) {
    btVector3 lo, hi;
    h.object->getCollisionShape()->getAabb(h.object->getWorldTransform(), lo, hi);
    return btDbvtVolume::FromMM(lo, hi);
}
}  // namespace

// Sorts a newly added object: a fixed one gets a leaf in the tree, while any other may add layers
// to the moving masks, so those are marked for recounting.
void PhysicsWorld::Impl::EnteredWorld(PhysicsHandle& h) {
    if (!Fixed(h)) {
        movingLayersStale = true;
        return;
    }
    // One leaf per handle: a second insert would overwrite the pointer, and LeftWorld could then
    // no longer remove the first.
    if (!h.fixedLeaf) h.fixedLeaf = fixedTree.insert(VolumeOf(h), &h);
}

void PhysicsWorld::Impl::LeftWorld(PhysicsHandle& h) {
    // The leaf, not Fixed(), decides here, so an object leaves by the way it came in even if its
    // kind has changed since.
    if (!h.fixedLeaf) {
        movingLayersStale = true;
        return;
    }
    fixedTree.remove(h.fixedLeaf);
    h.fixedLeaf = nullptr;
}

// Requires a handle that has a leaf; the leaf is refitted to the object's present box.
void PhysicsWorld::Impl::MovedInWorld(PhysicsHandle& h) {
    btDbvtVolume volume = VolumeOf(h);
    fixedTree.update(h.fixedLeaf, volume);
}

// Tells whether no moving object lies on the layers of mask, so that the fixed tree alone can
// answer a query. With moving solids on layer 3 only (mask 8), a query mask of 1 gives true and 9
// gives false.
bool PhysicsWorld::Impl::OnlyFixedOn(std::uint32_t mask, bool triggers) {
    const std::uint64_t changes = Entity::LayerChanges();
    // A layer change on an entity reaches no handle, so the global change count is compared as
    // well.
    if (movingLayersStale || changes != layerChangesSeen) {
        movingSolidLayers = movingTriggerLayers = 0;
        for (const auto& h : handles) {
            if (h->fixedLeaf) continue;
            // A body's colliders may sit on entities with different layers, so each child adds its
            // own bit.
            if (h->kind == HandleKind::Body) {
                for (const Collider* c : h->children)
                    movingSolidLayers |= 1u << c->GetEntity().Layer();
            } else if (h->collider) {
                (h->kind == HandleKind::Trigger ? movingTriggerLayers : movingSolidLayers) |=
                    1u << h->collider->GetEntity().Layer();
            }
        }
        movingLayersStale = false;
        layerChangesSeen = changes;
    }
    return !(mask & (movingSolidLayers | (triggers ? movingTriggerLayers : 0u)));
}

}  // namespace platform
