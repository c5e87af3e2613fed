/*
 * Collects parameters, layers, states and transitions through chained calls and turns them into a
 * controller in Build. Each setting applies to whatever was opened last: a state after State, a
 * transition after Transition or AnyState, with inTransition_ telling which. Names are kept as
 * text in drafts and resolved only in Build, so a transition or speed parameter may name something
 * declared later. Mistakes are logged and the offending piece is replaced, ignored or dropped, so
 * the chain carries on and Build still returns a controller.
 */
#include "platform/anim/AnimatorControllerBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

bool IsNumeric(AnimatorParameterType t) {
    return t == AnimatorParameterType::Float || t == AnimatorParameterType::Int;
}

// Which parameter kinds each comparison accepts.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        // Triggers accept If alone; testing one for being unset is rejected here, and Build then
        // drops the whole transition.
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return IsNumeric(type);
        // Exact comparison is limited to ints; a float parameter has to use Greater or Less.
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

// The names match the builder methods, so AddCondition can pass them on and a misplaced call is
// logged under the name its caller wrote.
const char* ModeName(AnimatorConditionMode mode) {
    switch (mode) {
        case AnimatorConditionMode::If:
            return "If";
        case AnimatorConditionMode::IfNot:
            return "IfNot";
        case AnimatorConditionMode::Greater:
            return "Greater";
        case AnimatorConditionMode::Less:
            return "Less";
        case AnimatorConditionMode::Equals:
            return "Equals";
        case AnimatorConditionMode::NotEqual:
            return "NotEqual";
    }
    return "?";
}

}  // namespace

AnimatorControllerBuilder::AnimatorControllerBuilder(std::string name) : name_(std::move(name)) {}

// Only logs: each caller decides what to do next, such as using a fallback, skipping the setting
// or dropping a transition.
void AnimatorControllerBuilder::Problem(const std::string& message) const {
    Log::Error("Animator controller '" + name_ + "': " + message);
}

// The reference points into parameters_ and lasts until the next parameter is added, so callers
// fill in the default straight away. Duplicates are accepted here and sorted out in Build.
AnimatorParameter& AnimatorControllerBuilder::AddParameter(std::string name,
                                                           AnimatorParameterType type) {
    AnimatorParameter& p = parameters_.emplace_back();
    p.name = std::move(name);
    p.type = type;
    return p;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Float(std::string name, float value) {
    AddParameter(std::move(name), AnimatorParameterType::Float).defaultFloat = value;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Int(std::string name, int value) {
    AddParameter(std::move(name), AnimatorParameterType::Int).defaultInt = value;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Bool(std::string name, bool value) {
    AddParameter(std::move(name), AnimatorParameterType::Bool).defaultBool = value;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Trigger(std::string name) {
    AddParameter(std::move(name), AnimatorParameterType::Trigger);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Layer(std::string name, float weight) {
    LayerDraft d;
    d.layer.name = std::move(name);
    // Non-finite weights become 0 before clamping, because a NaN would pass through std::clamp
    // unchanged. So 1.5 gives 1, -2 gives 0, and infinity gives 0 rather than 1.
    d.layer.defaultWeight = std::clamp(std::isfinite(weight) ? weight : 0.f, 0.f, 1.f);
    layers_.push_back(std::move(d));
    // Closes any open transition. The new layer has no states yet, so state settings are refused
    // until State is called.
    inTransition_ = false;
    return *this;
}

// Keeps just the name, so it may come before the state it refers to; Build looks it up among this
// layer's states. A later call for the same layer replaces the earlier one.
AnimatorControllerBuilder& AnimatorControllerBuilder::DefaultState(std::string name) {
    if (layers_.empty()) Layer("Base Layer");
    layers_.back().defaultState = std::move(name);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::State(std::string name, float length) {
    if (layers_.empty()) Layer("Base Layer");
    LayerDraft& d = layers_.back();
    AnimatorState s;
    s.name = std::move(name);
    // Written as a negated comparison so that NaN, for which length > 0 is false, is caught as
    // well as 0 and negative lengths; infinity needs the second test.
    if (!(length > 0) || !std::isfinite(length)) {
        Problem("state '" + s.name + "' needs a length above 0 seconds; using 1");
        length = 1;
    }
    s.length = length;
    d.layer.states.push_back(std::move(s));
    // speedParameters runs parallel to the layer's states, one entry per state, and Build reads
    // both with the same index. An empty entry means no speed parameter.
    d.speedParameters.emplace_back();
    inTransition_ = false;
    return *this;
}

// Gives the last state of the last layer, or logs and returns null while a transition is open. To
// set up a state further after its Transition, a new State has to be opened first. The pointer
// goes stale once another state is added, so callers use it at once.
AnimatorState* AnimatorControllerBuilder::CurrentState(const char* what) {
    if (inTransition_ || layers_.empty() || layers_.back().layer.states.empty()) {
        Problem(std::string(what) + " must follow a State");
        return nullptr;
    }
    return &layers_.back().layer.states.back();
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Loop(bool loop) {
    if (AnimatorState* s = CurrentState("Loop")) s->loop = loop;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Speed(float speed) {
    if (AnimatorState* s = CurrentState("Speed")) s->speed = std::isfinite(speed) ? speed : 1.f;
    return *this;
}

// CurrentState serves only as the check here; the name goes into the draft beside the state, since
// its parameter index is not known before Build.
AnimatorControllerBuilder& AnimatorControllerBuilder::SpeedParameter(std::string parameter) {
    if (CurrentState("SpeedParameter"))
        layers_.back().speedParameters.back() = std::move(parameter);
    return *this;
}

// Sets the reported clip name alone and leaves motion as it is; the overload taking a clip object
// also supplies the keyframes.
AnimatorControllerBuilder& AnimatorControllerBuilder::Clip(std::string clipName) {
    if (AnimatorState* s = CurrentState("Clip")) s->clip = std::move(clipName);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Clip(
    std::shared_ptr<const AnimationClip> clip) {
    AnimatorState* s = CurrentState("Clip");
    if (!s) return *this;
    if (!clip) {
        Problem("state '" + s->name + "' was given no clip");
        return *this;
    }
    // The name has to be read before the next line moves the pointer away.
    s->clip = clip->Name();
    s->motion = std::move(clip);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::AddEvent(float time, std::string function,
                                                               int i, float f, std::string text) {
    AnimatorState* s = CurrentState("Event");
    if (!s) return *this;
    // A NaN time would break the ordering that the sort in Build relies on, so non-finite times
    // never reach the list.
    if (!std::isfinite(time)) {
        Problem("event '" + function + "' of state '" + s->name + "' has no finite time; dropped");
        return *this;
    }
    AnimationEvent& e = s->events.emplace_back();
    e.time = time;
    e.functionName = std::move(function);
    e.intParameter = i;
    e.floatParameter = f;
    e.stringParameter = std::move(text);
    return *this;
}

// The overloads differ in which one of the event's arguments they fill; the others stay 0 or
// empty.
AnimatorControllerBuilder& AnimatorControllerBuilder::Event(float time, std::string function) {
    return AddEvent(time, std::move(function), 0, 0, {});
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Event(float time, std::string function,
                                                            int argument) {
    return AddEvent(time, std::move(function), argument, 0, {});
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Event(float time, std::string function,
                                                            float argument) {
    return AddEvent(time, std::move(function), 0, argument, {});
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Event(float time, std::string function,
                                                            std::string argument) {
    return AddEvent(time, std::move(function), 0, 0, std::move(argument));
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Behaviour(AnimatorBehaviourFactory factory) {
    if (AnimatorState* s = CurrentState("Behaviour")) {
        // Calling an empty std::function throws, so an empty factory is turned away here instead
        // of being stored for animators to call.
        if (factory)
            s->behaviours.push_back(std::move(factory));
        else
            Problem("state '" + s->name + "' was given an empty behaviour factory");
    }
    return *this;
}

// Neither name is checked yet, so both states may still be undeclared. An empty from stands for
// any state, which is how AnyState uses this method.
AnimatorControllerBuilder& AnimatorControllerBuilder::Transition(std::string from, std::string to) {
    if (layers_.empty()) Layer("Base Layer");
    TransitionDraft t;
    // The transition belongs to the layer open at this moment, even if more layers follow. An
    // index is stored because layers_ may reallocate as it grows.
    t.layer = static_cast<int>(layers_.size()) - 1;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions_.push_back(std::move(t));
    inTransition_ = true;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::AnyState(std::string to) {
    return Transition("", std::move(to));
}

// Counterpart of CurrentState: null, after a logged message, once a State or Layer call has closed
// the transition. The pointer is valid until the next transition is added.
AnimatorControllerBuilder::TransitionDraft* AnimatorControllerBuilder::CurrentTransition(
    const char* what) {
    if (!inTransition_ || transitions_.empty()) {
        Problem(std::string(what) + " must follow a Transition or AnyState");
        return nullptr;
    }
    return &transitions_.back();
}

// Conditions pile up on the open transition and all have to hold. The parameter's existence and
// kind are checked in Build, when every declaration is known.
AnimatorControllerBuilder& AnimatorControllerBuilder::AddCondition(AnimatorConditionMode mode,
                                                                   std::string parameter,
                                                                   float threshold) {
    if (TransitionDraft* t = CurrentTransition(ModeName(mode)))
        t->conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::If(std::string p) {
    return AddCondition(AnimatorConditionMode::If, std::move(p), 0);
}
AnimatorControllerBuilder& AnimatorControllerBuilder::IfNot(std::string p) {
    return AddCondition(AnimatorConditionMode::IfNot, std::move(p), 0);
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Greater(std::string p, float threshold) {
    return AddCondition(AnimatorConditionMode::Greater, std::move(p), threshold);
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Less(std::string p, float threshold) {
    return AddCondition(AnimatorConditionMode::Less, std::move(p), threshold);
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Equals(std::string p, int value) {
    return AddCondition(AnimatorConditionMode::Equals, std::move(p), static_cast<float>(value));
}
AnimatorControllerBuilder& AnimatorControllerBuilder::NotEqual(std::string p, int value) {
    return AddCondition(AnimatorConditionMode::NotEqual, std::move(p), static_cast<float>(value));
}

AnimatorControllerBuilder& AnimatorControllerBuilder::ExitTime(float normalizedTime) {
    if (TransitionDraft* t = CurrentTransition("ExitTime")) {
        t->transition.hasExitTime = true;
        // With 0 as its first argument std::max returns 0 for NaN as well as for negatives; the
        // durations and the offset below are guarded the same way.
        t->transition.exitTime = std::max(0.f, normalizedTime);
    }
    return *this;
}

// Duration and FixedDuration write the same field and differ in the flag, so the last call wins:
// Duration(0.25) followed by FixedDuration(0.1) leaves 0.1 seconds.
AnimatorControllerBuilder& AnimatorControllerBuilder::Duration(float normalizedDuration) {
    if (TransitionDraft* t = CurrentTransition("Duration")) {
        t->transition.hasFixedDuration = false;
        t->transition.duration = std::max(0.f, normalizedDuration);
    }
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::FixedDuration(float seconds) {
    if (TransitionDraft* t = CurrentTransition("FixedDuration")) {
        t->transition.hasFixedDuration = true;
        t->transition.duration = std::max(0.f, seconds);
    }
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Offset(float normalizedTime) {
    if (TransitionDraft* t = CurrentTransition("Offset"))
        t->transition.offset = std::max(0.f, normalizedTime);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::CanTransitionToSelf(bool can) {
    if (TransitionDraft* t = CurrentTransition("CanTransitionToSelf"))
        t->transition.canTransitionToSelf = can;
    return *this;
}

// The passes depend on their order: parameters come first because speed parameters and conditions
// look them up, then states get their hashes and defaults, then transitions and bindings are added
// to the drafted states, and last the layers move into the controller.
std::shared_ptr<AnimatorController> AnimatorControllerBuilder::Build() {
    auto c = std::make_shared<AnimatorController>();
    c->name_ = name_;

    for (auto& p : parameters_) {
        p.nameHash = Animator::StringToHash(p.name);
        if (c->parameterByHash_.count(p.nameHash)) {
            Problem("parameter '" + p.name +
                    "' is declared twice (or its hash clashes); the first is kept");
            continue;
        }
        // The size before the append is the index the parameter is about to get. Skipped
        // duplicates take no index: declaring a, b, a gives a 0 and b 1.
        c->parameterByHash_[p.nameHash] = static_cast<int>(c->parameters_.size());
        c->parameters_.push_back(p);
    }

    for (auto& d : layers_) {
        AnimatorLayer& layer = d.layer;
        layer.nameHash = Animator::StringToHash(layer.name);
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            AnimatorState& s = layer.states[i];
            s.nameHash = Animator::StringToHash(s.name);
            s.fullPathHash = Animator::StringToHash(layer.name + "." + s.name);
            // Being stable, the sort keeps events with equal times in the order they were added.
            std::stable_sort(
                s.events.begin(), s.events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
            // Earlier states already have their hashes from this same loop. A repeated state is
            // reported but stays in the list, so the indices of the states after it do not shift.
            for (std::size_t j = 0; j < i; ++j)
                if (layer.states[j].nameHash == s.nameHash)
                    Problem("layer '" + layer.name + "' has two states named '" + s.name +
                            "' (or clashing hashes); the first is used");
            const std::string& speedName = d.speedParameters[i];
            if (!speedName.empty()) {
                int p = c->FindParameter(Animator::StringToHash(speedName));
                if (p >= 0 && c->parameters_[p].type == AnimatorParameterType::Float)
                    s.speedParameter = p;
                else
                    Problem("speed parameter '" + speedName + "' of state '" + s.name +
                            "' is not a float parameter; ignored");
            }
        }
        // The first state is the fallback, and it also remains the default when the name given to
        // DefaultState is not found. A layer without states keeps -1.
        if (!layer.states.empty()) layer.defaultState = 0;
        if (!d.defaultState.empty()) {
            int found = -1;
            for (std::size_t i = 0; i < layer.states.size() && found < 0; ++i)
                if (layer.states[i].name == d.defaultState) found = static_cast<int>(i);
            if (found >= 0)
                layer.defaultState = found;
            else
                Problem("default state '" + d.defaultState + "' is not a state of layer '" +
                        layer.name + "'");
        }
    }

    for (auto& t : transitions_) {
        AnimatorLayer& layer = layers_[t.layer].layer;
        auto stateIndex = [&layer](const std::string& n) {
            for (std::size_t i = 0; i < layer.states.size(); ++i)
                if (layer.states[i].name == n) return static_cast<int>(i);
            return -1;
        };
        const std::string what =
            "transition " +
            (t.from.empty() ? std::string("from any state") : "from '" + t.from + "'") + " to '" +
            t.to + "' of layer '" + layer.name + "'";
        // -1 means any state here, but also a failed lookup; the test below tells them apart by
        // whether a source name was given.
        const int from = t.from.empty() ? -1 : stateIndex(t.from);
        const int to = stateIndex(t.to);
        if ((!t.from.empty() && from < 0) || to < 0) {
            Problem(what + " names a state the layer does not have; dropped");
            continue;
        }
        bool ok = true;
        // Carries on after a bad condition so that each one gets logged. One bad condition drops
        // the whole transition, since without that test it could be taken too easily, or always if
        // no others were left.
        for (const auto& cd : t.conditions) {
            int p = c->FindParameter(Animator::StringToHash(cd.parameter));
            if (p < 0) {
                Problem(what + " tests unknown parameter '" + cd.parameter + "'; dropped");
                ok = false;
            } else if (!ModeFits(cd.mode, c->parameters_[p].type)) {
                Problem(what + ": condition " + ModeName(cd.mode) + " does not fit parameter '" +
                        cd.parameter + "'; dropped");
                ok = false;
            } else {
                t.transition.conditions.push_back({cd.mode, p, cd.threshold});
            }
        }
        if (!ok) continue;
        t.transition.destination = to;
        // Appending in declaration order matters, because an animator checks the transitions of a
        // list in that order.
        if (from < 0)
            layer.anyStateTransitions.push_back(t.transition);
        else
            layer.states[from].transitions.push_back(t.transition);
    }

    // One binding per animated path (and per animated property), shared by every state whose
    // clip keys it.
    for (auto& d : layers_)
        for (AnimatorState& s : d.layer.states) {
            // States given just a clip name, or no clip, add no bindings.
            if (!s.motion) continue;
            for (const TransformTrack& track : s.motion->Tracks()) {
                auto& bindings = c->bindings_;
                auto it =
                    std::find_if(bindings.begin(), bindings.end(),
                                 [&](const AnimatorBinding& b) { return b.path == track.path; });
                if (it == bindings.end()) {
                    it = bindings.emplace(bindings.end());
                    it->path = track.path;
                    it->firstClip = s.motion->Name();
                }
                // The flags add up over all clips. If one clip moves "Arm" and another rotates it,
                // they share a single binding with position and rotation set, and firstClip keeps
                // naming the first.
                it->position |= !track.position.Empty();
                it->rotation |= !track.rotation.Empty();
                it->scale |= !track.scale.Empty();
                // Runs once per track, whether its binding was found or added, so entry i of
                // trackBindings belongs to track i. An index stays valid when the bindings vector
                // reallocates.
                s.trackBindings.push_back(static_cast<int>(it - bindings.begin()));
            }
            for (const PropertyTrack& track : s.motion->PropertyTracks()) {
                auto& bindings = c->propertyBindings_;
                auto it = std::find_if(
                    bindings.begin(), bindings.end(), [&](const AnimatorPropertyBinding& b) {
                        // Path and property must both match, so two properties of one component
                        // get separate bindings.
                        return b.path == track.path && b.property == track.property;
                    });
                if (it == bindings.end())
                    it = bindings.insert(bindings.end(),
                                         {track.path, track.property, s.motion->Name()});
                s.propertyTrackBindings.push_back(static_cast<int>(it - bindings.begin()));
            }
        }

    // Moving empties the drafts, so this has to follow every pass that reads or fills in their
    // states.
    for (auto& d : layers_) c->layers_.push_back(std::move(d.layer));
    // The builder is left empty apart from its name, so a second Build without new declarations
    // gives a controller with no layers or parameters.
    parameters_.clear();
    layers_.clear();
    transitions_.clear();
    inTransition_ = false;
    return c;
}

}  // namespace platform
