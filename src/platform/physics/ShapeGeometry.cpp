#include "platform/physics/ShapeGeometry.h"

#include <cmath>

namespace platform::shape_geometry {

void AppendBox(const Vector3& c, const Vector3& h, std::vector<Vector3>& points,
               std::vector<int>& triangles) {
    const int base = static_cast<int>(points.size());
    // Corner i has bit 0 for +x, bit 1 for +y, bit 2 for +z.
    for (int i = 0; i < 8; ++i)
        points.push_back(c +
                         Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
    // Each face as a quad a, b, c, d whose (b - a) x (d - a) points outwards.
    static const int kQuads[6][4] = {
        {0, 4, 6, 2},  // -x
        {1, 3, 7, 5},  // +x
        {0, 1, 5, 4},  // -y
        {2, 6, 7, 3},  // +y
        {0, 2, 3, 1},  // -z
        {4, 5, 7, 6},  // +z
    };
    for (const auto& q : kQuads) {
        const int t[6] = {q[0], q[1], q[3], q[1], q[2], q[3]};
        for (int v : t) triangles.push_back(base + v);
    }
}

void AppendCapsule(const Vector3& centre, float radius, float halfSegment, int axis,
                   std::vector<Vector3>& points, std::vector<int>& triangles) {
    constexpr int kSegments = 8;  // around the axis
    constexpr int kRings = 2;     // per hemisphere, pole excluded
    // Built along +y, then the axes are permuted so that y maps onto the requested axis.
    auto place = [&](float x, float y, float z) {
        Vector3 p;
        switch (axis) {
            case 0:
                p = Vector3(y, -x, z);
                break;
            case 2:
                p = Vector3(x, -z, y);
                break;
            default:
                p = Vector3(x, y, z);
                break;
        }
        return centre + p;
    };
    const int base = static_cast<int>(points.size());
    points.push_back(place(0, halfSegment + radius, 0));  // top pole
    // Rings from top to bottom: kRings on the upper cap (last one at the equator), then the
    // same mirrored below.
    std::vector<std::pair<float, float>> rings;  // (ring radius, height)
    for (int r = 1; r <= kRings; ++r) {
        const float a = (math::kPi / 2) * r / kRings;
        rings.emplace_back(radius * std::sin(a), halfSegment + radius * std::cos(a));
    }
    // A sphere shares its equator between the two caps.
    for (int r = halfSegment > 0 ? kRings : kRings - 1; r >= 1; --r) {
        const float a = (math::kPi / 2) * r / kRings;
        rings.emplace_back(radius * std::sin(a), -halfSegment - radius * std::cos(a));
    }
    for (const auto& [rr, y] : rings)
        for (int s = 0; s < kSegments; ++s) {
            const float a = 2 * math::kPi * s / kSegments;
            points.push_back(place(rr * std::cos(a), y, rr * std::sin(a)));
        }
    points.push_back(place(0, -halfSegment - radius, 0));  // bottom pole
    const int ringCount = static_cast<int>(rings.size());
    const int bottom = base + 1 + ringCount * kSegments;
    auto at = [&](int ring, int s) { return base + 1 + ring * kSegments + (s % kSegments); };
    // With points at angle a = (cos a, sin a) in x/z, increasing s turns from +x towards +z;
    // the winding below makes cross(b - a, c - a) point away from the axis.
    for (int s = 0; s < kSegments; ++s) {
        triangles.insert(triangles.end(), {base, at(0, s + 1), at(0, s)});
        for (int r = 0; r + 1 < ringCount; ++r) {
            triangles.insert(triangles.end(), {at(r, s), at(r, s + 1), at(r + 1, s)});
            triangles.insert(triangles.end(), {at(r, s + 1), at(r + 1, s + 1), at(r + 1, s)});
        }
        triangles.insert(triangles.end(), {bottom, at(ringCount - 1, s), at(ringCount - 1, s + 1)});
    }
}

}  // namespace platform::shape_geometry
