/*
 * Turns a finger's screen position into a pull vector and moves the knob and ring to match. A drag
 * is divided by the ring's half size on screen, masked to the chosen axes, passed through the
 * virtual HandleInput and left in input_, from which the handle is placed; readers get it through
 * Pull, snapped on request. The floating kind shows and moves the ring before the base measures
 * the press. The dynamic kind shifts the ring inside HandleInput before the base limits the pull.
 * Start centres the pivots that placing the ring relies on.
 */
#include "platform/input/joystick/Joystick.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/input/Input.h"
#include "platform/input/joystick/DynamicJoystick.h"
#include "platform/input/joystick/FloatingJoystick.h"

namespace platform {

void Joystick::SetHandleRange(float v) {
    handleRange = std::abs(v);
}
// A negative value is mirrored before the clamp: -0.2 becomes 0.2, and 3 becomes 1.
void Joystick::SetDeadZone(float v) {
    deadZone = math::Clamp01(std::abs(v));
}

Vector2 Joystick::Pull() const {
    if (held_ || !followInputAxes) return input_;
    Vector2 axes(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
    if (axisOptions == AxisOptions::Horizontal) axes.y = 0;
    if (axisOptions == AxisOptions::Vertical) axes.x = 0;
    const float length = glm::length(axes);
    if (length <= deadZone) return Vector2(0);
    // A diagonal of (1, 1) has length 1.41 and comes back as about (0.71, 0.71); shorter pulls
    // keep their length.
    return length > 1 ? axes / length : axes;
}

float Joystick::Horizontal() const {
    const Vector2 pull = Pull();
    return snapX ? SnapFloat(pull.x, pull, AxisOptions::Horizontal) : pull.x;
}
float Joystick::Vertical() const {
    const Vector2 pull = Pull();
    return snapY ? SnapFloat(pull.y, pull, AxisOptions::Vertical) : pull.y;
}

void Joystick::Start() {
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    baseRect_ = Ref<RectTransform>(GetComponent<RectTransform>());
    if (RectTransform* h = handle.Get()) {
        h->anchorMin = h->anchorMax = h->pivot = Vector2(0.5f);
        h->anchoredPosition = Vector2(0);
    }
    if (RectTransform* b = background.Get()) b->pivot = Vector2(0.5f);
}

void Joystick::OnPointerDown(const PointerEventData& eventData) {
    held_ = true;
    OnDrag(eventData);
}

void Joystick::OnDrag(const PointerEventData& eventData) {
    RectTransform* bg = background.Get();
    if (!bg) return;
    const ScreenRect screen = bg->GetScreenRect();
    const Vector2 radius = bg->Rect().size * 0.5f;
    const Vector2 screenRadius = screen.size * 0.5f;
    // A ring without size on screen gives no radius to divide by; input_ and the handle then stay
    // as they were.
    if (screenRadius.x <= 0 || screenRadius.y <= 0) return;
    // With a ring 200 pixels wide centred at x = 100, a finger at x = 150 gives (150 - 100) / 100
    // = 0.5.
    input_ = (eventData.position - screen.Center()) / screenRadius;
    if (axisOptions == AxisOptions::Horizontal) input_.y = 0;
    if (axisOptions == AxisOptions::Vertical) input_.x = 0;
    const float magnitude = glm::length(input_);
    HandleInput(magnitude, math::Normalized(input_), radius, nullptr);
    if (RectTransform* h = handle.Get()) h->anchoredPosition = input_ * radius * handleRange;
}

void Joystick::HandleInput(float magnitude, Vector2 normalised, Vector2, Camera*) {
    if (magnitude > deadZone) {
        if (magnitude > 1) input_ = normalised;
    } else {
        input_ = Vector2(0);
    }
}

void Joystick::OnPointerUp(const PointerEventData&) {
    held_ = false;
    input_ = Vector2(0);
    if (RectTransform* h = handle.Get()) h->anchoredPosition = Vector2(0);
}

// The sign is kept unless the pull lies within 22.5 degrees of the other axis. A pull of (0.6,
// 0.8) is about 37 degrees from up, so both axes read 1; (0.3, 0.95) is about 17.5 degrees from
// up, so the horizontal reads 0 and the vertical 1.
float Joystick::SnapFloat(float value, Vector2 pull, AxisOptions snapAxis) const {
    if (value == 0) return 0;
    const float sign = value > 0 ? 1.f : -1.f;
    if (axisOptions != AxisOptions::Both) return sign;
    // Both axes: snap to one of eight directions by the angle from straight up.
    const float angle =
        std::acos(math::Clamp(math::Normalized(pull).y, -1.f, 1.f)) * math::kRad2Deg;
    if (snapAxis == AxisOptions::Horizontal) return angle < 22.5f || angle > 157.5f ? 0.f : sign;
    return angle > 67.5f && angle < 112.5f ? 0.f : sign;
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPosition) const {
    RectTransform* bg = background.Get();
    if (RectTransform* parent = bg ? bg->ParentRectTransform() : nullptr)
        return parent->ScreenPointToLocal(screenPosition) - bg->AnchorReference();
    // Before Start (a press in the first frame) the element is looked up here.
    RectTransform* base = baseRect_ ? baseRect_.Get() : GetComponent<RectTransform>();
    return base ? base->ScreenPointToLocal(screenPosition) : Vector2(0);
}

// ---- Floating ------------------------------------------------------------------------------

void FloatingJoystick::Start() {
    Joystick::Start();
    if (RectTransform* bg = background.Get()) bg->GetEntity().SetActive(false);
}

void FloatingJoystick::OnPointerDown(const PointerEventData& eventData) {
    if (RectTransform* bg = background.Get()) {
        // This must come before the base call, which measures the first pull from wherever the
        // ring is by then.
        bg->anchoredPosition = ScreenPointToAnchoredPosition(eventData.position);
        bg->GetEntity().SetActive(true);
    }
    Joystick::OnPointerDown(eventData);
}

void FloatingJoystick::OnPointerUp(const PointerEventData& eventData) {
    if (RectTransform* bg = background.Get()) bg->GetEntity().SetActive(false);
    Joystick::OnPointerUp(eventData);
}

// ---- Dynamic -------------------------------------------------------------------------------

void DynamicJoystick::SetMoveThreshold(float v) {
    moveThreshold = std::abs(v);
}

void DynamicJoystick::Start() {
    SetMoveThreshold(moveThreshold);
    FloatingJoystick::Start();
}

// Shifts the ring by the excess alone: with a threshold of 1, a radius of 50 and a pull of 1.5, it
// moves 0.5 * 50 = 25 units towards the finger. The direction is already masked to the chosen
// axes, so a horizontal joystick's ring slides sideways only.
void DynamicJoystick::HandleInput(float magnitude, Vector2 normalised, Vector2 radius,
                                  Camera* camera) {
    if (magnitude > moveThreshold)
        if (RectTransform* bg = background.Get())
            bg->anchoredPosition += normalised * (magnitude - moveThreshold) * radius;
    Joystick::HandleInput(magnitude, normalised, radius, camera);
}

}  // namespace platform
