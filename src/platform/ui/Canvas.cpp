#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

void CollectGraphics(const Entity& e, std::vector<Graphic*>& out) {
    if (!e.ActiveSelf()) return;
    for (const auto& c : e.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsActiveAndEnabled())
            out.push_back(g);
    for (Transform* child : e.GetTransform().Children()) CollectGraphics(child->GetEntity(), out);
}

}  // namespace

float Canvas::ScaleFactor() const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
    const float rw = std::max(referenceResolution.x, 1.f),
                rh = std::max(referenceResolution.y, 1.f);
    const float logW = std::log2(static_cast<float>(Screen::Width()) / rw);
    const float logH = std::log2(static_cast<float>(Screen::Height()) / rh);
    const float m = math::Clamp01(matchWidthOrHeight);
    return std::exp2(logW + (logH - logW) * m);
}

ScreenRect Canvas::CanvasRect() const {
    const float f = ScaleFactor();
    return ScreenRect{Vector2(0), Vector2(static_cast<float>(Screen::Width()) / f,
                                          static_cast<float>(Screen::Height()) / f)};
}

bool Canvas::IsRootCanvas() const {
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (Canvas* c = t->GetEntity().GetComponent<Canvas>(); c && c->Enabled()) return false;
    return true;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    CollectGraphics(GetEntity(), out);
    return out;
}

void Canvas::OnEnable() {
    GetEngine().System<EventSystem>().Register(*this);
}

void Canvas::OnDisable() {
    if (auto* es = GetEngine().FindSystem<EventSystem>()) es->Unregister(*this);
}

}  // namespace platform
