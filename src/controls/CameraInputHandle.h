#pragma once
// A screen panel that turns a finger dragged across it into a look vector. The vector is zero
// outside a drag and in every frame in which the panel's finger rests. With two fingers down
// the panel follows the right-hand one. A finger's movement counts as a share of the screen's
// width, so that a swipe across the screen turns as far on every screen, whatever its density.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEventData.h"

namespace platform {
class Slider;
}

class CameraInputHandle : public platform::Component,
                          public platform::IPointerDownHandler,
                          public platform::IPointerUpHandler,
                          public platform::IDragHandler {
  public:
    platform::Vector2 m_playerTouchVectorOutput{0};  ///< the look vector, read every frame
    bool _isPlayerTouchingPanel = false;             ///< a finger is down on the panel
    float _speedRotate = 2.f;                        ///< multiplier of the look vector
    int touchID = 0;                                 ///< index of the panel's touch
    /// Weight of a new drag delta, clamped to [0, 1] when used: 2 lets a delta replace the
    /// old vector.
    float _smoothingFactor = 2.f;
    platform::Ref<platform::Slider> slider;  ///< the camera-speed slider
    /// Look units of a finger (or mouse button) drag across the whole width of the screen;
    /// drags fed by other code (pointer ids below -1) arrive in look units already.
    float unitsPerScreenWidth = 90.f;

    void OnPointerDown(const platform::PointerEventData& _onPointerDownData) override;
    void OnPointerUp(const platform::PointerEventData& _onPointerUpData) override;
    void OnDrag(const platform::PointerEventData& _onDragData) override;
    /// Bound to the slider's change: the slider's value becomes the look speed.
    void SetSpeedRotate();
    /// The look vector of this frame. Reading it first applies the frame's touch rule, so a
    /// consumer that updates before the panel never reads last frame's drag a second time.
    platform::Vector2 PlayerJoystickOutputVector();

    void Update() override;

  private:
    void FollowTouches();
    long long touchesFrame_ = -1;  // the frame whose touches the vector already reflects
};
