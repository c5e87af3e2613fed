/*
 * Builds entities around a Transform that each one owns, and keeps their name, layer and active
 * flag. Questions about parents, children and being active are answered by walking the Transforms,
 * so the tree is not stored here a second time. Waking and stopping components is left to the
 * Engine; SetActive and AttachComponent do not call on it while it is building.
 */
#include "platform/core/Entity.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {
std::atomic<std::uint64_t> gLayerChanges{0};
}  // namespace

Entity::Entity(Scene& scene, std::string name) : name_(std::move(name)), scene_(&scene) {
    // The Transform goes in without AttachComponent, so nothing wakes here. With hookMask_ 0 and
    // started_ true, the engine puts it neither in the running list nor in the start queue.
    auto t = std::make_unique<Transform>();
    t->hookMask_ = 0;
    t->started_ = true;
    transform_ = t.get();
    t->entity_ = this;
    components_.push_back(std::move(t));
}

Entity::~Entity() {
    MarkDead();
}

Entity& Entity::Create(std::string name) {
    return Engine::Current().ActiveScene().CreateEntity(std::move(name));
}

Entity& Entity::CreateChild(std::string name) {
    Entity& child = scene_->CreateEntity(std::move(name));
    child.transform_->SetParent(transform_, false);
    return child;
}

void Entity::SetName(std::string name) {
    name_ = std::move(name);
    Transform::HierarchyChanged();
}

Entity* Entity::ParentEntity() const {
    return transform_->Parent() ? &transform_->Parent()->GetEntity() : nullptr;
}

Engine& Entity::GetEngine() const {
    return scene_->GetEngine();
}

void Entity::SetLayer(int layer) {
    const int clamped = std::clamp(layer, 0, 31);
    // Compared after clamping: on layer 31, SetLayer(40) becomes 31 and counts as no change.
    if (clamped == layer_) return;
    layer_ = clamped;
    gLayerChanges.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t Entity::LayerChanges() {
    return gLayerChanges.load(std::memory_order_relaxed);
}

void Entity::SetLayerRecursively(int layer) {
    std::vector<Entity*> all;
    CollectDepthFirst(all, true);
    for (Entity* e : all) e->SetLayer(layer);
}

bool Entity::ActiveInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->Parent())
        if (!t->GetEntity().activeSelf_) return false;
    return true;
}

void Entity::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Taken before the flag flips, because only a change of the whole chain matters: under an
    // inactive parent both answers are false and no hook runs.
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    Engine& engine = GetEngine();
    if (engine.Building() || destroyQueued_) return;
    const bool now = ActiveInHierarchy();
    if (!was && now)
        engine.WakeHierarchy(*this);
    else if (was && !now)
        engine.DeactivateHierarchy(*this);
}

void Entity::AttachComponent(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.entity_ = this;
    components_.push_back(std::move(c));
    Engine& engine = GetEngine();
    if (engine.Building() || !ActiveInHierarchy()) return;
    engine.AwakeComponent(ref);
    // Awake may have disabled, enabled or destroyed the component, or switched the entity off, so
    // all of it is asked again.
    if (ref.enabled_ && !ref.live_ && !ref.destroyQueued_ && ActiveInHierarchy())
        engine.ComponentEnabled(ref);
}

void Entity::CollectDepthFirst(std::vector<Entity*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    std::vector<const Transform*> stack{transform_};
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        Entity& e = t->GetEntity();
        if (!includeInactive && !e.activeSelf_) continue;
        out.push_back(&e);
        const auto& kids = t->Children();
        // Pushed in reverse so that the first child is popped first, which keeps siblings in
        // order.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
}

}  // namespace platform
