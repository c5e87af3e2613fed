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
// of boundary points around c (the two ends and at most the four corners between): their
// count.
int SectorFan(Vector2 c, float start, float sweep, Vector2 (&pts)[6]) {
    int count = 0;
    pts[count++] = ExitPoint(c, Direction(start));
    struct Corner {
        float offset;
        Vector2 p;
    };
    Corner corners[4];
    int cornerCount = 0;
    const float total = std::abs(sweep);
    for (Vector2 p : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        const Vector2 v = p - c;
        if (glm::length(v) < 1e-6f) continue;
        const float a = std::atan2(v.y, v.x) * math::kRad2Deg;
        float offset = sweep >= 0 ? a - start : start - a;
        offset = math::Repeat(offset, 360.f);
        if (offset > 1e-3f && offset < total - 1e-3f) corners[cornerCount++] = {offset, p};
    }
    // At most four: by insertion.
    for (int i = 1; i < cornerCount; ++i)
        for (int j = i; j > 0 && corners[j].offset < corners[j - 1].offset; --j)
            std::swap(corners[j], corners[j - 1]);
    for (int i = 0; i < cornerCount; ++i) pts[count++] = corners[i].p;
    pts[count++] = ExitPoint(c, Direction(start + sweep));
    return count;
}

// Fill region in normalised space as triangles, each corner passed to emit in turn.
template <class Emit>
void FillTriangles(Image::FillMethod method, int origin, bool clockwise, float f, Emit&& emit) {
    auto quad = [&](Vector2 a, Vector2 b) {
        for (Vector2 p : {a, Vector2(b.x, a.y), b, a, b, Vector2(a.x, b.y)}) emit(p);
    };
    switch (method) {
        case Image::FillMethod::Horizontal:
            if (origin == 1)
                quad(Vector2(1 - f, 0), Vector2(1, 1));
            else
                quad(Vector2(0, 0), Vector2(f, 1));
            return;
        case Image::FillMethod::Vertical:
            if (origin == 1)
                quad(Vector2(0, 1 - f), Vector2(1, 1));
            else
                quad(Vector2(0, 0), Vector2(1, f));
            return;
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
    Vector2 fan[6];
    const int count = SectorFan(c, start, sweep, fan);
    for (int i = 0; i + 1 < count; ++i) {
        emit(c);
        emit(fan[i]);
        emit(fan[i + 1]);
    }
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
    Geometry(out);
    return out;
}

void Image::Geometry(std::vector<UiVertex>& out) const {
    out.clear();
    if (!GetRectTransform()) return;
    const ScreenRect r = DrawRect();
    auto emit = [&](Vector2 n) { out.push_back(UiVertex{r.min + n * r.size, n}); };
    if (type == Type::Simple)
        FillTriangles(FillMethod::Horizontal, 0, true, 1, emit);
    else if (fillAmount_ > 0)
        FillTriangles(fillMethod, static_cast<int>(fillOrigin) & 3, fillClockwise, fillAmount_,
                      emit);
}

}  // namespace platform
