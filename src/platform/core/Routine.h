#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the engine's frame.
//
//   Routine Blink(float period) {
//       for (;;) { Toggle(); co_await Seconds{period}; }
//   }
//   handle = StartRoutine(Blink(0.5f));

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Coroutine.h"

namespace platform {

class Component;
class Engine;
struct RoutineState;

/// What a suspended routine waits for.
enum class WaitKind {
    None,
    NextFrame,
    Seconds,
    RealSeconds,
    Until,
    While,
    FixedStep,
    EndOfFrame,
    Routine
};

/// Waits one frame (resumes in the next frame's routine phase).
struct NextFrame {};
/// Waits s seconds of scaled game time; frozen while the time scale is 0.
struct Seconds {
    float s;
};
/// Waits s seconds of real time, whatever the time scale.
struct RealSeconds {
    float s;
};
/// Waits until pred() is true: no wait when it already is, else checked once a frame.
struct Until {
    std::function<bool()> pred;
};
/// Waits while pred() is true: no wait when it already is not, else checked once a frame.
struct While {
    std::function<bool()> pred;
};
/// Waits for the end of the next fixed step (after physics and contact hooks).
struct FixedStep {};
/// Waits for the end of this frame (after LateUpdate and rendering).
struct EndOfFrame {};

/// Handle of a started routine: test it, stop it, or `co_await` it to wait until it ends.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    /// True while the routine has neither finished nor been stopped.
    bool Running() const;
    explicit operator bool() const { return Running(); }
    const std::shared_ptr<RoutineState>& State() const { return state_; }

    bool await_ready() const noexcept { return !Running(); }
    bool await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const noexcept {}

  private:
    std::shared_ptr<RoutineState> state_;
};

/// A routine body. Created suspended; `Component::StartRoutine` runs it up to its first wait.
/// `co_await` another Routine to run it nested: the caller resumes when it ends, and stopping
/// the caller stops it too.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // Frames come from blocks of their size that ended routines gave back, so a routine
        // started many times a second (a pooled entity's timer) allocates only while the most
        // that run at once grows.
        static void* operator new(std::size_t bytes);
        static void operator delete(void* frame, std::size_t bytes) noexcept;

        std::shared_ptr<RoutineState> state;
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept;
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine();

    /// Gives up the coroutine frame to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

    // Nested routine awaitable.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const noexcept {}

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

/// Scheduler-owned state of one started routine.
struct RoutineState {
    std::coroutine_handle<> frame;
    Component* owner = nullptr;
    Engine* engine = nullptr;
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;
    long long queuedFrame = 0;
    std::function<bool()> pred;
    std::shared_ptr<RoutineState> nested;                ///< child run by `co_await Routine`
    std::vector<std::shared_ptr<RoutineState>> waiters;  ///< routines waiting for this one
    std::size_t ownerIndex = 0;                          ///< slot in the owner's list
    bool running = false;                                ///< inside resume right now
    bool stopRequested = false;                          ///< stop once it next suspends
    bool finished = false;                               ///< ended or stopped
    bool isInvoke = false;                               ///< started by Invoke
};

// Awaiter plumbing: each wait type suspends the current routine into the scheduler.
bool SuspendCurrent(std::coroutine_handle<> h, WaitKind kind, double amount,
                    std::function<bool()> pred);

inline auto operator co_await(NextFrame) {
    struct A {
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> h) {
            return SuspendCurrent(h, WaitKind::NextFrame, 0, {});
        }
        void await_resume() const noexcept {}
    };
    return A{};
}
inline auto operator co_await(Seconds s) {
    struct A {
        float s;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> h) {
            return SuspendCurrent(h, WaitKind::Seconds, s, {});
        }
        void await_resume() const noexcept {}
    };
    return A{s.s};
}
inline auto operator co_await(RealSeconds s) {
    struct A {
        float s;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> h) {
            return SuspendCurrent(h, WaitKind::RealSeconds, s, {});
        }
        void await_resume() const noexcept {}
    };
    return A{s.s};
}
inline auto operator co_await(Until u) {
    struct A {
        std::function<bool()> p;
        bool await_ready() const { return p && p(); }
        bool await_suspend(std::coroutine_handle<> h) {
            return SuspendCurrent(h, WaitKind::Until, 0, std::move(p));
        }
        void await_resume() const noexcept {}
    };
    return A{std::move(u.pred)};
}
inline auto operator co_await(While w) {
    struct A {
        std::function<bool()> p;
        bool await_ready() const { return !p || !p(); }
        bool await_suspend(std::coroutine_handle<> h) {
            return SuspendCurrent(h, WaitKind::While, 0, std::move(p));
        }
        void await_resume() const noexcept {}
    };
    return A{std::move(w.pred)};
}
inline auto operator co_await(FixedStep) {
    struct A {
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> h) {
            return SuspendCurrent(h, WaitKind::FixedStep, 0, {});
        }
        void await_resume() const noexcept {}
    };
    return A{};
}
inline auto operator co_await(EndOfFrame) {
    struct A {
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> h) {
            return SuspendCurrent(h, WaitKind::EndOfFrame, 0, {});
        }
        void await_resume() const noexcept {}
    };
    return A{};
}

}  // namespace platform
