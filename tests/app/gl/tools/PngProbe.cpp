// png_probe: checks pixels of a PNG. Coordinates are pixels from the bottom left, as on screen.
//   png_probe FILE CHECK...
// where each CHECK is one argument of space-separated words:
//   "near X Y R G B TOL"             the pixel is within TOL of R G B on every channel
//   "far X Y R G B TOL"              the pixel is not within TOL of R G B
//   "hsv X Y HUE HTOL SMIN VMIN"     hue (degrees) within HTOL, saturation and value at least
//   "ink X0 Y0 X1 Y1 R G B TOL MIN"  at least MIN pixels of the box are within TOL of R G B
// Prints one line per check and exits 0 when all pass, 1 otherwise, 2 on bad use.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace {

struct Image {
    int w = 0, h = 0;
    unsigned char* px = nullptr;
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    const unsigned char* At(int x, int y) const {
        return px + (std::size_t(h - 1 - y) * std::size_t(w) + std::size_t(x)) * 4;
    }
};

bool Near(const unsigned char* p, int r, int g, int b, int tol) {
    return std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol;
}

void Hsv(const unsigned char* p, float& h, float& s, float& v) {
    float r = p[0] / 255.f, g = p[1] / 255.f, b = p[2] / 255.f;
    float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    if (d <= 0)
        h = 0;
    else if (mx == r)
        h = 60.f * std::fmod((g - b) / d + 6.f, 6.f);
    else if (mx == g)
        h = 60.f * ((b - r) / d + 2.f);
    else
        h = 60.f * ((r - g) / d + 4.f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: png_probe FILE CHECK...\n");
        return 2;
    }
    Image img;
    int n = 0;
    img.px = stbi_load(argv[1], &img.w, &img.h, &n, 4);
    if (!img.px) {
        std::fprintf(stderr, "png_probe: cannot read %s: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        std::istringstream in(argv[i]);
        std::string kind;
        in >> kind;
        bool pass = false;
        char detail[160] = "";
        if (kind == "near" || kind == "far") {
            int x, y, r, g, b, tol;
            if (!(in >> x >> y >> r >> g >> b >> tol) || !img.Inside(x, y))
                return std::fprintf(stderr, "bad check: %s\n", argv[i]), 2;
            const unsigned char* p = img.At(x, y);
            pass = Near(p, r, g, b, tol) == (kind == "near");
            std::snprintf(detail, sizeof detail, "pixel is %d %d %d", p[0], p[1], p[2]);
        } else if (kind == "hsv") {
            int x, y;
            float hue, htol, smin, vmin;
            if (!(in >> x >> y >> hue >> htol >> smin >> vmin) || !img.Inside(x, y))
                return std::fprintf(stderr, "bad check: %s\n", argv[i]), 2;
            float h, s, v;
            const unsigned char* p = img.At(x, y);
            Hsv(p, h, s, v);
            float dh = std::fabs(h - hue);
            dh = std::min(dh, 360.f - dh);
            pass = dh <= htol && s >= smin && v >= vmin;
            std::snprintf(detail, sizeof detail,
                          "pixel is %d %d %d: hue %.1f saturation %.2f value %.2f", p[0], p[1],
                          p[2], h, s, v);
        } else if (kind == "ink") {
            int x0, y0, x1, y1, r, g, b, tol, min;
            if (!(in >> x0 >> y0 >> x1 >> y1 >> r >> g >> b >> tol >> min) || !img.Inside(x0, y0) ||
                !img.Inside(x1, y1))
                return std::fprintf(stderr, "bad check: %s\n", argv[i]), 2;
            int count = 0;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) count += Near(img.At(x, y), r, g, b, tol);
            pass = count >= min;
            std::snprintf(detail, sizeof detail, "%d matching pixels", count);
        } else {
            std::fprintf(stderr, "png_probe: unknown check %s\n", kind.c_str());
            return 2;
        }
        std::printf("%s: %s (%s)\n", pass ? "ok" : "FAILED", argv[i], detail);
        failures += !pass;
    }
    stbi_image_free(img.px);
    std::printf("%d passed, %d failed\n", argc - 2 - failures, failures);
    return failures ? 1 : 0;
}
