// Activation, enabling, Start, hook walks and destruction.
#include <algorithm>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

// The lists that activating and deactivating walk, kept from walk to walk so that switching a
// pooled hierarchy on and off takes no new storage once warmed up. Hooks may switch other
// entities in the middle of a walk, so each walk in progress holds lists of its own.
struct WalkLists {
    // Raw pointers are enough here, since ActiveSubtree fills and empties the stack without
    // running a hook.
    std::vector<Transform*> stack;
    // Weak references, because a hook run during the walk may end an entity or component further
    // down the list; Get() is then null and the entry is skipped.
    std::vector<Ref<Entity>> entities;
    std::vector<Ref<Component>> components;
};

// Borrows one WalkLists from a pool per thread for the length of a scope. Depth() counts the walks
// in progress, so an outer walk uses pool[0] and one started from its hooks uses pool[1]. Walks
// must end in the reverse order of their start, which holds while they are local variables.
class Walk {
  public:
    Walk() {
        auto& pool = Pool();
        // Depth grows by one at a time, so at most one entry is missing. The lists sit behind
        // unique_ptr, so growing the pool does not move those an outer walk is using.
        if (Depth() == pool.size()) pool.push_back(std::make_unique<WalkLists>());
        lists_ = pool[Depth()++].get();
    }
    ~Walk() {
        // clear() empties the lists but keeps their capacity for the next walk.
        lists_->stack.clear();
        lists_->entities.clear();
        lists_->components.clear();
        --Depth();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    WalkLists* operator->() const { return lists_; }

  private:
    static std::vector<std::unique_ptr<WalkLists>>& Pool() {
        thread_local std::vector<std::unique_ptr<WalkLists>> pool;
        return pool;
    }
    static std::size_t& Depth() {
        thread_local std::size_t depth = 0;
        return depth;
    }
    WalkLists* lists_;
};

// Entities of root's subtree that are active in the hierarchy, parents first, into
// walk->entities.
void ActiveSubtree(Entity& root, const Walk& walk) {
    auto& stack = walk->stack;
    stack.push_back(&root.GetTransform());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        Entity& e = t->GetEntity();
        // The root is taken even when its own flag is off, because SetActive(false) clears the
        // flag before DeactivateHierarchy comes here. An inactive descendant is skipped with
        // everything below it.
        if (!e.ActiveSelf() && &e != &root) continue;
        walk->entities.emplace_back(&e);
        const auto& kids = t->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
}

// e's components, into walk->components (replacing what was there).
void ComponentRefs(const Entity& e, const Walk& walk) {
    walk->components.clear();
    for (const auto& c : e.Components()) walk->components.emplace_back(c.get());
}

// Unlike ActiveSubtree this includes inactive entities, parents first. The pointers are raw, so
// the caller turns them into Refs before it runs any hook.
std::vector<Entity*> WholeSubtree(Entity& root) {
    std::vector<Entity*> out;
    std::vector<Transform*> stack{&root.GetTransform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        out.push_back(&t->GetEntity());
        const auto& kids = t->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
    return out;
}

std::vector<Ref<Component>> ComponentRefs(const Entity& e) {
    std::vector<Ref<Component>> out;
    out.reserve(e.Components().size());
    for (const auto& c : e.Components()) out.emplace_back(c.get());
    return out;
}

}  // namespace

void Engine::AwakeComponent(Component& c) {
    if (c.awoken_) return;
    // Set before the call, so that Awake runs at most once even if it leads back here.
    c.awoken_ = true;
    SafeCall(c, "Awake", [&c] { c.Awake(); });
}

void Engine::ComponentEnabled(Component& c) {
    if (c.live_) return;
    c.live_ = true;
    // runIndex_ is the component's slot in running_, and SIZE_MAX means it has none. A component
    // with no hook bits never enters the list.
    if (c.hookMask_ != 0 && c.runIndex_ == SIZE_MAX) {
        c.runIndex_ = running_.size();
        running_.push_back(&c);
    }
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.push_back(&c);
    }
    SafeCall(c, "OnEnable", [&c] { c.OnEnable(); });
}

void Engine::ComponentDisabled(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    if (c.runIndex_ != SIZE_MAX) {
        // The slot is emptied, not erased, since a RunHook may be walking the list by index and
        // other components remember their slots. CompactRunning closes the gap later.
        running_[c.runIndex_] = nullptr;
        c.runIndex_ = SIZE_MAX;
        runningDirty_ = true;
    }
    SafeCall(c, "OnDisable", [&c] { c.OnDisable(); });
}

// Two passes, so that every Awake on the entity comes before the first OnEnable. The active state
// is asked before each component because the hook just run may have switched the entity off.
// Components added by a hook are not in this list; AttachComponent wakes those itself.
void Engine::WakeEntity(Entity& e) {
    const Walk walk;
    ComponentRefs(e, walk);
    const auto& comps = walk->components;
    for (auto& r : comps) {
        if (!e.ActiveInHierarchy()) return;
        if (Component* c = r.Get(); c && !c->destroyQueued_) AwakeComponent(*c);
    }
    for (auto& r : comps) {
        if (!e.ActiveInHierarchy()) return;
        if (Component* c = r.Get(); c && c->enabled_ && c->awoken_ && !c->destroyQueued_)
            ComponentEnabled(*c);
    }
}

void Engine::WakeHierarchy(Entity& root) {
    if (!root.ActiveInHierarchy()) return;
    const Walk walk;
    ActiveSubtree(root, walk);
    // Checked again for each entity: a parent's Awake that switches off a child, or destroys it,
    // keeps that child from waking.
    for (auto& r : walk->entities)
        if (Entity* e = r.Get(); e && !e->destroyQueued_ && e->ActiveInHierarchy()) WakeEntity(*e);
}

void Engine::DeactivateHierarchy(Entity& root) {
    const Walk walk;
    ActiveSubtree(root, walk);
    for (auto& r : walk->entities) {
        Entity* e = r.Get();
        if (!e) continue;
        ComponentRefs(*e, walk);
        for (auto& cr : walk->components) {
            Component* c = cr.Get();
            if (!c) continue;
            if (c->live_) ComponentDisabled(*c);
            // Outside the live_ test on purpose of order: a component that is already disabled
            // gets no OnDisable but still has its routines stopped.
            c->StopAllRoutines();
        }
    }
}

// Runs Start on queued components until no more are queued. Components enabled by a Start go into
// startQueue_, which is not the list being walked, and get their turn in the next round of the
// loop.
void Engine::StartPending() {
    while (!startQueue_.empty()) {
        // The queue's storage is handed back and forth with a spare, so that starting
        // components every frame takes no new storage.
        std::vector<Component*> queue;
        queue.swap(startSpare_);
        queue.swap(startQueue_);
        // Cleared for the whole batch first. A component skipped below because it was disabled in
        // the meantime keeps started_ false and can then be queued again when it is next enabled.
        for (Component* c : queue) c->startQueued_ = false;
        for (Component* c : queue) {
            if (c->started_ || !c->live_ || c->destroyQueued_) continue;
            c->started_ = true;
            SafeCall(*c, "Start", [c] { c->Start(); });
        }
        queue.clear();
        startSpare_.swap(queue);
    }
}

void Engine::CompactRunning() {
    // Slots may not move while any hook walk is in progress, nested ones included. Otherwise the
    // live entries slide down in order: [A, null, C] becomes [A, C] and C's runIndex_ goes from 2
    // to 1.
    if (!runningDirty_ || walkDepth_ > 0) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < running_.size(); ++r) {
        Component* c = running_[r];
        if (!c) continue;
        c->runIndex_ = w;
        running_[w++] = c;
    }
    running_.resize(w);
    runningDirty_ = false;
}

void Engine::RunHook(std::uint8_t bit) {
    CompactRunning();
    ++walkDepth_;
    // Fixed at the start: components enabled by a hook are appended past n and wait for the next
    // walk.
    const std::size_t n = running_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = running_[i];
        if (!c || !(c->hookMask_ & bit)) continue;
        // Caught per component, so that one hook throwing a std::exception does not keep the
        // others from running.
        try {
            switch (bit) {
                case Component::kHookUpdate:
                    c->Update();
                    break;
                case Component::kHookLateUpdate:
                    c->LateUpdate();
                    break;
                default:
                    c->FixedUpdate();
                    break;
            }
        } catch (const std::exception& e) {
            const char* hook = bit == Component::kHookUpdate       ? "Update"
                               : bit == Component::kHookLateUpdate ? "LateUpdate"
                                                                   : "FixedUpdate";
            Log::Error("Exception in " + c->TypeName() + "." + hook + " on '" + c->Name() +
                       "': " + e.what());
        }
        // A class without this hook clears its bit on the first call; one with none left
        // leaves the walk for good.
        if (c->hookMask_ == 0 && c->runIndex_ == i) {
            running_[i] = nullptr;
            c->runIndex_ = SIZE_MAX;
            runningDirty_ = true;
        }
    }
    --walkDepth_;
    CompactRunning();
}

void Engine::ProcessDestroyQueue() {
    if (!delayedDestroy_.empty()) {
        // Entries still waiting move to the front and the due ones to the back. At time 5, entries
        // for 4 and 5 are given to Destroy and one for 7 stays.
        auto due = std::partition(delayedDestroy_.begin(), delayedDestroy_.end(),
                                  [this](const DelayedDestroy& d) { return d.at > time_.time; });
        for (auto it = due; it != delayedDestroy_.end(); ++it) {
            if (Object* o = it->target.Get()) {
                if (auto* e = dynamic_cast<Entity*>(o))
                    Destroy(*e);
                else if (auto* c = dynamic_cast<Component*>(o))
                    Destroy(*c);
            }
        }
        delayedDestroy_.erase(due, delayedDestroy_.end());
    }
    // Hooks run by the destruction may queue more objects, so the queue is swapped out and the
    // loop repeats until it stays empty. A target already gone, for example with its parent,
    // yields null and is skipped.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> queue;
        queue.swap(destroyQueue_);
        for (auto& r : queue) {
            Object* o = r.Get();
            if (!o) continue;
            if (auto* e = dynamic_cast<Entity*>(o))
                DestroyNow(*e);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(*c);
        }
    }
}

// Ends an entity and its subtree in stages: disable what is active, run OnDestroy, remove the
// engine's raw pointers, unlink from the parent, and only then free. Hooks thus run while the
// whole tree still exists.
void Engine::DestroyNow(Entity& root) {
    // Set first so that a SetActive on the root from one of the hooks no longer reaches the
    // engine.
    root.destroyQueued_ = true;
    if (root.ActiveInHierarchy()) DeactivateHierarchy(root);
    std::vector<Ref<Entity>> all;
    for (Entity* e : WholeSubtree(root)) all.emplace_back(e);
    for (auto& r : all) {
        Entity* e = r.Get();
        if (!e) continue;
        e->destroyQueued_ = true;
        for (auto& cr : ComponentRefs(*e)) {
            Component* c = cr.Get();
            if (!c) continue;
            c->destroyQueued_ = true;
            if (c->live_) ComponentDisabled(*c);
            // Only components that were woken get OnDestroy; one on an entity that was never
            // active goes without it.
            if (c->awoken_) SafeCall(*c, "OnDestroy", [c] { c->OnDestroy(); });
            c->StopRoutinesAndInvokes();
        }
    }
    for (auto& r : all) {
        Entity* e = r.Get();
        if (!e) continue;
        // Goes over components_ itself, not the copied list, so it also reaches components that
        // hooks added since. running_ and startQueue_ hold raw pointers, which must be gone before
        // the memory is.
        for (auto& c : e->components_) {
            if (c->runIndex_ != SIZE_MAX) {
                running_[c->runIndex_] = nullptr;
                c->runIndex_ = SIZE_MAX;
                runningDirty_ = true;
            }
            if (c->startQueued_) std::erase(startQueue_, c.get());
            c->StopRoutinesAndInvokes();
        }
    }
    Transform& rt = root.GetTransform();
    // Whole trees going take every path below them along; a child going changes its parent's.
    if (rt.parent_) Transform::HierarchyChanged();
    auto& siblings = rt.SiblingList();
    std::erase(siblings, &rt);
    rt.DropParent();
    // Children first, so no freed entity is reached through a parent.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (Entity* e = it->Get()) {
            // The scene gives up ownership and the entity dies here. For a list of root, A, A1, B
            // the order is B, A1, A, root.
            std::unique_ptr<Entity> owned = e->scene_->Release(*e);
            owned.reset();
        }
}

void Engine::DestroyComponentNow(Component& c) {
    c.destroyQueued_ = true;
    if (c.live_) ComponentDisabled(c);
    if (c.awoken_) SafeCall(c, "OnDestroy", [&c] { c.OnDestroy(); });
    c.StopRoutinesAndInvokes();
    if (c.runIndex_ != SIZE_MAX) {
        running_[c.runIndex_] = nullptr;
        c.runIndex_ = SIZE_MAX;
        runningDirty_ = true;
    }
    if (c.startQueued_) std::erase(startQueue_, &c);
    auto& comps = c.entity_->components_;
    auto it =
        std::find_if(comps.begin(), comps.end(), [&c](const auto& p) { return p.get() == &c; });
    // Frees the component, so c must not be used after this line; the other components keep their
    // order.
    if (it != comps.end()) comps.erase(it);
}

void Engine::TearDownScene(Scene& s) {
    for (Entity* e : s.RootEntities()) Destroy(*e);
    ProcessDestroyQueue();
    // Hooks may have made entities while the scene went down; they go too.
    for (int round = 0; round < 16 && s.EntityCount() > 0; ++round) {
        for (Entity* e : s.RootEntities()) Destroy(*e);
        ProcessDestroyQueue();
    }
}

}  // namespace platform
