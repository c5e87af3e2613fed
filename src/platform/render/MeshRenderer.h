#pragma once
#include <memory>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace platform {

/// Draws a mesh at the entity's transform with one material per submesh slot (this engine's
/// meshes have one submesh; slot 0 is the one drawn, the other slots are kept for game code
/// that swaps materials by index).
class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    /// A renderer of mesh with one shared material (either may be null).
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material);

    std::shared_ptr<const Mesh> mesh;  ///< nothing is drawn while null

    /// The shared material of slot 0, or null.
    std::shared_ptr<Material> SharedMaterial() const;
    /// Replaces slot 0 (adding it when the list is empty).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// Every slot, shared materials as assigned.
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// The renderer's own copy of slot 0, made on first call from the shared material (or a
    /// default white one) and put into slot 0; later calls return the same copy. Changing it
    /// changes this renderer only.
    Material& GetMaterial();
    /// Own copies of every slot, made as GetMaterial does.
    std::vector<std::shared_ptr<Material>> Materials();
    /// Same as SetSharedMaterials.
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    /// World-space box around the mesh at the current transform; empty at the entity's
    /// position when there is no mesh.
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<Material> MakeInstance(std::size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
};

}  // namespace platform
