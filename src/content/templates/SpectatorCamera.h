#pragma once
// A free-flying camera for looking at a map: a key (F2 by default) switches it on and off; while
// it flies, W A S D or the arrows move it along the view, E or Space rise, Q or Ctrl sink, Shift
// goes faster, and the mouse turns it while the right button is held (or all the time in mouse
// look). It runs on real time, so it also flies while the game is paused. Development tooling:
// a map with a player rig keeps it in standby, where its camera is drawn only while it flies;
// each flight then starts at the player's view, and the HUD and on-screen controls are off
// until it lands.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace platform {
class Canvas;
class Transform;
}  // namespace platform

namespace content::templates {

class SpectatorCamera : public platform::Component {
  public:
    platform::KeyCode toggleKey = platform::KeyCode::F2;  ///< switches flying on and off
    bool flying = true;                  ///< reads the keys and the mouse; still when false
    bool cameraOnlyWhileFlying = false;  ///< standby: the Camera beside it is on only in flight
    float speed = 15.f;                  ///< metres per second
    float fastFactor = 4.f;              ///< speed multiplier while Shift is held
    float degreesPerPixel = 0.15f;       ///< mouse turn rate
    /// Where each flight starts (the player's view); none: where the camera is.
    platform::Ref<platform::Transform> startView;
    /// Canvases that are off while it flies (the HUD, the on-screen controls); each comes back
    /// as it was when the flight ends. With canvases hidden, a pause that begins during a flight
    /// (a popup, an ad) lands it, so what paused the game shows and can be answered.
    std::vector<platform::Ref<platform::Canvas>> hiddenWhileFlying;

    void Start() override;
    void Update() override;

    /// Turns flying on or off (and the camera with it in standby).
    void SetFlying(bool on);

  private:
    void ApplyCameraSwitch();
    void TakeOff();
    void Land();
    bool wasRunning_ = true;  // time was passing last frame

    float yaw_ = 0, pitch_ = 0;
    platform::Vector2 lastPointer_{0};
    bool dragging_ = false;
    std::vector<platform::Ref<platform::Canvas>> hidden_;  ///< what TakeOff switched off
};

}  // namespace content::templates
