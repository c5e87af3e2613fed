/*
 * Works out a canvas's scale, rectangle and placement, and lists the graphics below it. Sizes
 * build on each other: ScaleFactor feeds CanvasRect, which feeds PlaneToWorld and then
 * WorldCorners. Enabling and disabling the component enters it in the EventSystem and takes it out
 * again.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

// Depth first, an entity before its children, so children are drawn over their parent. An entity
// that is switched off cuts off its whole branch, while a disabled graphic drops out alone. The
// walk does not stop at a nested canvas, so its graphics join the root's list.
void CollectGraphics(const Entity& e, std::vector<Graphic*>& out) {
    if (!e.ActiveSelf()) return;
    for (const auto& c : e.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsActiveAndEnabled())
            out.push_back(g);
    for (Transform* child : e.GetTransform().Children()) CollectGraphics(child->GetEntity(), out);
}

}  // namespace

float Canvas::ScaleFactor() const {
    if (IsWorldSpace()) return 1.f;
    // Kept above zero because CanvasRect divides by it.
    if (scaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
    const float rw = std::max(referenceResolution.x, 1.f),
                rh = std::max(referenceResolution.y, 1.f);
    const float logW = std::log2(static_cast<float>(Screen::Width()) / rw);
    const float logH = std::log2(static_cast<float>(Screen::Height()) / rh);
    const float m = math::Clamp01(matchWidthOrHeight);
    // Blending logarithms makes doubling and halving cancel out. A 1600x600 screen with an 800x600
    // reference gives logW 1 and logH 0: match 0 yields 2, match 1 yields 1, and 0.5 yields about
    // 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

ScreenRect Canvas::CanvasRect() const {
    if (IsWorldSpace()) {
        const RectTransform* rt = GetEntity().GetComponent<RectTransform>();
        return ScreenRect{Vector2(0),
                          glm::max(rt ? rt->sizeDelta : referenceResolution, Vector2(0))};
    }
    const float f = ScaleFactor();
    return ScreenRect{Vector2(0), Vector2(static_cast<float>(Screen::Width()) / f,
                                          static_cast<float>(Screen::Height()) / f)};
}

Matrix4 Canvas::PlaneToWorld(const Quaternion* facing) const {
    const Transform& t = GetTransform();
    const RectTransform* rt = GetEntity().GetComponent<RectTransform>();
    const Vector2 pivot = rt ? rt->pivot : Vector2(0.5f);
    // Shifts the bottom left corner so that the pivot lands on the entity's position: size 200x100
    // with pivot (0.5, 0.5) gives (-100, -50).
    const Vector2 origin = -CanvasRect().size * pivot;
    const Matrix4 place =
        facing ? math::TRS(t.Position(), *facing, t.LossyScale()) : t.LocalToWorldMatrix();
    return place * math::TRS(Vector3(origin, 0), math::Identity(), Vector3(1));
}

std::array<Vector3, 4> Canvas::WorldCorners(const Quaternion* facing) const {
    const Matrix4 m = PlaneToWorld(facing);
    const Vector2 size = CanvasRect().size;
    auto at = [&](float x, float y) { return Vector3(m * Vector4(x, y, 0, 1)); };
    return {at(0, 0), at(0, size.y), at(size.x, size.y), at(size.x, 0)};
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so the canvas does not count itself.
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (Canvas* c = t->GetEntity().GetComponent<Canvas>(); c && c->Enabled()) return false;
    return true;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    CollectGraphics(GetEntity(), out);
    return out;
}

void Canvas::GraphicsInDrawOrder(std::vector<Graphic*>& out) const {
    out.clear();
    CollectGraphics(GetEntity(), out);
}

void Canvas::OnEnable() {
    GetEngine().System<EventSystem>().Register(*this);
}

void Canvas::OnDisable() {
    // Looks the system up without requiring it, since there may be none left to unregister from.
    if (auto* es = GetEngine().FindSystem<EventSystem>()) es->Unregister(*this);
}

}  // namespace platform
