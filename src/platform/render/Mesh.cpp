/*
 * Holds mesh data behind setters that raise the version, and builds the primitive shapes. Each
 * shape function feeds a Builder, mostly through Grid, which samples a surface function and joins
 * the samples into quads; Triangle then fixes the winding, and Finish moves the lists into a new
 * Mesh. The setters check nothing, so a mesh may be inconsistent between two calls, and IsValid
 * judges the final state.
 */
#include "platform/render/Mesh.h"

#include <array>
#include <cmath>

namespace platform {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    // The box starts at the first vertex with no size, so it grows around real vertices only and
    // does not take in the origin by accident.
    bounds_ = vertices_.empty() ? Bounds() : Bounds(vertices_.front(), Vector3(0));
    for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
    ++version_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    ++version_;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    triangles_ = std::move(triangles);
    ++version_;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3(0));
    // A leftover one or two indices at the end are not read: with 7 indices the loop handles 0 to
    // 5 and stops.
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        std::uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // A triangle with an index out of range is skipped, since the indices may have been set
        // before the vertices they refer to.
        if (a >= n.size() || b >= n.size() || c >= n.size()) continue;
        // The cross product is left unnormalised because its length is twice the triangle's area,
        // which does the weighting: a right triangle with legs of 2 adds length 4, one with legs
        // of 1 adds length 1.
        Vector3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (Vector3& v : n) v = math::Normalized(v);
    // Going through the setter raises the version, which tells renderers to upload the new
    // normals.
    SetNormals(std::move(n));
}

bool Mesh::IsValid() const {
    if (!normals_.empty() && normals_.size() != vertices_.size()) return false;
    if (!uv_.empty() && uv_.size() != vertices_.size()) return false;
    if (triangles_.size() % 3 != 0) return false;
    for (std::uint32_t i : triangles_)
        if (i >= vertices_.size()) return false;
    return true;
}

namespace {

// Collects vertices and emits triangles in the front-face winding: clockwise seen from the side
// the vertex normals point to, which is cross(b - a, c - a) along the normal.
struct Builder {
    std::vector<Vector3> pos, nor;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> tri;

    std::uint32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& t) {
        pos.push_back(p);
        nor.push_back(n);
        uv.push_back(t);
        return std::uint32_t(pos.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        Vector3 face = glm::cross(pos[b] - pos[a], pos[c] - pos[a]);
        // The test is on the squared length, so it drops triangles whose cross product is shorter
        // than 1e-7. Without it, the collapsed side of each quad at a sphere's pole would leave a
        // sliver with no usable direction.
        if (glm::dot(face, face) < 1e-14f) return;  // degenerate at a pole
        // Callers may pass corners in either order. For the quad facing -z, the corners (-0.5,
        // -0.5), (0.5, -0.5), (0.5, 0.5) give a cross product of +z, which opposes the normals, so
        // b and c are swapped.
        if (glm::dot(face, nor[a] + nor[b] + nor[c]) < 0) std::swap(b, c);
        tri.insert(tri.end(), {a, b, c});
    }
    // Quad of corners a (u0 v0), b (u1 v0), c (u1 v1), d (u0 v1).
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A grid of (cols + 1) x (rows + 1) vertices from fn(u, v) -> position, normal.
    template <class Fn>
    void Grid(int cols, int rows, Fn fn) {
        // Vertices added earlier keep their indices; the offset lets several grids share one
        // builder, as the capsule's three parts do.
        std::uint32_t base = std::uint32_t(pos.size());
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= cols; ++c) {
                Vector2 t{float(c) / float(cols), float(r) / float(rows)};
                auto [p, n] = fn(t.x, t.y);
                Vertex(p, n, t);
            }
        // Rows are stored one after another with cols + 1 vertices each, so with 24 columns the
        // vertex above at(0, 0) is base + 25.
        auto at = [&](int c, int r) { return base + std::uint32_t(r * (cols + 1) + c); };
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                Quad(at(c, r), at(c + 1, r), at(c + 1, r + 1), at(c, r + 1));
    }
    // Moves the builder's lists out, so it is called once, after the last vertex and triangle.
    std::shared_ptr<Mesh> Finish(std::string name) {
        auto m = std::make_shared<Mesh>(std::move(name));
        m->SetVertices(std::move(pos));
        m->SetNormals(std::move(nor));
        m->SetUV(std::move(uv));
        m->SetTriangles(std::move(tri));
        return m;
    }
};

// Segments around the y axis of the round shapes.
constexpr int kSegments = 24;

struct PosNor {
    Vector3 p, n;
};

void Cube(Builder& b) {
    const std::array<Vector3, 6> normals{math::kRight, math::kLeft,    math::kUp,
                                         math::kDown,  math::kForward, math::kBack};
    for (const Vector3& n : normals) {
        // For the top and bottom faces n is parallel to up and the cross product would be zero, so
        // right serves as the first axis instead. Each face gets four vertices of its own, which
        // keeps the normals flat and the edges hard.
        Vector3 u = std::abs(n.y) > 0.5f ? math::kRight : glm::cross(math::kUp, n);
        Vector3 v = glm::cross(n, u);
        b.Grid(1, 1, [&](float s, float t) {
            return PosNor{n * 0.5f + u * (s - 0.5f) + v * (t - 0.5f), n};
        });
    }
}

// Ring of a sphere-like surface at latitude angle lat (radians from the south pole) around y.
PosNor SpherePoint(float s, float lat, float radius, float yOffset) {
    float lon = s * 2.f * math::kPi;
    // The direction has unit length, so it serves both as the normal and, scaled by the radius, as
    // the position. At the equator s = 0 gives -z and s = 0.25 gives -x; s = 1 returns to -z as a
    // separate vertex with u = 1, so the texture does not run backwards across the seam.
    Vector3 n{-std::sin(lat) * std::sin(lon), -std::cos(lat), -std::sin(lat) * std::cos(lon)};
    return {n * radius + Vector3(0, yOffset, 0), n};
}

void Sphere(Builder& b) {
    b.Grid(kSegments, 16, [](float s, float t) { return SpherePoint(s, t * math::kPi, 0.5f, 0); });
}

void Capsule(Builder& b) {
    const int rows = 8;
    // The lower half sphere is centred at y = -0.5 and spans -1 to -0.5, the side spans -0.5 to
    // 0.5 and the upper half ends at 1. Each part runs v from 0 to 1 by itself.
    b.Grid(kSegments, rows,
           [](float s, float t) { return SpherePoint(s, t * 0.5f * math::kPi, 0.5f, -0.5f); });
    b.Grid(kSegments, 1, [](float s, float t) {
        PosNor p = SpherePoint(s, 0.5f * math::kPi, 0.5f, 0);
        p.p.y = t - 0.5f;
        return p;
    });
    b.Grid(kSegments, rows, [](float s, float t) {
        return SpherePoint(s, (0.5f + t * 0.5f) * math::kPi, 0.5f, 0.5f);
    });
}

void Cylinder(Builder& b) {
    b.Grid(kSegments, 1, [](float s, float t) {
        // Latitude pi / 2 is the equator, so the normal is horizontal; only the height is replaced
        // afterwards.
        PosNor p = SpherePoint(s, 0.5f * math::kPi, 0.5f, 0);
        p.p.y = t * 2.f - 1.f;
        return p;
    });
    for (float y : {1.f, -1.f}) {
        Vector3 n{0, y, 0};
        // The caps have their own rim vertices because their normals point along y while those of
        // the side point outwards.
        std::uint32_t centre = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
        std::uint32_t first = 0;
        for (int i = 0; i <= kSegments; ++i) {
            float a = float(i) / float(kSegments) * 2.f * math::kPi;
            Vector3 p{0.5f * std::sin(a), y, 0.5f * std::cos(a)};
            std::uint32_t v = b.Vertex(p, n, {0.5f + p.x, 0.5f + p.z});
            // The first rim vertex has no predecessor, so 25 vertices make 24 triangles. The same
            // order works for both caps because Triangle turns the winding to match the normal.
            if (i > 0) b.Triangle(centre, first, v);
            first = v;
        }
    }
}

void Plane(Builder& b) {
    b.Grid(10, 10, [](float s, float t) {
        return PosNor{{(s - 0.5f) * 10.f, 0, (t - 0.5f) * 10.f}, math::kUp};
    });
}

void Quad(Builder& b) {
    b.Grid(1, 1, [](float s, float t) { return PosNor{{s - 0.5f, t - 0.5f, 0}, math::kBack}; });
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Create(PrimitiveType type) {
    Builder b;
    switch (type) {
        case PrimitiveType::Cube:
            Cube(b);
            return b.Finish("Cube");
        case PrimitiveType::Sphere:
            Sphere(b);
            return b.Finish("Sphere");
        case PrimitiveType::Capsule:
            Capsule(b);
            return b.Finish("Capsule");
        case PrimitiveType::Cylinder:
            Cylinder(b);
            return b.Finish("Cylinder");
        case PrimitiveType::Plane:
            Plane(b);
            return b.Finish("Plane");
        case PrimitiveType::Quad:
            Quad(b);
            return b.Finish("Quad");
    }
    return b.Finish("Empty");
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // The first call builds all six shapes, and the language makes that initialisation
    // thread-safe. The order must follow PrimitiveType, whose value is used as the index.
    static const std::array<std::shared_ptr<const Mesh>, 6> shared{
        Create(PrimitiveType::Cube),    Create(PrimitiveType::Sphere),
        Create(PrimitiveType::Capsule), Create(PrimitiveType::Cylinder),
        Create(PrimitiveType::Plane),   Create(PrimitiveType::Quad)};
    return shared[std::size_t(type)];
}

}  // namespace platform
