#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace app {

/// A hidden SDL window with a current OpenGL 3.3 core context, for programs that draw without
/// showing anything (screenshot checks, benchmarks). Needs a display (Xvfb will do).
class HiddenGlWindow {
  public:
    HiddenGlWindow() = default;
    HiddenGlWindow(const HiddenGlWindow&) = delete;
    HiddenGlWindow& operator=(const HiddenGlWindow&) = delete;
    ~HiddenGlWindow();

    /// Opens the window of width x height pixels and makes its context current; false with
    /// the reason in Error() when there is no display or no 3.3 core context.
    bool Open(int width, int height);
    /// Closes the window and its context (also done by the destructor).
    void Close();
    const std::string& Error() const { return error_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Presents the back buffer.
    void Swap();
    /// Waits until every GL command issued so far has finished.
    void Finish();
    /// The back buffer's pixels, RGBA8, bottom row first.
    std::vector<std::uint8_t> ReadPixels() const;

  private:
    void* window_ = nullptr;
    void* context_ = nullptr;
    bool sdlStarted_ = false;
    int width_ = 0, height_ = 0;
    std::string error_;
};

}  // namespace app
