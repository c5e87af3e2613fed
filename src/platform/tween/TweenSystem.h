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
    float duration = 0;
    float delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool paused = false;
    bool started = false;
    bool complete = false;
    bool killed = false;
    Ref<Object> link;
    bool linked = false;
    /// Takes the start value (called when the delay is over).
    std::function<void()> begin;
    /// Sets the value for eased progress e (1 at the end) and raw progress t.
    std::function<void(float e, float t)> apply;
    std::function<void()> onComplete, onUpdate, onKill;

    bool Ended() const { return complete || killed; }
};

/// Runs every tween of an engine once a frame in PostUpdate (after the frame's routines).
/// Tweens made during the tween step wait for the next frame.
class TweenSystem : public EngineSystem {
  public:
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
