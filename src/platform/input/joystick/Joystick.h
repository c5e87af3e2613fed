#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Camera;
class Canvas;

/// Which axes an on-screen joystick reports.
enum class AxisOptions { Both, Horizontal, Vertical };

/// On-screen joystick: a finger pressed on the joystick's element and dragged pulls the handle
/// away from the background's centre; Horizontal() and Vertical() report the pull in [-1, 1]
/// (1 at the background's edge), zero inside the dead zone. The component sits on a UI element
/// with a RectTransform (the touch area); `background` is a child of that element, `handle` a
/// child of the background, both anchored at a point.
///
/// Derived joysticks override the pointer handlers and HandleInput and call the Joystick
/// versions from their overrides (these are the joystick's own steps, not engine hooks; the
/// same holds for Start, which a derived Start calls as Joystick::Start()).
class Joystick : public Component,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler {
  public:
    Ref<RectTransform> background;  ///< the ring; its half size is the joystick's radius
    Ref<RectTransform> handle;      ///< the knob; moved to show the pull
    /// Which axes are reported; the other reads 0.
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;  ///< Horizontal() reads -1, 0 or 1
    bool snapY = false;  ///< Vertical() reads -1, 0 or 1

    /// Handle travel as a share of the radius (>= 0; the setter stores the absolute value and
    /// Start cleans up a value set directly).
    float handleRange = 1;
    /// Pulls below this share of the radius read zero ([0, 1], kept so like handleRange).
    float deadZone = 0;
    /// While no finger holds the joystick, report the "Horizontal" and "Vertical" input axes
    /// instead (keyboard and game controller on the desktop), limited to length 1.
    bool followInputAxes = false;

    /// The handle range.
    float HandleRange() const { return handleRange; }
    /// Stores the absolute value of v.
    void SetHandleRange(float v);
    /// The dead zone.
    float DeadZone() const { return deadZone; }
    /// Stores |v| clamped to [0, 1].
    void SetDeadZone(float v);

    /// Horizontal pull in [-1, 1] (snapped with snapX).
    float Horizontal() const;
    /// Vertical pull in [-1, 1] (snapped with snapY).
    float Vertical() const;
    /// (Horizontal(), Vertical()).
    Vector2 Direction() const { return Vector2(Horizontal(), Vertical()); }

    /// Finds the element's own RectTransform and canvas and centres the handle. A derived
    /// Start calls Joystick::Start().
    void Start() override;
    /// Treats the press as a first drag.
    void OnPointerDown(const PointerEventData& eventData) override;
    /// Measures the pull from the background's centre, formats it for the axis options, runs
    /// HandleInput and places the handle.
    void OnDrag(const PointerEventData& eventData) override;
    /// Releases: zero input, handle back to the centre.
    void OnPointerUp(const PointerEventData& eventData) override;

  protected:
    /// One input step. magnitude: pull length (1 = the radius); normalised: its direction;
    /// radius: the background's half size in canvas units; camera: the canvas camera, null for
    /// screen-space canvases. The base zeroes pulls inside the dead zone and limits the rest to
    /// length 1.
    virtual void HandleInput(float magnitude, Vector2 normalised, Vector2 radius, Camera* camera);
    /// The anchored position that puts the background's pivot at a screen point.
    Vector2 ScreenPointToAnchoredPosition(Vector2 screenPosition) const;

    Vector2 input_{0};             ///< the current pull, after HandleInput
    Ref<RectTransform> baseRect_;  ///< the joystick's own element

  private:
    /// The pull reported now: the finger's, or the input axes' when following them.
    Vector2 Pull() const;
    float SnapFloat(float value, Vector2 pull, AxisOptions snapAxis) const;
    bool held_ = false;
};

}  // namespace platform
