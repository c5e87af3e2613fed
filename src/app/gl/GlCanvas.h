#pragma once
// Draws the engine's screen-space canvases. Private to spawnfield_gl.
#include <memory>

#include "platform/core/Math.h"

namespace platform {
class Engine;
class Camera;
}  // namespace platform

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
    /// The world-space canvases the camera sees, farthest first, with the camera's
    /// view-projection; depth testing is left as the caller set it.
    void DrawWorld(platform::Engine& engine, const platform::Camera& camera,
                   const platform::Matrix4& viewProj);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app::gl
