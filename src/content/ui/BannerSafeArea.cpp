#include "content/ui/BannerSafeArea.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace content::ui {

using namespace platform;

void BannerSafeArea::Awake() {
    Fit();
}

void BannerSafeArea::LateUpdate() {
    Fit();
}

void BannerSafeArea::Fit() {
    auto* rect = GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!canvas) return;
    const Vector2 size = canvas->CanvasRect().size;
    const float pixelsPerUnit = canvas->ScaleFactor();
    if (size.x <= 0 || size.y <= 0 || pixelsPerUnit <= 0) return;

    // The banner's top edge in canvas units; the overlay is only asked, never made here.
    float cover = 0;
    if (const auto* overlay = GetEngine().FindSystem<sdk::AdOverlay>()) {
        const ScreenRect banner = overlay->BannerRect();
        if (banner.size.x > 0 && banner.size.y > 0) cover = banner.Max().y / pixelsPerUnit;
    }
    // Half the screen at most stays for the layer, however tall a banner claims to be.
    cover = std::clamp(cover, 0.f, size.y * 0.5f);
    if (size == fittedSize_ && cover == fittedCover_) return;
    fittedSize_ = size;
    fittedCover_ = cover;
    const float room = size.y - cover;
    const float reference = canvas->referenceResolution.y;
    const float fit = reference > 0 ? std::min(1.f, room / reference) : 1.f;

    rect->SetAnchors(Vector2(0.5f, 0), Vector2(0.5f, 0));
    rect->pivot = Vector2(0.5f, 0);
    rect->anchoredPosition = Vector2(0, cover);
    rect->sizeDelta = Vector2(size.x / fit, room / fit);
    GetTransform().SetLocalScale(Vector3(fit, fit, 1));
}

}  // namespace content::ui
