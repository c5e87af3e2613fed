#include "controls/CameraInputHandle.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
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
    // Fingers and the mouse have ids from -1 up and move in screen pixels.
    const bool pixels = _onDragData.pointerId >= -1;
    const platform::Vector2 d =
        pixels ? _onDragData.delta * (unitsPerScreenWidth / float(platform::Screen::Width()))
               : _onDragData.delta;
    const float f = std::clamp(_smoothingFactor, 0.f, 1.f);
    m_playerTouchVectorOutput =
        (m_playerTouchVectorOutput + (d - m_playerTouchVectorOutput) * f) * _speedRotate;
}

void CameraInputHandle::SetSpeedRotate() {
    if (slider) _speedRotate = slider->Value();
}

platform::Vector2 CameraInputHandle::PlayerJoystickOutputVector() {
    FollowTouches();
    return m_playerTouchVectorOutput;
}

void CameraInputHandle::Update() {
    FollowTouches();
}

// Once a frame, whichever comes first: the panel's update or a consumer's read. The frame's
// pointer events have all arrived by then.
void CameraInputHandle::FollowTouches() {
    // A physics step runs before the frame's touches are read: it must not take the frame.
    const long long frame = platform::Time::FrameCount();
    if (frame == touchesFrame_ || platform::Time::InFixedTimeStep()) return;
    touchesFrame_ = frame;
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
