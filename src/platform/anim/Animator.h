#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateBehaviour.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class AnimatableProperties;
class AnimatorSystem;
class Transform;

/// Which clock advances an animator.
enum class AnimatorUpdateMode {
    Normal,        ///< scaled time: frozen while the time scale is 0
    UnscaledTime,  ///< real (capped) frame time
};

/// Inverse-kinematics goals an animator keeps for the component that solves them.
enum class IKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

/// Plays an AnimatorController on its entity: per layer a current state (and, while
/// cross-fading, a next one), parameters, events sent to the entity's AnimationEventReceivers
/// and state behaviours. After each step it poses the transforms its states' clips animate,
/// and sets the component properties they key (AnimatableProperties), all alike: layer by
/// layer, a state's clip sampled at its normalised time (wrapped when looping), a cross-fade
/// blending the two states' values by its progress, and each layer replacing what the layers
/// below made of a property by its weight. Properties no playing clip keys keep their values,
/// so a state without a clip leaves the pose alone; a clip path that names no transform, or a
/// property no component there has, is warned about once and skipped. Stepped by AnimatorSystem
/// after the frame's routines. Play, CrossFade and the setters apply at once and may be called at
/// any time, also from event handlers and behaviours; state behaviours hear of the change at the
/// next step. Every playing state fires its events whatever its layer's weight, both states of a
/// cross-fade included.
class Animator : public Component {
  public:
    /// "No time given" for Play and CrossFade: a state already playing is not restarted.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    /// Starts without a controller (nothing plays until SetController).
    Animator() = default;
    /// Starts with controller (may be null).
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    /// Leaves the AnimatorSystem.
    ~Animator() override;

    /// Stable 32-bit hash (FNV-1a) of a parameter, state or layer name.
    static int StringToHash(std::string_view name);

    /// Multiplies every state's playback rate; values below 0 are treated as 0.
    float speed = 1;
    /// The clock that advances this animator.
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    /// The controller played, or null.
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    /// Swaps the controller: layers, parameters and behaviours restart from the new one's
    /// defaults. Giving the controller already set changes nothing.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    /// Switches layer (-1: the first layer with the state) to the state at once. normalizedTime
    /// kKeepTime leaves a state already playing (or being faded to) untouched and starts any
    /// other at 0. Unknown states log a warning once and change nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    /// Play by Animator::StringToHash of the state's name or "Layer.State" path.
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    /// Fades to the state over normalizedDuration of the current state's length; otherwise as
    /// Play. Fading during a fade makes the earlier fade's target current first.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    /// CrossFade by state hash.
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    /// As CrossFade with the duration and the offset in seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedDuration, int layer = -1,
                              float fixedTimeOffset = kKeepTime);
    /// CrossFadeInFixedTime by state hash.
    void CrossFadeInFixedTime(int stateHash, float fixedDuration, int layer = -1,
                              float fixedTimeOffset = kKeepTime);

    // Parameters go by name or by StringToHash. Unknown names and wrong kinds log a warning
    // once and change nothing; getters then return 0 / false.
    /// Sets a float parameter at once (and stops its damping).
    void SetFloat(std::string_view name, float value);
    /// SetFloat by hash.
    void SetFloat(int hash, float value);
    /// Moves the float towards value as a critically damped spring with time constant
    /// dampTime / 2 seconds over deltaTime seconds; dampTime <= 0 sets it at once.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    /// Damped SetFloat by hash.
    void SetFloat(int hash, float value, float dampTime, float deltaTime);
    /// A float parameter's value.
    float GetFloat(std::string_view name) const;
    /// GetFloat by hash.
    float GetFloat(int hash) const;
    /// Sets a bool parameter.
    void SetBool(std::string_view name, bool value);
    /// SetBool by hash.
    void SetBool(int hash, bool value);
    /// A bool parameter's value, or whether a trigger is set.
    bool GetBool(std::string_view name) const;
    /// GetBool by hash.
    bool GetBool(int hash) const;
    /// Sets an int parameter.
    void SetInteger(std::string_view name, int value);
    /// SetInteger by hash.
    void SetInteger(int hash, int value);
    /// An int parameter's value.
    int GetInteger(std::string_view name) const;
    /// GetInteger by hash.
    int GetInteger(int hash) const;
    /// Sets a trigger until a transition that tests it is taken, or ResetTrigger.
    void SetTrigger(std::string_view name);
    /// SetTrigger by hash.
    void SetTrigger(int hash);
    /// Clears a trigger.
    void ResetTrigger(std::string_view name);
    /// ResetTrigger by hash.
    void ResetTrigger(int hash);

    /// Number of layers of the controller (0 without one).
    int LayerCount() const;
    /// Index of the layer of this name, or -1.
    int GetLayerIndex(std::string_view name) const;
    /// The layer's name; "" when out of range.
    std::string GetLayerName(int layer) const;
    /// The layer's blend weight in [0, 1]; 0 when out of range.
    float GetLayerWeight(int layer) const;
    /// Sets the layer's blend weight, clamped to [0, 1].
    void SetLayerWeight(int layer, float weight);

    /// The layer's current state; an empty info (nameHash 0) for an unknown layer or no state.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state being faded to, or an empty info.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    /// True while the layer cross-fades.
    bool IsInTransition(int layer) const;
    /// The current state's clip with its weight (1 - fade progress); empty for a state without
    /// a clip.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    /// The clip faded to, with the fade progress as weight; empty when not fading.
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;
    /// True when the layer has a state with this name hash or full path hash.
    bool HasState(int layer, int stateHash) const;

    // Inverse-kinematics goals are world-space values kept for the component that solves them;
    // deactivating the entity clears them.
    /// Sets the goal's target position.
    void SetIKPosition(IKGoal goal, const Vector3& position);
    /// The goal's target position (origin by default).
    Vector3 GetIKPosition(IKGoal goal) const;
    /// Sets the goal's target rotation.
    void SetIKRotation(IKGoal goal, const Quaternion& rotation);
    /// The goal's target rotation (identity by default).
    Quaternion GetIKRotation(IKGoal goal) const;
    /// How much the goal's position wins over the animation, clamped to [0, 1].
    void SetIKPositionWeight(IKGoal goal, float weight);
    /// The goal's position weight (0 by default).
    float GetIKPositionWeight(IKGoal goal) const;
    /// How much the goal's rotation wins over the animation, clamped to [0, 1].
    void SetIKRotationWeight(IKGoal goal, float weight);
    /// The goal's rotation weight (0 by default).
    float GetIKRotationWeight(IKGoal goal) const;
    /// Sets the point the head looks at.
    void SetLookAtPosition(const Vector3& position);
    /// The look-at point (origin by default).
    Vector3 LookAtPosition() const { return lookAtPosition_; }
    /// How much the head turns to the look-at point, clamped to [0, 1].
    void SetLookAtWeight(float weight);
    /// The look-at weight (0 by default).
    float LookAtWeight() const { return lookAtWeight_; }

    /// This animator's first behaviour instance of type T on any state, or nullptr.
    template <class T>
    T* GetBehaviour() const;

    /// Joins the AnimatorSystem.
    void OnEnable() override;
    /// Leaves the AnimatorSystem; on a deactivated entity also restores every default.
    void OnDisable() override;

  private:
    friend class AnimatorSystem;

    struct Playback {
        int state = -1;
        std::uint64_t serial = 0;  ///< new for every (re)start; behaviours track it
        double time = 0;           ///< normalised
        bool fresh = true;         ///< not advanced yet: an event at the start time still fires
    };
    struct Layer {
        Playback current, next;
        bool fading = false;
        float fadeDuration = 0;  ///< seconds
        float fadeElapsed = 0;
        float weight = 1;
        std::vector<Playback> entered;  ///< playbacks whose OnStateEnter ran
    };
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
        float velocity = 0;  ///< of SetFloat damping
    };
    struct IKGoalState {
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
        float positionWeight = 0;
        float rotationWeight = 0;
    };
    struct PendingEvent {
        double when;                  ///< fraction of the step at which it was crossed
        std::size_t order;            ///< breaks ties of when in the order found
        const AnimationEvent* event;  ///< as authored in the controller's state
        int layer;
        AnimatorStateInfo info;  ///< of the state that fired it
    };
    struct BehaviourUpdate {
        int layer, state;
        AnimatorStateInfo info;
    };
    struct BehaviourCall {
        int layer, state;
        AnimatorStateInfo info;
        bool enter;
    };
    static constexpr std::size_t kPlaybacksPerLayer = 2;  ///< the current state and a fade's
    static constexpr std::size_t kEventsReserved = 8;
    static constexpr std::size_t kReceiversReserved = 4;

    // Stepping (AnimatorSystem).
    void Step(float deltaSeconds);
    void AdvancePlayback(int layer, Playback& p, double dt, std::vector<PendingEvent>& events);
    void EvaluateTransitions(int layer, double t0, double t1);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorState& s, const AnimatorTransition& t, double t0,
                         double t1) const;
    void StartTransition(int layer, const AnimatorTransition& t);
    void DispatchEvents(std::vector<PendingEvent>& events);
    /// Calls OnStateExit / OnStateEnter until the behaviours' view matches what plays.
    void SyncBehaviours();
    bool StillLive() const;
    /// Runs one behaviour hook, logging exceptions.
    void CallBehaviour(const char* hook, const std::function<void()>& call);

    // Posing (after each step).
    struct Pose {
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1};
    };
    /// A component property resolved from a controller's property binding.
    struct PropertyTarget {
        Ref<Component> owner;                    ///< tells when the component is destroyed
        AnimatableProperties* target = nullptr;  ///< null when missing
        int slot = -1;
    };
    /// Resolves the controller's bindings to transforms and component properties below the
    /// entity.
    void Bind();
    /// Samples the playing clips and writes the blended local poses.
    void ApplyPose();
    /// Bumps the marking stamp, clearing every mark when it wraps.
    std::uint32_t NextStamp();

    // Changes.
    void ResetToDefaults();
    void MakeBehaviours();
    /// Starts state at normalizedTime: fades to it over fadeSeconds, or switches when 0.
    void Begin(Layer& l, int state, double normalizedTime, float fadeSeconds);
    void Request(int hash, std::string_view nameForLog, int layer, float duration,
                 bool fixedDuration, float offset, bool offsetInSeconds);
    bool ResolveState(int hash, std::string_view nameForLog, int& layer, int& state);
    /// The value of a parameter of kind a (or b), or null after a warning.
    const ParameterValue* Value(int hash, std::string_view nameForLog, AnimatorParameterType a,
                                AnimatorParameterType b) const;
    ParameterValue* Value(int hash, std::string_view nameForLog, AnimatorParameterType a,
                          AnimatorParameterType b);
    const ParameterValue* Value(int hash, std::string_view nameForLog,
                                AnimatorParameterType a) const {
        return Value(hash, nameForLog, a, a);
    }
    ParameterValue* Value(int hash, std::string_view nameForLog, AnimatorParameterType a) {
        return Value(hash, nameForLog, a, a);
    }
    void Damp(int hash, std::string_view name, float target, float dampTime, float deltaTime);
    void WarnOnce(const std::string& message) const;
    AnimatorStateInfo Info(int layer, const Playback& p) const;
    bool ValidLayer(int layer, const char* what) const;
    const AnimatorState& StateOf(int layer, const Playback& p) const;
    double Rate(const AnimatorState& s) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Layer> layers_;
    std::vector<ParameterValue> parameters_;
    /// [layer][state] -> behaviours of this animator
    using BehaviourTable =
        std::vector<std::vector<std::vector<std::unique_ptr<AnimatorStateBehaviour>>>>;
    BehaviourTable behaviours_;
    /// Behaviours replaced by a controller swap made from inside one of their hooks; freed once
    /// no hook runs.
    std::vector<BehaviourTable> retired_;
    int hookDepth_ = 0;
    IKGoalState ik_[4];
    Vector3 lookAtPosition_{0};
    float lookAtWeight_ = 0;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t generation_ = 0;  ///< bumped by every controller change or reset
    mutable std::unordered_set<std::string> warned_;
    // Scratch of Step, kept to spare allocations from frame to frame.
    std::vector<PendingEvent> events_;
    std::vector<Ref<Component>> receivers_;
    AnimationEvent dispatched_;  ///< the event being dispatched
    std::vector<BehaviourUpdate> updates_;
    std::vector<BehaviourCall> calls_;
    std::vector<Transform*> targets_;              ///< per controller binding; null when missing
    std::vector<Pose> pose_;                       ///< per binding: the pose being blended
    std::vector<Pose> fadeFrom_;                   ///< per binding: the fading-out state's samples
    std::vector<PropertyTarget> propertyTargets_;  ///< per controller property binding
    std::vector<float> propertyPose_;              ///< per property binding: value being blended
    std::vector<float> propertyFrom_;  ///< per property binding: the fading-out state's sample
    /// Stamps of what was sampled: per binding and transform property (position, rotation,
    /// scale), then per property binding.
    std::vector<std::uint32_t> fromMark_, toMark_, writeMark_;
    std::uint32_t stamp_ = 0;
    std::uint64_t boundVersion_ = 0;  ///< Transform::HierarchyVersion() at the last Bind; 0: none
    AnimatorSystem* system_ = nullptr;
};

template <class T>
T* Animator::GetBehaviour() const {
    for (const auto& layer : behaviours_)
        for (const auto& state : layer)
            for (const auto& b : state)
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
}

}  // namespace platform
