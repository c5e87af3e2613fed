#include "platform/core/Screen.h"
#include "platform/sdk/AdTypes.h"

namespace platform::sdk {

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    // Adaptive banners keep roughly the 320x50 aspect, between 50 and 90 dp high.
    if (width == FullWidth) width = Screen::Width();
    if (width <= 0) width = 320;
    int height = width * 50 / 320;
    height = height < 50 ? 50 : (height > 90 ? 90 : height);
    return AdSize{width, height};
}

}  // namespace platform::sdk
