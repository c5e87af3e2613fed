#pragma once
#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputAction.h"

namespace platform {

/// The per-engine input state behind `Input`: queued injections, key, mouse, gamepad and touch
/// state of the current frame, named axes and the action asset. Stepped first of all systems
/// in EarlyUpdate.
class InputSystem : public EngineSystem {
  public:
    /// Made by Engine::System; defines the built-in axes.
    explicit InputSystem(Engine& engine);
    ~InputSystem() override;

    /// Runs before every other EarlyUpdate system.
    int Order() const override { return -1000; }
    /// Applies the queued injections, advances touches and axes, fires action phases.
    void EarlyUpdate() override;
    void ApplicationPause(bool paused) override;

    // Queries of the current frame (see Input).
    bool Key(KeyCode k) const { return keys_.held[Index(k)]; }
    bool KeyDown(KeyCode k) const { return keys_.down[Index(k)]; }
    bool KeyUp(KeyCode k) const { return keys_.up[Index(k)]; }
    bool AnyKey() const;
    bool AnyKeyDown() const;
    bool MouseButton(int b) const { return ValidMouse(b) && mouse_.held[b]; }
    bool MouseButtonDown(int b) const { return ValidMouse(b) && mouse_.down[b]; }
    bool MouseButtonUp(int b) const { return ValidMouse(b) && mouse_.up[b]; }
    Vector2 MousePosition() const { return mousePosition_; }
    Vector2 MouseDelta() const { return mouseDelta_; }
    Vector2 MouseScroll() const { return mouseScroll_; }
    bool MousePresent() const { return mousePresent_; }
    const std::vector<Touch>& Touches() const { return touches_; }
    bool PadButton(GamepadButton b) const { return pad_.held[Index(b)]; }
    bool PadButtonDown(GamepadButton b) const { return pad_.down[Index(b)]; }
    bool PadButtonUp(GamepadButton b) const { return pad_.up[Index(b)]; }
    float PadAxis(GamepadAxis a) const { return padAxes_[static_cast<int>(a)]; }
    /// Unscaled seconds of the frame whose input this is (0 before the first frame).
    float FrameDelta() const { return frameDelta_; }
    /// Smoothed or raw axis value; unknown names log an error once and read 0.
    float Axis(std::string_view name, bool raw);
    /// Adds or replaces a named axis.
    void DefineAxis(const InputAxisDefinition& axis);

    /// The engine's named actions.
    InputActionAsset& Actions() { return actions_; }

    /// Cursor state asked for by the game (see Input).
    bool cursorLocked = false;
    /// System pointer shown (see Input).
    bool cursorVisible = true;
    /// The left mouse button also acts as a touch (see Input).
    bool mouseSimulatesTouch = false;

    /// Queues one injection for the next input step (see Input's Inject* calls).
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    struct MouseButtonEvent {
        int button;
        bool down;
    };
    struct MouseMoveEvent {
        Vector2 position;
        std::optional<Vector2> delta;
    };
    struct ScrollEvent {
        Vector2 delta;
    };
    struct TouchEvent {
        int id;
        Vector2 position;
        TouchPhase phase;
    };
    struct PadButtonEvent {
        GamepadButton button;
        bool down;
    };
    struct PadAxisEvent {
        GamepadAxis axis;
        float value;
    };
    struct ReleaseAllEvent {};
    using Event = std::variant<KeyEvent, MouseButtonEvent, MouseMoveEvent, ScrollEvent, TouchEvent,
                               PadButtonEvent, PadAxisEvent, ReleaseAllEvent>;
    /// Queues an injection as is.
    void Queue(Event e) { queue_.push_back(std::move(e)); }
    /// Queues a mouse button change, and the matching touch while the mouse simulates one.
    void QueueMouseButton(int button, bool down);
    /// Queues pointer motion, and the matching touch motion while a simulated touch is down.
    void QueueMouseMove(Vector2 position, std::optional<Vector2> delta);
    /// Queues a release of everything held.
    void QueueReleaseAll();

  private:
    template <int N>
    struct Buttons {
        std::array<bool, N> held{}, down{}, up{};
        void NewFrame() {
            down.fill(false);
            up.fill(false);
        }
        /// False when the change must wait for the next frame (released in its press frame).
        bool Set(int i, bool press);
    };
    struct AxisState {
        InputAxisDefinition def;
        float value = 0;
    };
    static int Index(KeyCode k) { return static_cast<int>(k); }
    static int Index(GamepadButton b) { return static_cast<int>(b); }
    static bool ValidMouse(int b) { return b >= 0 && b < kMouseButtonCount; }

    bool Apply(const Event& e);
    void AdvanceTouches();
    void UpdateAxes(float dt);
    float frameDelta_ = 0;
    float RawAxis(const InputAxisDefinition& def) const;

    Engine& engine_;
    std::vector<Event> queue_;
    Buttons<static_cast<int>(KeyCode::Count)> keys_;
    Buttons<kMouseButtonCount> mouse_;
    Buttons<static_cast<int>(GamepadButton::Count)> pad_;
    std::array<float, static_cast<int>(GamepadAxis::Count)> padAxes_{};
    Vector2 mousePosition_{0}, mouseDelta_{0}, mouseScroll_{0};
    bool mousePresent_ = false;
    Vector2 queuedMousePosition_{0};
    bool simulatedTouchDown_ = false;
    std::vector<Touch> touches_;
    std::unordered_map<std::string, AxisState> axes_;
    std::unordered_set<std::string> unknownAxes_;
    InputActionAsset actions_;
};

}  // namespace platform
