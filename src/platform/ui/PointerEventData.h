#pragma once
// Pointer events of the UI and the handler interfaces a component implements to receive them.
// The event system sends each event to the topmost graphic under the pointer and, from there,
// up its parents to the first active and enabled component that implements the event's
// interface.

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class Component;
class Graphic;
class Canvas;

/// One hit of a UI raycast.
struct RaycastResult {
    Ref<Graphic> graphic;  ///< the graphic hit
    Ref<Canvas> canvas;    ///< its root canvas
    int sortingOrder = 0;  ///< of the canvas
    int depth = 0;         ///< drawing position inside the canvas (higher is on top)
    Vector2 screenPosition{0};
    /// Something was hit and still lives.
    bool IsValid() const { return graphic.Alive(); }
};

/// A pointer (finger or mouse) as the UI sees it in one event.
struct PointerEventData {
    /// Finger id for touches; -1, -2, -3 for the left, right, middle mouse button.
    int pointerId = 0;
    Vector2 position{0};       ///< screen pixels from the bottom left
    Vector2 delta{0};          ///< movement since the pointer's last event, pixels
    Vector2 pressPosition{0};  ///< where the press happened
    bool dragging = false;     ///< a drag has begun
    /// A release now would click (cleared when another element takes the drag).
    bool eligibleForClick = false;
    /// Clicks in a row, each within 0.3 s of the last.
    int clickCount = 0;
    float clickTime = 0;                  ///< unscaled seconds of the last click
    RaycastResult pointerCurrentRaycast;  ///< what is under the pointer now
    RaycastResult pointerPressRaycast;    ///< what was under it at the press
    Ref<Component> pointerPress;  ///< the component that got the press (or the click handler)
    Ref<Component> pointerDrag;   ///< the component that gets the drag
    /// No camera: screen-space canvases only. Kept for handler signatures that pass it on.
    const void* pressEventCamera = nullptr;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    /// The pointer went down over this element.
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    /// The pointer that went down on this element went up (anywhere).
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    /// Press and release on this same element.
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    /// The pressed pointer moved past the drag threshold.
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    /// The pressed pointer moved while dragging (every frame it moves).
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    /// The dragging pointer was released or canceled.
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    /// A drag ended over this element.
    virtual void OnDrop(const PointerEventData& eventData) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    /// A pointer came over this element (or one of its children).
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    /// A pointer left this element (and its children).
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

}  // namespace platform
