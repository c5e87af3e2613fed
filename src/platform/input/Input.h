#pragma once
// Keys, mouse, touches, gamepad and named axes of the current engine, and the one API through
// which the desktop app and tests feed them in.
//
// Coordinates: screen pixels from the BOTTOM LEFT corner of the screen, y up (the desktop app
// converts window coordinates with y = Screen::Height() - windowY). Gamepad sticks: x right,
// y UP in [-1, 1] (the app negates SDL's y); triggers in [0, 1].
//
// Timing: every Inject* call is queued and applied, in call order, at the start of the next
// frame's input step (InputSystem, EarlyUpdate, before every other system). A press is seen for
// at least one frame: a release that arrives in the same frame as its press (key, mouse or
// gamepad button, or a touch that began) is held over to the following frame.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class InputActionAsset;

/// Keyboard keys.
// clang-format off
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, Comma, Period, Slash, Backslash,
    BackQuote,
    Count  ///< number of key codes; not a key
};
// clang-format on

/// Mouse buttons, as the int the mouse queries take.
enum class MouseButton { Left = 0, Right = 1, Middle = 2, Back = 3, Forward = 4 };
/// Number of mouse buttons the queries know.
inline constexpr int kMouseButtonCount = 5;

/// Gamepad buttons (one logical gamepad: every connected controller feeds the same one).
// clang-format off
enum class GamepadButton {
    South, East, West, North,          ///< face buttons (A, B, X, Y positions)
    LeftShoulder, RightShoulder,
    Back, Start, Guide,
    LeftStickPress, RightStickPress,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count  ///< number of buttons; not a button
};
// clang-format on

/// Gamepad analog controls.
// clang-format off
enum class GamepadAxis {
    LeftX, LeftY, RightX, RightY,  ///< sticks, [-1, 1], y up
    LeftTrigger, RightTrigger,     ///< triggers, [0, 1]
    Count                          ///< number of axes; not an axis
};
// clang-format on

/// Phase of a touch in the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, as seen this frame.
struct Touch {
    int fingerId = 0;          ///< id given at injection; unique among current touches
    Vector2 position{0};       ///< pixels from the bottom left
    Vector2 deltaPosition{0};  ///< movement since last frame, pixels
    Vector2 pressPosition{0};  ///< where the finger came down
    TouchPhase phase = TouchPhase::Began;
};

/// A named axis read by Input::GetAxis: keys, mouse movement or a gamepad axis, smoothed.
struct InputAxisDefinition {
    enum class Source { Keys, MouseX, MouseY, MouseScroll };
    std::string name;
    Source source = Source::Keys;
    KeyCode positive = KeyCode::None, negative = KeyCode::None;        ///< Keys source
    KeyCode altPositive = KeyCode::None, altNegative = KeyCode::None;  ///< Keys source
    std::optional<GamepadAxis> gamepadAxis;  ///< also read (the larger magnitude wins)
    float sensitivity = 3.f;  ///< Keys: units per second towards the target; mouse: factor
    float gravity = 3.f;      ///< Keys: units per second back towards 0 when released
    float deadZone = 0.001f;  ///< gamepad values below this count as 0
    bool snap = true;         ///< Keys: jump to 0 first when the opposite direction is pressed
    bool invert = false;
};

/// Static view of the current engine's input (Engine::Current()). Queries describe the frame
/// being run; injections take effect at the next frame's input step.
class Input {
  public:
    // ---- Queries -------------------------------------------------------------------------
    /// True while the key is held.
    static bool GetKey(KeyCode key);
    /// True in the frame the key went down.
    static bool GetKeyDown(KeyCode key);
    /// True in the frame the key went up.
    static bool GetKeyUp(KeyCode key);
    /// True while any key or mouse button is held.
    static bool AnyKey();
    /// True in the frame any key or mouse button went down.
    static bool AnyKeyDown();

    /// Mouse buttons by number (0 left, 1 right, 2 middle, 3 back, 4 forward); false outside.
    static bool GetMouseButton(int button);
    /// True in the frame the button went down.
    static bool GetMouseButtonDown(int button);
    /// True in the frame the button went up.
    static bool GetMouseButtonUp(int button);
    /// Pointer position in pixels from the bottom left.
    static Vector2 MousePosition();
    /// Pointer movement this frame in pixels (also in relative, locked-cursor mode).
    static Vector2 MouseDelta();
    /// Wheel movement this frame (y: away from the user is positive).
    static Vector2 MouseScrollDelta();
    /// True when a mouse has been seen (any mouse injection so far).
    static bool MousePresent();

    /// Number of touches this frame (ended and canceled ones are still listed in their frame).
    static int TouchCount();
    /// The i-th touch in order of arrival; a default Touch when i is out of range.
    static Touch GetTouch(int i);
    /// Every touch of this frame in order of arrival.
    static const std::vector<Touch>& Touches();

    /// Gamepad state; false / 0 without a gamepad.
    static bool GetGamepadButton(GamepadButton button);
    /// True in the frame the gamepad button went down.
    static bool GetGamepadButtonDown(GamepadButton button);
    /// True in the frame the gamepad button went up.
    static bool GetGamepadButtonUp(GamepadButton button);
    /// Axis value: sticks [-1, 1] with y up, triggers [0, 1].
    static float GetGamepadAxis(GamepadAxis axis);

    /// Smoothed value of a named axis in [-1, 1] (mouse axes are unbounded). Built in:
    /// "Horizontal" (A/D, arrows, left stick x), "Vertical" (S/W, arrows, left stick y),
    /// "Mouse X" and "Mouse Y" (pixels this frame x 0.1), "Mouse ScrollWheel". An unknown name
    /// logs an error once and reads 0.
    static float GetAxis(std::string_view name);
    /// As GetAxis without smoothing: -1, 0 or 1 for keys.
    static float GetAxisRaw(std::string_view name);
    /// Adds or replaces a named axis.
    static void DefineAxis(const InputAxisDefinition& axis);

    /// The current engine's named actions (InputAction.h); the app adds maps and bindings.
    static InputActionAsset& Actions();

    /// Cursor state that the game asks for; the desktop app applies it to the window.
    static bool CursorLocked();
    /// Asks for the pointer to be held by the window (mouse look).
    static void SetCursorLocked(bool locked);
    /// True when the game wants the system pointer shown.
    static bool CursorVisible();
    /// Shows or hides the system pointer.
    static void SetCursorVisible(bool visible);

    // ---- Injection (desktop app, tests) --------------------------------------------------
    /// A key went down (true) or up (false). Repeated downs of a held key are ignored.
    static void InjectKey(KeyCode key, bool down);
    /// A mouse button (0-4) went down or up; others are ignored.
    static void InjectMouseButton(int button, bool down);
    /// The pointer moved to position (pixels from the bottom left). delta defaults to the
    /// change from the last position; pass it for relative (locked-cursor) motion.
    static void InjectMouseMove(Vector2 position, std::optional<Vector2> delta = std::nullopt);
    /// Wheel movement (added up over the frame).
    static void InjectMouseScroll(Vector2 delta);
    /// A finger came down. A fingerId already down is ended first.
    static void InjectTouchBegin(int fingerId, Vector2 position);
    /// A finger moved to position; unknown ids are ignored.
    static void InjectTouchMove(int fingerId, Vector2 position);
    /// A finger was lifted at position; unknown ids are ignored.
    static void InjectTouchEnd(int fingerId, Vector2 position);
    /// The system took the touch away (no click may come of it); unknown ids are ignored.
    static void InjectTouchCancel(int fingerId);
    /// A gamepad button went down or up.
    static void InjectGamepadButton(GamepadButton button, bool down);
    /// A gamepad axis moved to value (clamped to the axis' range).
    static void InjectGamepadAxis(GamepadAxis axis, float value);
    /// Focus lost: every held key and button is released, every touch canceled, axes zeroed.
    static void InjectReleaseAll();
    /// When true, the left mouse button also acts as a touch with id kMouseTouchId (down,
    /// drag, up), as a phone game expects on a desktop. Off by default.
    static void SetMouseSimulatesTouch(bool on);
    /// True while the mouse acts as a touch.
    static bool MouseSimulatesTouch();
    /// Finger id of the touch made by the mouse when it simulates touches.
    static constexpr int kMouseTouchId = 1000;
};

/// Name of a key ("A", "Space", "LeftShift" ...) for settings files and logs.
std::string_view KeyName(KeyCode key);
/// The key of a name as KeyName gives it (case-insensitive), or nullopt.
std::optional<KeyCode> KeyFromName(std::string_view name);

}  // namespace platform
