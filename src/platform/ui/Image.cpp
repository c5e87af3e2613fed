#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"

namespace platform {
namespace {

// Angles below are in degrees, counter-clockwise from +x, in the image's normalised [0, 1]^2
// space (so a fill sweeps equal angles whatever the image's aspect ratio).

Vector2 Direction(float degrees) {
    const float r = degrees * math::kDeg2Rad;
    Vector2 d(std::cos(r), std::sin(r));
    if (std::abs(d.x) < 1e-6f) d.x = 0;
    if (std::abs(d.y) < 1e-6f) d.y = 0;
    return d;
}

// Where a ray from c (inside or on the unit square) leaves the square.
Vector2 ExitPoint(Vector2 c, Vector2 d) {
    float t = 1e30f;
    auto consider = [&](float from, float dir) {
        if (dir == 0) return;
        const float bound = dir > 0 ? 1.f : 0.f;
        const float tt = (bound - from) / dir;
        if (tt > 1e-6f) t = std::min(t, tt);
    };
    consider(c.x, d.x);
    consider(c.y, d.y);
    return t >= 1e30f ? c : c + d * t;
}

// The part of the unit square seen from c between angle start and start + sweep, as a fan
// of boundary points around c.
std::vector<Vector2> SectorFan(Vector2 c, float start, float sweep) {
    std::vector<Vector2> pts;
    pts.push_back(ExitPoint(c, Direction(start)));
    struct Corner {
        float offset;
        Vector2 p;
    };
    std::vector<Corner> corners;
    const float total = std::abs(sweep);
    for (Vector2 p : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        const Vector2 v = p - c;
        if (glm::length(v) < 1e-6f) continue;
        const float a = std::atan2(v.y, v.x) * math::kRad2Deg;
        float offset = sweep >= 0 ? a - start : start - a;
        offset = math::Repeat(offset, 360.f);
        if (offset > 1e-3f && offset < total - 1e-3f) corners.push_back({offset, p});
    }
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.offset < b.offset; });
    for (const Corner& k : corners) pts.push_back(k.p);
    pts.push_back(ExitPoint(c, Direction(start + sweep)));
    return pts;
}

// Fill region in normalised space as triangles.
std::vector<Vector2> FillTriangles(Image::FillMethod method, int origin, bool clockwise, float f) {
    std::vector<Vector2> tri;
    auto quad = [&](Vector2 a, Vector2 b) {
        tri.insert(tri.end(), {a, Vector2(b.x, a.y), b, a, b, Vector2(a.x, b.y)});
    };
    switch (method) {
        case Image::FillMethod::Horizontal:
            if (origin == 1)
                quad(Vector2(1 - f, 0), Vector2(1, 1));
            else
                quad(Vector2(0, 0), Vector2(f, 1));
            return tri;
        case Image::FillMethod::Vertical:
            if (origin == 1)
                quad(Vector2(0, 1 - f), Vector2(1, 1));
            else
                quad(Vector2(0, 0), Vector2(1, f));
            return tri;
        default:
            break;
    }
    // The sweep runs from start through total degrees; radial 90 and 180 sweeps are centred on
    // the direction pointing from c into the image.
    Vector2 c(0.5f);
    float total = 360, start = 0;
    auto centred = [&](float inward) {
        start = clockwise ? inward + total / 2 : inward - total / 2;
    };
    switch (method) {
        case Image::FillMethod::Radial90: {
            static const Vector2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const float kInward[4] = {45, -45, -135, 135};
            c = kCorner[origin];
            total = 90;
            centred(kInward[origin]);
            break;
        }
        case Image::FillMethod::Radial180: {
            static const Vector2 kEdge[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float kInward[4] = {90, 0, -90, 180};
            c = kEdge[origin];
            total = 180;
            centred(kInward[origin]);
            break;
        }
        default: {
            static const float kStart[4] = {-90, 0, 90, 180};
            start = kStart[origin];
            break;
        }
    }
    const float sweep = (clockwise ? -total : total) * f;
    const std::vector<Vector2> fan = SectorFan(c, start, sweep);
    for (std::size_t i = 0; i + 1 < fan.size(); ++i) tri.insert(tri.end(), {c, fan[i], fan[i + 1]});
    return tri;
}

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = math::Clamp01(amount);
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!sprite || !rt) return;
    const ScreenRect parent = rt->ParentRect();
    rt->sizeDelta = sprite->NativeSize() - parent.size * (rt->anchorMax - rt->anchorMin);
}

ScreenRect Image::DrawRect() const {
    RectTransform* rt = GetRectTransform();
    if (!rt) return {};
    ScreenRect r = rt->GetScreenRect();
    if (!preserveAspect || !sprite) return r;
    const Vector2 native = sprite->NativeSize();
    if (native.x <= 0 || native.y <= 0 || r.size.x <= 0 || r.size.y <= 0) return r;
    const float aspect = native.x / native.y;
    Vector2 size = r.size;
    if (r.size.x / r.size.y > aspect)
        size.x = r.size.y * aspect;
    else
        size.y = r.size.x / aspect;
    return ScreenRect{r.Center() - size * 0.5f, size};
}

std::vector<UiVertex> Image::Geometry() const {
    std::vector<UiVertex> out;
    if (!GetRectTransform()) return out;
    const ScreenRect r = DrawRect();
    std::vector<Vector2> tri;
    if (type == Type::Simple) {
        tri = FillTriangles(FillMethod::Horizontal, 0, true, 1);
    } else {
        if (fillAmount_ <= 0) return out;
        tri =
            FillTriangles(fillMethod, static_cast<int>(fillOrigin) & 3, fillClockwise, fillAmount_);
    }
    out.reserve(tri.size());
    for (Vector2 n : tri) out.push_back(UiVertex{r.min + n * r.size, n});
    return out;
}

}  // namespace platform
