#include "controls/CameraInputHandle.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/ui/Slider.h"

void CameraInputHandle::OnPointerDown(const platform::PointerEventData& _onPointerDownData) {
    OnDrag(_onPointerDownData);
    _isPlayerTouchingPanel = true;
}

void CameraInputHandle::OnPointerUp(const platform::PointerEventData&) {
    _isPlayerTouchingPanel = false;
    m_playerTouchVectorOutput = platform::Vector2(0);
}

void CameraInputHandle::OnDrag(const platform::PointerEventData& _onDragData) {
    const float f = std::clamp(_smoothingFactor, 0.f, 1.f);
    m_playerTouchVectorOutput =
        (m_playerTouchVectorOutput + (_onDragData.delta - m_playerTouchVectorOutput) * f) *
        _speedRotate;
}

void CameraInputHandle::SetSpeedRotate() {
    if (slider) _speedRotate = slider->Value();
}

void CameraInputHandle::Update() {
    const int count = platform::Input::TouchCount();
    if (count >= 1) {
        touchID = 0;
        // The look panel is on the right: of two fingers, it owns the one further right.
        if (count == 2)
            touchID =
                platform::Input::GetTouch(0).position.x > platform::Input::GetTouch(1).position.x
                    ? 0
                    : 1;
    }
    if (count >= 1 && _isPlayerTouchingPanel &&
        platform::Input::GetTouch(touchID).phase != platform::TouchPhase::Moved)
        m_playerTouchVectorOutput = platform::Vector2(0);
}
