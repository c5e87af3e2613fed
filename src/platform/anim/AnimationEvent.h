#pragma once
#include <string>

#include "platform/anim/AnimatorStateInfo.h"

namespace platform {

/// An event authored at a normalised time of a state, and, when dispatched, where it fired.
struct AnimationEvent {
    std::string functionName;             ///< what the receivers are asked to do
    float time = 0;                       ///< normalised time within the state, usually in [0, 1]
    int intParameter = 0;                 ///< int argument (0 when not authored)
    float floatParameter = 0;             ///< float argument (0 when not authored)
    std::string stringParameter;          ///< string argument ("" when not authored)
    int layerIndex = -1;                  ///< layer of the state that fired it (set on dispatch)
    AnimatorStateInfo animatorStateInfo;  ///< the firing state at dispatch
};

/// Implemented by components that want the animation events of the animator on their entity:
/// `class Handler : public Component, public AnimationEventReceiver`. Every such component of
/// the entity hears every event, in component order, whether it is enabled or not.
class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    /// Called on the main thread during the animator step; may change the animator.
    virtual void OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

}  // namespace platform
