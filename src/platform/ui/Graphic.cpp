#include "platform/ui/Graphic.h"

#include "platform/core/Entity.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    RectTransform* rt = GetRectTransform();
    return rt ? rt->RootCanvas() : nullptr;
}

Color Graphic::EffectiveColor() const {
    Color c(color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
            color.a * stateTint.a);
    c.a *= CanvasGroup::EffectiveAlpha(GetEntity());
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!raycastTarget || !IsActiveAndEnabled()) return false;
    RectTransform* rt = GetRectTransform();
    if (!rt || !rt->ContainsScreenPoint(screenPoint)) return false;
    return CanvasGroup::AllowsRaycasts(GetEntity());
}

}  // namespace platform
