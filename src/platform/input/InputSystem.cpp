/*
 * Turns injected input into one consistent snapshot per frame. The Queue calls only append events;
 * EarlyUpdate drains them through Apply into the key, mouse, gamepad and touch state, then steps
 * the named axes and lets the actions read the result. An event that would hide an earlier one
 * from this frame's queries, such as a release in the frame of its press, is carried over to the
 * next step. Queries between two steps therefore see the same held, down and up flags.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Identifies the key, button or finger an event is about, so that once one event of it is held
// over to the next frame every later event of it waits too and the order is kept.
struct Channel {
    // Keeps the id ranges apart: key 3, mouse button 3 and finger 3 are three different channels.
    int kind;
    int id;
    bool operator==(const Channel&) const = default;
};

// Moves, scrolls, stick values and release-all have no channel, because Apply never asks for them
// to be held over.
std::optional<Channel> ChannelOf(const InputSystem::Event& e) {
    if (auto* k = std::get_if<InputSystem::KeyEvent>(&e))
        return Channel{0, static_cast<int>(k->key)};
    if (auto* m = std::get_if<InputSystem::MouseButtonEvent>(&e)) return Channel{1, m->button};
    if (auto* t = std::get_if<InputSystem::TouchEvent>(&e)) return Channel{2, t->id};
    if (auto* p = std::get_if<InputSystem::PadButtonEvent>(&e))
        return Channel{3, static_cast<int>(p->button)};
    return std::nullopt;
}

InputAxisDefinition KeysAxis(std::string name, KeyCode pos, KeyCode neg, KeyCode altPos,
                             KeyCode altNeg, GamepadAxis pad) {
    InputAxisDefinition d;
    d.name = std::move(name);
    d.positive = pos;
    d.negative = neg;
    d.altPositive = altPos;
    d.altNegative = altNeg;
    d.gamepadAxis = pad;
    // Stick readings smaller than this count as zero in Axis.
    d.deadZone = 0.19f;
    return d;
}

InputAxisDefinition MouseAxis(std::string name, InputAxisDefinition::Source source) {
    InputAxisDefinition d;
    d.name = std::move(name);
    d.source = source;
    // Scales movement, not a ramp speed as for key axes: a delta of 20 gives an axis value of 2.
    d.sensitivity = 0.1f;
    return d;
}

}  // namespace

// Press, release, press of an idle key queued together takes two frames. In the first the press
// sets held and down, and the release returns false because down is still set, so the second press
// waits behind it. In the second frame both apply, leaving held, down and up all true. Repeated
// presses of a held button change nothing, so key repeat does not raise down again.
template <int N>
bool InputSystem::Buttons<N>::Set(int i, bool press) {
    // Reported as done, since an index that can never be applied would otherwise be carried over
    // on every frame.
    if (i < 0 || i >= N) return true;
    if (press) {
        if (!held[i]) held[i] = down[i] = true;
        return true;
    }
    if (!held[i]) return true;
    if (down[i]) return false;
    held[i] = false;
    up[i] = true;
    return true;
}

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
    DefineAxis(KeysAxis("Horizontal", KeyCode::D, KeyCode::A, KeyCode::RightArrow,
                        KeyCode::LeftArrow, GamepadAxis::LeftX));
    DefineAxis(KeysAxis("Vertical", KeyCode::W, KeyCode::S, KeyCode::UpArrow, KeyCode::DownArrow,
                        GamepadAxis::LeftY));
    DefineAxis(MouseAxis("Mouse X", InputAxisDefinition::Source::MouseX));
    DefineAxis(MouseAxis("Mouse Y", InputAxisDefinition::Source::MouseY));
    DefineAxis(MouseAxis("Mouse ScrollWheel", InputAxisDefinition::Source::MouseScroll));
}

InputSystem::~InputSystem() = default;

// Covers keyboard and mouse buttons only; gamepad buttons and touches do not count.
bool InputSystem::AnyKey() const {
    return std::any_of(keys_.held.begin(), keys_.held.end(), [](bool b) { return b; }) ||
           std::any_of(mouse_.held.begin(), mouse_.held.end(), [](bool b) { return b; });
}

bool InputSystem::AnyKeyDown() const {
    return std::any_of(keys_.down.begin(), keys_.down.end(), [](bool b) { return b; }) ||
           std::any_of(mouse_.down.begin(), mouse_.down.end(), [](bool b) { return b; });
}

// Redefining a name replaces its settings and restarts its smoothed value from zero.
void InputSystem::DefineAxis(const InputAxisDefinition& axis) {
    AxisState& s = axes_[axis.name];
    s.def = axis;
    s.value = 0;
}

void InputSystem::QueueMouseButton(int button, bool down) {
    Queue(MouseButtonEvent{button, down});
    if (button != 0) return;
    // The setting is checked on press only, so switching it off during a simulated touch still
    // lets the release end that touch.
    if (down && mouseSimulatesTouch && !simulatedTouchDown_) {
        simulatedTouchDown_ = true;
        Queue(TouchEvent{Input::kMouseTouchId, queuedMousePosition_, TouchPhase::Began});
    } else if (!down && simulatedTouchDown_) {
        simulatedTouchDown_ = false;
        Queue(TouchEvent{Input::kMouseTouchId, queuedMousePosition_, TouchPhase::Ended});
    }
}

void InputSystem::QueueMouseMove(Vector2 position, std::optional<Vector2> delta) {
    Queue(MouseMoveEvent{position, delta});
    // Tracks the position at queueing time, because mousePosition_ lags until the next step and a
    // simulated touch must begin where the latest queued move left the pointer.
    queuedMousePosition_ = position;
    if (simulatedTouchDown_) Queue(TouchEvent{Input::kMouseTouchId, position, TouchPhase::Moved});
}

void InputSystem::QueueReleaseAll() {
    Queue(ReleaseAllEvent{});
    // No Ended touch is queued, as applying the release-all event cancels the touch; clearing the
    // flag stops later moves from following it.
    simulatedTouchDown_ = false;
}

// The release takes effect in the next EarlyUpdate, not here. Resuming does nothing.
void InputSystem::ApplicationPause(bool paused) {
    if (paused) QueueReleaseAll();
}

// Must run before the frame's events are applied: a finished touch stays listed for the one frame
// that reports its end, and a new Began is not overwritten with Stationary.
void InputSystem::AdvanceTouches() {
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0);
    }
}

void InputSystem::EarlyUpdate() {
    keys_.NewFrame();
    mouse_.NewFrame();
    pad_.NewFrame();
    mouseDelta_ = Vector2(0);
    mouseScroll_ = Vector2(0);
    AdvanceTouches();

    std::vector<Event> pending;
    // Emptying queue_ first leaves it free to take back the carried events and keeps the loop's
    // references valid if something is queued meanwhile.
    pending.swap(queue_);
    std::vector<Event> carried;
    std::vector<Channel> waiting;
    for (Event& e : pending) {
        if (std::holds_alternative<ReleaseAllEvent>(e)) {
            // Held-over events are older than the release, so they are dropped; a carried press
            // would otherwise hold its key again next frame. Events queued after the release still
            // apply.
            carried.clear();
            waiting.clear();
            Apply(e);
            continue;
        }
        std::optional<Channel> ch = ChannelOf(e);
        // Once one event of a channel waits, later ones are not even tried, or a second press
        // could overtake the release before it.
        bool mustWait = ch && std::find(waiting.begin(), waiting.end(), *ch) != waiting.end();
        if (!mustWait && !Apply(e)) mustWait = true;
        if (mustWait) {
            carried.push_back(std::move(e));
            if (ch && std::find(waiting.begin(), waiting.end(), *ch) == waiting.end())
                waiting.push_back(*ch);
        }
    }
    // Injections made while applying (none today) would have landed in queue_; keep them last.
    carried.insert(carried.end(), std::make_move_iterator(queue_.begin()),
                   std::make_move_iterator(queue_.end()));
    queue_ = std::move(carried);

    // Stored before the actions are evaluated, so FrameDelta() already describes this frame when
    // they read their bindings.
    frameDelta_ = engine_.Clock().unscaledDeltaTime;
    UpdateAxes(frameDelta_);
    double now = engine_.Clock().unscaledTime;
    // By index: a handler may add maps or actions.
    for (std::size_t m = 0; m < actions_.Maps().size(); ++m)
        for (std::size_t a = 0; a < actions_.Maps()[m]->Actions().size(); ++a)
            actions_.Maps()[m]->Actions()[a]->Evaluate(*this, now);
}

bool InputSystem::Apply(const Event& event) {
    if (auto* k = std::get_if<KeyEvent>(&event)) {
        if (k->key == KeyCode::None || k->key == KeyCode::Count) return true;
        return keys_.Set(Index(k->key), k->down);
    }
    if (auto* m = std::get_if<MouseButtonEvent>(&event)) {
        mousePresent_ = true;
        return mouse_.Set(m->button, m->down);
    }
    if (auto* mv = std::get_if<MouseMoveEvent>(&event)) {
        mousePresent_ = true;
        // Several moves in one frame add up. Without an explicit delta the step comes from the
        // last applied position: (10, 5) to (14, 5) adds (4, 0).
        mouseDelta_ += mv->delta ? *mv->delta : mv->position - mousePosition_;
        mousePosition_ = mv->position;
        return true;
    }
    if (auto* s = std::get_if<ScrollEvent>(&event)) {
        mouseScroll_ += s->delta;
        return true;
    }
    if (auto* t = std::get_if<TouchEvent>(&event)) {
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& x) { return x.fingerId == t->id; });
        switch (t->phase) {
            case TouchPhase::Began:
                if (it != touches_.end()) {
                    // The old finger must be seen ending before a new one can take its id.
                    if (it->phase != TouchPhase::Began && it->phase != TouchPhase::Ended &&
                        it->phase != TouchPhase::Canceled)
                        it->phase = TouchPhase::Ended;
                    // Reusing a live id takes several frames: the old touch is marked Ended in
                    // one, erased at the start of the next, and only then does the waiting Began
                    // succeed.
                    return false;
                }
                touches_.push_back(
                    Touch{t->id, t->position, Vector2(0), t->position, TouchPhase::Began});
                return true;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (it == touches_.end()) return true;
                if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled)
                    return true;
                // A touch that began this frame keeps Began and a zero delta; only its position
                // follows the move.
                if (it->phase != TouchPhase::Began) {
                    it->deltaPosition += t->position - it->position;
                    if (t->position != it->position) it->phase = TouchPhase::Moved;
                }
                it->position = t->position;
                return true;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (it == touches_.end()) return true;
                if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled)
                    return true;
                // The end waits one frame so that Began can be seen; by then AdvanceTouches has
                // made the touch Stationary.
                if (it->phase == TouchPhase::Began) return false;
                // A cancel leaves the touch at its last known position.
                if (t->phase == TouchPhase::Ended) {
                    it->deltaPosition += t->position - it->position;
                    it->position = t->position;
                }
                it->phase = t->phase;
                return true;
        }
        return true;
    }
    if (auto* p = std::get_if<PadButtonEvent>(&event)) return pad_.Set(Index(p->button), p->down);
    if (auto* a = std::get_if<PadAxisEvent>(&event)) {
        int i = static_cast<int>(a->axis);
        if (i < 0 || i >= static_cast<int>(GamepadAxis::Count)) return true;
        // Triggers rest at 0 and have no negative side, so -0.2 becomes 0 for a trigger but stays
        // -0.2 for a stick.
        bool trigger = a->axis == GamepadAxis::LeftTrigger || a->axis == GamepadAxis::RightTrigger;
        padAxes_[i] = math::Clamp(a->value, trigger ? 0.f : -1.f, 1.f);
        return true;
    }
    if (std::holds_alternative<ReleaseAllEvent>(event)) {
        // Bypasses Set, which would refuse to release a button pressed in this same frame; such a
        // button shows both down and up.
        auto releaseAll = [](auto& buttons) {
            for (std::size_t i = 0; i < buttons.held.size(); ++i)
                if (buttons.held[i]) {
                    buttons.held[i] = false;
                    buttons.up[i] = true;
                }
        };
        releaseAll(keys_);
        releaseAll(mouse_);
        releaseAll(pad_);
        padAxes_.fill(0);
        for (Touch& t : touches_)
            if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
        // Drops the smoothed value at once instead of letting it glide back by gravity.
        for (auto& [name, axis] : axes_) axis.value = 0;
        return true;
    }
    return true;
}

float InputSystem::RawAxis(const InputAxisDefinition& def) const {
    float v = 0;
    switch (def.source) {
        case InputAxisDefinition::Source::Keys: {
            auto held = [&](KeyCode a, KeyCode b) {
                return (a != KeyCode::None && Key(a)) || (b != KeyCode::None && Key(b));
            };
            // Opposite keys held together cancel to 0, while holding a key and its alternative
            // still counts as 1.
            v = (held(def.positive, def.altPositive) ? 1.f : 0.f) -
                (held(def.negative, def.altNegative) ? 1.f : 0.f);
            break;
        }
        case InputAxisDefinition::Source::MouseX:
            v = mouseDelta_.x * def.sensitivity;
            break;
        case InputAxisDefinition::Source::MouseY:
            v = mouseDelta_.y * def.sensitivity;
            break;
        case InputAxisDefinition::Source::MouseScroll:
            v = mouseScroll_.y * def.sensitivity;
            break;
    }
    return def.invert ? -v : v;
}

void InputSystem::UpdateAxes(float dt) {
    for (auto& [name, axis] : axes_) {
        const InputAxisDefinition& d = axis.def;
        float target = RawAxis(d);
        // Mouse movement is already a per-frame amount, so it is neither smoothed nor scaled by
        // dt.
        if (d.source != InputAxisDefinition::Source::Keys) {
            axis.value = target;
            continue;
        }
        if (target != 0) {
            // With snap, reversing starts from zero: at sensitivity 3 and dt 0.1, a value of -0.6
            // heading for 1 becomes 0.3 rather than -0.3.
            if (d.snap && axis.value != 0 && (axis.value > 0) != (target > 0)) axis.value = 0;
            axis.value = math::MoveTowards(axis.value, target, d.sensitivity * dt);
        } else {
            axis.value = math::MoveTowards(axis.value, 0.f, d.gravity * dt);
        }
    }
}

float InputSystem::Axis(std::string_view name, bool raw) {
    auto it = axes_.find(std::string(name));
    if (it == axes_.end()) {
        // The set remembers reported names, so a query repeated each frame logs once.
        if (unknownAxes_.insert(std::string(name)).second)
            Log::Error("Input axis '" + std::string(name) + "' is not set up");
        return 0;
    }
    const InputAxisDefinition& d = it->second.def;
    float v = raw ? RawAxis(d) : it->second.value;
    if (d.gamepadAxis) {
        float pad = PadAxis(*d.gamepadAxis);
        if (std::abs(pad) < d.deadZone) pad = 0;
        // RawAxis has already inverted the key or mouse part, so only the stick is flipped here.
        if (d.invert) pad = -pad;
        // The stronger source wins and the two are never summed: keys at 0.3 and a stick at -0.5
        // read -0.5. This applies to raw reads too.
        if (std::abs(pad) > std::abs(v)) v = pad;
    }
    return v;
}

}  // namespace platform
