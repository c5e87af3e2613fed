#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ray.h"

namespace platform {

/// A view into the world. Space conventions: camera space is left-handed, looking along the
/// entity's +z with +y up; screen points are pixels from the bottom left of the Screen; viewport
/// points are 0..1 across the camera's own viewport rectangle.
class Camera : public Component {
  public:
    /// What the camera clears before it draws.
    enum class ClearFlags { SolidColor, Depth, Nothing };

    /// The first enabled camera tagged "MainCamera" on an active entity of the current engine,
    /// in the order cameras were enabled; nullptr when there is none.
    static Camera* Main();
    /// Same, for a given engine.
    static Camera* Main(Engine& engine);

    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    /// Vertical field of view in degrees, kept in [1, 179]; default 60.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    /// Half the vertical height of an orthographic view, in metres (> 0); default 5.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    /// Near clip plane in metres (> 0); default 0.3.
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float metres);
    /// Far clip plane in metres (> near); default 1000.
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float metres);
    /// Draw order among cameras: lower depth draws first; default -1.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    /// Viewport as x, y, width, height in 0..1 of the screen from the bottom left; clamped to
    /// the screen. Default the whole screen.
    const Vector4& Rect() const { return rect_; }
    void SetRect(const Vector4& rect);
    /// The viewport in pixels of the current Screen (x, y, width, height; width, height >= 1).
    Vector4 PixelRect() const;
    /// Width over height of the pixel rectangle.
    float Aspect() const;
    ClearFlags GetClearFlags() const { return clearFlags_; }
    void SetClearFlags(ClearFlags flags) { clearFlags_ = flags; }
    /// Colour the viewport is cleared to with ClearFlags::SolidColor.
    const Color& BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& c) { background_ = c; }
    /// Bit i set: entities on layer i are drawn. Default all layers.
    int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    /// True when the camera draws entities of layer (0-31).
    bool SeesLayer(int layer) const { return (cullingMask_ >> layer) & 1; }

    /// World to camera space (left-handed, +z forward).
    Matrix4 ViewMatrix() const;
    /// Camera space to clip space with depth -1..1 at near..far (OpenGL style) and w = view z.
    Matrix4 ProjectionMatrix() const;
    /// Same projection for another aspect ratio (the renderer's own framebuffer).
    Matrix4 ProjectionMatrix(float aspect) const;

    /// The ray from the near plane through a screen point (pixels from the bottom left; z is
    /// ignored).
    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    /// The ray through a viewport point (0..1; z ignored).
    Ray ViewportPointToRay(const Vector3& viewportPoint) const;
    /// Pixels from the bottom left of the screen; z is the distance in metres in front of the
    /// camera along its forward axis (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// Viewport coordinates (0..1 inside the viewport); z as for WorldToScreenPoint.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    /// The world point at viewport x, y and z metres in front of the camera along its forward.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    /// The world point at screen pixel x, y and z metres in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    Vector3 ViewportToCamera(const Vector2& viewport, float z) const;

    bool orthographic_ = false;
    float fieldOfView_ = 60.f;
    float orthographicSize_ = 5.f;
    float near_ = 0.3f;
    float far_ = 1000.f;
    float depth_ = -1.f;
    Vector4 rect_{0, 0, 1, 1};
    ClearFlags clearFlags_ = ClearFlags::SolidColor;
    Color background_{0.19f, 0.30f, 0.47f, 1.f};
    int cullingMask_ = ~0;
};

}  // namespace platform
