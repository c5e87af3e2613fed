/*
 * Picks, on waking and every frame, whether the canvas scales by width or by height.
 */
#include "content/ui/FitCanvas.h"

#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace content::ui {

void FitCanvas::Awake() {
    Fit();
}

void FitCanvas::Update() {
    Fit();
}

void FitCanvas::Fit() {
    auto* canvas = GetComponent<platform::Canvas>();
    if (!canvas || platform::Screen::Height() <= 0) return;
    const float screenAspect = float(platform::Screen::Width()) / float(platform::Screen::Height());
    const float referenceAspect = canvas->referenceResolution.x / canvas->referenceResolution.y;
    // Against a 1920 x 1080 reference (1.78), a 2400 x 1080 screen (2.22) gives 1, matching
    // height; a 4:3 screen (1.33) gives 0, matching width.
    canvas->matchWidthOrHeight = screenAspect >= referenceAspect ? 1.f : 0.f;
}

}  // namespace content::ui
