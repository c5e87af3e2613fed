/*
 * Keeps one number inside its limits and mirrors it in the anchors of the fill and the handle.
 * Setters and pointer input end in Set, which clamps, stores, moves the visuals and only then
 * notifies. A pointer position first becomes a fraction of the area, so dragging obeys the same
 * limits and rounding as a call.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    Set(value_, true);
}

// Orders the limits first, so a minimum above the maximum still gives a valid range: with min_ 10
// and max_ 0, 12 becomes 10. Rounding follows and takes 2.5 to 3.
float Slider::Clamp(float v) const {
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = math::Clamp(v, lo, hi);
    return whole_ ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    // Compared before storing, since listeners hear only of a real change. The visuals are
    // refreshed either way, because new limits can move the handle while the value stays.
    const bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    // Equal limits would make the interpolation divide by zero.
    if (min_ == max_) return 0;
    return math::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * math::Clamp01(t));
}

void Slider::Awake() {
    Set(value_, false);
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const bool horizontal =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = Vector2(0);
        fill->anchorMax = Vector2(1);
        // One end on one axis moves. At t = 0.25 a normal slider fills 0 to 0.25 and a reversed
        // one 0.75 to 1.
        float& lo = horizontal ? fill->anchorMin.x : fill->anchorMin.y;
        float& hi = horizontal ? fill->anchorMax.x : fill->anchorMax.y;
        if (reversed)
            lo = 1 - t;
        else
            hi = t;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = Vector2(0);
        handle->anchorMax = Vector2(1);
        const float at = reversed ? 1 - t : t;
        (horizontal ? handle->anchorMin.x : handle->anchorMin.y) = at;
        (horizontal ? handle->anchorMax.x : handle->anchorMax.y) = at;
    }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    // The area the handle or fill moves in; the slider itself without them.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get()) area = h->ParentRectTransform();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->ParentRectTransform();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    const ScreenRect r = area->GetScreenRect();
    const bool horizontal =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const float size = horizontal ? r.size.x : r.size.y;
    // The extent is a divisor below; without one the value stays as it is.
    if (size <= 0) return;
    float t =
        math::Clamp01(((horizontal ? screenPoint.x - r.min.x : screenPoint.y - r.min.y)) / size);
    // A pointer a quarter of the way from the left of a RightToLeft slider gives 1 - 0.25 = 0.75.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnBeginDrag(const PointerEventData&) {}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

}  // namespace platform
