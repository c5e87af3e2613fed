#pragma once
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Graphic;

/// Root of a UI. A screen-space canvas covers the whole screen, scales its content and orders
/// itself among other canvases. A world-space canvas is a flat panel in the scene, drawn by the
/// cameras with depth (walls in front hide it): its size is its own RectTransform's sizeDelta
/// in canvas units, its pivot sits at the entity's position, and the entity's Transform places
/// it (rotation, and scale in metres per canvas unit); seen from its back (-z) side, x is right
/// and y up. World-space canvases get no pointer events. A Canvas below another Canvas is part
/// of that root canvas (nested canvases neither rescale nor re-sort).
class Canvas : public Component {
  public:
    /// Where the canvas is drawn.
    enum class RenderMode {
        ScreenSpaceOverlay,  ///< over the whole screen, after the cameras
        WorldSpace           ///< in the scene, placed by the Transform
    };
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
    /// Screen overlay or a panel in the world; read when drawn, may change at any time.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// World space only: each camera sees the canvas turned to face it (the camera's rotation
    /// replaces the Transform's), as health bars and name tags do.
    bool faceCamera = false;

    /// True for a root canvas in world space.
    bool IsWorldSpace() const { return renderMode == RenderMode::WorldSpace && IsRootCanvas(); }
    /// World space: from the canvas plane (canvas units from the rectangle's bottom left, as
    /// its elements' GetScreenRect reports them) to world space. A facing rotation (the
    /// camera's) replaces the Transform's rotation; nullptr keeps it.
    Matrix4 PlaneToWorld(const Quaternion* facing = nullptr) const;
    /// World space: the canvas rectangle's corners, bottom left, top left, top right, bottom
    /// right, in metres; facing as PlaneToWorld.
    std::array<Vector3, 4> WorldCorners(const Quaternion* facing = nullptr) const;

    /// Screen pixels per canvas unit for the current screen size (> 0); 1 in world space.
    float ScaleFactor() const;
    /// The canvas rectangle in canvas units (origin at the bottom left): the screen, or in
    /// world space the RectTransform's sizeDelta (referenceResolution without one).
    ScreenRect CanvasRect() const;
    /// True when no enabled Canvas is on an ancestor.
    bool IsRootCanvas() const;
    /// Graphics of this canvas in drawing order (hierarchy order; later ones on top), only the
    /// active and enabled ones.
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    /// The same into out, reusing its storage.
    void GraphicsInDrawOrder(std::vector<Graphic*>& out) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
