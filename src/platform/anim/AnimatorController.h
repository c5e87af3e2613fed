#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationEvent.h"

namespace platform {

class AnimatorStateBehaviour;

/// Kinds of animator parameter.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// A parameter declared by a controller, with its default.
struct AnimatorParameter {
    std::string name;                                           ///< as set and read by game code
    int nameHash = 0;                                           ///< Animator::StringToHash(name)
    AnimatorParameterType type = AnimatorParameterType::Float;  ///< its kind
    float defaultFloat = 0;                                     ///< Float parameters
    int defaultInt = 0;                                         ///< Int parameters
    bool defaultBool = false;  ///< Bool parameters; triggers always start unset
};

/// How a condition compares its parameter with the threshold.
enum class AnimatorConditionMode {
    If,        ///< bool is true, or trigger is set
    IfNot,     ///< bool is false
    Greater,   ///< float or int strictly greater than the threshold
    Less,      ///< float or int strictly less than the threshold
    Equals,    ///< int equal to the threshold
    NotEqual,  ///< int different from the threshold
};

/// One test of a transition; all of a transition's conditions must hold.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;  ///< the comparison
    int parameter = -1;   ///< index into AnimatorController::Parameters()
    float threshold = 0;  ///< compared value (ints are stored exactly)
};

/// A transition to a state of the same layer.
struct AnimatorTransition {
    int destination = -1;                       ///< index of the destination state in its layer
    std::vector<AnimatorCondition> conditions;  ///< all must hold; none means always
    bool hasExitTime = false;                   ///< also wait for the source's normalised exit time
    float exitTime = 1;            ///< normalised; below 1 on a looping state it is met every cycle
    bool hasFixedDuration = true;  ///< duration in seconds, else normalised to the source length
    float duration = 0;            ///< cross-fade length; 0 switches at once
    float offset = 0;              ///< normalised time at which the destination starts
    bool canTransitionToSelf = false;  ///< any-state transitions only: may restart the current
};

/// Makes one behaviour instance for one animator.
using AnimatorBehaviourFactory = std::function<std::unique_ptr<AnimatorStateBehaviour>()>;

/// A state of a layer: a clip played for length seconds at speed, once or looping.
struct AnimatorState {
    std::string name;         ///< unique in its layer
    int nameHash = 0;         ///< Animator::StringToHash(name)
    int fullPathHash = 0;     ///< Animator::StringToHash("Layer Name.State Name")
    float length = 1;         ///< seconds of one cycle at speed 1; always > 0
    bool loop = false;        ///< wraps around at its end; else holds at normalised time 1
    float speed = 1;          ///< playback rate; negative rates are treated as 0
    int speedParameter = -1;  ///< float parameter multiplying speed, or -1
    std::string clip;         ///< clip name reported by clip info; "" for an empty state
    /// Keyframed poses sampled at the state's normalised time; null leaves the pose alone.
    std::shared_ptr<const AnimationClip> motion;
    /// Per track of motion, its index into AnimatorController::Bindings().
    std::vector<int> trackBindings;
    /// Per property track of motion, its index into AnimatorController::PropertyBindings().
    std::vector<int> propertyTrackBindings;
    std::vector<AnimatorTransition> transitions;       ///< checked in order
    std::vector<AnimationEvent> events;                ///< sorted by time
    std::vector<AnimatorBehaviourFactory> behaviours;  ///< one instance per animator each
};

/// A transform some state's clip animates, with what is animated on it. Animators resolve each
/// to a Transform once, and again when the hierarchy changes.
struct AnimatorBinding {
    std::string path;       ///< below the animator's entity; "" for the entity itself
    std::string firstClip;  ///< a clip that animates it, named in warnings
    bool position = false;  ///< some clip animates its local position
    bool rotation = false;  ///< some clip animates its local rotation
    bool scale = false;     ///< some clip animates its local scale
};

/// A float property of a component that some state's clip animates (see
/// AnimatableProperties). Animators resolve each to a component once, and again when the
/// hierarchy changes.
struct AnimatorPropertyBinding {
    std::string path;       ///< below the animator's entity; "" for the entity itself
    std::string property;   ///< the name the component knows it by
    std::string firstClip;  ///< a clip that animates it, named in warnings
};

/// A layer: its own state machine, with a blend weight.
struct AnimatorLayer {
    std::string name;                   ///< looked up by Animator::GetLayerIndex
    int nameHash = 0;                   ///< Animator::StringToHash(name)
    float defaultWeight = 1;            ///< 0..1
    int defaultState = -1;              ///< index into states, -1 for a layer without states
    std::vector<AnimatorState> states;  ///< in authoring order
    std::vector<AnimatorTransition> anyStateTransitions;  ///< checked before the state's own
};

/// Shared, read-only description of layers, states, transitions and parameters. Made by
/// AnimatorControllerBuilder, registered in Assets, referenced by any number of animators.
class AnimatorController {
  public:
    /// The asset name.
    const std::string& Name() const { return name_; }
    /// Layers in order; index 0 is the base layer.
    const std::vector<AnimatorLayer>& Layers() const { return layers_; }
    /// Every transform the states' clips animate, each path once.
    const std::vector<AnimatorBinding>& Bindings() const { return bindings_; }
    /// Every component property the states' clips animate, each (path, property) once.
    const std::vector<AnimatorPropertyBinding>& PropertyBindings() const {
        return propertyBindings_;
    }
    /// Declared parameters in order.
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    /// Index of the layer with this name, or -1.
    int FindLayer(std::string_view name) const;
    /// Index of the parameter with this name hash, or -1.
    int FindParameter(int nameHash) const;
    /// Index of the state of layer whose name or full path has this hash, or -1.
    int FindState(int layer, int hash) const;

  private:
    friend class AnimatorControllerBuilder;
    std::string name_;
    std::vector<AnimatorLayer> layers_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorBinding> bindings_;
    std::vector<AnimatorPropertyBinding> propertyBindings_;
    std::unordered_map<int, int> parameterByHash_;
};

}  // namespace platform
