#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Math.h"

namespace platform {

/// The built-in shapes, in the engine's usual sizes (metres): a cube of side 1, a sphere of
/// diameter 1, a capsule 2 high and 1 wide along y, a cylinder 2 high and 1 wide along y, a
/// plane of 10 x 10 on xz facing +y, a quad of 1 x 1 on xy facing -z. All centred on the origin.
enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

/// A triangle mesh: positions, normals and texture coordinates per vertex, and three indices
/// per triangle, wound clockwise seen from the front (the engine's left-handed convention).
/// A renderer uploads it on first use and again whenever Version() changes.
class Mesh {
  public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}

    /// A new mesh of the given shape.
    static std::shared_ptr<Mesh> Create(PrimitiveType type);
    /// One shared, read-only mesh per shape for the whole process.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

    std::string name;  ///< for logs and tools

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<Vector3>& Normals() const { return normals_; }
    const std::vector<Vector2>& UV() const { return uv_; }
    const std::vector<std::uint32_t>& Triangles() const { return triangles_; }
    /// Replaces the positions (metres) and recalculates the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    /// One normal per vertex (unit length); an empty list makes the renderer use flat up.
    void SetNormals(std::vector<Vector3> normals);
    /// One texture coordinate per vertex, (0, 0) at the bottom left of a texture.
    void SetUV(std::vector<Vector2> uv);
    /// Three indices per triangle into the vertices.
    void SetTriangles(std::vector<std::uint32_t> triangles);
    /// Smooth normals from the triangles (area weighted).
    void RecalculateNormals();

    /// Local box around every vertex.
    const Bounds& GetBounds() const { return bounds_; }
    /// True when normals and uv are empty or match the vertex count and every index is in range
    /// and the index count is a multiple of three. Renderers skip invalid meshes.
    bool IsValid() const;
    /// Bumped by every change.
    std::uint64_t Version() const { return version_; }

  private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
};

}  // namespace platform
