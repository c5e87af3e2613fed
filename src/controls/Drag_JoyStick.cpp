/*
 * Each override does its own work on the background and the drag tool, then passes the call on to
 * Joystick. The drag tool is looked up once in Start and stays null when no Character exists by
 * then, so presses check it first.
 */
#include "controls/Drag_JoyStick.h"

#include <cmath>

#include "controls/CameraControl.h"
#include "frontline/Character.h"
#include "tools/Drag_Object_Player.h"

void Drag_JoyStick::MoveThreshold(float value) {
    moveThreshold = std::abs(value);
}

void Drag_JoyStick::Start() {
    // Passing the public field through its own setter removes a negative sign assigned directly.
    MoveThreshold(moveThreshold);
    Joystick::Start();
    if (platform::RectTransform* bg = background.Get()) first_Pos = bg->LocalPosition();
    if (Solvane::Frontline::Character::ins)
        drag = Solvane::Frontline::Character::ins->GetComponent<Drag_Object_Player>();
}

void Drag_JoyStick::OnPointerDown(const platform::PointerEventData& eventData) {
    if (platform::RectTransform* bg = background.Get()) {
        bg->anchoredPosition = ScreenPointToAnchoredPosition(eventData.position);
        bg->GetEntity().SetActive(true);
    }
    if (drag) drag->OnDrag();
    Joystick::OnPointerDown(eventData);
}

void Drag_JoyStick::OnPointerUp(const platform::PointerEventData& eventData) {
    if (drag) drag->EndDrag();
    if (platform::RectTransform* bg = background.Get()) bg->SetLocalPosition(first_Pos);
    Joystick::OnPointerUp(eventData);
}

void Drag_JoyStick::HandleInput(float magnitude, platform::Vector2 normalised,
                                platform::Vector2 radius, platform::Camera* camera) {
    if (magnitude > moveThreshold) {
        // Only the excess moves the background: threshold 1, magnitude 1.3 and radius 100 pulled
        // straight right give an offset of 30.
        const float over = magnitude - moveThreshold;
        const platform::Vector2 offset(radius.x * normalised.x * over,
                                       radius.y * normalised.y * over);
        if (platform::RectTransform* bg = background.Get()) bg->anchoredPosition += offset;
        // This camera hides the parameter of the same name inside the block; the base call below
        // gets the parameter.
        if (CameraControl* camera = CameraControl::ins.Get())
            camera->CamControl(offset.x, offset.y);
    }
    Joystick::HandleInput(magnitude, normalised, radius, camera);
}
