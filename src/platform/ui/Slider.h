#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class RectTransform;

/// A value between a minimum and a maximum set by dragging along the slider. The value is
/// always clamped (and rounded with wholeNumbers); changing it calls onValueChanged.
class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Which end is the minimum.
    Direction direction = Direction::LeftToRight;
    /// Filled part: its anchors are set to cover 0 .. the normalised value.
    Ref<RectTransform> fillRect;
    /// Handle: its anchors are set to the normalised value.
    Ref<RectTransform> handleRect;
    /// Listeners called with the new value whenever it changes.
    UiEvent<float> onValueChanged;

    /// The minimum (0 unless set).
    float MinValue() const { return min_; }
    /// Sets the minimum; the value is clamped again (notifying when it changes).
    void SetMinValue(float v);
    /// The maximum (1 unless set).
    float MaxValue() const { return max_; }
    /// Sets the maximum; the value is clamped again (notifying when it changes).
    void SetMaxValue(float v);
    /// Values are rounded to whole numbers.
    bool WholeNumbers() const { return whole_; }
    /// Turns rounding on or off; the value is rounded again.
    void SetWholeNumbers(bool whole);

    /// The current value, within [min, max].
    float Value() const { return value_; }
    /// Clamps (and rounds) v, stores it, and calls onValueChanged when it changed.
    void SetValue(float v);
    /// As SetValue without calling onValueChanged.
    void SetValueWithoutNotify(float v);
    /// Where the value lies between min and max, [0, 1] (0 when min == max).
    float NormalizedValue() const;
    /// Sets the value at t (clamped to [0, 1]) between min and max.
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void Awake() override;

  private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPoint);

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

}  // namespace platform
