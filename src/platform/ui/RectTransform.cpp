/*
 * Turns anchors, pivot and size into rectangles on the screen. PlaceIn recurses up to the root
 * canvas, or to the screen without one, then builds each placement from its parent's; the public
 * queries read that result. Nothing is cached, so a changed field shows in the next query, at the
 * cost of another walk up the hierarchy.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

Vector2 ScreenSize() {
    return Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

}  // namespace

void RectTransform::Stretch() {
    anchorMin = Vector2(0);
    anchorMax = Vector2(1);
    sizeDelta = Vector2(0);
    anchoredPosition = Vector2(0);
}

RectTransform* RectTransform::ParentIn(const Canvas* root) const {
    if (root && &root->GetEntity() == &GetEntity()) return nullptr;
    // Ancestors without a RectTransform are skipped. The root is tested after its component
    // lookup, so its own RectTransform can be returned but nothing above it.
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        Entity& e = t->GetEntity();
        if (auto* rt = e.GetComponent<RectTransform>()) return rt;
        if (root && &root->GetEntity() == &e) return nullptr;
    }
    return nullptr;
}

RectTransform* RectTransform::ParentRectTransform() const {
    return ParentIn(RootCanvas());
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    // The walk goes on after a match, so the outermost enabled canvas wins over nested ones.
    for (Transform* t = &GetTransform(); t; t = t->Parent())
        if (Canvas* c = t->GetEntity().GetComponent<Canvas>(); c && c->Enabled()) found = c;
    return found;
}

RectTransform::Placement RectTransform::PlaceIn(const Canvas* root) const {
    const Vector3 s3 = GetTransform().LocalScale();
    if (root && &root->GetEntity() == &GetEntity()) {
        const float f = root->ScaleFactor();
        // The root ignores its own anchors and scale; this offset puts its lower left corner at
        // screen (0, 0) for any pivot.
        const Vector2 size = root->CanvasRect().size;
        return Placement{size * pivot * f, Vector2(f), ScreenRect{-size * pivot, size}};
    }
    Placement parent;
    if (RectTransform* p = ParentIn(root))
        parent = p->PlaceIn(root);
    else if (root)
        parent = Placement{Vector2(0), Vector2(root->ScaleFactor()), root->CanvasRect()};
    else
        parent = Placement{Vector2(0), Vector2(1), ScreenRect{Vector2(0), ScreenSize()}};
    const ScreenRect& pr = parent.rect;
    const Vector2 amin = pr.min + pr.size * anchorMin;
    const Vector2 amax = pr.min + pr.size * anchorMax;
    // Parent 0 to 800 wide, anchors 0 and 1, sizeDelta -20, pivot 0.5: size is 780, pivotPoint
    // 400, and the edges lie at 10 and 790.
    const Vector2 size = (amax - amin) + sizeDelta;
    const Vector2 pivotPoint = amin + (amax - amin) * pivot + anchoredPosition;
    // The position uses the parent's scale only; the local scale acts around the pivot and passes
    // on to children, while rect stays unscaled.
    return Placement{parent.offset + parent.scale * pivotPoint, parent.scale * Vector2(s3.x, s3.y),
                     ScreenRect{-size * pivot, size}};
}

ScreenRect RectTransform::ParentRect() const {
    const Canvas* root = RootCanvas();
    if (RectTransform* p = ParentIn(root)) return p->PlaceIn(root).rect;
    if (root) return root->CanvasRect();
    return ScreenRect{Vector2(0), ScreenSize()};
}

Vector2 RectTransform::AnchorReference() const {
    const ScreenRect p = ParentRect();
    return p.min + p.size * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vector3 RectTransform::LocalPosition() const {
    const Vector2 xy = AnchorReference() + anchoredPosition;
    return Vector3(xy, GetTransform().LocalPosition().z);
}

void RectTransform::SetLocalPosition(const Vector3& p) {
    // Inverse of LocalPosition: x and y become an offset from the anchors, and only z reaches the
    // Transform.
    anchoredPosition = Vector2(p) - AnchorReference();
    Vector3 local = GetTransform().LocalPosition();
    local.z = p.z;
    GetTransform().SetLocalPosition(local);
}

ScreenRect RectTransform::Rect() const {
    return PlaceIn(RootCanvas()).rect;
}

Vector2 RectTransform::ScreenScale() const {
    return PlaceIn(RootCanvas()).scale;
}

ScreenRect RectTransform::GetScreenRect() const {
    const Placement p = PlaceIn(RootCanvas());
    const Vector2 a = p.offset + p.scale * p.rect.min, b = p.offset + p.scale * p.rect.Max();
    // A negative scale swaps the corners, so sorting them keeps the size from going negative.
    const Vector2 lo = glm::min(a, b), hi = glm::max(a, b);
    return ScreenRect{lo, hi - lo};
}

Vector2 RectTransform::ScreenPointToLocal(Vector2 screenPoint) const {
    const Placement p = PlaceIn(RootCanvas());
    // An axis scaled to zero has no inverse and yields 0 instead of a division by zero.
    auto div = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    return Vector2(div(screenPoint.x - p.offset.x, p.scale.x),
                   div(screenPoint.y - p.offset.y, p.scale.y));
}

Vector2 RectTransform::LocalToScreenPoint(Vector2 local) const {
    const Placement p = PlaceIn(RootCanvas());
    return p.offset + p.scale * local;
}

}  // namespace platform
