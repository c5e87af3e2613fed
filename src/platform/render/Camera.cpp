/*
 * Converts points and rays between world, viewport and screen space, and builds the view and
 * projection matrices. Screen conversions pass through PixelRect into viewport space, and viewport
 * conversions use the entity's position and rotation, so results follow the current Screen size.
 * Enabling registers the camera with RenderWorld, whose list Main searches by tag.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderWorld.h"

namespace platform {

Camera* Camera::Main() {
    return Main(Engine::Current());
}

Camera* Camera::Main(Engine& engine) {
    auto* world = engine.FindSystem<RenderWorld>();
    if (!world) return nullptr;
    for (Camera* c : world->Cameras())
        if (c->GetEntity().CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::SetFieldOfView(float degrees) {
    fieldOfView_ = math::Clamp(degrees, 1.f, 179.f);
}
void Camera::SetOrthographicSize(float size) {
    orthographicSize_ = std::max(size, 1e-4f);
}
void Camera::SetNearClipPlane(float metres) {
    near_ = std::max(metres, 1e-4f);
}
void Camera::SetFarClipPlane(float metres) {
    // Stored as given; ProjectionMatrix lifts it above the near plane when needed, so the two
    // planes can be set in either order.
    far_ = metres;
}

void Camera::SetRect(const Vector4& r) {
    float x0 = math::Clamp01(r.x), y0 = math::Clamp01(r.y);
    // Clamps the far corner rather than the size, so x -0.25 with width 0.5 becomes x 0 with width
    // 0.25.
    float x1 = math::Clamp01(r.x + r.z), y1 = math::Clamp01(r.y + r.w);
    rect_ = {x0, y0, std::max(x1 - x0, 0.f), std::max(y1 - y0, 0.f)};
}

Vector4 Camera::PixelRect() const {
    float w = float(Screen::Width()), h = float(Screen::Height());
    // The one pixel minimum keeps Aspect and the screen conversions from dividing by zero.
    return {rect_.x * w, rect_.y * h, std::max(rect_.z * w, 1.f), std::max(rect_.w * h, 1.f)};
}

float Camera::Aspect() const {
    Vector4 p = PixelRect();
    return p.z / p.w;
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // Uses a scale of one so that a scaled entity doesn't distort the view.
    return glm::inverse(math::TRS(t.Position(), t.Rotation(), math::kOne));
}

Matrix4 Camera::ProjectionMatrix() const {
    return ProjectionMatrix(Aspect());
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
    float farPlane = std::max(far_, near_ + 1e-3f);
    if (orthographic_) {
        float h = orthographicSize_, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, near_, farPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView_ * math::kDeg2Rad, aspect, near_, farPlane);
}

Vector3 Camera::ViewportToCamera(const Vector2& v, float z) const {
    Vector2 ndc = v * 2.f - 1.f;
    // Half the view height at depth z: 60 degrees at 10 metres gives tan(30) * 10, about 5.77. An
    // orthographic view has the same height at every depth.
    float halfH =
        orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * math::kDeg2Rad) * z;
    return {ndc.x * halfH * Aspect(), ndc.y * halfH, z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * ViewportToCamera({v.x, v.y}, v.z);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = GetTransform();
    Vector3 c = math::Inverse(t.Rotation()) * (world - t.Position());
    float halfH =
        orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * math::kDeg2Rad) * c.z;
    // In perspective the view shrinks to nothing at the camera's own plane, so the viewport centre
    // stands in for a division by zero.
    if (std::abs(halfH) < 1e-12f) return {0.5f, 0.5f, c.z};
    Vector2 ndc{c.x / (halfH * Aspect()), c.y / halfH};
    return {(ndc.x + 1.f) * 0.5f, (ndc.y + 1.f) * 0.5f, c.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    Vector4 p = PixelRect();
    return {p.x + v.x * p.z, p.y + v.y * p.w, v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    Vector4 p = PixelRect();
    return ViewportToWorldPoint({(s.x - p.x) / p.z, (s.y - p.y) / p.w, s.z});
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    Vector3 origin = ViewportToWorldPoint({v.x, v.y, near_});
    const Transform& t = GetTransform();
    // Perspective rays fan out from the camera position; orthographic ones run parallel and differ
    // only in origin.
    Vector3 dir = orthographic_ ? t.Rotation() * math::kForward : origin - t.Position();
    return Ray(origin, dir);
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    Vector4 p = PixelRect();
    return ViewportPointToRay({(s.x - p.x) / p.z, (s.y - p.y) / p.w, 0});
}

void Camera::OnEnable() {
    GetEngine().System<RenderWorld>().Add(*this);
}
void Camera::OnDisable() {
    GetEngine().System<RenderWorld>().Remove(*this);
}

}  // namespace platform
