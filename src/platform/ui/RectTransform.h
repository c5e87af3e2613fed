#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Canvas;

/// An axis-aligned rectangle: min corner and size.
struct ScreenRect {
    Vector2 min{0};
    Vector2 size{0};
    /// The max corner.
    Vector2 Max() const { return min + size; }
    /// The centre.
    Vector2 Center() const { return min + size * 0.5f; }
    /// True when p lies inside or on the border.
    bool Contains(Vector2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool operator==(const ScreenRect&) const = default;
};

/// Layout of a UI element inside its parent's rectangle. The entity's Transform supplies the
/// hierarchy and the scale (its local scale x and y, applied about the pivot to the element
/// and its children); the Transform's position and rotation are not used by UI layout.
/// Lengths are canvas units: screen pixels divided by the canvas scale factor.
///
/// With parent rectangle P (the nearest ancestor RectTransform, or the whole canvas):
///   anchor rectangle = P.min + P.size * anchorMin .. P.min + P.size * anchorMax
///   size             = anchor rectangle size + sizeDelta
///   pivot point      = anchor rectangle at `pivot` + anchoredPosition
/// On a world-space canvas the "screen" is the canvas plane: canvas units from the canvas
/// rectangle's bottom left, with no screen scaling (Canvas::PlaneToWorld places it).
class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};  ///< in [0, 1] of the parent rectangle
    Vector2 anchorMax{0.5f, 0.5f};  ///< in [0, 1] of the parent rectangle
    Vector2 pivot{0.5f, 0.5f};      ///< in [0, 1] of this rectangle
    Vector2 anchoredPosition{0};    ///< pivot offset from its anchor reference, canvas units
    Vector2 sizeDelta{100, 100};    ///< size minus the anchor rectangle's size, canvas units

    /// Sets both anchors to one point.
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    /// Anchors to the parent's corners with no margin: same rectangle as the parent.
    void Stretch();

    /// This rectangle in its own space: origin at the pivot, canvas units, before scale.
    ScreenRect Rect() const;
    /// This rectangle on the screen in pixels (scales of this element and its parents and the
    /// canvas scale applied). Outside any canvas the screen is taken as the parent.
    ScreenRect GetScreenRect() const;
    /// The parent's rectangle in the parent's own space (the whole canvas at the top).
    ScreenRect ParentRect() const;
    /// The point of the parent's own space that anchoredPosition is measured from: the anchor
    /// rectangle at `pivot`.
    Vector2 AnchorReference() const;
    /// Where the pivot sits in the parent's own space (origin at the parent's pivot), the
    /// element's "local position"; z is the Transform's local z.
    Vector3 LocalPosition() const;
    /// Moves the element so that its pivot sits at p (x, y) in the parent's own space, by
    /// changing anchoredPosition; z goes to the Transform.
    void SetLocalPosition(const Vector3& p);
    /// The root canvas this element is drawn on, or nullptr.
    Canvas* RootCanvas() const;
    /// Screen pixels per unit of this element's own space along x and y (all scales).
    Vector2 ScreenScale() const;

    /// Converts a screen point (pixels from the bottom left) to this element's own space
    /// (origin at the pivot, canvas units, scale undone).
    Vector2 ScreenPointToLocal(Vector2 screenPoint) const;
    /// The inverse: a point of this element's own space on the screen.
    Vector2 LocalToScreenPoint(Vector2 local) const;
    /// True when the screen point lies inside the element's screen rectangle.
    bool ContainsScreenPoint(Vector2 screenPoint) const {
        return GetScreenRect().Contains(screenPoint);
    }

    /// Nearest RectTransform on an ancestor entity, or nullptr.
    RectTransform* ParentRectTransform() const;

  private:
    /// Own rectangle and its map to the screen: screen = offset + scale * local.
    struct Placement {
        Vector2 offset{0}, scale{1};
        ScreenRect rect;
    };
    /// Lays the element out on root (null: on the bare screen), parents first, in one pass.
    Placement PlaceIn(const Canvas* root) const;
    /// Nearest RectTransform above, stopping at root's entity.
    RectTransform* ParentIn(const Canvas* root) const;
};

}  // namespace platform
