/*
 * Forwards the static input calls to the InputSystem of the engine that is current at the moment
 * of the call, so the only data kept here is a constant table of key names. Queries read the
 * system's state directly, while injections only put events into its queue. The cursor and
 * mouse-as-touch settings are plain fields of the system, written at once and not queued. The two
 * functions at the end convert between key codes and names through the one table, which is indexed
 * by key code.
 */
#include "platform/input/Input.h"

#include <array>
#include <cctype>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace platform {
namespace {

// Looked up afresh on each call, so a change of the current engine takes effect with the next
// query.
InputSystem& Sys() {
    return Engine::Current().System<InputSystem>();
}

// Entry i names the key code of value i (A is 1, Alpha0 is 27), so a new key must go into the same
// place here and in KeyCode. The compiler rejects too many names, but not a missing name or a
// swapped pair.
constexpr std::array<std::string_view, static_cast<int>(KeyCode::Count)> kKeyNames = {
    "None",        "A",
    "B",           "C",
    "D",           "E",
    "F",           "G",
    "H",           "I",
    "J",           "K",
    "L",           "M",
    "N",           "O",
    "P",           "Q",
    "R",           "S",
    "T",           "U",
    "V",           "W",
    "X",           "Y",
    "Z",           "Alpha0",
    "Alpha1",      "Alpha2",
    "Alpha3",      "Alpha4",
    "Alpha5",      "Alpha6",
    "Alpha7",      "Alpha8",
    "Alpha9",      "Space",
    "Return",      "Escape",
    "Tab",         "Backspace",
    "Delete",      "Insert",
    "Home",        "End",
    "PageUp",      "PageDown",
    "LeftShift",   "RightShift",
    "LeftControl", "RightControl",
    "LeftAlt",     "RightAlt",
    "UpArrow",     "DownArrow",
    "LeftArrow",   "RightArrow",
    "F1",          "F2",
    "F3",          "F4",
    "F5",          "F6",
    "F7",          "F8",
    "F9",          "F10",
    "F11",         "F12",
    "Minus",       "Equals",
    "LeftBracket", "RightBracket",
    "Semicolon",   "Quote",
    "Comma",       "Period",
    "Slash",       "Backslash",
    "BackQuote",
};

bool EqualNoCase(std::string_view a, std::string_view b) {
    // Equal lengths are what make b[i] valid in the loop, which runs over the size of a.
    if (a.size() != b.size()) return false;
    // The casts matter: std::tolower is undefined for negative values, which a plain char may
    // hold.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return Sys().Key(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return Sys().KeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return Sys().KeyUp(key);
}
bool Input::AnyKey() {
    return Sys().AnyKey();
}
bool Input::AnyKeyDown() {
    return Sys().AnyKeyDown();
}

bool Input::GetMouseButton(int button) {
    return Sys().MouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return Sys().MouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return Sys().MouseButtonUp(button);
}
Vector2 Input::MousePosition() {
    return Sys().MousePosition();
}
Vector2 Input::MouseDelta() {
    return Sys().MouseDelta();
}
Vector2 Input::MouseScrollDelta() {
    return Sys().MouseScroll();
}
bool Input::MousePresent() {
    return Sys().MousePresent();
}

int Input::TouchCount() {
    return static_cast<int>(Sys().Touches().size());
}
// Returns a copy, so the caller may keep it after the system's list has changed.
Touch Input::GetTouch(int i) {
    const auto& t = Sys().Touches();
    return i >= 0 && i < static_cast<int>(t.size()) ? t[i] : Touch{};
}
const std::vector<Touch>& Input::Touches() {
    return Sys().Touches();
}

bool Input::GetGamepadButton(GamepadButton b) {
    return Sys().PadButton(b);
}
bool Input::GetGamepadButtonDown(GamepadButton b) {
    return Sys().PadButtonDown(b);
}
bool Input::GetGamepadButtonUp(GamepadButton b) {
    return Sys().PadButtonUp(b);
}
float Input::GetGamepadAxis(GamepadAxis a) {
    return Sys().PadAxis(a);
}

// The flag passed to Axis asks for the raw value; GetAxisRaw sets it.
float Input::GetAxis(std::string_view name) {
    return Sys().Axis(name, false);
}
float Input::GetAxisRaw(std::string_view name) {
    return Sys().Axis(name, true);
}
void Input::DefineAxis(const InputAxisDefinition& axis) {
    Sys().DefineAxis(axis);
}

InputActionAsset& Input::Actions() {
    return Sys().Actions();
}

bool Input::CursorLocked() {
    return Sys().cursorLocked;
}
// Takes effect at once: CursorLocked called right after this returns the new value.
void Input::SetCursorLocked(bool locked) {
    Sys().cursorLocked = locked;
}
bool Input::CursorVisible() {
    return Sys().cursorVisible;
}
void Input::SetCursorVisible(bool visible) {
    Sys().cursorVisible = visible;
}

void Input::InjectKey(KeyCode key, bool down) {
    Sys().Queue(InputSystem::KeyEvent{key, down});
}
void Input::InjectMouseButton(int button, bool down) {
    Sys().QueueMouseButton(button, down);
}
// An omitted delta is passed on as nullopt, not as zero, so "not given" stays distinct from "did
// not move".
void Input::InjectMouseMove(Vector2 position, std::optional<Vector2> delta) {
    Sys().QueueMouseMove(position, delta);
}
void Input::InjectMouseScroll(Vector2 delta) {
    Sys().Queue(InputSystem::ScrollEvent{delta});
}
void Input::InjectTouchBegin(int id, Vector2 position) {
    Sys().Queue(InputSystem::TouchEvent{id, position, TouchPhase::Began});
}
void Input::InjectTouchMove(int id, Vector2 position) {
    Sys().Queue(InputSystem::TouchEvent{id, position, TouchPhase::Moved});
}
void Input::InjectTouchEnd(int id, Vector2 position) {
    Sys().Queue(InputSystem::TouchEvent{id, position, TouchPhase::Ended});
}
// A cancel comes without a position, so (0, 0) only fills the field.
void Input::InjectTouchCancel(int id) {
    Sys().Queue(InputSystem::TouchEvent{id, Vector2(0), TouchPhase::Canceled});
}
void Input::InjectGamepadButton(GamepadButton b, bool down) {
    Sys().Queue(InputSystem::PadButtonEvent{b, down});
}
void Input::InjectGamepadAxis(GamepadAxis a, float value) {
    Sys().Queue(InputSystem::PadAxisEvent{a, value});
}
void Input::InjectReleaseAll() {
    Sys().QueueReleaseAll();
}
// Not queued, so the flag can change before mouse events injected earlier are applied.
void Input::SetMouseSimulatesTouch(bool on) {
    Sys().mouseSimulatesTouch = on;
}
bool Input::MouseSimulatesTouch() {
    return Sys().mouseSimulatesTouch;
}

// Values outside the table, such as KeyCode::Count, also give "None". The views point at string
// literals and so never expire.
std::string_view KeyName(KeyCode key) {
    int i = static_cast<int>(key);
    return i >= 0 && i < static_cast<int>(kKeyNames.size()) ? kKeyNames[i] : "None";
}

// Linear search whose index is the key code: "space" matches entry 37, KeyCode::Space. The name
// "None" yields KeyCode::None, not nullopt, so callers must tell the two apart.
std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kKeyNames.size(); ++i)
        if (EqualNoCase(kKeyNames[i], name)) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace platform
