/*
 * Turns device state into named actions. Each Evaluate reads the bindings of an action, keeps the
 * strongest value, updates the pressed flags and then reports changes through the started,
 * performed and canceled events, so handlers already see the new value. The ThisFrame flags last
 * from one Evaluate to the next and so fit a frame only when it runs once per frame. A disabled
 * action reads nothing, and disabling an active one cancels it first. Maps own their actions and
 * assets own their maps through unique_ptr, so references handed out survive later additions.
 */
#include "platform/input/InputAction.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

namespace platform {
namespace {

// Inclusive limit on the magnitude after scaling: exactly 0.5 is pressed, and so is -1, but a key
// scaled to 0.4 never is.
constexpr float kPressPoint = 0.5f;

float Magnitude(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

// ---- Bindings ------------------------------------------------------------------------------

InputBinding InputBinding::Key(KeyCode key) {
    return {.kind = Kind::Key, .key = key};
}
// The mouse, gamepad button, axis and stick bindings share the int `control`; `kind` decides which
// enum ReadBindings casts it back to.
InputBinding InputBinding::Mouse(MouseButton button) {
    return {.kind = Kind::Mouse, .control = static_cast<int>(button)};
}
InputBinding InputBinding::MouseDeltaBinding() {
    return {.kind = Kind::MouseDelta};
}
InputBinding InputBinding::MouseScrollBinding() {
    return {.kind = Kind::MouseScroll};
}
InputBinding InputBinding::Gamepad(GamepadButton button) {
    return {.kind = Kind::GamepadButton, .control = static_cast<int>(button)};
}
InputBinding InputBinding::Gamepad(GamepadAxis axis) {
    return {.kind = Kind::GamepadAxis, .control = static_cast<int>(axis)};
}
// Stick 0 is the left one; every other number means the right one.
InputBinding InputBinding::GamepadStickBinding(int stick) {
    return {.kind = Kind::GamepadStick, .control = stick == 0 ? 0 : 1};
}
// A direction may be KeyCode::None, which ReadBindings treats as not held.
InputBinding InputBinding::Composite(KeyCode up, KeyCode down, KeyCode left, KeyCode right) {
    return {.kind = Kind::Composite2D, .up = up, .down = down, .left = left, .right = right};
}
InputBinding InputBinding::WASD() {
    return Composite(KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D);
}
// Returns a changed copy, so calls can be chained. The scale is replaced, not multiplied:
// Scaled(2).Scaled(3) gives 3.
InputBinding InputBinding::Scaled(float s) const {
    InputBinding b = *this;
    b.scale = s;
    return b;
}
// Makes ReadBindings multiply by the frame delta: a held key scaled by 90 reads 1.8 when the delta
// is 0.02. The press point is compared with that product.
InputBinding InputBinding::PerSecond() const {
    InputBinding b = *this;
    b.perSecond = true;
    return b;
}

// ---- Events --------------------------------------------------------------------------------

InputSubscription InputActionEvent::Add(Handler handler, Ref<Object> owner) {
    // One counter serves all events, so an id is unique across them; InputAction::Unsubscribe
    // relies on this. Ids start at 1, so 0 is never handed out.
    static InputSubscription next = 0;
    InputSubscription id = ++next;
    // Noted before the owner is moved away. It later tells an owner that has died from a
    // subscription that never had one.
    bool hasOwner = owner.Raw() != nullptr;
    entries_.push_back(Entry{id, std::move(handler), std::move(owner), hasOwner, false});
    return id;
}

// Only marks the entry while handlers run, since erasing would shift the indices that Invoke is
// walking. An unknown handle changes nothing.
void InputActionEvent::Remove(InputSubscription handle) {
    for (Entry& e : entries_)
        if (e.id == handle) e.removed = true;
    if (invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

// Counts the subscriptions Invoke would call. Entries whose owner has died are left out, though
// they stay in the list until an Invoke drops them.
std::size_t InputActionEvent::Count() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(),
        [](const Entry& e) { return !e.removed && (!e.hasOwner || e.owner.Alive()); }));
}

void InputActionEvent::Invoke(const InputActionContext& context) {
    // A depth rather than a flag: a handler may raise the same event again, and only the outermost
    // call may erase entries.
    ++invoking_;
    // Fixed before the loop, so handlers added during this call are first called by the next one.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].removed) continue;
        // The owner is gone, so its handler must not run; the entry is marked here and erased at
        // the end.
        if (entries_[i].hasOwner && !entries_[i].owner.Alive()) {
            entries_[i].removed = true;
            continue;
        }
        // Copied: the handler may add subscriptions and so move the entries.
        Handler h = entries_[i].handler;
        // A throwing handler must not keep the others from running, nor skip the decrement below,
        // without which removed entries would never be erased again.
        try {
            h(context);
        } catch (const std::exception& ex) {
            Log::Error("Exception in a handler of input action '" +
                       (context.action ? context.action->Name() : std::string()) +
                       "': " + ex.what());
        } catch (...) {
            Log::Error("Unknown exception in a handler of input action '" +
                       (context.action ? context.action->Name() : std::string()) + "'");
        }
    }
    if (--invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

// ---- Context -------------------------------------------------------------------------------

template <>
float InputActionContext::ReadValue<float>() const {
    // Reads the action's value at the time of this call, not a snapshot: a context kept for later
    // gives the later value. In a canceled handler it gives 0, as the value is cleared before the
    // report.
    return action ? action->ReadFloat() : 0.f;
}
template <>
bool InputActionContext::ReadValue<bool>() const {
    return action && action->IsPressed();
}
template <>
Vector2 InputActionContext::ReadValue<Vector2>() const {
    return action ? action->ReadVector2() : Vector2(0);
}
float InputActionContext::ReadFloat() const {
    return ReadValue<float>();
}
Vector2 InputActionContext::ReadVector2() const {
    return ReadValue<Vector2>();
}
InputActionType InputActionContext::ValueType() const {
    return action ? action->Type() : InputActionType::Button;
}

// ---- Action --------------------------------------------------------------------------------

InputAction::InputAction(std::string name, InputActionType type)
    : name_(std::move(name)), type_(type) {}

InputAction& InputAction::AddBinding(const InputBinding& binding) {
    bindings_.push_back(binding);
    return *this;
}

// Returning early keeps the phase of an action that is already active. After a Disable the pressed
// flag is clear, so a control still held counts as a new press at the next Evaluate.
void InputAction::Enable() {
    if (enabled_) return;
    enabled_ = true;
    phase_ = InputActionPhase::Waiting;
}

void InputAction::Disable() {
    if (!enabled_) return;
    bool active = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    // Cleared before the report, so canceled handlers read zero. The release flag is cleared too:
    // disabling a held action does not count as a release.
    value_ = Vector2(0);
    pressed_ = pressedThisFrame_ = releasedThisFrame_ = false;
    // Still enabled here, but the phase is already Canceled when handlers run, so a handler that
    // calls Disable again causes no second cancel. No frame time is at hand, hence 0.
    if (active) Report(InputActionPhase::Canceled, 0);
    enabled_ = false;
    phase_ = InputActionPhase::Disabled;
}

std::vector<InputSubscription> InputAction::SubscribeAll(const InputActionEvent::Handler& handler,
                                                         Ref<Object> owner) {
    // Three separate subscriptions, in the order started, performed, canceled; each handle has to
    // be unsubscribed on its own.
    return {started.Add(handler, owner), performed.Add(handler, owner),
            canceled.Add(handler, owner)};
}

// The handle belongs to at most one of the three events; the other two calls find nothing.
void InputAction::Unsubscribe(InputSubscription handle) {
    started.Remove(handle);
    performed.Remove(handle);
    canceled.Remove(handle);
}

template <>
float InputAction::ReadValue<float>() const {
    return ReadFloat();
}
template <>
bool InputAction::ReadValue<bool>() const {
    return IsPressed();
}
template <>
Vector2 InputAction::ReadValue<Vector2>() const {
    return ReadVector2();
}
// Gives x alone. For types other than Vector2 that is the whole value, because ReadBindings sets y
// to 0.
float InputAction::ReadFloat() const {
    return value_.x;
}
Vector2 InputAction::ReadVector2() const {
    return value_;
}
// Follows the press point for every action type: an axis at 0.3 is active and has a value, yet is
// not pressed.
bool InputAction::IsPressed() const {
    return pressed_;
}
bool InputAction::WasPressedThisFrame() const {
    return pressedThisFrame_;
}
bool InputAction::WasReleasedThisFrame() const {
    return releasedThisFrame_;
}

// Brings each binding to a Vector2, with single values in x, and returns the one of largest
// magnitude, or zero when none is active. Bindings are not added together.
Vector2 InputAction::ReadBindings(const InputSystem& in) const {
    Vector2 best(0);
    float bestMagnitude = 0;
    for (const InputBinding& b : bindings_) {
        Vector2 v(0);
        switch (b.kind) {
            case InputBinding::Kind::Key:
                v.x = in.Key(b.key) ? 1.f : 0.f;
                break;
            case InputBinding::Kind::Mouse:
                v.x = in.MouseButton(b.control) ? 1.f : 0.f;
                break;
            case InputBinding::Kind::MouseDelta:
                v = in.MouseDelta();
                break;
            case InputBinding::Kind::MouseScroll:
                v = in.MouseScroll();
                // The vertical wheel movement moves to x, as y is dropped below for these types.
                if (type_ != InputActionType::Vector2) v = Vector2(v.y, 0);
                break;
            case InputBinding::Kind::GamepadButton:
                v.x = in.PadButton(static_cast<GamepadButton>(b.control)) ? 1.f : 0.f;
                break;
            case InputBinding::Kind::GamepadAxis:
                v.x = in.PadAxis(static_cast<GamepadAxis>(b.control));
                break;
            case InputBinding::Kind::GamepadStick:
                v = b.control == 0
                        ? Vector2(in.PadAxis(GamepadAxis::LeftX), in.PadAxis(GamepadAxis::LeftY))
                        : Vector2(in.PadAxis(GamepadAxis::RightX), in.PadAxis(GamepadAxis::RightY));
                break;
            case InputBinding::Kind::Composite2D: {
                auto held = [&](KeyCode k) { return k != KeyCode::None && in.Key(k) ? 1.f : 0.f; };
                // Opposite keys held together cancel out to 0.
                v = Vector2(held(b.right) - held(b.left), held(b.up) - held(b.down));
                // Keeps diagonals from being stronger than straight directions: up and right give
                // (1, 1) of length 1.41, cut to about (0.71, 0.71).
                if (float m = Magnitude(v); m > 1.f) v /= m;
                break;
            }
        }
        // Scaling comes before the comparison and so affects which binding wins: a stick at 0.6
        // scaled by 2 beats a plain key at 1.
        v *= b.scale;
        if (b.perSecond) v *= in.FrameDelta();
        // Dropped before the magnitude is taken, so a stick at (0.3, 0.9) competes with 0.3 only.
        if (type_ != InputActionType::Vector2) v.y = 0;
        // Several bindings at once: the strongest one drives the action.
        if (float m = Magnitude(v); m > bestMagnitude) {
            // Only a strictly larger magnitude gets here, so on a tie the binding added first
            // wins.
            best = v;
            bestMagnitude = m;
        }
    }
    return best;
}

void InputAction::Report(InputActionPhase phase, double time) {
    // Set before the handlers run, so the action they look at already shows this phase.
    phase_ = phase;
    InputActionContext ctx{this, phase, time};
    switch (phase) {
        case InputActionPhase::Started:
            started.Invoke(ctx);
            break;
        case InputActionPhase::Performed:
            performed.Invoke(ctx);
            break;
        case InputActionPhase::Canceled:
            canceled.Invoke(ctx);
            break;
        default:
            break;
    }
}

void InputAction::Evaluate(const InputSystem& input, double time) {
    // Cleared even for a disabled action, so neither flag outlasts its frame.
    pressedThisFrame_ = releasedThisFrame_ = false;
    if (!enabled_) return;
    Vector2 v = ReadBindings(input);
    bool pressedNow = Magnitude(v) >= kPressPoint;
    // Both edges compare with the previous call's state, so pressed_ may only be overwritten after
    // them.
    pressedThisFrame_ = pressedNow && !pressed_;
    releasedThisFrame_ = !pressedNow && pressed_;
    pressed_ = pressedNow;

    if (type_ == InputActionType::Button) {
        // Below the press point a button reads 0, whatever the control gives. While held, the
        // value follows the control without further events: a trigger going from 0.6 to 0.8
        // changes only the value.
        value_ = pressedNow ? v : Vector2(0);
        if (pressedThisFrame_) {
            Report(InputActionPhase::Started, time);
            Report(InputActionPhase::Performed, time);
        } else if (releasedThisFrame_) {
            Report(InputActionPhase::Canceled, time);
            // Report left the phase at Canceled; Waiting makes the action ready for the next
            // press. While held it stays Performed, which Disable checks.
            phase_ = InputActionPhase::Waiting;
        }
        return;
    }

    // Other types go by any nonzero value, not the press point. A stick read as 0, 0.3, 0.3, 0.5,
    // 0 gives nothing, started and performed, nothing, performed, canceled.
    bool wasActive = value_ != Vector2(0);
    bool isActive = v != Vector2(0);
    if (!wasActive && isActive) {
        value_ = v;
        Report(InputActionPhase::Started, time);
        Report(InputActionPhase::Performed, time);
    } else if (wasActive && isActive) {
        if (v != value_) {
            value_ = v;
            Report(InputActionPhase::Performed, time);
        }
    } else if (wasActive && !isActive) {
        value_ = Vector2(0);
        Report(InputActionPhase::Canceled, time);
        phase_ = InputActionPhase::Waiting;
    }
}

// ---- Maps and assets -----------------------------------------------------------------------

InputAction& InputActionMap::AddAction(const std::string& name, InputActionType type) {
    // An existing action is returned as it is, and the type asked for is then ignored.
    if (InputAction* a = FindAction(name)) return *a;
    actions_.push_back(std::make_unique<InputAction>(name, type));
    return *actions_.back();
}

// Names must match exactly, including case.
InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& a : actions_)
        if (a->Name() == name) return a.get();
    return nullptr;
}

void InputActionMap::Enable() {
    for (auto& a : actions_) a->Enable();
}
void InputActionMap::Disable() {
    for (auto& a : actions_) a->Disable();
}

InputActionMap& InputActionAsset::AddMap(const std::string& name) {
    if (InputActionMap* m = FindMap(name)) return *m;
    maps_.push_back(std::make_unique<InputActionMap>(name));
    return *maps_.back();
}

InputActionMap* InputActionAsset::FindMap(std::string_view name) const {
    for (const auto& m : maps_)
        if (m->Name() == name) return m.get();
    return nullptr;
}

// Splits at the first slash only: "a/b/c" looks for action "b/c" in map "a", and a missing map
// gives nullptr without trying the others. Without a slash, the first map added that has the
// action wins.
InputAction* InputActionAsset::FindAction(std::string_view path) const {
    if (auto slash = path.find('/'); slash != std::string_view::npos) {
        InputActionMap* m = FindMap(path.substr(0, slash));
        return m ? m->FindAction(path.substr(slash + 1)) : nullptr;
    }
    for (const auto& m : maps_)
        if (InputAction* a = m->FindAction(path)) return a;
    return nullptr;
}

// Reaches only the actions present now; those added later keep their own state.
void InputActionAsset::Enable() {
    for (auto& m : maps_) m->Enable();
}
void InputActionAsset::Disable() {
    for (auto& m : maps_) m->Disable();
}

}  // namespace platform
