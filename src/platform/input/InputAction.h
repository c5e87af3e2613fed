#pragma once
// Named input actions: an InputActionAsset holds maps by name, a map holds actions by name, an
// action reads its value from bindings (keys, mouse, gamepad, a 2D composite) and reports the
// phases started / performed / canceled to its subscribers during the input step.
//
// Phases: a Button starts and performs in the frame it is pressed and cancels when released.
// A Value or Vector2 action starts (then performs) when its value leaves zero, performs again
// whenever the value changes while non-zero, and cancels when it returns to zero.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"

namespace platform {

class InputAction;
class InputSystem;

enum class InputActionType { Button, Value, Vector2 };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

/// One source of an action's value.
struct InputBinding {
    enum class Kind {
        Key,            ///< 1 while the key is held
        Mouse,          ///< 1 while the mouse button is held
        MouseDelta,     ///< pointer movement this frame, pixels (Vector2; Value reads x)
        MouseScroll,    ///< wheel movement this frame (Vector2; Value reads y)
        GamepadButton,  ///< 1 while held
        GamepadAxis,    ///< the axis value
        GamepadStick,   ///< left (control 0) or right (control 1) stick as a Vector2
        Composite2D     ///< up/down/left/right keys as a Vector2, normalised on diagonals
    };
    Kind kind = Kind::Key;
    KeyCode key = KeyCode::None;
    int control = 0;  ///< mouse button, gamepad button or axis, or stick index
    KeyCode up = KeyCode::None, down = KeyCode::None, left = KeyCode::None, right = KeyCode::None;
    float scale = 1.f;  ///< multiplies the value (e.g. -1 to invert)
    /// The scaled value is a rate per second: it is read as this frame's share of it (times
    /// the frame's unscaled delta time), as a stick that turns a view must be, while a mouse's
    /// delta already is this frame's movement.
    bool perSecond = false;

    /// A keyboard key.
    static InputBinding Key(KeyCode key);
    /// A mouse button.
    static InputBinding Mouse(MouseButton button);
    /// Pointer movement this frame.
    static InputBinding MouseDeltaBinding();
    /// Wheel movement this frame.
    static InputBinding MouseScrollBinding();
    /// A gamepad button.
    static InputBinding Gamepad(GamepadButton button);
    /// A gamepad axis or trigger.
    static InputBinding Gamepad(GamepadAxis axis);
    /// stick 0 is the left stick, 1 the right one.
    static InputBinding GamepadStickBinding(int stick);
    /// Four keys making a 2D vector; KeyCode::None leaves a direction out.
    static InputBinding Composite(KeyCode up, KeyCode down, KeyCode left, KeyCode right);
    /// The W/A/S/D composite.
    static InputBinding WASD();
    /// Returns a copy with scale set.
    InputBinding Scaled(float s) const;
    /// Returns a copy read as a rate per second (see perSecond).
    InputBinding PerSecond() const;
};

/// What a subscriber gets: the action, the phase being reported and the action's value.
struct InputActionContext {
    const InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    double time = 0;  ///< unscaled seconds since the engine started, at the reporting frame

    /// The phase reported is Started.
    bool started() const { return phase == InputActionPhase::Started; }
    /// The phase reported is Performed.
    bool performed() const { return phase == InputActionPhase::Performed; }
    /// The phase reported is Canceled.
    bool canceled() const { return phase == InputActionPhase::Canceled; }
    /// The action's value; T is float, bool or Vector2.
    template <class T>
    T ReadValue() const;
    /// The value as a float (x of a 2D value).
    float ReadFloat() const;
    /// The value as a 2D vector.
    Vector2 ReadVector2() const;
    /// Type of the value the action produces (Vector2 for 2D actions).
    InputActionType ValueType() const;
};

/// Handle of one subscription; pass to Unsubscribe. 0 is never a valid handle.
using InputSubscription = std::uint64_t;

/// A list of handlers of one phase.
class InputActionEvent {
  public:
    using Handler = std::function<void(const InputActionContext&)>;
    /// Adds a handler; when owner is given the handler is dropped once the owner is destroyed.
    InputSubscription Add(Handler handler, Ref<Object> owner = {});
    /// Removes a handler; unknown handles are ignored. Safe inside a handler.
    void Remove(InputSubscription handle);
    /// Number of live handlers.
    std::size_t Count() const;
    /// Calls every live handler in subscription order (handlers added meanwhile wait).
    void Invoke(const InputActionContext& context);

  private:
    struct Entry {
        InputSubscription id;
        Handler handler;
        Ref<Object> owner;
        bool hasOwner;
        bool removed;
    };
    std::vector<Entry> entries_;
    int invoking_ = 0;
};

/// A named action. Owned by its map; addresses are stable for the map's life.
class InputAction {
  public:
    /// An enabled action without bindings.
    InputAction(std::string name, InputActionType type);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    /// The name given at creation.
    const std::string& Name() const { return name_; }
    /// The kind of value the action produces.
    InputActionType Type() const { return type_; }

    /// Adds a binding; returns this action for chaining.
    InputAction& AddBinding(const InputBinding& binding);
    /// The bindings in the order added.
    const std::vector<InputBinding>& Bindings() const { return bindings_; }
    /// Removes every binding (the app rebinding keys).
    void ClearBindings() { bindings_.clear(); }

    /// Enabled actions follow their bindings; a disabled one reads zero and reports nothing
    /// (disabling a started action reports canceled). Actions are enabled when made.
    void Enable();
    /// Stops the action; a started one reports canceled first.
    void Disable();
    /// True while the action follows its bindings.
    bool Enabled() const { return enabled_; }
    /// The last phase reported (Waiting when idle, Disabled when off).
    InputActionPhase Phase() const { return phase_; }

    /// Handlers of the Started phase.
    InputActionEvent started;
    /// Handlers of the Performed phase.
    InputActionEvent performed;
    /// Handlers of the Canceled phase.
    InputActionEvent canceled;
    /// Subscribes one handler to all three phases; returns the three handles.
    std::vector<InputSubscription> SubscribeAll(const InputActionEvent::Handler& handler,
                                                Ref<Object> owner = {});
    /// Removes a handle from whichever phase holds it.
    void Unsubscribe(InputSubscription handle);

    /// The value this frame; T is float, bool or Vector2.
    template <class T>
    T ReadValue() const;
    /// The value as a float (x of a 2D value).
    float ReadFloat() const;
    /// The value as a 2D vector ((v, 0) for a float action).
    Vector2 ReadVector2() const;
    /// A button (or any value past 0.5 in magnitude) is held.
    bool IsPressed() const;
    /// It became pressed in this frame / released in this frame.
    bool WasPressedThisFrame() const;
    /// It stopped being pressed in this frame.
    bool WasReleasedThisFrame() const;

    /// The input step: reads the bindings from input's state and reports phases at time.
    /// Called by InputSystem once per frame.
    void Evaluate(const InputSystem& input, double time);

  private:
    Vector2 ReadBindings(const InputSystem& input) const;
    void Report(InputActionPhase phase, double time);

    std::string name_;
    InputActionType type_;
    std::vector<InputBinding> bindings_;
    bool enabled_ = true;
    InputActionPhase phase_ = InputActionPhase::Waiting;
    Vector2 value_{0};
    bool pressed_ = false;
    bool pressedThisFrame_ = false, releasedThisFrame_ = false;
};

/// A named group of actions ("Player", "UI").
class InputActionMap {
  public:
    /// An empty map.
    explicit InputActionMap(std::string name) : name_(std::move(name)) {}
    /// The name given at creation.
    const std::string& Name() const { return name_; }
    /// Adds an action, or returns the existing one of that name (its type unchanged).
    InputAction& AddAction(const std::string& name, InputActionType type = InputActionType::Button);
    /// The action of that name, or nullptr.
    InputAction* FindAction(std::string_view name) const;
    /// The actions in the order added.
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions_; }
    /// Enables every action.
    void Enable();
    /// Disables every action (started ones report canceled).
    void Disable();

  private:
    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

/// A set of maps. Every engine has one (InputSystem::Actions()); the app fills its bindings.
class InputActionAsset {
  public:
    /// Adds a map, or returns the existing one of that name.
    InputActionMap& AddMap(const std::string& name);
    /// The map of that name, or nullptr.
    InputActionMap* FindMap(std::string_view name) const;
    /// "Map/Action", or a bare action name searched in every map in order; nullptr if none.
    InputAction* FindAction(std::string_view path) const;
    /// The maps in the order added.
    const std::vector<std::unique_ptr<InputActionMap>>& Maps() const { return maps_; }
    /// Enables every action.
    void Enable();
    /// Disables every action (started ones report canceled).
    void Disable();

  private:
    std::vector<std::unique_ptr<InputActionMap>> maps_;
};

template <>
float InputAction::ReadValue<float>() const;
template <>
bool InputAction::ReadValue<bool>() const;
template <>
Vector2 InputAction::ReadValue<Vector2>() const;
template <>
float InputActionContext::ReadValue<float>() const;
template <>
bool InputActionContext::ReadValue<bool>() const;
template <>
Vector2 InputActionContext::ReadValue<Vector2>() const;

}  // namespace platform
