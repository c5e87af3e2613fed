/*
 * Holds a shared triangle mesh and hands it to the collider base as scaled local points and
 * bounds. Meshes pass through the checking SetMesh, so the stored indices are in range when
 * LocalTriangles copies them. The entity's scale is applied on each read and the mesh itself stays
 * unscaled.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/Entity.h"
#include "platform/core/Log.h"

namespace platform {

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    if (mesh) {
        const int count = static_cast<int>(mesh->vertices.size());
        // One bad index, or a count that is not a multiple of 3, sends the mesh to the slower
        // path; a valid one stays shared without a copy.
        bool valid = mesh->indices.size() % 3 == 0;
        for (int i : mesh->indices) valid = valid && i >= 0 && i < count;
        if (!valid) {
            Log::Warning("MeshCollider on '" + Name() +
                         "': triangles with indices out of range were dropped");
            // The given mesh is const and may be shared, so the filtering goes into a new one.
            // Vertices are kept whole so that the surviving indices still point at the right ones.
            auto cleaned = std::make_shared<CollisionMesh>();
            cleaned->vertices = mesh->vertices;
            // Leftover indices at the end form no triangle: with 7, t takes 0 and 3, and the
            // seventh is dropped.
            for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
                const int a = mesh->indices[t], b = mesh->indices[t + 1], c = mesh->indices[t + 2];
                if (a >= 0 && a < count && b >= 0 && b < count && c >= 0 && c < count)
                    cleaned->indices.insert(cleaned->indices.end(), {a, b, c});
            }
            mesh = std::move(cleaned);
        }
    }
    mesh_ = std::move(mesh);
    // Runs for a null mesh too, so that the world learns the solid has gone.
    ShapeChanged();
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = std::move(vertices);
    mesh->indices = std::move(indices);
    // Goes through the other overload for its index check.
    SetMesh(std::shared_ptr<const CollisionMesh>(std::move(mesh)));
}

void MeshCollider::LocalTriangles(std::vector<Vector3>& points, std::vector<int>& triangles) const {
    if (!mesh_) return;
    const Vector3 scale = GetTransform().LossyScale();
    // Points may already hold other vertices, so indices are shifted past them.
    const int base = static_cast<int>(points.size());
    for (const Vector3& v : mesh_->vertices) points.push_back(v * scale);
    for (int i : mesh_->indices) triangles.push_back(base + i);
}

platform::Bounds MeshCollider::LocalBounds() const {
    platform::Bounds b;
    // Without vertices there is no first point to start from; the default box is returned.
    if (!mesh_ || mesh_->vertices.empty()) return b;
    const Vector3 scale = GetTransform().LossyScale();
    // Scaling comes before the comparison so that a negative scale cannot swap the corners: x
    // values 1 and 3 at scale -2 give lo -6, hi -2, centre -4 and extent 2.
    Vector3 lo = mesh_->vertices[0] * scale, hi = lo;
    for (const Vector3& v : mesh_->vertices) {
        lo = glm::min(lo, v * scale);
        hi = glm::max(hi, v * scale);
    }
    b.center = (lo + hi) * 0.5f;
    b.extents = (hi - lo) * 0.5f;
    return b;
}

}  // namespace platform
