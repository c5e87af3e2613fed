#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimatorController.h"

namespace platform {

/// Authors a controller in code. Calls chain; each applies to the layer, state or transition
/// declared last:
///
///     auto c = AnimatorControllerBuilder("Soldier")
///         .Float("Speed")
///         .Layer("Base Layer")
///             .State("Idle", 2.f).Loop()
///             .State("Walk", 1.f).Loop().Clip(walkClip).Event(0.5f, "OnFootstep", 1)
///             .Transition("Idle", "Walk").Greater("Speed", 0.1f).Duration(0.25f)
///         .Build();
///
/// States and parameters may be named before they are declared; names are resolved by
/// Build, which logs an error for each bad reference and drops what it cannot resolve.
class AnimatorControllerBuilder {
  public:
    /// Starts a controller of this asset name.
    explicit AnimatorControllerBuilder(std::string name);

    /// Declares a float parameter.
    AnimatorControllerBuilder& Float(std::string name, float defaultValue = 0);
    /// Declares an int parameter.
    AnimatorControllerBuilder& Int(std::string name, int defaultValue = 0);
    /// Declares a bool parameter.
    AnimatorControllerBuilder& Bool(std::string name, bool defaultValue = false);
    /// Declares a trigger (starts unset).
    AnimatorControllerBuilder& Trigger(std::string name);

    /// Starts a layer; weight in [0, 1].
    AnimatorControllerBuilder& Layer(std::string name, float defaultWeight = 1);
    /// The state the layer starts in (default: its first state).
    AnimatorControllerBuilder& DefaultState(std::string name);

    /// Adds a state to the current layer (a "Base Layer" is made when there is none).
    AnimatorControllerBuilder& State(std::string name, float lengthSeconds = 1);
    /// The current state wraps around at its end.
    AnimatorControllerBuilder& Loop(bool loop = true);
    /// The current state's playback rate (1 by default).
    AnimatorControllerBuilder& Speed(float speed);
    /// Float parameter multiplying the state's speed.
    AnimatorControllerBuilder& SpeedParameter(std::string parameter);
    /// The clip name the current state reports in clip info.
    AnimatorControllerBuilder& Clip(std::string clipName);
    /// The keyframed clip the current state plays (its name is reported in clip info); the
    /// clip is stretched over the state's length. Null is refused with an error.
    AnimatorControllerBuilder& Clip(std::shared_ptr<const AnimationClip> clip);
    /// An event without argument at a normalised time of the current state.
    AnimatorControllerBuilder& Event(float normalizedTime, std::string function);
    /// An event with an int argument.
    AnimatorControllerBuilder& Event(float normalizedTime, std::string function, int argument);
    /// An event with a float argument.
    AnimatorControllerBuilder& Event(float normalizedTime, std::string function, float argument);
    /// An event with a string argument.
    AnimatorControllerBuilder& Event(float normalizedTime, std::string function,
                                     std::string argument);
    /// An event with a string argument given as a literal.
    AnimatorControllerBuilder& Event(float normalizedTime, std::string function,
                                     const char* argument) {
        return Event(normalizedTime, std::move(function), std::string(argument));
    }
    /// Attaches a behaviour to the current state; each animator gets its own instance made by
    /// factory.
    AnimatorControllerBuilder& Behaviour(AnimatorBehaviourFactory factory);
    /// Attaches a behaviour of type T, each instance constructed from copies of args.
    template <class T, class... Args>
    AnimatorControllerBuilder& Behaviour(Args... args) {
        return Behaviour([args...]() -> std::unique_ptr<AnimatorStateBehaviour> {
            return std::make_unique<T>(args...);
        });
    }

    /// Starts a transition between two states of the current layer.
    AnimatorControllerBuilder& Transition(std::string from, std::string to);
    /// Starts a transition from any state of the current layer.
    AnimatorControllerBuilder& AnyState(std::string to);
    /// Condition: the bool is true or the trigger set (the trigger is consumed when taken).
    AnimatorControllerBuilder& If(std::string parameter);
    /// Condition: the bool is false.
    AnimatorControllerBuilder& IfNot(std::string parameter);
    /// Condition: the float or int is strictly greater than threshold.
    AnimatorControllerBuilder& Greater(std::string parameter, float threshold);
    /// Condition: the float or int is strictly less than threshold.
    AnimatorControllerBuilder& Less(std::string parameter, float threshold);
    /// Condition: the int equals value.
    AnimatorControllerBuilder& Equals(std::string parameter, int value);
    /// Condition: the int differs from value.
    AnimatorControllerBuilder& NotEqual(std::string parameter, int value);
    /// Waits for the source's normalised time.
    AnimatorControllerBuilder& ExitTime(float normalizedTime);
    /// Cross-fade length as a fraction of the source state's length.
    AnimatorControllerBuilder& Duration(float normalizedDuration);
    /// Cross-fade length in seconds.
    AnimatorControllerBuilder& FixedDuration(float seconds);
    /// Normalised time at which the destination starts.
    AnimatorControllerBuilder& Offset(float normalizedTime);
    /// An any-state transition may restart the state it leads to while it plays.
    AnimatorControllerBuilder& CanTransitionToSelf(bool can = true);

    /// Resolves names and returns the controller; logs an error per unresolved reference.
    /// The builder is empty afterwards.
    std::shared_ptr<AnimatorController> Build();

  private:
    struct ConditionDraft {
        AnimatorConditionMode mode;
        std::string parameter;
        float threshold;
    };
    struct TransitionDraft {
        int layer;
        std::string from;  ///< "" for any state
        std::string to;
        AnimatorTransition transition;
        std::vector<ConditionDraft> conditions;
    };
    struct LayerDraft {
        AnimatorLayer layer;
        std::string defaultState;
        std::vector<std::string> speedParameters;  ///< per state
    };

    AnimatorState* CurrentState(const char* what);
    TransitionDraft* CurrentTransition(const char* what);
    AnimatorControllerBuilder& AddCondition(AnimatorConditionMode mode, std::string parameter,
                                            float threshold);
    AnimatorControllerBuilder& AddEvent(float time, std::string function, int i, float f,
                                        std::string text);
    AnimatorParameter& AddParameter(std::string name, AnimatorParameterType type);
    void Problem(const std::string& message) const;

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<LayerDraft> layers_;
    std::vector<TransitionDraft> transitions_;
    bool inTransition_ = false;
};

}  // namespace platform
