/*
 * Keeps a component's enabled flag, its routines and its delayed calls. StartRoutine and the
 * Invoke calls both put a shared RoutineState in routines_, told apart by isInvoke, and then hand
 * it to the engine, which resumes and stops it. Each state stores its own slot in that list, so
 * RemoveRoutine needs no search. Stopping can change the list, so the bulk stops walk a copy of
 * it.
 */
#include "platform/core/Component.h"

#include <array>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {

Component::~Component() {
    // The engine stops routines before it frees a component; this covers components freed
    // without it (an entity that was never in a running engine).
    for (auto& s : routines_) {
        // The state is shared and can outlive the component, so it is marked finished for whoever
        // still holds it. The frame pointer is cleared before destroy(), because destroying the
        // frame runs the destructors of the routine's locals, and they must not find a handle to a
        // dying frame.
        s->finished = true;
        if (s->frame) {
            auto frame = s->frame;
            s->frame = nullptr;
            frame.destroy();
        }
    }
    routines_.clear();
    MarkDead();
}

Transform& Component::GetTransform() const {
    return entity_->GetTransform();
}
const std::string& Component::Name() const {
    return entity_->Name();
}
Engine& Component::GetEngine() const {
    return entity_->GetEngine();
}
std::string Component::TypeName() const {
    return TypeNameOf(*this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake, or once destruction is queued, only the flag changes and no hook runs.
    if (!entity_ || !awoken_ || destroyQueued_) return;
    Engine& engine = GetEngine();
    if (engine.Building()) return;
    // live_ keeps OnEnable and OnDisable paired: a component enabled on an inactive entity is not
    // live, so disabling it again there calls nothing.
    if (enabled && !live_ && entity_->ActiveInHierarchy())
        engine.ComponentEnabled(*this);
    else if (!enabled && live_)
        engine.ComponentDisabled(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!entity_->ActiveInHierarchy()) {
        Log::Error("Routine couldn't be started because the entity '" + Name() + "' is inactive (" +
                   TypeName() + ")");
        return {};
    }
    Routine::Handle h = routine.Release();
    if (!h) return {};
    std::shared_ptr<RoutineState> state = h.promise().state;
    state->owner = this;
    state->engine = &GetEngine();
    // The size before push_back is the slot the state is about to take. Listing comes before
    // Resume because the body runs at once and may already end or be stopped there.
    state->ownerIndex = routines_.size();
    routines_.push_back(state);
    GetEngine().Resume(state);
    return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    const auto& s = handle.State();
    if (!s || s->finished || s->owner != this) return;
    GetEngine().StopRoutineState(s);
}

void Component::StopAllRoutines() {
    if (routines_.empty()) return;
    // Taken aside first, as stopping changes the list; a few fit without new storage (a
    // pooled entity's deactivation stops its timers many times a second).
    constexpr std::size_t kFew = 8;
    std::array<std::shared_ptr<RoutineState>, kFew> few;
    std::vector<std::shared_ptr<RoutineState>> more;
    std::size_t n = 0;
    for (auto& s : routines_) {
        if (s->isInvoke) continue;
        if (n < kFew)
            few[n++] = s;
        else
            more.push_back(s);
    }
    for (std::size_t i = 0; i < n; ++i) GetEngine().StopRoutineState(few[i]);
    for (auto& s : more) GetEngine().StopRoutineState(s);
}

void Component::StopRoutinesAndInvokes() {
    if (routines_.empty()) return;
    auto all = routines_;
    for (auto& s : all) GetEngine().StopRoutineState(s);
}

std::size_t Component::RoutineCount() const {
    std::size_t n = 0;
    for (const auto& s : routines_) n += !s->isInvoke;
    return n;
}

void Component::RemoveRoutine(RoutineState& state) {
    const std::size_t i = state.ownerIndex;
    // A state already taken out keeps its old index, so the slot must still hold this very state.
    if (i >= routines_.size() || routines_[i].get() != &state) return;
    if (i + 1 != routines_.size()) {
        // The last entry fills the gap: removing slot 1 of 4 moves slot 3 into slot 1 and sets its
        // ownerIndex to 1. The list's order is therefore not the starting order.
        routines_[i] = std::move(routines_.back());
        routines_[i]->ownerIndex = i;
    }
    routines_.pop_back();
}

Routine Component::InvokeBody(Component*, std::function<void()> fn, float delay, float repeat) {
    // The parameters are taken by value, so fn lives in the coroutine frame across the waits.
    // Delay 2 and repeat 0.5 call it at about 2, 2.5 and 3 seconds; a negative repeat ends after
    // one call.
    co_await Seconds{delay};
    for (;;) {
        fn();
        if (repeat < 0) co_return;
        co_await Seconds{repeat};
    }
}

// Unlike StartRoutine, an Invoke may be set up on an inactive entity: it waits all the same.
void Component::StartInvoke(Routine body) {
    Routine::Handle h = body.Release();
    if (!h) return;
    std::shared_ptr<RoutineState> state = h.promise().state;
    state->owner = this;
    state->engine = &GetEngine();
    state->isInvoke = true;
    state->ownerIndex = routines_.size();
    routines_.push_back(state);
    GetEngine().Resume(state);
}

void Component::Invoke(std::function<void()> fn, float delaySeconds) {
    StartInvoke(InvokeBody(this, std::move(fn), delaySeconds, -1.f));
}

void Component::InvokeRepeating(std::function<void()> fn, float delaySeconds, float repeatSeconds) {
    // InvokeBody reads a negative repeat as "once", so such a value must not get through from
    // here.
    if (repeatSeconds <= 0) {
        Log::Error("InvokeRepeating needs a repeat time above 0 (" + TypeName() + " on '" + Name() +
                   "')");
        return;
    }
    StartInvoke(InvokeBody(this, std::move(fn), delaySeconds, repeatSeconds));
}

void Component::CancelInvoke() {
    std::vector<std::shared_ptr<RoutineState>> invokes;
    for (auto& s : routines_)
        if (s->isInvoke) invokes.push_back(s);
    for (auto& s : invokes) GetEngine().StopRoutineState(s);
}

bool Component::IsInvoking() const {
    for (const auto& s : routines_)
        if (s->isInvoke && !s->finished) return true;
    return false;
}

}  // namespace platform
