#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

class Animator;

/// Steps every enabled animator of an active entity once per frame, in PostUpdate (after the
/// frame's routines, before LateUpdate), by scaled or unscaled frame time.
class AnimatorSystem : public EngineSystem {
  public:
    explicit AnimatorSystem(Engine& engine) : engine_(engine) {}
    /// After tweens and navigation agents.
    int Order() const override { return 300; }
    /// Steps every registered, enabled animator of an active entity by its clock.
    void PostUpdate() override;

    /// Called by Animator::OnEnable; an animator is stepped from the next frame on.
    void Add(Animator& animator);
    /// Called by Animator::OnDisable and its destructor; safe during a step.
    void Remove(Animator& animator);
    /// Animators registered now.
    std::size_t Count() const;

  private:
    Engine& engine_;
    std::vector<Animator*> animators_;
    bool stepping_ = false;
};

}  // namespace platform
