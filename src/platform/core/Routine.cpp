/*
 * Runs coroutines as cooperative routines on the engine's frame loop. A routine that awaits goes
 * through SuspendCurrent into one of the engine's wait lists, or becomes a waiter of another
 * routine; Resume later runs it to its next suspension, and FinishRoutine ends it and wakes its
 * waiters. Each RoutineState is shared by the lists, the owner and the waiters, and outlives the
 * coroutine frame, so its finished flag tells them when an entry is stale. Frames and states take
 * their memory from spare blocks sorted by size.
 */
#include "platform/core/Routine.h"

#include <exception>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
// The handle must belong to a Routine coroutine: from_address does not check the promise type.
std::shared_ptr<RoutineState>& StateOf(std::coroutine_handle<> h) {
    return Routine::Handle::from_address(h.address()).promise().state;
}

// Blocks of routine frames and states given back, by size in steps of kStep bytes. Routines
// live on the main thread only; under AddressSanitizer every block is fresh, so that it can still
// catch a use after the end.
constexpr std::size_t kStep = 32;
constexpr std::size_t kLargest = 8192;  // bigger frames are not kept
struct Spares {
    // Slots run from 0 to 8192 / 32 = 256, hence the extra one.
    std::vector<std::vector<void*>> bySize = std::vector<std::vector<void*>>(kLargest / kStep + 1);
};
Spares& SpareBlocks() {
    // Never destroyed: a routine may end while the program's statics are torn down.
    static Spares& spares = *new Spares;
    return spares;
}
#ifdef __SANITIZE_ADDRESS__
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

// Rounds the size up to a slot: 100 bytes give slot 4, a block of 128 bytes.
void* TakeBlock(std::size_t bytes) {
    const std::size_t slot = (bytes + kStep - 1) / kStep;
    if (!kRecycle || slot * kStep > kLargest) return ::operator new(bytes);
    std::vector<void*>& list = SpareBlocks().bySize[slot];
    // Allocates the full slot rather than the bytes asked for, because the block may later serve
    // any size of that slot, such as 120 after 100.
    if (list.empty()) return ::operator new(slot* kStep);
    void* p = list.back();
    list.pop_back();
    return p;
}

// bytes must be the size given to TakeBlock, so that the block returns to the slot it was cut for.
// If the list cannot grow, the block is freed instead, as nothing may be thrown from here.
void GiveBlock(void* p, std::size_t bytes) noexcept {
    const std::size_t slot = (bytes + kStep - 1) / kStep;
    if (!kRecycle || slot * kStep > kLargest) return ::operator delete(p);
    try {
        SpareBlocks().bySize[slot].push_back(p);
    } catch (...) {
        ::operator delete(p);
    }
}

// Hands the shared states of routines their storage from the same spares.
template <class T>
struct Recycled {
    using value_type = T;
    Recycled() = default;
    // allocate_shared rebinds the allocator to its own internal type, which needs this conversion.
    template <class U>
    Recycled(const Recycled<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(TakeBlock(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { GiveBlock(p, n * sizeof(T)); }
    // All instances draw on the same spares, so memory taken through one may be given back through
    // another.
    template <class U>
    bool operator==(const Recycled<U>&) const {
        return true;
    }
};
}  // namespace

void* Routine::promise_type::operator new(std::size_t bytes) {
    return TakeBlock(bytes);
}

void Routine::promise_type::operator delete(void* frame, std::size_t bytes) noexcept {
    GiveBlock(frame, bytes);
}

// Links both ways: the promise holds the state for StateOf, and the state holds the frame for
// Resume and FinishRoutine.
Routine Routine::promise_type::get_return_object() {
    state = std::allocate_shared<RoutineState>(Recycled<RoutineState>{});
    state->frame = Handle::from_promise(*this);
    return Routine(Handle::from_promise(*this));
}

// Staying suspended at the end keeps the frame alive, so Resume can ask done() and FinishRoutine
// can destroy it. Without this the frame would free itself and both would touch freed memory.
std::suspend_always Routine::promise_type::final_suspend() noexcept {
    return {};
}

// The exception stops here. The routine then reaches its final suspension and counts as finished,
// so its waiters continue as after a normal end.
void Routine::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string who = "a routine";
    if (state && state->owner)
        who = "a routine of " + state->owner->TypeName() + " on '" + state->owner->Name() + "'";
    Log::Error("Exception in " + who + ": " + what);
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Starts the awaited routine as a child under the parent's owner and runs it at once to its first
// suspension. Returning false lets the parent go straight on, without suspending.
bool Routine::await_suspend(std::coroutine_handle<> waiter) {
    std::shared_ptr<RoutineState> parent = StateOf(waiter);
    Handle h = Release();
    if (!h || !parent || !parent->owner) return false;
    std::shared_ptr<RoutineState> child = h.promise().state;
    Component& owner = *parent->owner;
    child->owner = &owner;
    child->engine = parent->engine;
    child->ownerIndex = owner.routines_.size();
    owner.routines_.push_back(child);
    // Lets FinishRoutine and StopRoutineState stop the child along with its parent.
    parent->nested = child;
    parent->wait = WaitKind::Routine;
    child->waiters.push_back(parent);
    parent->engine->Resume(child);
    // The child ended within Resume. FinishRoutine skipped the parent because it is still marked
    // running, so its wait is undone here.
    if (child->finished) {
        parent->nested.reset();
        parent->wait = WaitKind::None;
        return false;
    }
    return true;
}

bool RoutineHandle::Running() const {
    return state_ && !state_->finished;
}

// Unlike awaiting a Routine directly, this does not set nested, so stopping the waiter leaves the
// awaited routine running. Waiting for itself would never end, so that case continues at once.
bool RoutineHandle::await_suspend(std::coroutine_handle<> waiter) {
    std::shared_ptr<RoutineState> me = StateOf(waiter);
    if (!Running() || !me || me == state_) return false;
    me->wait = WaitKind::Routine;
    state_->waiters.push_back(me);
    return true;
}

// Fills in the wait before Enqueue, which picks the list by kind. With game time at 10.0, a
// Seconds wait of 2.5 is due in the first checked frame at or after 12.5.
bool SuspendCurrent(std::coroutine_handle<> h, WaitKind kind, double amount,
                    std::function<bool()> pred) {
    std::shared_ptr<RoutineState> s = StateOf(h);
    if (!s || !s->engine) return false;
    TimeState& t = s->engine->Clock();
    s->wait = kind;
    s->queuedFrame = t.frameCount;
    if (kind == WaitKind::Seconds) s->wakeAt = t.time + amount;
    if (kind == WaitKind::RealSeconds) s->wakeAt = t.realtime + amount;
    s->pred = std::move(pred);
    s->engine->Enqueue(s);
    return true;
}

// Scheduler half of the engine.

void Engine::Enqueue(const std::shared_ptr<RoutineState>& s) {
    switch (s->wait) {
        case WaitKind::FixedStep:
            fixedWaits_.push_back(s);
            break;
        case WaitKind::EndOfFrame:
            endWaits_.push_back(s);
            break;
        default:
            frameWaits_.push_back(s);
            break;
    }
}

void Engine::Resume(const std::shared_ptr<RoutineState>& sIn) {
    // Holds its own reference, since sIn may refer to a list entry or member that changes while
    // the routine runs.
    std::shared_ptr<RoutineState> s = sIn;
    // The running test matters because resuming a coroutine that is not suspended is undefined.
    if (s->finished || !s->frame || s->running) return;
    // Cleared before resuming, because the body sets its next wait during resume().
    s->wait = WaitKind::None;
    s->pred = nullptr;
    s->running = true;
    s->frame.resume();
    s->running = false;
    // The frame still exists here: a stop during the run only sets stopRequested, and is carried
    // out now.
    if (s->stopRequested || s->frame.done()) FinishRoutine(s);
}

void Engine::FinishRoutine(const std::shared_ptr<RoutineState>& sIn) {
    std::shared_ptr<RoutineState> s = sIn;
    if (s->finished) return;
    // Set first, so that destructors run by frame.destroy() cannot enter this function again for
    // the same routine.
    s->finished = true;
    if (s->frame) {
        auto frame = s->frame;
        s->frame = nullptr;
        frame.destroy();
    }
    // The child lists this routine as a waiter, but finished is already set, so ending the child
    // does not resume it.
    if (s->nested) {
        auto child = std::move(s->nested);
        StopRoutineState(child);
    }
    if (s->owner) s->owner->RemoveRoutine(*s);
    // Moved out so the loop walks a list that resumed routines cannot change.
    auto waiters = std::move(s->waiters);
    for (auto& w : waiters)
        if (!w->finished && !w->running && w->wait == WaitKind::Routine) {
            w->nested.reset();
            Resume(w);
        }
}

void Engine::StopRoutineState(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->finished) return;
    // A routine may stop itself, and its frame cannot be destroyed while it executes. The stop
    // waits for its next suspension, but a nested child is stopped now.
    if (s->running) {
        s->stopRequested = true;
        if (s->nested) StopRoutineState(s->nested);
        return;
    }
    FinishRoutine(s);
}

void Engine::ResumeList(std::vector<std::shared_ptr<RoutineState>>& list) {
    if (list.empty()) return;
    // The due routines are walked in a scratch list while those that wait again refill list;
    // both keep their storage from frame to frame.
    std::vector<std::shared_ptr<RoutineState>> due = TakeScratch();
    // Leaves list empty, so a routine that waits for the same step again runs on the next call,
    // not in this loop.
    due.swap(list);
    for (auto& s : due)
        if (!s->finished) Resume(s);
    GiveScratch(std::move(due));
}

std::vector<std::shared_ptr<RoutineState>> Engine::TakeScratch() {
    if (routineScratch_.empty()) return {};
    std::vector<std::shared_ptr<RoutineState>> v = std::move(routineScratch_.back());
    routineScratch_.pop_back();
    return v;
}

void Engine::GiveScratch(std::vector<std::shared_ptr<RoutineState>> v) {
    // Drops the references but keeps the capacity for the next user.
    v.clear();
    routineScratch_.push_back(std::move(v));
}

void Engine::ResumeFrameWaits() {
    if (frameWaits_.empty()) return;
    std::vector<std::shared_ptr<RoutineState>> waiting = TakeScratch();
    waiting.swap(frameWaits_);
    for (auto& s : waiting) {
        if (s->finished) continue;
        // A wait queued in frame 7 is first tested in frame 8, so even a wait of 0 seconds lasts
        // until the next frame.
        if (s->queuedFrame >= time_.frameCount) {
            frameWaits_.push_back(std::move(s));
            continue;
        }
        bool ready = false;
        try {
            switch (s->wait) {
                case WaitKind::NextFrame:
                    ready = true;
                    break;
                case WaitKind::Seconds:
                    ready = time_.time >= s->wakeAt;
                    break;
                case WaitKind::RealSeconds:
                    ready = time_.realtime >= s->wakeAt;
                    break;
                case WaitKind::Until:
                    ready = !s->pred || s->pred();
                    break;
                case WaitKind::While:
                    ready = !s->pred || !s->pred();
                    break;
                default:
                    ready = true;
                    break;
            }
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a routine's wait condition: ") + e.what());
            // A condition that throws ends its routine; otherwise it would throw again each frame.
            StopRoutineState(s);
            continue;
        }
        if (ready)
            Resume(s);
        else
            frameWaits_.push_back(std::move(s));
    }
    GiveScratch(std::move(waiting));
}

// Stopped routines stay in the lists until the next pass, so they are left out. Routines waiting
// for another routine are in none of these lists and are not counted.
std::size_t Engine::WaitingRoutines() const {
    std::size_t n = 0;
    for (const auto* list : {&frameWaits_, &fixedWaits_, &endWaits_})
        for (const auto& s : *list) n += !s->finished;
    return n;
}

}  // namespace platform
