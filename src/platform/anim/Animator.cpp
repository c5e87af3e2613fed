/*
 * Plays the states of an AnimatorController on one entity. Play and the cross-fade calls all end
 * in Request, which changes a layer's playback at once but leaves the behaviour hooks to the next
 * SyncBehaviours. Step works in a fixed order: pending exit and enter hooks, time and transitions,
 * events, hooks again, the blended pose, update hooks. Hooks and event handlers may play states,
 * swap the controller or disable the animator, so Step checks StillLive and generation_ after them
 * and gives up when the ground has shifted. ResetToDefaults rebuilds parameters and layers from
 * the controller.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/anim/AnimatableProperties.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {

// Behaviour enter/exit rounds per step before we assume two behaviours keep playing each other.
constexpr int kMaxBehaviourRounds = 8;

using Kind = AnimatorParameterType;

// Names the subject of a warning: 'Walk' in quotes when the caller gave a name, #123 when it gave
// just a hash.
std::string Label(int hash, std::string_view name) {
    std::string label = name.empty() ? std::to_string(hash) : std::string(name);
    // Built in place: operator+ on temporaries sets off a false -Wrestrict alarm of GCC 12 at -O3.
    return name.empty() ? label.insert(0, 1, '#') : label.insert(0, 1, '\'').append(1, '\'');
}

const char* KindName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "a float";
        case AnimatorParameterType::Int:
            return "an int";
        case AnimatorParameterType::Bool:
            return "a bool";
        case AnimatorParameterType::Trigger:
            return "a trigger";
    }
    return "?";
}

// Makes a requested start usable: negative or non-finite becomes 0. A start of 2.3 stays 2.3 in a
// looping state, where whole cycles count, and becomes 1, the end, in a single play.
double StartTime(const AnimatorState& s, double t) {
    if (!std::isfinite(t) || t < 0) return 0;
    return s.loop ? t : std::min(t, 1.0);
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // Both hashes at 0 mean that no state was reported, so no name may match, not even one that
    // hashes to 0.
    if (nameHash == 0 && fullPathHash == 0) return false;
    const int h = Animator::StringToHash(name);
    return h == nameHash || h == fullPathHash;
}

// 32-bit FNV-1a over the bytes of the name, so it is case-sensitive. The cast to int can give a
// negative number, which is still a valid hash.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

Animator::~Animator() {
    // system_ is set just between OnEnable and OnDisable, so an animator destroyed while enabled
    // still leaves the system's list.
    if (system_) system_->Remove(*this);
}

void Animator::OnEnable() {
    system_ = &GetEngine().System<AnimatorSystem>();
    system_->Add(*this);
}

void Animator::OnDisable() {
    if (system_) system_->Remove(*this);
    system_ = nullptr;
    // Turning the component off keeps its pose; deactivating the entity rewinds it.
    if (!GetEntity().ActiveInHierarchy()) ResetToDefaults();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Setting the controller that is already in use changes nothing: no rewind and no new
    // behaviours.
    if (controller == controller_) return;
    controller_ = std::move(controller);
    // ApplyPose compares this with the hierarchy version and binds again when they differ; the old
    // targets are indexed by the previous controller's bindings.
    boundVersion_ = 0;
    ResetToDefaults();
    // Comes after the reset, so that layers_ and behaviours_ are both shaped by the new controller
    // before the next step indexes one with the other.
    MakeBehaviours();
    // Room for what one step usually gathers, so that stepping allocates nothing.
    const std::size_t layers = layers_.size();
    events_.reserve(kEventsReserved);
    receivers_.reserve(kReceiversReserved);
    calls_.reserve(kPlaybacksPerLayer * layers);
    updates_.reserve(kPlaybacksPerLayer * layers);
}

// Rewinds every layer to its default state and every parameter to its default value. The lists of
// entered states are emptied without calling OnStateExit; the default states get a fresh
// OnStateEnter at the next step.
void Animator::ResetToDefaults() {
    // Tells a step in progress that its layers and parameters were replaced under it, so that it
    // stops instead of using old indices.
    ++generation_;
    parameters_.clear();
    if (!controller_) layers_.clear();
    if (controller_) {
        // Each layer keeps the storage of its list of entered states: a pooled entity rewound
        // on every deactivation plays again without allocating.
        const auto& defs = controller_->Layers();
        layers_.resize(defs.size());
        for (std::size_t i = 0; i < defs.size(); ++i) {
            std::vector<Playback> entered = std::move(layers_[i].entered);
            entered.clear();
            Layer& l = layers_[i];
            l = Layer{};
            l.entered = std::move(entered);
            l.entered.reserve(kPlaybacksPerLayer);
            l.weight = defs[i].defaultWeight;
            l.current.state = defs[i].defaultState;
            // A new serial makes this a new play even when the default state was the one already
            // running.
            l.current.serial = nextSerial_++;
        }
        for (const AnimatorParameter& p : controller_->Parameters()) {
            ParameterValue v;
            v.f = p.defaultFloat;
            v.i = p.defaultInt;
            // Triggers start unset whatever their authored default says.
            v.b = p.type == AnimatorParameterType::Bool && p.defaultBool;
            parameters_.push_back(v);
        }
    }
    for (auto& g : ik_) g = IKGoalState{};
    lookAtPosition_ = Vector3(0);
    lookAtWeight_ = 0;
}

// Creates this animator's own behaviour objects, since the controller with their factories is
// shared. The result is indexed as behaviours_[layer][state], with an empty list for a state
// without any, and a factory that returns null adds nothing.
void Animator::MakeBehaviours() {
    // A hook may swap the controller while its own behaviour is still on the call stack. The old
    // objects are parked in retired_, which Step empties once no hook is running.
    if (hookDepth_ > 0) retired_.push_back(std::move(behaviours_));
    behaviours_.clear();
    if (!controller_) return;
    for (const AnimatorLayer& layer : controller_->Layers()) {
        auto& perState = behaviours_.emplace_back();
        for (const AnimatorState& s : layer.states) {
            auto& list = perState.emplace_back();
            for (const auto& make : s.behaviours)
                if (auto b = make()) list.push_back(std::move(b));
        }
    }
}

// Keyed by the whole text, so the same fault on each frame logs once while another state or layer
// name still gets its own warning.
void Animator::WarnOnce(const std::string& message) const {
    if (warned_.insert(message).second) Log::Warning(message);
}

// Guards the layer-indexed calls; what is the name of the calling method, put into the warning.
// Callers return a neutral value on false.
bool Animator::ValidLayer(int layer, const char* what) const {
    if (!controller_) {
        WarnOnce("Animator on '" + Name() + "' has no controller (" + what + ")");
        return false;
    }
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        WarnOnce("Animator on '" + Name() + "': " + what + " got layer index " +
                 std::to_string(layer) + ", which is out of range");
        return false;
    }
    return true;
}

// Needs a valid layer and p.state >= 0; callers rule out the empty playback first.
const AnimatorState& Animator::StateOf(int layer, const Playback& p) const {
    return controller_->Layers()[layer].states[p.state];
}

// Playback speed with its optional float parameter: 1.5 with the parameter at 2 gives 3. A
// negative product becomes 0, so a state can stand still but not run backwards.
double Animator::Rate(const AnimatorState& s) const {
    double rate = s.speed;
    if (s.speedParameter >= 0) rate *= parameters_[s.speedParameter].f;
    return std::max(0.0, rate);
}

AnimatorStateInfo Animator::Info(int layer, const Playback& p) const {
    AnimatorStateInfo info;
    // An empty playback reports the default info, which IsName matches to nothing.
    if (p.state < 0) return info;
    const AnimatorState& s = StateOf(layer, p);
    info.nameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.normalizedTime = static_cast<float>(p.time);
    info.length = s.length;
    // Reports the plain product, so unlike Rate it can be negative.
    info.speed = s.speed * (s.speedParameter >= 0 ? parameters_[s.speedParameter].f : 1.f);
    info.loop = s.loop;
    return info;
}

// Runs one behaviour hook through the engine's SafeCall. hookDepth_ counts hooks on the stack,
// which MakeBehaviours and Step read before they release behaviour objects.
void Animator::CallBehaviour(const char* hook, const std::function<void()>& call) {
    ++hookDepth_;
    GetEngine().SafeCall(*this, hook, call);
    --hookDepth_;
}

// Asked after each hook or event handler, since either may have destroyed, disabled or deactivated
// this animator.
bool Animator::StillLive() const {
    return IsAlive() && IsActiveAndEnabled();
}

// ---- Playing states ----------------------------------------------------------------------

bool Animator::ResolveState(int hash, std::string_view name, int& layer, int& state) {
    // Turns a hash into a layer and state index. The name serves the warnings alone and is empty
    // for calls by hash. On false, nothing has been changed but the two output arguments.
    if (!controller_) {
        WarnOnce("Animator on '" + Name() + "' has no controller; cannot play " +
                 Label(hash, name));
        return false;
    }
    // A negative layer means any: layers are searched in order and the first that has the state
    // wins, its index being handed back through layer.
    if (layer < 0) {
        for (int l = 0; l < static_cast<int>(layers_.size()); ++l)
            if ((state = controller_->FindState(l, hash)) >= 0) {
                layer = l;
                return true;
            }
        WarnOnce("Animator on '" + Name() + "': controller '" + controller_->Name() +
                 "' has no state " + Label(hash, name));
        return false;
    }
    if (!ValidLayer(layer, "Play")) return false;
    if ((state = controller_->FindState(layer, hash)) >= 0) return true;
    WarnOnce("Animator on '" + Name() + "': layer '" + controller_->Layers()[layer].name +
             "' has no state " + Label(hash, name));
    return false;
}

// The one way in for Play and all cross-fades. A duration is in seconds when fixedDuration is set,
// else in lengths of the current state; the offset is in seconds or in lengths of the target. The
// layer changes at once, but its hooks run at the next SyncBehaviours.
void Animator::Request(int hash, std::string_view name, int layer, float duration,
                       bool fixedDuration, float offset, bool offsetInSeconds) {
    int state = -1;
    if (!ResolveState(hash, name, layer, state)) return;
    Layer& l = layers_[layer];
    const auto& states = controller_->Layers()[layer].states;
    const AnimatorState& target = states[state];
    // An offset not above kKeepTime, NaN included, asks to keep a state that already plays rather
    // than restart it.
    const bool keep = !(offset > kKeepTime);

    // A relative duration of 0.25 from a 2 s state fades for 0.5 s. A zero, negative or non-finite
    // duration, or a layer with nothing to fade from, leaves 0, which Begin takes as a cut.
    float fade = 0;
    if (std::isfinite(duration) && duration > 0 && l.current.state >= 0)
        fade = fixedDuration ? duration : duration * states[l.current.state].length;
    // A layer holds just two playbacks, so a new fade first ends the running one: the incoming
    // state takes over at full strength and the outgoing one is dropped.
    if (fade > 0 && l.fading) {
        l.current = l.next;
        l.next = {};
        l.fading = false;
    }
    if (keep) {
        // A fade is still running here just for a request without a fade time, since the block
        // above ends it otherwise. The target is already coming in, so it carries on.
        if (l.fading && l.next.state == state) return;
        // The target is the state being left or held: it goes on from its present time, and a fade
        // away from it is cancelled.
        if (l.current.state == state) {
            l.next = {};
            l.fading = false;
            return;
        }
    }

    // Seconds become normalised time by the target's length: 0.5 s into a 2 s state starts at
    // 0.25.
    Begin(l, state, keep ? 0 : StartTime(target, offsetInSeconds ? offset / target.length : offset),
          fade);
}

// Starts a playback, either as the incoming half of a fade or as a cut that replaces both halves.
// normalizedTime must already have been through StartTime or be 0.
void Animator::Begin(Layer& l, int state, double normalizedTime, float fadeSeconds) {
    Playback p;
    p.state = state;
    // SyncBehaviours tells plays apart by serial, not by state, so restarting the same state still
    // gives an exit and an enter.
    p.serial = nextSerial_++;
    p.time = normalizedTime;
    if (fadeSeconds > 0) {
        l.next = p;
        l.fading = true;
        l.fadeDuration = fadeSeconds;
        l.fadeElapsed = 0;
    } else {
        l.current = p;
        l.next = {};
        l.fading = false;
    }
}

// A fade of 0 makes Request cut to the state at once.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Request(StringToHash(stateName), stateName, layer, 0, true, normalizedTime, false);
}
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    Request(stateHash, {}, layer, 0, true, normalizedTime, false);
}
void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    Request(StringToHash(stateName), stateName, layer, normalizedDuration, false,
            normalizedTimeOffset, false);
}
void Animator::CrossFade(int stateHash, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    Request(stateHash, {}, layer, normalizedDuration, false, normalizedTimeOffset, false);
}
// Both duration and offset are in seconds here, unlike in CrossFade, where they are fractions of
// the current and the target state.
void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedDuration, int layer,
                                    float fixedTimeOffset) {
    Request(StringToHash(stateName), stateName, layer, fixedDuration, true, fixedTimeOffset, true);
}
void Animator::CrossFadeInFixedTime(int stateHash, float fixedDuration, int layer,
                                    float fixedTimeOffset) {
    Request(stateHash, {}, layer, fixedDuration, true, fixedTimeOffset, true);
}

// ---- Stepping ----------------------------------------------------------------------------

void Animator::Step(float deltaSeconds) {
    // One frame of the animator. Nothing is done without a controller, and a negative speed counts
    // as 0, which freezes the animator like a pause.
    if (!controller_) return;
    const double dt = static_cast<double>(deltaSeconds) * std::max(0.f, speed);
    // A step of no time (a paused game) leaves everything frozen, behaviours included.
    if (!(dt > 0)) return;
    // No behaviour is on the call stack now, so objects parked by MakeBehaviours can be destroyed.
    if (hookDepth_ == 0) retired_.clear();
    const std::uint64_t generation = generation_;
    // Runs the hooks for states played since the last step, so that OnStateEnter comes before the
    // state's time moves.
    SyncBehaviours();
    if (!StillLive() || generation != generation_) return;

    // Keeps the authored events that events_ points to alive whatever a handler swaps in.
    const std::shared_ptr<const AnimatorController> playing = controller_;
    std::vector<PendingEvent>& events = events_;
    events.clear();
    for (int li = 0; li < static_cast<int>(layers_.size()); ++li) {
        // No hook or handler runs inside this loop, events being gathered for later, so the
        // reference into layers_ stays valid.
        Layer& l = layers_[li];
        // A layer without a playing state waits until Play or a cross-fade gives it one.
        if (l.current.state < 0) continue;
        double t0 = l.current.time;
        AdvancePlayback(li, l.current, dt, events);
        double t1 = l.current.time;
        // Both halves of a fade keep moving and can raise events. The fade itself runs on the
        // animator's scaled time, not on either state's own speed.
        if (l.fading) {
            const double n0 = l.next.time;
            AdvancePlayback(li, l.next, dt, events);
            l.fadeElapsed += static_cast<float>(dt);
            if (l.fadeElapsed >= l.fadeDuration) {
                l.current = l.next;
                l.next = {};
                l.fading = false;
                // The incoming state is now the current one, so the exit-time test below must see
                // the span that state has just covered.
                t0 = n0;
                t1 = l.current.time;
            }
        }
        // Controller transitions wait while a fade runs. In the step that ends one, they are
        // tested at once, so a chain of transitions loses no frame.
        if (!l.fading) EvaluateTransitions(li, t0, t1);
    }

    // Handlers run once all layers have advanced and chosen their transitions, so they see a
    // consistent animator. The states they play are picked up by the SyncBehaviours below and
    // posed in this same step.
    DispatchEvents(events);
    if (!StillLive() || generation != generation_) return;
    SyncBehaviours();
    if (!StillLive() || generation != generation_) return;

    ApplyPose();

    // Lists the update calls with their state info before the first hook runs, so a hook that
    // plays another state does not change what the later ones are told.
    std::vector<BehaviourUpdate>& updates = updates_;
    updates.clear();
    for (int li = 0; li < static_cast<int>(layers_.size()); ++li) {
        const Layer& l = layers_[li];
        for (const Playback* p : {&l.current, l.fading ? &l.next : nullptr})
            if (p && p->state >= 0 && !behaviours_[li][p->state].empty())
                updates.push_back({li, p->state, Info(li, *p)});
    }
    // Hooks may play states but never step this animator, so updates_ stays as filled here.
    for (const BehaviourUpdate& u : updates)
        for (const auto& b : behaviours_[u.layer][u.state]) {
            // One captured reference keeps the std::function within its inline storage.
            struct {
                AnimatorStateBehaviour* behaviour;
                Animator* animator;
                const BehaviourUpdate* update;
            } call{b.get(), this, &u};
            CallBehaviour("OnStateUpdate", [&call] {
                call.behaviour->OnStateUpdate(*call.animator, call.update->info,
                                              call.update->layer);
            });
            // After a reset or a controller swap, the behaviour lists being walked are out of
            // date, so the loop must end here.
            if (!StillLive() || generation != generation_) return;
        }
}

// Moves one playback by dt seconds and gathers the events it passes. Time is counted in plays of
// the state: 0.1 s at rate 2 in a 0.5 s state adds 0.4. A looping state counts on past 1, a single
// play stops there.
void Animator::AdvancePlayback(int layer, Playback& p, double dt,
                               std::vector<PendingEvent>& events) {
    const AnimatorState& s = StateOf(layer, p);
    const double t0 = p.time;
    double t1 = t0 + dt * Rate(s) / s.length;
    if (!s.loop) t1 = std::min(t1, 1.0);
    const bool fresh = p.fresh;
    p.time = t1;
    p.fresh = false;
    // The entered list holds copies. Once a playback is replaced, its copy is what remains, so it
    // must carry the last time for OnStateExit to report.
    for (Playback& e : layers_[layer].entered)
        if (e.serial == p.serial) e.time = t1;
    if (s.events.empty()) return;

    // Events fire in (t0, t1], or [t0, t1] on a state's first step; a step longer than a whole
    // cycle fires each event of a looping state once.
    double lo = t0;
    bool inclusive = fresh;
    // From 0.2 to 2.7 the window becomes (1.7, 2.7], one whole cycle with its start left out, so
    // no event can fall in it twice.
    if (s.loop && t1 - t0 > 1) {
        lo = t1 - 1;
        inclusive = false;
    }
    const AnimatorStateInfo info = Info(layer, p);
    // Queues an event at absolute position pos if it lies in the window. Its place within the
    // step, from 0 to 1, lets DispatchEvents merge the layers by time; a playback that did not
    // move uses 0.
    auto consider = [&](double pos, const AnimationEvent& e) {
        if (!(pos > lo || (inclusive && pos >= lo)) || pos > t1) return;
        events.push_back({t1 > t0 ? (pos - t0) / (t1 - t0) : 0.0, events.size(), &e, layer, info});
    };
    if (s.loop) {
        // Each cycle the window touches is tried: from 0.9 to 1.1, an event at 0.05 is refused as
        // 0.05 and accepted as 1.05.
        for (double k = std::floor(lo); k <= std::floor(t1); k += 1)
            for (const AnimationEvent& e : s.events)
                consider(k + std::clamp(static_cast<double>(e.time), 0.0, 1.0), e);
    } else {
        // Time ends at 1 here, so an event authored beyond 1 does not fire. Once the play has
        // ended the window is empty and nothing repeats.
        for (const AnimationEvent& e : s.events) consider(e.time, e);
    }
}

// Tells whether the step from t0 to t1 satisfies the exit time. For a single play, and for a loop
// with an exit time of 1 or more, it stays satisfied once passed; a single play caps it at 1 so
// that it can be reached.
bool Animator::ExitTimeReached(const AnimatorState& s, const AnimatorTransition& t, double t0,
                               double t1) const {
    const double e = t.exitTime;
    if (!s.loop) return t1 >= std::min(e, 1.0);
    if (e >= 1) return t1 >= e;
    // Below one cycle the exit time comes round once per loop.
    const double k = std::floor(t1 - e);
    // With exit time 0.75, a step from 1.6 to 1.8 gives k = 1 and 1.75 > 1.6, so it passes. The
    // next step, from 1.8, fails until 2.75, so conditions not met at the crossing wait a whole
    // cycle. k >= 0 rules out times before the first crossing.
    return k >= 0 && k + e > t0;
}

// All conditions must hold, so a transition without conditions passes. Triggers are read here but
// not used up; StartTransition does that for the one transition taken.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    const auto& defs = controller_->Parameters();
    for (const AnimatorCondition& c : t.conditions) {
        const ParameterValue& v = parameters_[c.parameter];
        const bool isInt = defs[c.parameter].type == AnimatorParameterType::Int;
        // Thresholds are stored as floats, so equality on ints uses the rounded value. Greater and
        // Less use it as it is: an int of 2 is greater than 1.5.
        const int ti = static_cast<int>(std::lround(c.threshold));
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = isInt ? v.i > c.threshold : v.f > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = isInt ? v.i < c.threshold : v.f < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = v.i == ti;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v.i != ti;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Takes at most one transition per layer and step. Those from any state go before the state's own,
// and within each list the first that is ready wins, so authored order is priority.
void Animator::EvaluateTransitions(int layer, double t0, double t1) {
    const AnimatorLayer& def = controller_->Layers()[layer];
    const int current = layers_[layer].current.state;
    const AnimatorState& s = def.states[current];
    auto ready = [&](const AnimatorTransition& t) {
        return (!t.hasExitTime || ExitTimeReached(s, t, t0, t1)) && ConditionsHold(t);
    };
    for (const AnimatorTransition& t : def.anyStateTransitions) {
        // Without this, an any-state transition whose condition stays true would restart its own
        // destination on every step.
        if (t.destination == current && !t.canTransitionToSelf) continue;
        if (ready(t)) return StartTransition(layer, t);
    }
    for (const AnimatorTransition& t : s.transitions)
        if (ready(t)) return StartTransition(layer, t);
}

void Animator::StartTransition(int layer, const AnimatorTransition& t) {
    const auto& defs = controller_->Parameters();
    // Uses up the triggers this transition tested. Triggers of transitions not taken stay set and
    // can fire one later.
    for (const AnimatorCondition& c : t.conditions)
        if (defs[c.parameter].type == AnimatorParameterType::Trigger)
            parameters_[c.parameter].b = false;
    Layer& l = layers_[layer];
    const auto& states = controller_->Layers()[layer].states;
    // Needs a current state, which Step guarantees. A relative duration counts in lengths of the
    // state being left, and a result of 0 makes Begin cut.
    const float fade =
        t.hasFixedDuration ? t.duration : t.duration * states[l.current.state].length;
    Begin(l, t.destination, StartTime(states[t.destination], t.offset), fade);
}

// Sends the gathered events to the receivers on this entity, in the order they were passed during
// the step across all layers.
void Animator::DispatchEvents(std::vector<PendingEvent>& events) {
    // std::sort does not keep equal elements in order, so the gathering order settles ties.
    std::sort(events.begin(), events.end(), [](const PendingEvent& a, const PendingEvent& b) {
        return a.when < b.when || (a.when == b.when && a.order < b.order);
    });
    for (const PendingEvent& pe : events) {
        // Assigned into one kept event, so its strings reuse their storage.
        dispatched_ = *pe.event;
        dispatched_.layerIndex = pe.layer;
        dispatched_.animatorStateInfo = pe.info;
        // Collected anew for each event, because the handlers of the one before may have added or
        // removed components.
        receivers_.clear();
        for (const auto& c : GetEntity().Components())
            if (dynamic_cast<AnimationEventReceiver*>(c.get())) receivers_.emplace_back(c.get());
        if (receivers_.empty())
            WarnOnce("Animator on '" + Name() + "': animation event '" + dispatched_.functionName +
                     "' has no receiver");
        for (std::size_t i = 0; i < receivers_.size(); ++i) {
            Component* c = receivers_[i].Get();
            // A receiver destroyed by an earlier handler of this same event reads as null and is
            // passed over.
            if (!c) continue;
            auto* receiver = dynamic_cast<AnimationEventReceiver*>(c);
            const AnimationEvent& event = dispatched_;
            GetEngine().SafeCall(*c, "OnAnimationEvent",
                                 [receiver, &event] { receiver->OnAnimationEvent(event); });
            // Generation is not checked: after a reset or controller swap the remaining events
            // still go out, kept valid by the controller reference that Step holds.
            if (!StillLive()) return;
        }
    }
}

// Brings the behaviours in line with what plays now. Each layer's entered list records the
// playbacks whose OnStateEnter was due; serials that no longer play get an exit, new ones an
// enter. A state started and replaced between two calls gets neither hook.
void Animator::SyncBehaviours() {
    // Step never runs inside a hook of this animator, so the kept list is free here.
    std::vector<BehaviourCall>& calls = calls_;
    // Hooks may play further states, so rounds repeat until nothing changes. If an OnStateEnter
    // plays another state, the next round exits the first and enters the second.
    for (int round = 0; round < kMaxBehaviourRounds; ++round) {
        calls.clear();
        for (int li = 0; li < static_cast<int>(layers_.size()); ++li) {
            Layer& l = layers_[li];
            const Playback* playing[2] = {};
            int count = 0;
            if (l.current.state >= 0) playing[count++] = &l.current;
            if (l.fading) playing[count++] = &l.next;
            auto isPlaying = [&](std::uint64_t serial) {
                return std::any_of(playing, playing + count,
                                   [serial](const Playback* p) { return p->serial == serial; });
            };
            // Exits are queued before enters, so within a layer the old state is left before the
            // new one is entered.
            for (auto it = l.entered.begin(); it != l.entered.end();) {
                if (isPlaying(it->serial)) {
                    ++it;
                    continue;
                }
                calls.push_back({li, it->state, Info(li, *it), false});
                it = l.entered.erase(it);
            }
            for (int i = 0; i < count; ++i) {
                const Playback* p = playing[i];
                const bool known =
                    std::any_of(l.entered.begin(), l.entered.end(),
                                [p](const Playback& e) { return e.serial == p->serial; });
                if (known) continue;
                // Recorded before the hook runs, so a hook that plays another state still leaves
                // this one known and its exit is not lost.
                l.entered.push_back(*p);
                calls.push_back({li, p->state, Info(li, *p), true});
            }
        }
        if (calls.empty()) return;
        // Taken after the lists are built: a reset by any hook below makes the remaining calls,
        // which hold old layer and state indices, invalid.
        const std::uint64_t generation = generation_;
        for (const BehaviourCall& call : calls)
            for (const auto& b : behaviours_[call.layer][call.state]) {
                // One captured reference keeps the std::function within its inline storage.
                struct {
                    AnimatorStateBehaviour* behaviour;
                    Animator* animator;
                    const BehaviourCall* call;
                } hook{b.get(), this, &call};
                if (call.enter)
                    CallBehaviour("OnStateEnter", [&hook] {
                        hook.behaviour->OnStateEnter(*hook.animator, hook.call->info,
                                                     hook.call->layer);
                    });
                else
                    CallBehaviour("OnStateExit", [&hook] {
                        hook.behaviour->OnStateExit(*hook.animator, hook.call->info,
                                                    hook.call->layer);
                    });
                if (!StillLive() || generation != generation_) return;
            }
    }
    WarnOnce("Animator on '" + Name() +
             "': state behaviours kept switching states; the rest waits for the next step");
}

// ---- Posing ------------------------------------------------------------------------------

namespace {

// At full weight b is returned as it is, so the target is hit without rounding error.
inline float Blend(float a, float b, float t) {
    return t >= 1 ? b : a + (b - a) * t;
}

inline Vector3 Blend(const Vector3& a, const Vector3& b, float t) {
    return t >= 1 ? b : a + (b - a) * t;
}

// Normalised lerp the shorter way: what pose blending needs at a fraction of slerp's cost (the
// two meet at the halfway point and at the ends).
inline Quaternion Blend(const Quaternion& a, const Quaternion& b, float t) {
    if (t >= 1) return b;
    // A negative dot product means the two lie on opposite hemispheres. Turning b's sign around
    // describes the same rotation by the shorter way.
    const float s = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z < 0 ? -t : t;
    const float u = 1 - t;
    const Quaternion q(u * a.w + s * b.w, u * a.x + s * b.x, u * a.y + s * b.y, u * a.z + s * b.z);
    const float sq = q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z;
    return sq > 1e-24f ? q * (1.f / std::sqrt(sq)) : b;
}

/// Seconds into the state's clip at its normalised time.
float ClipTime(const AnimatorState& s, double normalized) {
    // A loop at 2.25 is a quarter into its cycle, which in a 2 s clip is 0.5 s. A single play
    // holds its end pose at 1.
    const double n =
        s.loop ? normalized - std::floor(normalized) : std::clamp(normalized, 0.0, 1.0);
    return static_cast<float>(n) * s.motion->Length();
}

/// The loop period a looping state's curves are evaluated with; 0 for a single play.
float Period(const AnimatorState& s) {
    return s.loop ? s.motion->Length() : 0.f;
}

}  // namespace

// Gives each blending pass a fresh number. A channel counts as marked when its mark equals that
// number, so the mark arrays need no clearing per frame. When the counter wraps to 0 they are
// cleared once and it restarts at 1, as 0 means unmarked.
std::uint32_t Animator::NextStamp() {
    if (++stamp_ == 0) {
        std::fill(fromMark_.begin(), fromMark_.end(), 0u);
        std::fill(toMark_.begin(), toMark_.end(), 0u);
        std::fill(writeMark_.begin(), writeMark_.end(), 0u);
        stamp_ = 1;
    }
    return stamp_;
}

// Resolves the controller's binding paths to transforms and components of this entity. A path that
// is not found leaves an empty target, which ApplyPose skips, and warns once. Mark arrays hold
// three entries per transform (position, rotation, scale) followed by one per property.
void Animator::Bind() {
    const auto& bindings = controller_->Bindings();
    const std::size_t n = bindings.size();
    Transform& self = GetEntity().GetTransform();
    targets_.assign(n, nullptr);
    for (std::size_t b = 0; b < n; ++b) {
        const AnimatorBinding& binding = bindings[b];
        targets_[b] = binding.path.empty() ? &self : self.Find(binding.path);
        if (!targets_[b])
            WarnOnce("Animator on '" + Name() + "': clip '" + binding.firstClip + "' animates '" +
                     binding.path + "', which is not below it; skipped");
    }
    const auto& properties = controller_->PropertyBindings();
    const std::size_t m = properties.size();
    propertyTargets_.assign(m, PropertyTarget{});
    for (std::size_t p = 0; p < m; ++p) {
        const AnimatorPropertyBinding& binding = properties[p];
        const Transform* at = binding.path.empty() ? &self : self.Find(binding.path);
        PropertyTarget& target = propertyTargets_[p];
        if (at)
            for (const auto& c : at->GetEntity().Components()) {
                auto* animatable = dynamic_cast<AnimatableProperties*>(c.get());
                const int slot =
                    animatable ? animatable->FindAnimatedProperty(binding.property) : -1;
                // The first component in order that knows the property takes it; later ones on the
                // same entity are not asked.
                if (slot < 0) continue;
                target = {Ref<Component>(c.get()), animatable, slot};
                break;
            }
        if (!target.target)
            WarnOnce("Animator on '" + Name() + "': clip '" + binding.firstClip + "' animates '" +
                     binding.property + "' of '" + binding.path +
                     "', which no component there has; skipped");
    }
    pose_.resize(n);
    fadeFrom_.resize(n);
    propertyPose_.resize(m);
    propertyFrom_.resize(m);
    fromMark_.assign(n * 3 + m, 0u);
    toMark_.assign(n * 3 + m, 0u);
    writeMark_.assign(n * 3 + m, 0u);
    // All marks are 0 now as well, so the next stamp, 1, matches none of them.
    stamp_ = 0;
    boundVersion_ = Transform::HierarchyVersion();
}

// Computes the pose in buffers and writes it out at the end. Layers are applied in order, each
// blended by its weight over the result so far: 10 below and 20 keyed at weight 0.25 give 12.5.
void Animator::ApplyPose() {
    const auto& bindings = controller_->Bindings();
    const std::size_t n = bindings.size(), m = controller_->PropertyBindings().size();
    if (n == 0 && m == 0) return;
    // targets_ holds plain pointers, so after a hierarchy change they must be found again before
    // anything reads them.
    if (boundVersion_ != Transform::HierarchyVersion()) Bind();
    // Blending starts from the present local values, which is what a layer below full weight mixes
    // with.
    for (std::size_t b = 0; b < n; ++b)
        if (const Transform* t = targets_[b])
            pose_[b] = {t->LocalPosition(), t->LocalRotation(), t->LocalScale()};
    for (std::size_t p = 0; p < m; ++p) {
        PropertyTarget& t = propertyTargets_[p];
        if (!t.target) continue;
        // A component destroyed without its entity leaves the hierarchy as it was.
        if (!t.owner) {
            t = PropertyTarget{};
            continue;
        }
        propertyPose_[p] = t.target->GetAnimatedProperty(t.slot);
    }

    // Calls f(mark index, value being blended, fading-out sample, curve) for each animated
    // channel of the state's clip that has a target: the transform properties, then the
    // component properties.
    auto eachChannel = [this, n](const AnimatorState& s, auto&& f) {
        if (!s.motion) return;
        const auto& tracks = s.motion->Tracks();
        for (std::size_t k = 0; k < tracks.size(); ++k) {
            const auto b = static_cast<std::size_t>(s.trackBindings[k]);
            // Without a target nothing was loaded into the pose, so the track is left out of all
            // passes.
            if (!targets_[b]) continue;
            const TransformTrack& track = tracks[k];
            Pose &value = pose_[b], &from = fadeFrom_[b];
            if (!track.position.Empty()) f(b * 3, value.position, from.position, track.position);
            if (!track.rotation.Empty())
                f(b * 3 + 1, value.rotation, from.rotation, track.rotation);
            if (!track.scale.Empty()) f(b * 3 + 2, value.scale, from.scale, track.scale);
        }
        const auto& properties = s.motion->PropertyTracks();
        for (std::size_t k = 0; k < properties.size(); ++k) {
            const auto p = static_cast<std::size_t>(s.propertyTrackBindings[k]);
            if (propertyTargets_[p].target)
                f(n * 3 + p, propertyPose_[p], propertyFrom_[p], properties[k].curve);
        }
    };

    // Collects over all layers which channels received a value, while the from and to stamps below
    // are renewed for each fading layer.
    const std::uint32_t written = NextStamp();
    for (int li = 0; li < static_cast<int>(layers_.size()); ++li) {
        const Layer& l = layers_[li];
        const float w = l.weight;
        if (!(w > 0) || l.current.state < 0) continue;
        const AnimatorState& from = StateOf(li, l.current);
        if (!l.fading) {
            if (!from.motion) continue;
            const float time = ClipTime(from, l.current.time), period = Period(from);
            eachChannel(from, [&](std::size_t i, auto& value, auto&, const auto& curve) {
                value = Blend(value, curve.Evaluate(time, period), w);
                writeMark_[i] = written;
            });
            continue;
        }

        // A cross-fade: the layer's value goes from the old state's to the new one's by the
        // fade's progress; a property only one of them keys fades against the layers below.
        const AnimatorState& to = StateOf(li, l.next);
        const float fade = std::clamp(l.fadeElapsed / l.fadeDuration, 0.f, 1.f);
        // A new stamp per layer keeps samples that an earlier layer left in the shared buffers
        // from being taken for this one's.
        const std::uint32_t fromStamp = NextStamp();
        if (from.motion) {
            const float time = ClipTime(from, l.current.time), period = Period(from);
            // First pass: samples the outgoing state aside and leaves the pose untouched, because
            // the next passes still need the value from the layers below.
            eachChannel(from, [&](std::size_t i, auto&, auto& sample, const auto& curve) {
                sample = curve.Evaluate(time, period);
                fromMark_[i] = fromStamp;
            });
        }
        const std::uint32_t toStamp = NextStamp();
        if (to.motion) {
            const float time = ClipTime(to, l.next.time), period = Period(to);
            eachChannel(to, [&](std::size_t i, auto& value, auto& sample, const auto& curve) {
                // Second pass: with 10 from the old state, 20 from the new and the fade at 0.25,
                // the layer's value is 12.5. If the old state does not key the channel, the fade
                // starts from the value below instead.
                const auto start = fromMark_[i] == fromStamp ? sample : value;
                value = Blend(value, Blend(start, curve.Evaluate(time, period), fade), w);
                toMark_[i] = toStamp;
                writeMark_[i] = written;
            });
        }
        if (from.motion) {
            eachChannel(from, [&](std::size_t i, auto& value, auto& sample, const auto&) {
                // Third pass: channels that just the old state keys. Those the new state keys were
                // finished above and must not be blended twice. A sample of 10 over 0 at fade 0.25
                // gives 7.5.
                if (toMark_[i] == toStamp) return;
                value = Blend(value, Blend(sample, value, fade), w);
                writeMark_[i] = written;
            });
        }
    }

    // Channels that no layer touched are not written, so whatever other code set there stays.
    for (std::size_t b = 0; b < n; ++b) {
        Transform* t = targets_[b];
        if (!t) continue;
        const Pose& p = pose_[b];
        if (writeMark_[b * 3] == written) t->SetLocalPosition(p.position);
        if (writeMark_[b * 3 + 1] == written) t->SetLocalRotation(p.rotation);
        if (writeMark_[b * 3 + 2] == written) t->SetLocalScale(p.scale);
    }
    for (std::size_t p = 0; p < m; ++p) {
        const PropertyTarget& t = propertyTargets_[p];
        if (t.target && writeMark_[n * 3 + p] == written)
            t.target->SetAnimatedProperty(t.slot, propertyPose_[p]);
    }
}

// ---- Parameters --------------------------------------------------------------------------

const Animator::ParameterValue* Animator::Value(int hash, std::string_view name,
                                                AnimatorParameterType a,
                                                AnimatorParameterType b) const {
    // Finds a parameter and checks its type, which may be a or b; the warning names a. The pointer
    // goes into parameters_, so it must not be kept across a reset.
    if (!controller_) {
        WarnOnce("Animator on '" + Name() + "' has no controller; parameter " + Label(hash, name) +
                 " is unknown");
        return nullptr;
    }
    const int i = controller_->FindParameter(hash);
    if (i < 0) {
        WarnOnce("Animator on '" + Name() + "': controller '" + controller_->Name() +
                 "' has no parameter " + Label(hash, name));
        return nullptr;
    }
    const AnimatorParameterType t = controller_->Parameters()[i].type;
    if (t != a && t != b) {
        WarnOnce("Animator on '" + Name() + "': parameter " + Label(hash, name) + " is not " +
                 KindName(a));
        return nullptr;
    }
    return &parameters_[i];
}

Animator::ParameterValue* Animator::Value(int hash, std::string_view name, AnimatorParameterType a,
                                          AnimatorParameterType b) {
    // Shares the lookup of the const overload. Dropping const is legal because this animator is
    // not const here.
    return const_cast<ParameterValue*>(std::as_const(*this).Value(hash, name, a, b));
}

// Moves a float parameter toward target. Without a damp time it jumps and forgets its velocity;
// with one but without elapsed time it stays where it is.
void Animator::Damp(int hash, std::string_view name, float target, float dampTime,
                    float deltaTime) {
    ParameterValue* slot = Value(hash, name, Kind::Float);
    if (!slot) return;
    ParameterValue& v = *slot;
    if (!(dampTime > 0)) {
        v.f = target;
        v.velocity = 0;
        return;
    }
    if (!(deltaTime > 0)) return;
    // Exact step of a critically damped spring x'' = -w^2 (x - target) - 2 w x', w = 2 / dampTime.
    const double w = 2.0 / dampTime, dt = deltaTime;
    // With dampTime 0.2 (w = 10), dt 0.1, value 0 and target 1: decay is 0.368, offset -1, k -10,
    // so the value becomes 1 - 2 * 0.368 = 0.264 and the velocity 3.68. Being exact, two half
    // steps give the same as one whole step, apart from rounding.
    const double decay = std::exp(-w * dt);
    const double offset = v.f - target;
    const double k = v.velocity + w * offset;
    v.f = static_cast<float>(target + (offset + k * dt) * decay);
    v.velocity = static_cast<float>((v.velocity - w * k * dt) * decay);
}

void Animator::SetFloat(std::string_view name, float value) {
    // A damp time of 0 takes the jump in Damp, which also clears velocity left over from damped
    // calls.
    Damp(StringToHash(name), name, value, 0, 0);
}
void Animator::SetFloat(int hash, float value) {
    Damp(hash, {}, value, 0, 0);
}
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    Damp(StringToHash(name), name, value, dampTime, deltaTime);
}
void Animator::SetFloat(int hash, float value, float dampTime, float deltaTime) {
    Damp(hash, {}, value, dampTime, deltaTime);
}

float Animator::GetFloat(std::string_view n) const {
    const ParameterValue* p = Value(StringToHash(n), n, Kind::Float);
    return p ? p->f : 0.f;
}
float Animator::GetFloat(int hash) const {
    const ParameterValue* p = Value(hash, {}, Kind::Float);
    return p ? p->f : 0.f;
}
void Animator::SetBool(std::string_view n, bool v) {
    if (ParameterValue* p = Value(StringToHash(n), n, Kind::Bool)) p->b = v;
}
void Animator::SetBool(int hash, bool v) {
    if (ParameterValue* p = Value(hash, {}, Kind::Bool)) p->b = v;
}
bool Animator::GetBool(std::string_view n) const {
    // Triggers may be read as bools, to see whether one is still waiting, but SetBool refuses
    // them.
    const ParameterValue* p = Value(StringToHash(n), n, Kind::Bool, Kind::Trigger);
    return p && p->b;
}
bool Animator::GetBool(int hash) const {
    const ParameterValue* p = Value(hash, {}, Kind::Bool, Kind::Trigger);
    return p && p->b;
}
void Animator::SetInteger(std::string_view n, int v) {
    if (ParameterValue* p = Value(StringToHash(n), n, Kind::Int)) p->i = v;
}
void Animator::SetInteger(int hash, int v) {
    if (ParameterValue* p = Value(hash, {}, Kind::Int)) p->i = v;
}
int Animator::GetInteger(std::string_view n) const {
    const ParameterValue* p = Value(StringToHash(n), n, Kind::Int);
    return p ? p->i : 0;
}
int Animator::GetInteger(int hash) const {
    const ParameterValue* p = Value(hash, {}, Kind::Int);
    return p ? p->i : 0;
}
void Animator::SetTrigger(std::string_view n) {
    // Stays set until a transition that tests it is taken, ResetTrigger is called or the animator
    // is reset.
    if (ParameterValue* p = Value(StringToHash(n), n, Kind::Trigger)) p->b = true;
}
void Animator::SetTrigger(int hash) {
    if (ParameterValue* p = Value(hash, {}, Kind::Trigger)) p->b = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (ParameterValue* p = Value(StringToHash(n), n, Kind::Trigger)) p->b = false;
}
void Animator::ResetTrigger(int hash) {
    if (ParameterValue* p = Value(hash, {}, Kind::Trigger)) p->b = false;
}

// ---- Layers and queries ------------------------------------------------------------------

int Animator::LayerCount() const {
    return static_cast<int>(layers_.size());
}

int Animator::GetLayerIndex(std::string_view name) const {
    return controller_ ? controller_->FindLayer(name) : -1;
}

std::string Animator::GetLayerName(int layer) const {
    // Unlike the other layer queries, this returns an empty name for a bad index without a
    // warning.
    if (!controller_ || layer < 0 || layer >= LayerCount()) return {};
    return controller_->Layers()[layer].name;
}

float Animator::GetLayerWeight(int layer) const {
    return ValidLayer(layer, "GetLayerWeight") ? layers_[layer].weight : 0.f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Weights are kept within 0 to 1, and a non-finite one becomes 0, which makes ApplyPose skip
    // the layer.
    if (ValidLayer(layer, "SetLayerWeight"))
        layers_[layer].weight = std::clamp(std::isfinite(weight) ? weight : 0.f, 0.f, 1.f);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!ValidLayer(layer, "GetCurrentAnimatorStateInfo")) return {};
    return Info(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    // Outside a fade there is no next state, and the default info is returned without a warning.
    if (!ValidLayer(layer, "GetNextAnimatorStateInfo") || !layers_[layer].fading) return {};
    return Info(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return ValidLayer(layer, "IsInTransition") && layers_[layer].fading;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (!ValidLayer(layer, "GetCurrentAnimatorClipInfo")) return {};
    const Layer& l = layers_[layer];
    if (l.current.state < 0) return {};
    const AnimatorState& s = StateOf(layer, l.current);
    if (s.clip.empty()) return {};
    // The weight is this state's share of the fade: 0.1 s into a 0.4 s fade it is 0.75, and the
    // next state's is 0.25. The layer's own weight is not counted in.
    const float progress = l.fading ? std::clamp(l.fadeElapsed / l.fadeDuration, 0.f, 1.f) : 0.f;
    return {{s.clip, s.length, 1.f - progress}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    if (!ValidLayer(layer, "GetNextAnimatorClipInfo")) return {};
    const Layer& l = layers_[layer];
    if (!l.fading) return {};
    const AnimatorState& s = StateOf(layer, l.next);
    if (s.clip.empty()) return {};
    return {{s.clip, s.length, std::clamp(l.fadeElapsed / l.fadeDuration, 0.f, 1.f)}};
}

bool Animator::HasState(int layer, int stateHash) const {
    return controller_ && controller_->FindState(layer, stateHash) >= 0;
}

// ---- Inverse kinematics ------------------------------------------------------------------

void Animator::SetIKPosition(IKGoal goal, const Vector3& position) {
    // The goal is used directly as an index, so it must be one of the real goals. ApplyPose does
    // not read these values; ResetToDefaults clears them.
    ik_[static_cast<int>(goal)].position = position;
}
Vector3 Animator::GetIKPosition(IKGoal goal) const {
    return ik_[static_cast<int>(goal)].position;
}
void Animator::SetIKRotation(IKGoal goal, const Quaternion& rotation) {
    ik_[static_cast<int>(goal)].rotation = rotation;
}
Quaternion Animator::GetIKRotation(IKGoal goal) const {
    return ik_[static_cast<int>(goal)].rotation;
}
void Animator::SetIKPositionWeight(IKGoal goal, float weight) {
    ik_[static_cast<int>(goal)].positionWeight =
        std::clamp(std::isfinite(weight) ? weight : 0.f, 0.f, 1.f);
}
float Animator::GetIKPositionWeight(IKGoal goal) const {
    return ik_[static_cast<int>(goal)].positionWeight;
}
void Animator::SetIKRotationWeight(IKGoal goal, float weight) {
    ik_[static_cast<int>(goal)].rotationWeight =
        std::clamp(std::isfinite(weight) ? weight : 0.f, 0.f, 1.f);
}
float Animator::GetIKRotationWeight(IKGoal goal) const {
    return ik_[static_cast<int>(goal)].rotationWeight;
}
void Animator::SetLookAtPosition(const Vector3& position) {
    lookAtPosition_ = position;
}
void Animator::SetLookAtWeight(float weight) {
    // Clamped like the goal weights, with non-finite input turned to 0.
    lookAtWeight_ = std::clamp(std::isfinite(weight) ? weight : 0.f, 0.f, 1.f);
}

}  // namespace platform
