/*
 * Works out the colour an element is drawn with, tests whether a pointer hits it, and lets
 * animation reach its colour channels by slot number. Slots come from a name lookup and are then
 * used for reads and writes on color alone, so stateTint and group alpha stay out of animated
 * values.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <array>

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
    // Alphas multiply: color 0.8, stateTint 0.5 and group alpha 0.5 give 0.2.
    c.a *= CanvasGroup::EffectiveAlpha(GetEntity());
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!raycastTarget || !IsActiveAndEnabled()) return false;
    RectTransform* rt = GetRectTransform();
    if (!rt || !rt->ContainsScreenPoint(screenPoint)) return false;
    // Groups are consulted last, only for a point already inside the rectangle.
    return CanvasGroup::AllowsRaycasts(GetEntity());
}

namespace {
// The index here is the slot, so the order must match the cases in Channel.
constexpr std::array<std::string_view, 4> kColorChannels = {"color.r", "color.g", "color.b",
                                                            "color.a"};
float* Channel(Color& c, int slot) {
    switch (slot) {
        case 0:
            return &c.r;
        case 1:
            return &c.g;
        case 2:
            return &c.b;
        case 3:
            return &c.a;
        default:
            return nullptr;
    }
}
}  // namespace

int Graphic::FindAnimatedProperty(std::string_view name) const {
    const auto it = std::find(kColorChannels.begin(), kColorChannels.end(), name);
    return it == kColorChannels.end() ? -1 : static_cast<int>(it - kColorChannels.begin());
}

float Graphic::GetAnimatedProperty(int slot) const {
    // Channel needs a mutable Color, so this const method reads through a copy.
    Color c = color;
    const float* v = Channel(c, slot);
    return v ? *v : 0.f;
}

void Graphic::SetAnimatedProperty(int slot, float value) {
    if (float* v = Channel(color, slot)) *v = math::Clamp01(value);
}

}  // namespace platform
