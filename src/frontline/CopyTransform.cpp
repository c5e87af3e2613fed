/*
 * Writes the followed transform's position, rotation and local scale onto its own transform at
 * each update, using the reference cached in Awake.
 */
#include "frontline/CopyTransform.h"

#include "platform/core/Transform.h"

namespace Solvane::Frontline {

void CopyTransform::Awake() {
    local = &GetTransform();
}

void CopyTransform::Update() {
    if (!copy || !local) return;
    local->SetPositionAndRotation(copy->Position(), copy->Rotation());
    local->SetLocalScale(copy->LocalScale());
}

}  // namespace Solvane::Frontline
