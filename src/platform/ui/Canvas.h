#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Graphic;

/// Root of a screen-space UI: covers the whole screen, scales its content and orders itself
/// among other canvases. A Canvas below another Canvas is part of that root canvas (nested
/// canvases neither rescale nor re-sort). World-space canvases are not supported.
class Canvas : public Component {
  public:
    enum class ScaleMode {
        ConstantPixelSize,   ///< scaleFactor as set
        ScaleWithScreenSize  ///< from referenceResolution and matchWidthOrHeight
    };

    /// How ScaleFactor() is found.
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{800, 600};  ///< canvas units the layout was made for
    /// 0 matches the width, 1 the height, between blends them (on a log scale).
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  ///< used by ConstantPixelSize; > 0
    int sortingOrder = 0;   ///< higher canvases are drawn later, on top

    /// Screen pixels per canvas unit for the current screen size (> 0).
    float ScaleFactor() const;
    /// The canvas rectangle in canvas units (origin at the bottom left).
    ScreenRect CanvasRect() const;
    /// True when no enabled Canvas is on an ancestor.
    bool IsRootCanvas() const;
    /// Graphics of this canvas in drawing order (hierarchy order; later ones on top), only the
    /// active and enabled ones.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
