#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace platform {

/// The state of one tween, shared by its handles and the system.
struct TweenState {
    /// Seconds from start to end (>= 0).
    float duration = 0;
    /// Seconds still to wait before starting.
    float delay = 0;
    /// Seconds run since the start.
    double elapsed = 0;
    /// Shape of the progress.
    Ease ease = Ease::OutQuad;
    /// Runs on unscaled time.
    bool unscaled = false;
    /// Held by Pause().
    bool paused = false;
    /// The start value has been taken.
    bool started = false;
    /// Reached the end.
    bool complete = false;
    /// Ended without completing.
    bool killed = false;
    /// Object whose destruction kills the tween (when linked).
    Ref<Object> link;
    /// link is in use.
    bool linked = false;
    /// Takes the start value (called when the delay is over).
    std::function<void()> begin;
    /// Sets the value for eased progress e (1 at the end) and raw progress t.
    std::function<void(float e, float t)> apply;
    /// Callbacks (see Tween).
    std::function<void()> onComplete, onUpdate, onKill;

    /// Completed or killed.
    bool Ended() const { return complete || killed; }
};

/// Runs every tween of an engine once a frame in PostUpdate (after the frame's routines).
/// Tweens made during the tween step wait for the next frame.
class TweenSystem : public EngineSystem {
  public:
    /// Made by Engine::System.
    explicit TweenSystem(Engine& engine) : engine_(engine) {}
    void PostUpdate() override;
    void Shutdown() override { tweens_.clear(); }

    /// Adds a tween to run from the next tween step on.
    void Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }
    /// Ends a tween now (see Tween::Kill).
    void Kill(TweenState& tween, bool complete);
    /// Kills every tween linked to target.
    int KillAll(const Object& target, bool complete);
    /// Tweens that have not ended.
    std::size_t ActiveCount() const;

  private:
    void Call(const std::function<void()>& fn, const char* what);
    void Finish(TweenState& tween);

    Engine& engine_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace platform
