#pragma once
#include "platform/anim/AnimatorStateInfo.h"

namespace platform {

class Animator;

/// Code attached to a state of a controller. Each animator makes its own instance of every
/// behaviour of its controller, so behaviours may keep per-animator caches. Hooks run on the
/// main thread during the animator step and may change the animator (applied safely).
class AnimatorStateBehaviour {
  public:
    virtual ~AnimatorStateBehaviour() = default;
    /// The state started playing (first step after a Play, at the start of a cross-fade).
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {}
    /// Every step while the state plays, after time and transitions advanced.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                               int /*layerIndex*/) {}
    /// The state stopped playing (an instant change, or the end of the cross-fade away).
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {}
};

}  // namespace platform
