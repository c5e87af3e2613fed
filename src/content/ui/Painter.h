#pragma once
// A small software painter for the game's generated interface art: icons, stars, panels, the
// title and the map pictures. Shapes are filled from their signed distance, so every edge is
// anti-aliased without supersampling.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Assets;
class Texture;
struct Sprite;
}  // namespace platform

namespace content::ui {

/// An RGBA image being painted, in pixels with (0, 0) at the top left and y down.
class Painter {
  public:
    /// A width x height image filled with fill.
    Painter(int width, int height, platform::Color fill = platform::Color::Clear());

    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Blends colour c over the pixel with coverage in [0, 1].
    void Blend(int x, int y, platform::Color c, float coverage = 1.f) noexcept;
    /// The pixel at x, y; clear outside the image.
    platform::Color At(int x, int y) const noexcept;

    /// The whole image from top to bottom between two colours.
    void VerticalGradient(platform::Color top, platform::Color bottom) noexcept;
    /// A rectangle with rounded corners of radius r.
    void RoundedRect(float x, float y, float w, float h, float r, platform::Color c) noexcept;
    /// The same rectangle, only its outline of the given width (inside the rectangle).
    void RoundedRectOutline(float x, float y, float w, float h, float r, float width,
                            platform::Color c) noexcept;
    /// A rounded rectangle filled with a vertical gradient.
    void RoundedRectGradient(float x, float y, float w, float h, float r, platform::Color top,
                             platform::Color bottom) noexcept;
    /// A disc.
    void Circle(float cx, float cy, float radius, platform::Color c) noexcept;
    /// A ring between radius - width and radius.
    void Ring(float cx, float cy, float radius, float width, platform::Color c) noexcept;
    /// A line with round ends.
    void Line(float x0, float y0, float x1, float y1, float width, platform::Color c) noexcept;
    /// A filled polygon (any winding, may be concave); points as x, y pairs.
    void Polygon(const std::vector<platform::Vector2>& points, platform::Color c) noexcept;
    /// A five-pointed star centred at cx, cy, one point up.
    void Star(float cx, float cy, float outer, float inner, platform::Color c);
    /// An arc of a circle drawn with round ends, from angle a0 to a1 (degrees, 0 along +x,
    /// growing clockwise on the image since y points down).
    void Arc(float cx, float cy, float radius, float a0, float a1, float width,
             platform::Color c) noexcept;
    /// An ellipse with half axes rx, ry.
    void Ellipse(float cx, float cy, float rx, float ry, platform::Color c) noexcept;
    /// Clears a disc: alpha is taken away by the disc's coverage.
    void PunchCircle(float cx, float cy, float radius) noexcept;

    /// The pixels as an RGBA8 texture.
    std::shared_ptr<platform::Texture> ToTexture(const std::string& name) const;
    /// A sprite covering the whole image.
    std::shared_ptr<platform::Sprite> ToSprite(const std::string& name) const;

  private:
    // Fills pixels of the box [x0, x1) x [y0, y1) whose centre has signed distance d <= 0,
    // blending the half-pixel fringe.
    template <class Distance>
    void Fill(float x0, float y0, float x1, float y1, platform::Color c, Distance&& distance);

    int width_, height_;
    std::vector<platform::Color> pixels_;
};

/// The sprite name from the current engine's assets; else the picture the art cache keeps for
/// name when this build's painting code made it; else painted by paint and kept in both. The
/// first map of a run then costs the reading of its pictures, not their painting.
std::shared_ptr<platform::Sprite> PaintedSprite(const std::string& name,
                                                const std::function<Painter()>& paint);
/// The same in assets.
std::shared_ptr<platform::Sprite> PaintedSprite(platform::Assets& assets, const std::string& name,
                                                const std::function<Painter()>& paint);

/// The five points and five notches of a star, from the top point clockwise.
std::vector<platform::Vector2> StarPoints(float cx, float cy, float outer, float inner);

}  // namespace content::ui
