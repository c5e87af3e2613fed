/*
 * Swaps one material slot of a child renderer between the lens and a hidden material as aiming
 * starts and stops. Awake must run before Start, because it saves the original lens material that
 * Start then replaces.
 */
#include "frontline/Scope.h"

#include "platform/render/MeshRenderer.h"

namespace Solvane::Frontline {

void Scope::Awake() {
    meshRenderer = GetComponentInChildren<platform::MeshRenderer>(true);
    if (ValidMaterialIndex()) materialDefault = meshRenderer->SharedMaterials()[materialIndex];
}

void Scope::Start() {
    OnAimStop();
}

bool Scope::ValidMaterialIndex() const {
    return meshRenderer && materialIndex >= 0 &&
           materialIndex < static_cast<std::int32_t>(meshRenderer->SharedMaterials().size());
}

void Scope::SetLens(std::shared_ptr<platform::Material> material) {
    // Without a renderer or a matching slot, aiming leaves the materials alone.
    if (!ValidMaterialIndex()) return;
    auto materials = meshRenderer->SharedMaterials();
    materials[materialIndex] = std::move(material);
    meshRenderer->SetSharedMaterials(std::move(materials));
}

void Scope::OnAim() {
    SetLens(materialDefault);
}

void Scope::OnAimStop() {
    SetLens(materialHidden);
}

}  // namespace Solvane::Frontline
