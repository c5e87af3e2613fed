#pragma once
// Draws the engine's screen-space canvases. Private to spawnfield_gl.
#include <memory>

namespace platform {
class Engine;
}

namespace app::gl {

class TextureCache;
class Batch;

class CanvasDrawer {
  public:
    CanvasDrawer(TextureCache& textures, Batch& batch);
    ~CanvasDrawer();
    /// Every root canvas in drawing order over the whole framebuffer of width x height pixels,
    /// which shows the Screen (UI rectangles are in Screen pixels).
    void Draw(platform::Engine& engine, int width, int height);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app::gl
