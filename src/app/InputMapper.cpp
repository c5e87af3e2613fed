/*
 * Mouse, key, touch and controller events come in through the handlers and go out as
 * platform::Input injections, with positions turned from window units, y down, into pixels, y up.
 * What a left click or a mouse motion becomes depends on LookMode(), which combines the user's
 * toggle, the game's lock and a popup's claim on the pointer. The setters of those three flags
 * note the mode before a change, and LookModeChanged() then lifts held input and parks or restores
 * the pointer. SetViewport() has to follow the window size, or positions are scaled by the old
 * one.
 */
#include "app/InputMapper.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/ui/PointerRelease.h"

namespace app {

using platform::GamepadAxis;
using platform::Input;
using platform::Vector2;

namespace {
// While looking, the pointer is hidden and held by the window: it is reported off-screen so
// clicks reach the game's actions and no on-screen control under the frozen pointer.
const Vector2 kParkedPointer(-1.f, -1.f);
}  // namespace

void InputMapper::SetViewport(int windowWidth, int windowHeight, int drawableWidth,
                              int drawableHeight) {
    // The sizes are divisors in ToScreen() and OnMouseMotion(), so a window reported as 0 wide
    // must not get through.
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    drawableWidth_ = std::max(1, drawableWidth);
    drawableHeight_ = std::max(1, drawableHeight);
}

Vector2 InputMapper::ToScreen(Vector2 p) const {
    const float sx = float(drawableWidth_) / float(windowWidth_);
    const float sy = float(drawableHeight_) / float(windowHeight_);
    // A 1280x720 window with a 2560x1440 drawable doubles both axes: (100, 50) becomes (200, 1440
    // - 100) = (200, 1340).
    return Vector2(p.x * sx, float(drawableHeight_) - p.y * sy);
}

Vector2 InputMapper::NormalizedToScreen(Vector2 n) const {
    return Vector2(n.x * float(drawableWidth_), (1.f - n.y) * float(drawableHeight_));
}

void InputMapper::SetPadDeadZone(float share) {
    // The upper limit keeps the divisor 1 - deadZone in PadAxisValue() at 0.1 or more.
    padDeadZone_ = std::clamp(share, 0.f, 0.9f);
}

float InputMapper::PadAxisValue(GamepadAxis axis, int raw, float deadZone) {
    float v = std::clamp(float(raw) / 32767.f, -1.f, 1.f);
    const float magnitude = std::abs(v);
    // With a dead zone of 0.15, half travel reads (0.5 - 0.15) / 0.85, about 0.41, and full travel
    // still reads 1, so there is no jump at the zone's edge.
    v = magnitude <= deadZone ? 0.f : std::copysign((magnitude - deadZone) / (1.f - deadZone), v);
    switch (axis) {
        case GamepadAxis::LeftY:
        case GamepadAxis::RightY:
            return -v;
        case GamepadAxis::LeftTrigger:
        case GamepadAxis::RightTrigger:
            return std::max(0.f, v);
        default:
            return v;
    }
}

void InputMapper::EndMouseFinger() {
    if (!mouseFingerDown_) return;
    Input::InjectTouchEnd(kMouseFingerId, lastMouseScreen_);
    mouseFingerDown_ = false;
}

void InputMapper::OnMouseButton(const MouseButtonEvent& e) {
    const Vector2 screen = ToScreen(e.windowPosition);
    if (e.button != 0) {
        Input::InjectMouseButton(e.button, e.down);
        return;
    }
    if (LookMode()) {
        // Only changes are injected. A press that began as a finger before look started has no
        // injected button, so its release is dropped here.
        if (e.down != leftButtonInjected_) Input::InjectMouseButton(0, e.down);
        leftButtonInjected_ = e.down;
        return;
    }
    lastMouseScreen_ = screen;
    Input::InjectMouseMove(screen, Vector2(0));
    if (e.down && !mouseFingerDown_) {
        Input::InjectTouchBegin(kMouseFingerId, screen);
        mouseFingerDown_ = true;
    } else if (!e.down) {
        EndMouseFinger();
    }
}

void InputMapper::OnMouseMotion(const MouseMotionEvent& e) {
    if (LookMode()) {
        const float sx = float(drawableWidth_) / float(windowWidth_);
        const float sy = float(drawableHeight_) / float(windowHeight_);
        // Relative y points down like window positions, hence the minus sign. lastMouseScreen_
        // stays as it was, so that the pointer can return there when look ends.
        const Vector2 delta(e.relative.x * sx * lookSensitivity_,
                            -e.relative.y * sy * lookSensitivity_);
        Input::InjectMouseMove(kParkedPointer, delta);
        return;
    }
    const Vector2 screen = ToScreen(e.windowPosition);
    lastMouseScreen_ = screen;
    // Outside mouse look the pointer only points: hovering must not turn the view.
    Input::InjectMouseMove(screen, Vector2(0));
    if (mouseFingerDown_) Input::InjectTouchMove(kMouseFingerId, screen);
}

void InputMapper::OnMouseWheel(const MouseWheelEvent& e) {
    Input::InjectMouseScroll(e.delta);
}

void InputMapper::OnKey(const KeyEvent& e) {
    // A held toggle key would otherwise flip mouse look with each auto-repeat.
    if (e.repeat) return;
    if (e.down &&
        std::find(toggleLookKeys_.begin(), toggleLookKeys_.end(), e.key) != toggleLookKeys_.end())
        SetLookToggled(!lookToggled_);
    else if (e.down && e.key == platform::KeyCode::Escape && lookToggled_ && !pointerWanted_)
        SetLookToggled(false);  // under a popup Escape closes it and mouse look comes back
    Input::InjectKey(e.key, e.down);
}

// Gives the lowest id not in use: with 0 and 2 taken it returns 1. The map is finite, so the loop
// ends.
int InputMapper::FreeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const auto& [system, engineId] : fingers_) used |= engineId == id;
        if (!used) return id;
    }
}

void InputMapper::OnFinger(const FingerEvent& e) {
    const Vector2 screen = NormalizedToScreen(e.normalized);
    auto it = fingers_.find(e.finger);
    switch (e.kind) {
        case FingerEvent::Kind::Down: {
            // A second Down for a finger still held ends the old touch first, so its engine id is
            // not left pressed when the entry is replaced.
            if (it != fingers_.end()) {
                Input::InjectTouchEnd(it->second, screen);
                fingers_.erase(it);
            }
            const int id = FreeFingerId();
            fingers_[e.finger] = id;
            Input::InjectTouchBegin(id, screen);
            break;
        }
        case FingerEvent::Kind::Motion:
            if (it != fingers_.end()) Input::InjectTouchMove(it->second, screen);
            break;
        case FingerEvent::Kind::Up:
            if (it != fingers_.end()) {
                Input::InjectTouchEnd(it->second, screen);
                fingers_.erase(it);
            }
            break;
    }
}

void InputMapper::OnPadButton(const PadButtonEvent& e) {
    Input::InjectGamepadButton(e.button, e.down);
}

void InputMapper::OnPadAxis(const PadAxisEvent& e) {
    Input::InjectGamepadAxis(e.axis, PadAxisValue(e.axis, e.raw, padDeadZone_));
}

void InputMapper::OnFocusLost() {
    Input::InjectReleaseAll();
    // The bookkeeping is emptied to match the release, so a late Up from a finger held before
    // finds no entry and does nothing.
    fingers_.clear();
    mouseFingerDown_ = false;
    leftButtonInjected_ = false;
    lookToggled_ = false;
}

void InputMapper::SetGameCursorLock(bool locked) {
    if (locked == gameLock_) return;
    const bool was = LookMode();
    gameLock_ = locked;
    LookModeChanged(was);
}

void InputMapper::SetPointerWanted(bool wanted) {
    if (wanted == pointerWanted_) return;
    const bool was = LookMode();
    pointerWanted_ = wanted;
    LookModeChanged(was);
}

void InputMapper::FollowGame() {
    using platform::Application;
    SetGameCursorLock(Application::GetCursorLockMode() == platform::CursorLockMode::Locked ||
                      Input::CursorLocked());
    SetPointerWanted(platform::PointerRelease::Wanted());
}

void InputMapper::SetLookToggled(bool on) {
    if (on == lookToggled_) return;
    const bool was = LookMode();
    lookToggled_ = on;
    LookModeChanged(was);
}

void InputMapper::LookModeChanged(bool wasLooking) {
    const bool looking = LookMode();
    if (looking == wasLooking) return;
    if (looking) {
        // A finger held when look starts is lifted where it is; the pointer then leaves the
        // on-screen controls.
        EndMouseFinger();
        Input::InjectMouseMove(kParkedPointer, Vector2(0));
    } else {
        // Outside look a left release goes to the mouse finger, not to button 0, so a button still
        // held here has to be released now.
        if (leftButtonInjected_) Input::InjectMouseButton(0, false);
        leftButtonInjected_ = false;
        Input::InjectMouseMove(lastMouseScreen_, Vector2(0));
    }
}

}  // namespace app
