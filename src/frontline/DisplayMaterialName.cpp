/*
 * Looks up the renderer's shared material once in Start, so the label does not follow a later
 * change of material.
 */
#include "frontline/DisplayMaterialName.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

namespace Solvane::Frontline {

void DisplayMaterialName::Start() {
    if (!mesh) return;
    meshMaterial = mesh->SharedMaterial();
    if (meshMaterial && materialText) materialText->SetText(meshMaterial->name);
}

}  // namespace Solvane::Frontline
