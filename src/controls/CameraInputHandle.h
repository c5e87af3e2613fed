#pragma once
// A screen panel that turns a finger dragged across it into a look vector. The vector is zero
// outside a drag and in every frame in which the panel's finger rests. With two fingers down
// the panel follows the right-hand one.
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

    void OnPointerDown(const platform::PointerEventData& _onPointerDownData) override;
    void OnPointerUp(const platform::PointerEventData& _onPointerUpData) override;
    void OnDrag(const platform::PointerEventData& _onDragData) override;
    /// Bound to the slider's change: the slider's value becomes the look speed.
    void SetSpeedRotate();
    /// The look vector.
    platform::Vector2 PlayerJoystickOutputVector() const { return m_playerTouchVectorOutput; }

    void Update() override;
};
