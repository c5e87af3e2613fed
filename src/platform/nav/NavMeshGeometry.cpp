#include "platform/nav/NavMeshGeometry.h"

#include <algorithm>

namespace platform {

namespace {

// Quad o, o+u, o+v, o+u+v facing along cross(u, v).
void AddQuad(NavMeshGeometry& g, const Vector3& o, const Vector3& u, const Vector3& v) {
    g.AddTriangle(o, o + u, o + v);
    g.AddTriangle(o + u, o + u + v, o + v);
}

}  // namespace

void NavMeshGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    const int base = static_cast<int>(vertices.size() / 3);
    for (const Vector3& p : {a, b, c}) vertices.insert(vertices.end(), {p.x, p.y, p.z});
    triangles.insert(triangles.end(), {base, base + 1, base + 2});
}

void NavMeshGeometry::AddFloor(float x0, float z0, float x1, float z1, float y) {
    const float lx = std::min(x0, x1), lz = std::min(z0, z1);
    const float dx = std::max(x0, x1) - lx, dz = std::max(z0, z1) - lz;
    AddQuad(*this, Vector3(lx, y, lz), Vector3(0, 0, dz), Vector3(dx, 0, 0));
}

void NavMeshGeometry::AddBox(const Vector3& a, const Vector3& b) {
    const Vector3 lo = glm::min(a, b), hi = glm::max(a, b), d = hi - lo;
    const Vector3 x(d.x, 0, 0), y(0, d.y, 0), z(0, 0, d.z);
    AddQuad(*this, Vector3(hi.x, lo.y, lo.z), y, z);  // +x
    AddQuad(*this, lo, z, y);                         // -x
    AddQuad(*this, Vector3(lo.x, hi.y, lo.z), z, x);  // +y
    AddQuad(*this, lo, x, z);                         // -y
    AddQuad(*this, Vector3(lo.x, lo.y, hi.z), x, y);  // +z
    AddQuad(*this, lo, y, x);                         // -z
}

}  // namespace platform
