/*
 * Keeps promised deactivations as due times on the game clock; the owner's per-frame update splits
 * the due entries from the waiting ones, then acts on them.
 */
#include "spawn/PoolReturns.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace pool {

void PoolReturns::Schedule(platform::Entity& entity, float delay, bool stopBody) {
    pending_.push_back({platform::Ref<platform::Entity>(entity),
                        platform::Time::GameTimeAsDouble() + double(delay), stopBody});
}

void PoolReturns::Update() {
    if (pending_.empty()) return;
    const double now = platform::Time::GameTimeAsDouble();
    // The due ones are taken out first: a deactivation may schedule another return.
    due_.clear();
    // Compacts in place: kept never passes i, so no unread entry is overwritten. From due,
    // waiting, due, the waiting one moves to slot 0 and the resize to 1 drops the rest.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (pending_[i].due <= now)
            due_.push_back(std::move(pending_[i]));
        else
            pending_[kept++] = std::move(pending_[i]);
    }
    pending_.resize(kept);
    for (Due& p : due_) {
        platform::Entity* e = p.entity.Get();
        if (!e) continue;
        e->SetActive(false);
        if (!p.stopBody) continue;
        if (auto* body = e->GetComponent<platform::Rigidbody>())
            body->SetVelocity(platform::Vector3(0));
    }
    due_.clear();
}

}  // namespace pool
