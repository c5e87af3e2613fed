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
    const Vector3 lo = glm::min(a, b), hi = glm::max(a, b);
    // Eight shared corners (bit 0: +x, bit 1: +y, bit 2: +z), so that the bake sees one closed
    // solid; each face as a quad p, q, r, s whose cross(q - p, s - p) points outwards.
    const int base = static_cast<int>(vertices.size() / 3);
    for (int i = 0; i < 8; ++i)
        vertices.insert(vertices.end(),
                        {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
    static const int kQuads[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                     {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (const auto& q : kQuads)
        for (int v : {q[0], q[1], q[3], q[1], q[2], q[3]}) triangles.push_back(base + v);
}

}  // namespace platform
