/*
 * Rasterises a list of flat shapes into a sprite with a clear background. Paint first measures the
 * reach of the shapes to find one scale and centre, then records which shape owns each pixel, and
 * finally colours the pixels from that map. The ownership map must be complete before the
 * colouring, because edge light and outline both look at neighbouring pixels. WeaponPicture runs
 * this only when the slug has no registered sprite.
 */
#include "content/art/WeaponPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Texture.h"

namespace content::art {

using platform::Color;
using platform::Vector2;

namespace {

// Also leaves room for the outline, which reaches 2 pixels beyond the shapes.
constexpr float kMargin = 10.f;  // pixels of clear border
constexpr float kDegrees = 0.017453292f;

Color Shade(Color c, float f) {
    return Color(c.r * f, c.g * f, c.b * f, c.a);
}

// Whether the picture point p (model metres) lies inside shape.
bool Inside(const PictureShape& s, Vector2 p) {
    const Vector2 d = p - s.center;
    if (s.kind == PictureShape::Kind::Round) {
        const float rx = s.size.x / 2, ry = s.size.y / 2;
        // The ellipse test ignores the angle. A zero or negative size contains nothing, and
        // checking that first avoids a division by zero.
        return rx > 0 && ry > 0 && (d.x * d.x) / (rx * rx) + (d.y * d.y) / (ry * ry) <= 1.f;
    }
    // Undo the turn: nose down positive turns the forward axis towards -y.
    const float c = std::cos(s.angle * kDegrees), sn = std::sin(s.angle * kDegrees);
    // At 90 degrees a point straight below the centre, (0, -1), becomes (1, 0), which is forward
    // along the box.
    const Vector2 local(d.x * c - d.y * sn, d.x * sn + d.y * c);
    return std::abs(local.x) <= s.size.x / 2 && std::abs(local.y) <= s.size.y / 2;
}

// The corners' reach of shape, for the fit.
void Extend(const PictureShape& s, Vector2& lo, Vector2& hi) {
    // Half the diagonal bounds a box at any angle, so the turn need not be worked out. A box of
    // 0.3 by 0.4 reaches 0.25 each way, possibly more than it really covers.
    const float r = 0.5f * std::sqrt(s.size.x * s.size.x + s.size.y * s.size.y);
    const Vector2 half = s.kind == PictureShape::Kind::Round ? s.size * 0.5f : Vector2(r, r);
    lo = Vector2(std::min(lo.x, s.center.x - half.x), std::min(lo.y, s.center.y - half.y));
    hi = Vector2(std::max(hi.x, s.center.x + half.x), std::max(hi.y, s.center.y + half.y));
}

std::shared_ptr<platform::Texture> Paint(const std::string& name,
                                         std::span<const PictureShape> shapes) {
    constexpr int W = kWeaponPictureWidth, H = kWeaponPictureHeight;
    auto texture = std::make_shared<platform::Texture>(name, W, H, Color(0, 0, 0, 0));
    // With no shapes the bounds below would stay inverted, so the clear texture is returned as it
    // is.
    if (shapes.empty()) return texture;
    Vector2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
    for (const PictureShape& s : shapes) Extend(s, lo, hi);
    const Vector2 span = hi - lo;
    // Pixels per metre, the smaller of the two fits so that proportions hold. A span of 1 by 0.25
    // allows 236 across and 432 down, so 236 is used. The floor of 1e-3 prevents dividing by zero.
    const float scale = std::min((W - 2 * kMargin) / std::max(span.x, 1e-3f),
                                 (H - 2 * kMargin) / std::max(span.y, 1e-3f));
    const Vector2 mid = (lo + hi) * 0.5f;
    // Each pixel takes the colour of the last shape over it (later parts lie in front).
    std::vector<int> owner(std::size_t(W * H), -1);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Samples at the pixel's centre. The vertical term is subtracted because rows run down
            // while the model's y runs up.
            const Vector2 p(mid.x + (float(x) + 0.5f - W / 2.f) / scale,
                            mid.y - (float(y) + 0.5f - H / 2.f) / scale);
            // Searches from the last shape backwards and stops at the first hit; testing before
            // the decrement keeps the unsigned index from wrapping.
            for (std::size_t i = shapes.size(); i-- > 0;)
                if (Inside(shapes[i], p)) {
                    owner[std::size_t(y * W + x)] = int(i);
                    break;
                }
        }
    const auto at = [&](int x, int y) {
        // Outside the picture counts as empty, so neighbour lookups need no bounds checks.
        return x < 0 || y < 0 || x >= W || y >= H ? -1 : owner[std::size_t(y * W + x)];
    };
    std::vector<std::uint8_t> px(std::size_t(W * H * 4), 0);
    const Color outline(0.06f, 0.07f, 0.09f, 1);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Color c(0, 0, 0, 0);
            if (const int o = at(x, y); o >= 0) {
                c = shapes[std::size_t(o)].color;
                // A lit top edge and a shaded bottom give each part some volume.
                if (at(x, y - 1) != o) c = Shade(c, 1.25f);
                if (at(x, y + 1) != o) c = Shade(c, 0.7f);
                c.a = 1;
            } else {
                // Looks for a filled pixel in the surrounding 5 x 5 block without its four
                // corners, which rounds the outline. The inner break leaves one loop only; the
                // alpha test in the outer condition ends the other.
                for (int dy = -2; dy <= 2 && c.a == 0; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        if (dx * dx + dy * dy <= 5 && at(x + dx, y + dy) >= 0) {
                            c = outline;
                            break;
                        }
            }
            const std::size_t i = std::size_t(y * W + x) * 4;
            px[i] = std::uint8_t(std::clamp(c.r, 0.f, 1.f) * 255.f + 0.5f);
            px[i + 1] = std::uint8_t(std::clamp(c.g, 0.f, 1.f) * 255.f + 0.5f);
            px[i + 2] = std::uint8_t(std::clamp(c.b, 0.f, 1.f) * 255.f + 0.5f);
            px[i + 3] = std::uint8_t(std::clamp(c.a, 0.f, 1.f) * 255.f + 0.5f);
        }
    texture->SetPixels(W, H, std::move(px));
    return texture;
}

}  // namespace

std::shared_ptr<platform::Sprite> WeaponPicture(platform::Assets& assets, const std::string& slug,
                                                std::span<const PictureShape> shapes) {
    const std::string name = "weapon/" + slug + "/picture";
    // Looked up by slug only, so different shapes under a known slug still return the first
    // picture.
    if (auto made = assets.Get<platform::Sprite>(name)) return made;
    auto texture = assets.Add<platform::Texture>(name, Paint(name, shapes));
    return assets.Add<platform::Sprite>(name, platform::Sprite::Whole(name, texture));
}

}  // namespace content::art
