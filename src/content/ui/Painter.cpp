/*
 * Draws antialiased shapes in software on a float RGBA canvas and turns the result into textures
 * and sprites. Most shapes give Fill a bounding box and a signed distance in pixels, negative
 * inside; Fill turns the distance at each pixel centre into coverage, and Blend lays the colour
 * over what is there, so the order of drawing matters. PaintedSprite keeps finished pictures by
 * name: it looks in the loaded assets, then in the art cache, and paints only when both miss.
 * PutRuns and GetRuns are the two halves of the cache's pixel format and must change together.
 */
#include "content/ui/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#include "content/RecipeVersions.h"
#include "platform/core/ArtCache.h"
#include "platform/core/Assets.h"
#include "platform/core/Texture.h"

namespace content::ui {

using platform::Color;
using platform::Vector2;

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

// Signed distance from p to the edge, negative inside. The radius is cut to half the shorter side,
// so an oversized one gives round ends: 100 x 40 with r = 30 uses 20. At that shape's centre q is
// (-30, 0), and the result is 0 + 0 - 20 = -20.
float RoundedRectDistance(Vector2 p, float x, float y, float w, float h, float r) {
    r = std::min({r, w * 0.5f, h * 0.5f});
    const Vector2 half(w * 0.5f, h * 0.5f);
    const Vector2 q = glm::abs(p - Vector2(x, y) - half) - half + Vector2(r);
    return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.f) - r;
}

// The nearest point is clamped to the segment's ends, which gives lines their round caps. A
// segment of no length counts as the point a.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? Clamp01(glm::dot(p - a, ab) / len2) : 0.f;
    return glm::length(p - (a + ab * t));
}

// The RGBA pixels of a cached picture as runs: a 16-bit count whose top bit says "one pixel
// repeated" (else that many pixels follow as they are). The flat shapes of buttons and panels
// shrink to a few hundred bytes; a picture without runs grows by two bytes in 64 KiB.
void PutRuns(platform::ArtBytes& out, std::span<const std::uint8_t> rgba) {
    // Pixels A A B B B B become a literal of two (2 + 8 bytes) and a run of four (2 + 4 bytes): 16
    // bytes in place of 24.
    const std::size_t n = rgba.size() / 4;
    auto same = [&](std::size_t a, std::size_t b) {
        return std::memcmp(&rgba[a * 4], &rgba[b * 4], 4) == 0;
    };
    std::vector<std::uint8_t> token(2);
    std::size_t i = 0;
    while (i < n) {
        // Counts stop at 0x7FFF because the top bit is the flag; a longer run continues in the
        // next token.
        std::size_t run = 1;
        while (i + run < n && run < 0x7FFF && same(i, i + run)) ++run;
        // A pair is not worth a token of its own: it takes 6 bytes against 8 as plain pixels, but
        // cutting a literal in two costs another 2-byte count.
        if (run >= 3) {
            const auto count = std::uint16_t(0x8000 | run);
            std::memcpy(token.data(), &count, 2);
            out.PutBytes(token);
            out.PutBytes(rgba.subspan(i * 4, 4));
            i += run;
            continue;
        }
        // Gathers pixels up to the next three equal ones. The run found at i was shorter than
        // three, so at least one pixel is taken here and the outer loop moves on.
        std::size_t literal = 0;
        while (i + literal < n && literal < 0x7FFF &&
               !(i + literal + 2 < n && same(i + literal, i + literal + 1) &&
                 same(i + literal, i + literal + 2)))
            ++literal;
        const auto count = std::uint16_t(literal);
        // The count is written in the machine's own byte order, and GetRuns reads it back the same
        // way.
        std::memcpy(token.data(), &count, 2);
        out.PutBytes(token);
        out.PutBytes(rgba.subspan(i * 4, literal * 4));
        i += literal;
    }
}

// The pixels of PutRuns back, exactly pixels of them; nothing when the runs do not add up.
std::optional<std::vector<std::uint8_t>> GetRuns(platform::ArtBytes& in, std::size_t pixels) {
    std::vector<std::uint8_t> rgba(pixels * 4);
    std::size_t at = 0;
    while (at < pixels && in.Ok()) {
        const auto token = in.GetBytes(2);
        if (token.size() != 2) break;
        std::uint16_t count;
        std::memcpy(&count, token.data(), 2);
        const std::size_t k = count & 0x7FFF;
        // A count of zero would never advance the loop, and one past the end would write outside
        // rgba.
        if (k == 0 || at + k > pixels) return std::nullopt;
        if (count & 0x8000) {
            const auto pixel = in.GetBytes(4);
            if (pixel.size() != 4) break;
            for (std::size_t j = 0; j < k; ++j) std::memcpy(&rgba[(at + j) * 4], pixel.data(), 4);
        } else {
            const auto run = in.GetBytes(k * 4);
            if (run.size() != k * 4) break;
            std::memcpy(&rgba[at * 4], run.data(), k * 4);
        }
        at += k;
    }
    // Short reads leave the loop early and are caught here, as are bytes left over after the last
    // pixel.
    if (at != pixels || !in.Done()) return std::nullopt;
    return rgba;
}

}  // namespace

// Sizes under 1 become 1, so there is at least one pixel. pixels_ is sized from the clamped
// members, which must therefore be declared before it.
Painter::Painter(int width, int height, Color fill)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(std::size_t(width_) * std::size_t(height_), fill) {}

// Pixels outside the picture are ignored, so shapes may hang over its edges. Dividing by the
// resulting alpha keeps colours from darkening at soft edges: white at half coverage on a clear
// pixel stays white with alpha 0.5.
void Painter::Blend(int x, int y, Color c, float coverage) noexcept {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float a = Clamp01(c.a * coverage);
    if (a <= 0) return;
    Color& d = pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    // Straight-alpha "over".
    const float outA = a + d.a * (1 - a);
    if (outA <= 0) return;
    d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    d.a = outA;
}

Color Painter::At(int x, int y) const noexcept {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
}

// The distance must be in pixels for edges to be one pixel wide: d = -0.5 or less covers fully, d
// = 0 covers half, and d = 0.5 or more leaves the pixel alone.
template <class Distance>
void Painter::Fill(float x0, float y0, float x1, float y1, Color c, Distance&& distance) {
    // The box is grown by a pixel each way to take in the soft edge, then cut to the picture. The
    // upper bounds are exclusive.
    const int ix0 = std::max(0, int(std::floor(x0)) - 1);
    const int iy0 = std::max(0, int(std::floor(y0)) - 1);
    const int ix1 = std::min(width_, int(std::ceil(x1)) + 1);
    const int iy1 = std::min(height_, int(std::ceil(y1)) + 1);
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            const float d = distance(Vector2(float(x) + 0.5f, float(y) + 0.5f));
            const float coverage = Clamp01(0.5f - d);
            if (coverage > 0) Blend(x, y, c, coverage);
        }
}

// Row 0 takes top and the last row bottom; a picture of one row takes top. The colours are
// blended, so a translucent gradient tints what is already drawn.
void Painter::VerticalGradient(Color top, Color bottom) noexcept {
    for (int y = 0; y < height_; ++y) {
        const float t = height_ > 1 ? float(y) / float(height_ - 1) : 0.f;
        const Color c(top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                      top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t);
        for (int x = 0; x < width_; ++x) Blend(x, y, c);
    }
}

void Painter::RoundedRect(float x, float y, float w, float h, float r, Color c) noexcept {
    Fill(x, y, x + w, y + h, c, [&](Vector2 p) { return RoundedRectDistance(p, x, y, w, h, r); });
}

void Painter::RoundedRectOutline(float x, float y, float w, float h, float r, float width,
                                 Color c) noexcept {
    // Keeps the part of the shape less than width deep, so the stroke lies inside the edge. With
    // width 4, depth 2 gives max(-2, -2) = -2, inside the stroke; depth 6 gives max(-6, 2) = 2,
    // outside it.
    Fill(x, y, x + w, y + h, c, [&](Vector2 p) {
        const float d = RoundedRectDistance(p, x, y, w, h, r);
        return std::max(d, -d - width);
    });
}

void Painter::RoundedRectGradient(float x, float y, float w, float h, float r, Color top,
                                  Color bottom) noexcept {
    // Fill takes one colour for the whole shape, so its loop is repeated here with a colour for
    // each row. The clamp on t keeps the extra edge rows at the end colours.
    const int iy0 = std::max(0, int(std::floor(y)) - 1);
    const int iy1 = std::min(height_, int(std::ceil(y + h)) + 1);
    const int ix0 = std::max(0, int(std::floor(x)) - 1);
    const int ix1 = std::min(width_, int(std::ceil(x + w)) + 1);
    for (int py = iy0; py < iy1; ++py) {
        const float t = h > 0 ? Clamp01((float(py) + 0.5f - y) / h) : 0.f;
        const Color c(top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                      top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t);
        for (int px = ix0; px < ix1; ++px) {
            const float d =
                RoundedRectDistance(Vector2(float(px) + 0.5f, float(py) + 0.5f), x, y, w, h, r);
            const float coverage = Clamp01(0.5f - d);
            if (coverage > 0) Blend(px, py, c, coverage);
        }
    }
}

void Painter::Circle(float cx, float cy, float radius, Color c) noexcept {
    Fill(cx - radius, cy - radius, cx + radius, cy + radius, c,
         [&](Vector2 p) { return glm::length(p - Vector2(cx, cy)) - radius; });
}

// The radius is the outer edge: radius 10 and width 4 give mid = 8 and a band from 6 to 10.
void Painter::Ring(float cx, float cy, float radius, float width, Color c) noexcept {
    const float mid = radius - width * 0.5f;
    Fill(cx - radius, cy - radius, cx + radius, cy + radius, c, [&](Vector2 p) {
        return std::abs(glm::length(p - Vector2(cx, cy)) - mid) - width * 0.5f;
    });
}

void Painter::Line(float x0, float y0, float x1, float y1, float width, Color c) noexcept {
    const float h = width * 0.5f;
    Fill(std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h, c,
         [&](Vector2 p) { return SegmentDistance(p, Vector2(x0, y0), Vector2(x1, y1)) - h; });
}

// Fills by the even-odd rule, so parts an outline covers twice stay empty. The points need no
// closing copy of the first, as j starts at the last one. Fewer than three points draw nothing.
void Painter::Polygon(const std::vector<Vector2>& points, Color c) noexcept {
    if (points.size() < 3) return;
    Vector2 lo = points[0], hi = points[0];
    for (const Vector2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Fill(lo.x, lo.y, hi.x, hi.y, c, [&](Vector2 p) {
        float d = 1e30f;
        bool inside = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 a = points[i], b = points[j];
            d = std::min(d, SegmentDistance(p, a, b));
            // Counts the edges crossed to the right of p. An edge counts only when its ends lie on
            // different sides of p.y, so a level edge is skipped and the division is never by
            // zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -d : d;
    });
}

// Ten points 36 degrees apart, outer and inner by turns. The first is at -90 degrees, which is
// (cx, cy - outer).
std::vector<Vector2> StarPoints(float cx, float cy, float outer, float inner) {
    std::vector<Vector2> pts;
    for (int i = 0; i < 10; ++i) {
        const float angle = platform::math::kPi * (float(i) / 5.f - 0.5f);
        const float r = (i % 2 == 0) ? outer : inner;
        pts.emplace_back(cx + std::cos(angle) * r, cy + std::sin(angle) * r);
    }
    return pts;
}

void Painter::Star(float cx, float cy, float outer, float inner, Color c) {
    Polygon(StarPoints(cx, cy, outer, inner), c);
}

// Angles are in degrees and may run either way. There is one piece for each 6 degrees and at least
// four: 90 degrees gives 15 pieces, 10 degrees gives 4.
void Painter::Arc(float cx, float cy, float radius, float a0, float a1, float width,
                  Color c) noexcept {
    // Short straight pieces; at this size their joints cannot be seen.
    const int pieces = std::max(4, int(std::abs(a1 - a0) / 6.f));
    Vector2 prev(cx + std::cos(a0 * platform::math::kDeg2Rad) * radius,
                 cy + std::sin(a0 * platform::math::kDeg2Rad) * radius);
    for (int i = 1; i <= pieces; ++i) {
        const float a = (a0 + (a1 - a0) * float(i) / float(pieces)) * platform::math::kDeg2Rad;
        const Vector2 next(cx + std::cos(a) * radius, cy + std::sin(a) * radius);
        Line(prev.x, prev.y, next.x, next.y, width, c);
        prev = next;
    }
}

void Painter::Ellipse(float cx, float cy, float rx, float ry, Color c) noexcept {
    if (rx <= 0 || ry <= 0) return;
    Fill(cx - rx, cy - ry, cx + rx, cy + ry, c, [&](Vector2 p) {
        // Distance estimate: the implicit value scaled by its gradient.
        const Vector2 q((p.x - cx) / rx, (p.y - cy) / ry);
        // For a circle this is exact: with both radii 10 and p 12 from the centre, k = 1.2 and g =
        // 0.12, so the result is 0.2 * 1.2 / 0.12 = 2. At the very centre the gradient is zero,
        // and the smaller radius stands in as the depth.
        const float k = glm::length(q);
        const Vector2 grad(q.x / rx, q.y / ry);
        const float g = glm::length(grad);
        return g > 0 ? (k - 1) * k / g : -std::min(rx, ry);
    });
}

// Scales alpha down and leaves the colour. Drawing a clear colour could not do this, since Blend
// returns at once when alpha is zero. The bounds are cut to the picture first because the pixels
// are written without Blend's range check.
void Painter::PunchCircle(float cx, float cy, float radius) noexcept {
    const int ix0 = std::max(0, int(std::floor(cx - radius)) - 1);
    const int iy0 = std::max(0, int(std::floor(cy - radius)) - 1);
    const int ix1 = std::min(width_, int(std::ceil(cx + radius)) + 1);
    const int iy1 = std::min(height_, int(std::ceil(cy + radius)) + 1);
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            const float d =
                glm::length(Vector2(float(x) + 0.5f, float(y) + 0.5f) - Vector2(cx, cy)) - radius;
            pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)].a *=
                1.f - Clamp01(0.5f - d);
        }
}

std::shared_ptr<platform::Texture> Painter::ToTexture(const std::string& name) const {
    std::vector<std::uint8_t> rgba(pixels_.size() * 4);
    // Rounds half up, as lround does for these non-negative values, at a fraction of its cost.
    auto byte = [](float v) { return std::uint8_t(Clamp01(v) * 255.f + 0.5f); };
    // The clamp keeps the rounding within a byte: 1.0 gives 255.5, cut to 255, and 0.5 gives 128.
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        rgba[i * 4 + 0] = byte(pixels_[i].r);
        rgba[i * 4 + 1] = byte(pixels_[i].g);
        rgba[i * 4 + 2] = byte(pixels_[i].b);
        rgba[i * 4 + 3] = byte(pixels_[i].a);
    }
    auto texture = std::make_shared<platform::Texture>(name, width_, height_);
    texture->SetPixels(width_, height_, std::move(rgba));
    return texture;
}

std::shared_ptr<platform::Sprite> Painter::ToSprite(const std::string& name) const {
    return platform::Sprite::Whole(name, ToTexture(name));
}

std::shared_ptr<platform::Sprite> PaintedSprite(const std::string& name,
                                                const std::function<Painter()>& paint) {
    return PaintedSprite(platform::Assets::Current(), name, paint);
}

// The name is the key in both the assets and the cache, and paint is not called when either has
// it, so two different pictures must not share a name.
std::shared_ptr<platform::Sprite> PaintedSprite(platform::Assets& assets, const std::string& name,
                                                const std::function<Painter()>& paint) {
    if (auto sprite = assets.Get<platform::Sprite>(name)) return sprite;
    platform::ArtCache& cache = platform::ArtCache::Shared();
    // An entry: width, height, then the RGBA pixels as runs.
    constexpr std::uint32_t kLargest = 8192;
    if (auto entry = cache.Load(name, kPictureRecipes)) {
        platform::ArtBytes& in = *entry;
        const std::uint32_t w = in.GetU32(), h = in.GetU32();
        // The size is checked before GetRuns sets aside room for it, which limits that to 8192 x
        // 8192 x 4 bytes, or 256 MiB. An entry that fails here or in GetRuns is passed over, and
        // the picture is painted and stored afresh.
        if (in.Ok() && w > 0 && h > 0 && w <= kLargest && h <= kLargest)
            if (auto pixels = GetRuns(in, std::size_t(w) * h)) {
                // The 1 x 1 size only lasts until SetPixels brings the real one with the pixels.
                auto texture = std::make_shared<platform::Texture>(name, 1, 1);
                texture->SetPixels(int(w), int(h), std::move(*pixels));
                return assets.Add<platform::Sprite>(name, platform::Sprite::Whole(name, texture));
            }
    }
    auto sprite = assets.Add<platform::Sprite>(name, paint().ToSprite(name));
    // Stores the texture's finished bytes in the order the loading branch reads them, so a picture
    // from the cache has the same pixels as one just painted.
    platform::ArtBytes out;
    out.PutU32(std::uint32_t(sprite->texture->Width()));
    out.PutU32(std::uint32_t(sprite->texture->Height()));
    PutRuns(out, sprite->texture->Pixels());
    cache.Store(name, kPictureRecipes, out.Bytes());
    return sprite;
}

}  // namespace content::ui
