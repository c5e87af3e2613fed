/*
 * Writes an image's fill amount to a text label as a whole percentage.
 */
#include "content/ui/FillPercentLabel.h"

#include <cmath>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::ui {

void FillPercentLabel::Update() {
    if (!image || !label) return;
    // Rounds down, so 0.999 shows 99%; the small addition keeps float error from turning an exact
    // 42 into 41.
    const int percent = int(std::floor(image->FillAmount() * 100.f + 1e-3f));
    label->SetText(std::to_string(percent) + "%");
}

}  // namespace content::ui
