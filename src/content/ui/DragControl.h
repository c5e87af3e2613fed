#pragma once
// The drag tool's on-screen joystick: a ring with a knob and a hand word, hidden until the
// tool has something in reach. A finger (or the mouse as one) pressed on it grabs, dragged it
// turns the view, lifted it lets go. On the desktop a held input action presses it at its
// centre and the look input pulls it, so the view turns while carrying as it does by finger.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Drag_JoyStick;

namespace platform {
class Entity;
}

namespace content::ui {

struct DragControlParts {
    platform::Entity* root = nullptr;      ///< always shown; holds the joystick and the key hold
    platform::Entity* joystick = nullptr;  ///< the drag tool's `dragjoyStick`, hidden at first
    Drag_JoyStick* stick = nullptr;
};

/// Builds the control under parent (a canvas layer or any panel of it), at parent's lower
/// right above the aim button, held by the input action "Player/Drag".
DragControlParts BuildDragControl(platform::Entity& parent);

/// Presses the drag joystick while an input action is held, at the centre of its ring, and
/// pulls it by a look action meanwhile. Pressed only while the joystick is shown; the release
/// always reaches it.
class DragActionHold : public platform::Component {
  public:
    /// Pull of the joystick per unit of look input: the view then turns as fast as the look
    /// panel turns it by the same input.
    static constexpr float kPullPerLook = 2.f / 3.f;

    std::string action;      ///< the held button action, "Map/Action" or a bare name
    std::string lookAction;  ///< the 2D look action
    platform::Ref<Drag_JoyStick> joystick;

    /// The action is holding the joystick.
    bool Holding() const { return holding_; }

    void Update() override;
    /// Lets go of a held joystick.
    void OnDisable() override;

  private:
    void Release();
    bool holding_ = false;
};

}  // namespace content::ui
