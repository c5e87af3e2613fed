#include "content/templates/ArmsViewPoint.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace content::templates {

using namespace platform;

Vector3 ArmsViewPoint::Apparent() const {
    if (!source) return GetTransform().Position();
    if (!world || !arms) return source->Position();
    // Both cameras look from the same eye: at one depth, the narrower view draws a point
    // farther from the centre of the screen by the ratio of the half-angles' tangents.
    const float wide = std::tan(world->FieldOfView() * 0.5f * math::kDeg2Rad);
    const float narrow = std::tan(arms->FieldOfView() * 0.5f * math::kDeg2Rad);
    if (narrow <= 0) return source->Position();
    const Transform& eye = world->GetTransform();
    Vector3 local = eye.InverseTransformPoint(source->Position());
    local.x *= wide / narrow;
    local.y *= wide / narrow;
    return eye.TransformPoint(local);
}

void ArmsViewPoint::LateUpdate() {
    GetTransform().SetPosition(Apparent());
}

}  // namespace content::templates
