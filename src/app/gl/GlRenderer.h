#pragma once
#include <memory>
#include <string>

namespace platform {
class Engine;
class Assets;
class Texture;
}  // namespace platform

namespace app {

/// Draws an engine's cameras, renderers and canvases with OpenGL 3.3 core: every enabled camera
/// by depth (meshes lit by the scene's lights, ambient and fog; then sprites, lines and particles
/// blended), then every root canvas in drawing order over the whole framebuffer. Text uses DejaVu
/// Sans; a label's `<sprite index=n>` draws the Sprite asset named "<spriteAtlas>/n" ("sprites/n"
/// when the label names no atlas). Owns every GL object it makes and frees them when destroyed
/// while its context is current (after the context is gone there is nothing left to free).
class GlRenderer {
  public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Needs a current OpenGL 3.3 core context; loads GL functions itself. False, with an
    /// error logged, when it cannot start.
    bool Initialize();
    /// Draws the engine's world and UI into the current framebuffer of width x height pixels.
    void RenderFrame(platform::Engine& engine, int width, int height);
    /// CPU milliseconds spent in the last RenderFrame.
    double LastFrameCpuMs() const;

    /// Draw calls issued by the last RenderFrame (for benchmarks and diagnostics).
    int LastFrameDrawCalls() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Reads a PNG (or any image stb_image reads) into an RGBA texture named name and registers it
/// in assets; nullptr, with an error logged, when the file is missing or damaged.
std::shared_ptr<platform::Texture> LoadPngTexture(platform::Assets& assets, const std::string& path,
                                                  const std::string& name);

}  // namespace app
