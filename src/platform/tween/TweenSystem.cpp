/*
 * Steps the stored tweens once a frame: a tween waits out its delay, takes its start value through
 * begin, then gets eased values through apply until Finish ends it. Kill and Finish only set
 * flags, so an ended tween stays in the list until the sweep that closes PostUpdate. Call logs
 * what a callback throws, so the step goes on with the other tweens.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"

namespace platform {

void TweenSystem::Call(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a tween's ") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Unknown exception in a tween's ") + what);
    }
}

void TweenSystem::Finish(TweenState& t) {
    // With a destroyed link the write is skipped but the callbacks still run. complete is set
    // before them, so a Kill made from a callback returns at once.
    if (t.apply && (!t.linked || t.link.Alive())) t.apply(1.f, 1.f);
    t.complete = true;
    Call(t.onUpdate, "OnUpdate");
    Call(t.onComplete, "OnComplete");
}

void TweenSystem::Kill(TweenState& t, bool complete) {
    if (t.Ended()) return;
    if (complete) {
        // A tween still in its delay has no start value yet, so begin runs before the jump to the
        // end.
        if (!t.started) {
            t.started = true;
            Call(t.begin, "start");
        }
        Finish(t);
    } else {
        t.killed = true;
        Call(t.onKill, "OnKill");
    }
}

int TweenSystem::KillAll(const Object& target, bool complete) {
    int n = 0;
    // By index and on a copy: callbacks may make or kill tweens.
    const auto snapshot = tweens_;
    for (const auto& t : snapshot)
        if (!t->Ended() && t->linked && t->link.Raw() == &target) {
            Kill(*t, complete);
            ++n;
        }
    return n;
}

std::size_t TweenSystem::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->Ended(); }));
}

void TweenSystem::PostUpdate() {
    const TimeState& clock = engine_.Clock();
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A callback may add tweens and make the vector reallocate, so the step holds its own
        // pointer.
        std::shared_ptr<TweenState> t = tweens_[i];
        if (t->Ended() || t->paused) continue;
        if (t->linked && !t->link.Alive()) {
            Kill(*t, false);
            continue;
        }
        double dt = t->unscaled ? clock.unscaledDeltaTime : clock.deltaTime;
        if (t->delay > 0) {
            t->delay -= static_cast<float>(dt);
            if (t->delay > 0) continue;
            // The rest of the frame counts: a delay of 0.01 with dt 0.016 leaves 0.006 to run.
            dt = -t->delay;
            t->delay = 0;
        }
        if (!t->started) {
            t->started = true;
            Call(t->begin, "start");
            if (t->Ended()) continue;
        }
        t->elapsed += dt;
        // Frame times add up with rounding error; a tween is due when within a microsecond.
        if (t->elapsed >= t->duration - 1e-6) {
            t->elapsed = t->duration;
            Finish(*t);
            continue;
        }
        // duration is above zero here, because a zero one has finished in the branch above.
        const float p = static_cast<float>(t->elapsed / t->duration);
        if (t->apply) t->apply(EaseValue(t->ease, p), p);
        Call(t->onUpdate, "OnUpdate");
    }
    std::erase_if(tweens_, [](const auto& t) { return t->Ended(); });
}

}  // namespace platform
