/*
 * Casts a ray along the camera's forward axis each frame and repaints the images only when the
 * kind of thing hit changes; isColor remembers the last kind painted.
 */
#include "frontline/interface/Crosshair_ChangeColor.h"

#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

void Crosshair_ChangeColor::Update() {
    if (!camera) return;
    const platform::Transform& view = camera->GetTransform();
    ray = platform::Ray(view.Position(), view.Forward());
    const auto hit = platform::Physics::Raycast(ray, kReach, platform::Physics::kAllLayers);
    if (!hit || !hit->collider) return;
    // npc holds one bit per layer: a collider on layer 8 counts when bit 8 is set.
    const bool onNpc = (npc >> hit->collider->GetEntity().Layer()) & 1u;
    if (onNpc != isColor) Paint(onNpc);
}

void Crosshair_ChangeColor::Paint(bool toRed) {
    isColor = toRed;
    for (const auto& image : images)
        if (image) image->color = toRed ? red : white;
}
