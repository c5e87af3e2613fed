#pragma once
#include <memory>
#include <vector>

#include "platform/core/Texture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

/// One corner of the geometry an Image draws: screen position and texture coordinate.
struct UiVertex {
    Vector2 position;  ///< screen pixels from the bottom left
    Vector2 uv;        ///< [0, 1] of the sprite's rectangle, from its bottom left
};

/// A sprite (or a plain rectangle) drawn in its RectTransform, optionally filled in part.
class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    /// Where filling starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial90: the
    /// corner BottomLeft, TopLeft, TopRight, BottomRight. Radial180: the edge Bottom, Left,
    /// Top, Right. Radial360: Bottom, Right, Top, Left.
    enum class FillOrigin { Origin0 = 0, Origin1 = 1, Origin2 = 2, Origin3 = 3 };
    /// Names of the origins of horizontal fills.
    static constexpr FillOrigin kLeft = FillOrigin::Origin0, kRight = FillOrigin::Origin1;
    /// Names of the origins of vertical fills.
    static constexpr FillOrigin kBottom = FillOrigin::Origin0, kTop = FillOrigin::Origin1;

    std::shared_ptr<Sprite> sprite;  ///< null draws a plain rectangle of `color`
    /// Simple draws the whole sprite; Filled draws FillAmount() of it.
    Type type = Type::Simple;
    /// How a Filled image grows.
    FillMethod fillMethod = FillMethod::Radial360;
    /// Where a Filled image starts (see FillOrigin).
    FillOrigin fillOrigin = FillOrigin::Origin0;
    bool fillClockwise = true;  ///< radial fills
    /// Keep the sprite's aspect ratio inside the rectangle.
    bool preserveAspect = false;

    /// Share drawn of a Filled image, [0, 1].
    float FillAmount() const { return fillAmount_; }
    /// Sets the share drawn, clamped to [0, 1].
    void SetFillAmount(float amount);

    /// Sizes the RectTransform to the sprite's pixel size (nothing without a sprite or rect).
    void SetNativeSize();
    /// The rectangle the sprite is drawn in on the screen: the whole rect, or with
    /// preserveAspect the largest centred rectangle of the sprite's aspect ratio inside it.
    ScreenRect DrawRect() const;
    /// Triangles to draw (three vertices each) for the current type, fill and rectangle; empty
    /// when nothing shows (fill amount 0, no RectTransform).
    std::vector<UiVertex> Geometry() const;
    /// The same into out, reusing its storage.
    void Geometry(std::vector<UiVertex>& out) const;

  private:
    float fillAmount_ = 1;
};

}  // namespace platform
