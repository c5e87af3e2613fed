/*
 * Converts between float colours and the RGBA8 bytes a Texture holds, and makes sprites that span
 * a texture. Both pixel setters bump version_ after a successful write, which is how a renderer
 * learns to upload again; refused writes leave it alone.
 */
#include "platform/core/Texture.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Clamps before rounding, so colours beyond [0, 1] saturate instead of wrapping: 0.5 gives 127.5,
// stored as 128, and 1.7 gives 255.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(math::Clamp01(v) * 255.f));
}
}  // namespace

Texture::Texture(std::string name, int width, int height, Color fill)
    : name_(std::move(name)), width_(std::max(1, width)), height_(std::max(1, height)) {
    // The fill's bytes once, then copied: a large texture is filled at memory speed.
    const std::uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    // Sized from the clamped members, not the arguments: a 0 x 0 request still gets 4 bytes.
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(rgba, rgba + 4, &pixels_[i]);
}

bool Texture::SetPixels(int width, int height, std::vector<std::uint8_t> data) {
    if (width < 1 || height < 1 || data.size() != static_cast<std::size_t>(width) * height * 4)
        return false;
    width_ = width;
    height_ = height;
    pixels_ = std::move(data);
    ++version_;
    return true;
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Rows are tightly packed: at width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    pixels_[i] = ToByte(c.r);
    pixels_[i + 1] = ToByte(c.g);
    pixels_[i + 2] = ToByte(c.b);
    pixels_[i + 3] = ToByte(c.a);
    ++version_;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {pixels_[i] / 255.f, pixels_[i + 1] / 255.f, pixels_[i + 2] / 255.f,
            pixels_[i + 3] / 255.f};
}

std::shared_ptr<Sprite> Sprite::Whole(std::string name, std::shared_ptr<Texture> texture) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // The size is read before texture is moved away below; without a texture the default 1 x 1
    // rect stays.
    if (texture)
        s->rect = {0, 0, static_cast<float>(texture->Width()),
                   static_cast<float>(texture->Height())};
    s->texture = std::move(texture);
    return s;
}

}  // namespace platform
