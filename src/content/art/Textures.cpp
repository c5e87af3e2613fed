/*
 * Paints each material picture from a function that turns a pixel position into a colour. A
 * painter passes that function to Paint, which runs it over the whole square, clamps the result to
 * bytes and fills a new texture. The variation comes from Hash, either directly for hard speckles
 * and per-board or per-brick tones, or through Noise for soft mottling. No state is kept between
 * calls, so the same palette gives the same pixels again. Texture sits in front of the painters
 * and runs one only when the name is not registered yet.
 */
#include "content/art/Textures.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Texture.h"

namespace content::art {

using platform::Color;

namespace {

constexpr int N = kTextureSize;

// A repeatable number in [0, 1) for an integer lattice point and a salt.
float Hash(int x, int y, int salt = 0) {
    // Unsigned arithmetic is needed here: the products overflow on purpose and wrap, which would
    // be undefined for signed ints.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u +
                      std::uint32_t(salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps 24 bits, which a float holds exactly, so the largest result stays below 1 and int(Hash
    // * N) can never reach N.
    return float(h & 0xFFFFFFu) / float(0x1000000);
}

// Smooth value noise with a lattice of `cells` per texture side; wraps so the texture tiles.
float Noise(float x, float y, int cells, int salt) {
    // Converts pixels to lattice units. With 8 cells a lattice point falls every 16 pixels, so x =
    // 127 gives 7.9375, between points 7 and 8, and point 8 wraps to 0.
    const float fx = x * float(cells) / float(N), fy = y * float(cells) / float(N);
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const float tx = fx - float(x0), ty = fy - float(y0);
    auto at = [&](int i, int j) {
        // The double modulo also brings negative indices into 0 to cells - 1, since % keeps the
        // sign of its left side.
        return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, salt);
    };
    // Smoothstep weights: the slope is zero at the lattice points, so neighbouring cells meet
    // without a visible crease. For example, 0.25 becomes 0.156.
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Scales brightness. Factors above 1 may push a channel past 1, which Byte clamps later.
Color Shade(const Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, 1};
}

std::uint8_t Byte(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return std::uint8_t(std::lround(v * 255.f));
}

// Paints every pixel with fn(x, y), x right and y down from the top left.
template <class Fn>
std::shared_ptr<platform::Texture> Paint(const std::string& name, Fn fn) {
    // Alpha is written as 255 throughout, so whatever alpha fn returns has no effect.
    auto t = std::make_shared<platform::Texture>(name, N, N);
    std::vector<std::uint8_t> px(std::size_t(N) * N * 4);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const Color c = fn(x, y);
            const std::size_t i = (std::size_t(y) * N + std::size_t(x)) * 4;
            px[i] = Byte(c.r);
            px[i + 1] = Byte(c.g);
            px[i + 2] = Byte(c.b);
            px[i + 3] = 255;
        }
    t->SetPixels(N, N, std::move(px));
    return t;
}

// Distance in pixels from x to the nearest multiple of period (a grid line).
float ToLine(int x, int period) {
    // For a period of 64, x = 63 leaves remainder 63 and the nearer line is 1 pixel away, so the
    // result is 1.
    const int m = ((x % period) + period) % period;
    return float(m < period - m ? m : period - m);
}

}  // namespace

std::shared_ptr<platform::Texture> Planks(const std::string& name, Palette p) {
    constexpr int kBoard = 16;  // eight boards across
    return Paint(name, [&](int x, int y) {
        // Boards are 0 to 7, and the index also salts the grain so that neighbouring boards
        // differ.
        const int board = x / kBoard;
        // Each board has its own butt joint somewhere along its length.
        const int joint = int(Hash(board, 7) * float(N));
        const float tone = 0.9f + 0.2f * Hash(board, 3);
        // The unequal factors stretch the grain: lattice points lie 2 pixels apart across the
        // board but 16 along it.
        const float grain = Noise(float(x) * 4.f, float(y) * 0.5f, 16, board) * 0.12f;
        Color c = Shade(p.base, tone - grain);
        // Adding N before the modulo keeps the difference from going negative; the test holds only
        // in the row where y equals joint.
        if (x % kBoard == 0 || ((y - joint + N) % N) < 1) c = p.detail;
        return c;
    });
}

std::shared_ptr<platform::Texture> SteelPlates(const std::string& name, Palette p) {
    static constexpr int kPlate = 64;
    return Paint(name, [&](int x, int y) {
        // The wear ignores the plate borders, while the Hash tone below is constant within one
        // plate.
        const float wear = Noise(float(x), float(y), 8, 11) * 0.1f;
        Color c = Shade(p.base, 0.95f + 0.1f * Hash(x / kPlate, y / kPlate, 5) - wear);
        // The distance to the nearer of the two seam directions: 0 is the seam itself, 1 is the
        // lip on either side of it.
        const float seam = std::min(ToLine(x, kPlate), ToLine(y, kPlate));
        if (seam < 1.f) return p.detail;
        if (seam < 2.f) c = Shade(c, 1.12f);  // the lit lip of the seam
        // Rivets along each seam, every 8 pixels, 5 pixels in.
        const int mx = ((x % kPlate) + kPlate) % kPlate, my = ((y % kPlate) + kPlate) % kPlate;
        // The first argument is the distance across the seam, the second the position along it.
        // Rivets sit at 5 and 59 across and at 4, 12, up to 60 along; calling it with the
        // arguments swapped covers the other seam direction.
        auto rivet = [](int a, int b) { return (a == 5 || a == kPlate - 5) && b % 8 == 4; };
        if (rivet(mx, my) || rivet(my, mx)) c = Mix(c, p.detail, 0.6f);
        return c;
    });
}

std::shared_ptr<platform::Texture> Regolith(const std::string& name, Palette p) {
    return Paint(name, [&](int x, int y) {
        // The weights add up to 1, so n stays in [0, 1) and the mix below runs from 35 % base to
        // nearly all base.
        const float n = 0.55f * Noise(float(x), float(y), 4, 21) +
                        0.3f * Noise(float(x), float(y), 16, 22) +
                        0.15f * Noise(float(x), float(y), 64, 23);
        Color c = Mix(p.detail, p.base, 0.35f + 0.65f * n);
        // Three small craters: a dark bowl with a bright rim on the sun side.
        const float craters[3][3] = {{30, 40, 9}, {90, 80, 13}, {70, 15, 6}};
        for (const auto& cr : craters) {
            float dx = float(x) - cr[0], dy = float(y) - cr[1];
            for (float* d : {&dx, &dy}) {
                // Takes the shorter way round the tile: 97 pixels to the right becomes 31 to the
                // left. A crater moved near an edge would thus continue on the opposite side.
                if (*d > N / 2) *d -= N;
                if (*d < -N / 2) *d += N;
            }
            // Distance in crater radii, so the same bowl and rim limits serve all three sizes. The
            // rim is lit where dx + dy is negative, towards the top left.
            const float r = std::sqrt(dx * dx + dy * dy) / cr[2];
            if (r < 0.85f)
                c = Shade(c, 0.82f + 0.1f * r);
            else if (r < 1.15f)
                c = Shade(c, dx + dy < 0 ? 1.15f : 0.9f);
        }
        return c;
    });
}

std::shared_ptr<platform::Texture> Asphalt(const std::string& name, Palette p) {
    return Paint(name, [&](int x, int y) {
        // Noise gives broad patches and the per-pixel Hash gives grit; together they move the
        // colour at most 35 % towards detail.
        const float n = 0.6f * Noise(float(x), float(y), 8, 31) + 0.4f * Hash(x, y, 32);
        Color c = Mix(p.base, p.detail, n * 0.35f);
        // About 1.5 % of the pixels pass this threshold. A separate salt keeps the chips
        // independent of the grit.
        if (Hash(x, y, 33) > 0.985f) c = Shade(p.base, 1.35f);  // a bright chip
        return c;
    });
}

std::shared_ptr<platform::Texture> Brick(const std::string& name, Palette p) {
    constexpr int kCourse = 16, kBrick = 32;
    return Paint(name, [&](int x, int y) {
        const int course = y / kCourse;
        // Odd courses move by half a brick. The tile holds eight courses, an even number, so the
        // bond carries on when it repeats vertically.
        const int shift = (course % 2) * (kBrick / 2);
        const int bx = (x + shift) / kBrick;
        // Mortar takes the first two rows of a course and the first two columns of a brick.
        if (y % kCourse < 2 || (x + shift) % kBrick < 2) return p.detail;
        const float tone = 0.85f + 0.25f * Hash(bx, course, 41);
        return Shade(p.base, tone - 0.08f * Noise(float(x), float(y), 32, 42));
    });
}

std::shared_ptr<platform::Texture> Concrete(const std::string& name, Palette p) {
    return Paint(name, [&](int x, int y) {
        const float n = 0.7f * Noise(float(x), float(y), 8, 51) + 0.3f * Hash(x, y, 52);
        Color c = Shade(p.base, 0.92f + 0.12f * n);
        // With the period equal to the side, only column 0 and row 0 are joints; the neighbouring
        // repeats close the slab's other two sides.
        if (ToLine(x, N) < 1.f || ToLine(y, N) < 1.f) c = p.detail;
        return c;
    });
}

std::shared_ptr<platform::Texture> Grass(const std::string& name, Palette p) {
    return Paint(name, [&](int x, int y) {
        const bool stripe = (y / 32) % 2 == 0;
        const float n = Noise(float(x), float(y), 16, 61);
        Color c = Shade(p.base, (stripe ? 1.04f : 0.94f) + 0.1f * (n - 0.5f));
        // Dividing y by 3 gives three rows the same hash, which turns single specks into short
        // vertical strokes.
        if (Hash(x, y / 3, 62) > 0.93f) c = Mix(c, p.detail, 0.5f);  // short blades
        return c;
    });
}

std::shared_ptr<platform::Texture> Water(const std::string& name, Palette p) {
    constexpr float kTurn = 2.f * 3.14159265f / float(N);
    return Paint(name, [&](int x, int y) {
        // Two crossing swells (whole periods per tile, so it repeats cleanly), bent by noise.
        const float bend = 5.f * Noise(float(x), float(y), 4, 71);
        // Three periods down and one across; the other swell has two across and one down. The bend
        // shifts the phase by up to 5 pixels.
        const float a = std::sin((float(y) * 3.f + float(x) + bend) * kTurn);
        const float b = std::sin((float(x) * 2.f - float(y) + bend * 0.7f) * kTurn);
        const float n =
            0.6f * Noise(float(x), float(y), 4, 73) + 0.4f * Noise(float(x), float(y), 8, 74);
        // The terms keep the mix between about 0.08 and 0.92, so neither palette colour is reached
        // in full.
        return Mix(p.base, p.detail, 0.5f + 0.14f * a + 0.08f * b + 0.4f * (n - 0.5f));
    });
}

std::shared_ptr<platform::Texture> Windows(const std::string& name, Palette wall, Color glass) {
    return Paint(name, [&](int x, int y) {
        // Two windows across, one storey high: sill at 70 % of the way down.
        const int wx = x % (N / 2);
        // Each half is 64 pixels wide, so the window covers columns 14 to 49 and rows 30 to 89.
        const bool window = wx >= 14 && wx < N / 2 - 14 && y >= 30 && y < 90;
        if (window) {
            // A border 3 pixels thick plus a centre bar in columns 31 to 33.
            const bool frame =
                wx < 17 || wx >= N / 2 - 17 || y < 33 || y >= 87 || std::abs(wx - N / 4) < 2;
            if (frame) return wall.detail;
            // A bright diagonal glint on the glass.
            const float glint = ((x + y) % 40) < 8 ? 1.25f : 1.f;
            return Shade(glass, glint);
        }
        Color c = Shade(wall.base, 0.95f + 0.08f * Noise(float(x), float(y), 8, 81));
        if (y >= 90 && y < 96) c = Shade(wall.detail, 1.1f);  // the sill band
        return c;
    });
}

std::shared_ptr<platform::Texture> Stripes(const std::string& name, Palette p) {
    // A light and dark pair spans 32 pixels, which divides the side evenly, so the diagonals meet
    // across tile borders.
    return Paint(name, [&](int x, int y) { return ((x + y) / 16) % 2 ? p.base : p.detail; });
}

std::shared_ptr<platform::Texture> Tiles(const std::string& name, Palette p) {
    constexpr int kTile = 32;
    return Paint(name, [&](int x, int y) {
        if (ToLine(x, kTile) < 1.f || ToLine(y, kTile) < 1.f) return p.detail;
        return Shade(p.base, 0.94f + 0.1f * Hash(x / kTile, y / kTile, 91));
    });
}

std::shared_ptr<platform::Texture> Texture(
    platform::Assets& assets, const std::string& name,
    const std::function<std::shared_ptr<platform::Texture>(const std::string&)>& paint) {
    // The name alone is the key: a later call with the same name but another palette gets the
    // first picture, and paint is not run. Use a different name for each colouring.
    if (auto t = assets.Get<platform::Texture>(name)) return t;
    return assets.Add<platform::Texture>(name, paint(name));
}

}  // namespace content::art
