/*
 * Keeps a list of material slots and, beside it, a flag per slot that tells whether the renderer
 * owns a private copy. Assigning materials clears the flags; asking for a modifiable material goes
 * through MakeInstance, which copies once and sets the flag. The two lists must always have the
 * same length. It also derives a world box from the mesh's local bounds and is registered with
 * RenderWorld while enabled.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderWorld.h"

namespace platform {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> m, std::shared_ptr<Material> material)
    : mesh(std::move(m)) {
    // A null material leaves the slot list empty rather than adding a null slot.
    if (material) SetSharedMaterial(std::move(material));
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        instanced_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        // Clearing the flag makes the next GetMaterial copy the new material; otherwise it would
        // hand out the shared one for editing.
        instanced_[0] = false;
    }
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    SetSharedMaterials(std::move(materials));
}

std::shared_ptr<Material> MeshRenderer::MakeInstance(std::size_t slot) {
    if (!instanced_[slot]) {
        const auto& shared = materials_[slot];
        auto copy =
            shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>("Default");
        copy->name += " (Instance)";
        // The copy takes the shared material's place, so SharedMaterial returns the copy from here
        // on.
        materials_[slot] = std::move(copy);
        instanced_[slot] = true;
    }
    return materials_[slot];
}

Material& MeshRenderer::GetMaterial() {
    if (materials_.empty()) {
        // MakeInstance needs an existing slot; a null one makes it create the default material.
        materials_.push_back(nullptr);
        instanced_.push_back(false);
    }
    return *MakeInstance(0);
}

std::vector<std::shared_ptr<Material>> MeshRenderer::Materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) MakeInstance(i);
    return materials_;
}

Bounds MeshRenderer::WorldBounds() const {
    const Transform& t = GetTransform();
    if (!mesh || mesh->Vertices().empty()) return Bounds(t.Position(), Vector3(0));
    const Bounds& local = mesh->GetBounds();
    Matrix4 m = t.LocalToWorldMatrix();
    Vector3 c = Vector3(m * Vector4(local.center, 1.f));
    // Half extents of a transformed box: |M3| * e.
    Vector3 e(0);
    // Absolute values add up each local axis's reach, so the box still encloses a rotated mesh. A
    // unit cube turned 45 degrees around y gets an x extent of 0.707 * 0.5 + 0.707 * 0.5 = 0.707.
    // glm indexes the column first, hence m[col][row].
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) e[row] += std::abs(m[col][row]) * local.extents[col];
    Bounds b;
    b.center = c;
    b.extents = e;
    return b;
}

void MeshRenderer::OnEnable() {
    GetEngine().System<RenderWorld>().Add(*this);
}
void MeshRenderer::OnDisable() {
    GetEngine().System<RenderWorld>().Remove(*this);
}

}  // namespace platform
