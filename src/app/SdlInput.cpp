/*
 * Translates SDL events into the InputMapper's event types, one SDL event at a time. Handle sorts
 * by event type, maps SDL's key, button and axis codes to the engine's, and drops codes with no
 * counterpart. Mouse and finger coordinates are passed on in SDL's own units. Controllers are the
 * only state kept: SDL reports buttons and axes only for an opened controller, so its added event
 * must pass through Handle before its input can arrive.
 */
#include "app/SdlInput.h"

#include <SDL2/SDL.h>

#include <optional>
#include <string>

#include "app/ScancodeKeys.h"
#include "platform/core/Log.h"

namespace app {

using platform::GamepadAxis;
using platform::GamepadButton;
using platform::KeyCode;

namespace {

// Buttons are named by position, so SDL's A becomes South whatever is printed on the pad. Buttons
// without an engine counterpart give nullopt, and Handle then sends nothing.
std::optional<GamepadButton> PadButton(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return GamepadButton::Guide;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStickPress;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStickPress;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

// Only the axis is translated here; Handle passes SDL's raw value on beside it, without scaling or
// a dead zone.
std::optional<GamepadAxis> PadAxis(int a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlInput::SdlInput() {
    // Touch screens arrive as finger events only, the mouse as mouse events only: no synthetic
    // copies of one as the other, which would press every control twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A failure here is only logged: keyboard, mouse and touch do not depend on this subsystem.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        platform::Log::Info(std::string("no game controller support: ") + SDL_GetError());
}

SdlInput::~SdlInput() {
    // Controllers are closed before the subsystem that owns them is shut down.
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// True means the event was of an input type, not that mapper received something: unmapped keys,
// extra mouse buttons and synthetic mouse events are also reported as handled.
bool SdlInput::Handle(const SDL_Event& e, InputMapper& mapper) {
    using platform::Vector2;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = KeyFromScancode(e.key.keysym.scancode);
            // Auto-repeated key downs are forwarded with the repeat flag set, so mapper can tell
            // them from a first press.
            if (key != KeyCode::None) mapper.OnKey({key, e.type == SDL_KEYDOWN, e.key.repeat != 0});
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // A second guard beside the hint set in the constructor: a mouse event made from a
            // touch is dropped, because the finger event already carries it.
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            // The engine numbers right as 1 and middle as 2, while SDL counts left 1, middle 2,
            // right 3, so subtracting one would swap right and middle.
            int button = -1;
            switch (e.button.button) {
                case SDL_BUTTON_LEFT:
                    button = 0;
                    break;
                case SDL_BUTTON_RIGHT:
                    button = 1;
                    break;
                case SDL_BUTTON_MIDDLE:
                    button = 2;
                    break;
                case SDL_BUTTON_X1:
                    button = 3;
                    break;
                case SDL_BUTTON_X2:
                    button = 4;
                    break;
                default:
                    return true;
            }
            mapper.OnMouseButton({button, e.type == SDL_MOUSEBUTTONDOWN,
                                  Vector2(float(e.button.x), float(e.button.y))});
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            mapper.OnMouseMotion({Vector2(float(e.motion.x), float(e.motion.y)),
                                  Vector2(float(e.motion.xrel), float(e.motion.yrel))});
            return true;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // With a flipped direction SDL reports the wheel with opposite signs; multiplying by
            // -1 gives both settings the same meaning, so a flipped -1 arrives as 1.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            mapper.OnMouseWheel({Vector2(e.wheel.preciseX * flip, e.wheel.preciseY * flip)});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const FingerEvent::Kind kind = e.type == SDL_FINGERDOWN     ? FingerEvent::Kind::Down
                                           : e.type == SDL_FINGERMOTION ? FingerEvent::Kind::Motion
                                                                        : FingerEvent::Kind::Up;
            // SDL gives finger positions as fractions of the window, 0 to 1, unlike the mouse
            // positions above, which are in window units.
            mapper.OnFinger({kind, static_cast<std::int64_t>(e.tfinger.fingerId),
                             Vector2(e.tfinger.x, e.tfinger.y)});
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // In an added event which is a device index, good only for opening; in a removed event
            // it is the instance id. The map therefore uses the instance id as its key.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                // Opening a controller that is already open returns the same one with its
                // reference count raised, so this close undoes the extra open and keeps one
                // reference per entry.
                if (controllers_.count(id))
                    SDL_GameControllerClose(c);
                else {
                    controllers_[id] = c;
                    const char* name = SDL_GameControllerName(c);
                    platform::Log::Info(std::string("game controller connected: ") +
                                        (name ? name : "unnamed"));
                }
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // A controller that was never stored is ignored, so each entry is closed once, here or
            // in the destructor.
            if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
                platform::Log::Info("game controller disconnected");
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto b = PadButton(e.cbutton.button))
                mapper.OnPadButton({*b, e.type == SDL_CONTROLLERBUTTONDOWN});
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (auto a = PadAxis(e.caxis.axis)) mapper.OnPadAxis({*a, e.caxis.value});
            return true;
        default:
            return false;
    }
}

}  // namespace app
