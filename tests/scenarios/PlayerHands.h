#pragma once
// A desktop player's hands for the playthroughs: the default key bindings, the mouse turning
// the view onto a point, and a finger on an on-screen button.
#include <string>

#include "platform/core/Math.h"

namespace platform {
class Transform;
}

namespace scenarios {

/// The desktop's default bindings applied to the game's actions, as the app does.
void BindDesktopDefaults();

/// One frame's mouse motion turning the camera part of the way to point, as a hand closes in
/// on it without overshooting; returns how far off the view was, degrees.
float TurnViewTowards(const platform::Transform& camera, const platform::Vector3& point);

/// A finger held on (or lifted off) the centre of a named on-screen button; the caller runs
/// the frames. Holding twice or lifting twice does nothing.
class ButtonFinger {
  public:
    ButtonFinger(int finger, const platform::Vector2& at) : finger_(finger), at_(at) {}
    void Hold(bool down);
    bool Down() const { return down_; }

  private:
    int finger_;
    platform::Vector2 at_;
    bool down_ = false;
};

}  // namespace scenarios
