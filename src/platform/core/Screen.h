#pragma once

namespace platform {

/// The drawable surface: size in pixels and density. The desktop app sets it from the window;
/// headless runs and tests keep 1280 x 720 at 160 dpi unless they set it.
class Screen {
  public:
    static int Width();
    static int Height();
    /// Dots per inch.
    static float Dpi();
    /// Sets the size (at least 1 x 1) and density (at least 1).
    static void SetSize(int width, int height, float dpi = 160.f);
    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);
};

}  // namespace platform
