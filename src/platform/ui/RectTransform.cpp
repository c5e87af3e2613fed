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

// The canvas this entity is the root of, if any.
Canvas* OwnRootCanvas(const Entity& e) {
    Canvas* c = e.GetComponent<Canvas>();
    return c && c->Enabled() && c->IsRootCanvas() ? c : nullptr;
}

}  // namespace

void RectTransform::Stretch() {
    anchorMin = Vector2(0);
    anchorMax = Vector2(1);
    sizeDelta = Vector2(0);
    anchoredPosition = Vector2(0);
}

RectTransform* RectTransform::ParentRectTransform() const {
    if (OwnRootCanvas(GetEntity())) return nullptr;
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        Entity& e = t->GetEntity();
        if (auto* rt = e.GetComponent<RectTransform>()) return rt;
        if (OwnRootCanvas(e)) return nullptr;
    }
    return nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (Transform* t = &GetTransform(); t; t = t->Parent())
        if (Canvas* c = t->GetEntity().GetComponent<Canvas>(); c && c->Enabled()) found = c;
    return found;
}

ScreenRect RectTransform::ParentRect() const {
    if (RectTransform* p = ParentRectTransform()) return p->Rect();
    if (Canvas* c = RootCanvas()) return c->CanvasRect();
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
    anchoredPosition = Vector2(p) - AnchorReference();
    Vector3 local = GetTransform().LocalPosition();
    local.z = p.z;
    GetTransform().SetLocalPosition(local);
}

ScreenRect RectTransform::Rect() const {
    Vector2 size;
    if (Canvas* own = OwnRootCanvas(GetEntity())) {
        size = own->CanvasRect().size;
    } else {
        ScreenRect p = ParentRect();
        size = p.size * (anchorMax - anchorMin) + sizeDelta;
    }
    return ScreenRect{-size * pivot, size};
}

void RectTransform::ToScreen(Vector2& offset, Vector2& scale) const {
    const Vector3 s3 = GetTransform().LocalScale();
    const Vector2 localScale(s3.x, s3.y);
    if (Canvas* own = OwnRootCanvas(GetEntity())) {
        const float f = own->ScaleFactor();
        scale = Vector2(f);
        offset = own->CanvasRect().size * pivot * f;
        return;
    }
    Vector2 parentOffset(0), parentScale(1);
    ScreenRect pr;
    if (RectTransform* p = ParentRectTransform()) {
        p->ToScreen(parentOffset, parentScale);
        pr = p->Rect();
    } else if (Canvas* c = RootCanvas()) {
        parentScale = Vector2(c->ScaleFactor());
        pr = c->CanvasRect();
    } else {
        pr = ScreenRect{Vector2(0), ScreenSize()};
    }
    const Vector2 amin = pr.min + pr.size * anchorMin;
    const Vector2 amax = pr.min + pr.size * anchorMax;
    const Vector2 pivotPoint = amin + (amax - amin) * pivot + anchoredPosition;
    offset = parentOffset + parentScale * pivotPoint;
    scale = parentScale * localScale;
}

Vector2 RectTransform::ScreenScale() const {
    Vector2 o, s;
    ToScreen(o, s);
    return s;
}

ScreenRect RectTransform::GetScreenRect() const {
    Vector2 o, s;
    ToScreen(o, s);
    const ScreenRect r = Rect();
    const Vector2 a = o + s * r.min, b = o + s * r.Max();
    const Vector2 lo = glm::min(a, b), hi = glm::max(a, b);
    return ScreenRect{lo, hi - lo};
}

Vector2 RectTransform::ScreenPointToLocal(Vector2 screenPoint) const {
    Vector2 o, s;
    ToScreen(o, s);
    auto div = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    return Vector2(div(screenPoint.x - o.x, s.x), div(screenPoint.y - o.y, s.y));
}

Vector2 RectTransform::LocalToScreenPoint(Vector2 local) const {
    Vector2 o, s;
    ToScreen(o, s);
    return o + s * local;
}

}  // namespace platform
