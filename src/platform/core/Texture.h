#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

/// An RGBA8 image in memory, rows from the top. Shared as std::shared_ptr through Assets.
/// A renderer uploads it on first use and again whenever Version() changes.
class Texture {
  public:
    enum class Filter { Nearest, Linear };

    Texture() = default;
    /// A width x height texture filled with fill (width and height clamped to at least 1).
    Texture(std::string name, int width, int height, Color fill = Color::White());

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// 4 * Width() * Height() bytes, RGBA, rows from the top.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    /// Replaces the pixels; data must hold 4 * width * height bytes, otherwise it is refused
    /// (returns false).
    bool SetPixels(int width, int height, std::vector<std::uint8_t> data);
    /// Sets one pixel (x, y from the top left); outside the image it does nothing.
    void SetPixel(int x, int y, Color c);
    /// The pixel at x, y, or clear when outside.
    Color GetPixel(int x, int y) const;
    Filter filter = Filter::Linear;
    /// Bumped by every change of the pixels.
    std::uint64_t Version() const { return version_; }

  private:
    std::string name_;
    int width_ = 1, height_ = 1;
    std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(4, 255);
    std::uint64_t version_ = 1;
};

/// A rectangle of a texture drawn as one picture (UI images, sprite renderers, rich-text
/// sprite atlases).
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;  ///< may be null: drawn as a plain white rectangle
    Vector4 rect{0, 0, 1, 1};          ///< x, y (from the bottom left), width, height in pixels
    Vector2 pivot{0.5f, 0.5f};         ///< in [0, 1] of the rect
    float pixelsPerUnit = 100.f;       ///< world units for sprite renderers
    /// Pixel size of the rectangle.
    Vector2 NativeSize() const { return {rect.z, rect.w}; }
    /// A sprite covering the whole texture.
    static std::shared_ptr<Sprite> Whole(std::string name, std::shared_ptr<Texture> texture);
};

}  // namespace platform
