#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace app {

// Window-system events in the app's own terms, so the mapping is tested without a window.
// Window positions are in window units (SDL's "points") from the TOP left, y down.

/// A mouse button went down or up at a window position.
struct MouseButtonEvent {
    int button = 0;  ///< 0 left, 1 right, 2 middle, 3 back, 4 forward
    bool down = false;
    platform::Vector2 windowPosition{0};
};
/// The pointer moved to a window position; relative is the raw motion (y down).
struct MouseMotionEvent {
    platform::Vector2 windowPosition{0};
    platform::Vector2 relative{0};
};
/// Wheel movement; y positive away from the user.
struct MouseWheelEvent {
    platform::Vector2 delta{0};
};
/// A key went down or up; repeat marks the system's auto-repeat of a held key.
struct KeyEvent {
    platform::KeyCode key = platform::KeyCode::None;
    bool down = false;
    bool repeat = false;
};
/// A finger of a touch screen, at a position normalised to the window (0..1, y down).
struct FingerEvent {
    enum class Kind { Down, Motion, Up };
    Kind kind = Kind::Down;
    std::int64_t finger = 0;  ///< the system's finger id (any value)
    platform::Vector2 normalized{0};
};
/// A game-controller button.
struct PadButtonEvent {
    platform::GamepadButton button = platform::GamepadButton::South;
    bool down = false;
};
/// A game-controller axis with the system's raw value: sticks -32768..32767 with y DOWN,
/// triggers 0..32767.
struct PadAxisEvent {
    platform::GamepadAxis axis = platform::GamepadAxis::LeftX;
    int raw = 0;
};

/// Turns window-system events into engine input (platform::Input injections on the current
/// engine): the mouse acts as one finger on the on-screen controls, touch screens give
/// several fingers, mouse look gives relative motion to "Mouse X"/"Mouse Y" and the "Look"
/// action, keys and game controllers feed keys, buttons and axes (which the named actions and
/// the "Horizontal"/"Vertical" axes read). Main thread only.
class InputMapper {
  public:
    /// Finger id of the mouse finger (the same id the input layer uses for the mouse).
    static constexpr int kMouseFingerId = platform::Input::kMouseTouchId;

    /// Window size in window units and drawable size in pixels (they differ on high-density
    /// screens). Both at least 1.
    void SetViewport(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    /// Keys that switch mouse look on and off.
    void SetToggleLookKeys(std::vector<platform::KeyCode> keys) {
        toggleLookKeys_ = std::move(keys);
    }
    /// Factor on mouse-look motion (> 0; 1 = one pixel of motion is one pixel of delta).
    void SetLookSensitivity(float factor) { lookSensitivity_ = factor > 0 ? factor : 1.f; }

    void OnMouseButton(const MouseButtonEvent& e);
    void OnMouseMotion(const MouseMotionEvent& e);
    void OnMouseWheel(const MouseWheelEvent& e);
    void OnKey(const KeyEvent& e);
    void OnFinger(const FingerEvent& e);
    void OnPadButton(const PadButtonEvent& e);
    void OnPadAxis(const PadAxisEvent& e);
    /// The window lost focus: everything held is released and mouse look ends.
    void OnFocusLost();

    /// The game asks for a locked pointer (cursor lock); mouse look is on while it does.
    void SetGameCursorLock(bool locked);
    /// A popup or card wants the pointer (platform::PointerRelease): mouse look pauses while
    /// it is up, whatever the toggle and the game's lock say, and comes back after.
    void SetPointerWanted(bool wanted);
    /// Takes the game's wishes of this frame: its cursor lock and whether a popup or card
    /// wants the pointer. The app calls it before and after each frame.
    void FollowGame();
    /// Mouse look: relative motion, hidden pointer, left button fires instead of touching.
    bool LookMode() const { return (lookToggled_ || gameLock_) && !pointerWanted_; }
    /// The look toggle's own state (on while a popup pauses mouse look).
    bool LookToggled() const { return lookToggled_; }
    /// Turns the user's look toggle on or off.
    void SetLookToggled(bool on);

    /// Window position to engine screen pixels (bottom left origin, y up).
    platform::Vector2 ToScreen(platform::Vector2 windowPosition) const;
    /// Normalised touch position to engine screen pixels.
    platform::Vector2 NormalizedToScreen(platform::Vector2 normalized) const;
    /// Share of an axis' travel (0 to 0.9) that reads 0, so a resting stick does not drift; the
    /// rest is stretched back to the full range.
    void SetPadDeadZone(float share);
    /// Raw controller axis value to the engine's range (see PadAxisEvent), with deadZone.
    static float PadAxisValue(platform::GamepadAxis axis, int raw, float deadZone);

  private:
    void LookModeChanged(bool wasLooking);
    void EndMouseFinger();
    int FreeFingerId() const;

    int windowWidth_ = 1280, windowHeight_ = 720;
    int drawableWidth_ = 1280, drawableHeight_ = 720;
    std::vector<platform::KeyCode> toggleLookKeys_;
    float lookSensitivity_ = 1.f;
    float padDeadZone_ = 0.15f;
    bool lookToggled_ = false;
    bool gameLock_ = false;
    bool pointerWanted_ = false;
    bool mouseFingerDown_ = false;
    bool leftButtonInjected_ = false;
    platform::Vector2 lastMouseScreen_{0};
    std::map<std::int64_t, int> fingers_;  ///< system finger id -> engine finger id
};

}  // namespace app
