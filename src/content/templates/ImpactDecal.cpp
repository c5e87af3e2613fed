#include "content/templates/ImpactDecal.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderWorld.h"

namespace content::templates {

using namespace platform;

void ImpactDecal::Awake() {
    random_.Seed(salt);
}

void ImpactDecal::OnEnable() {
    // A pool places what it hands out before switching it on but turns it after: look for the
    // surface once the frame's updates are done.
    pending_ = true;
}

void ImpactDecal::LateUpdate() {
    if (!pending_) return;
    pending_ = false;
    const Transform& t = GetTransform();
    const Vector3 towards = downward ? math::kDown : -t.Forward();
    // From a little off the surface, in case the effect sits a hair inside it.
    const float back = 0.05f;
    const auto hit =
        Physics::Raycast(t.Position() - towards * back, towards, reach + back,
                         Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore);
    if (!hit || hit->rigidbody) return;
    GetEngine().System<RenderWorld>().Decals().Place(hit->point, hit->normal, style,
                                                     random_.Range(0.f, 360.f));
}

}  // namespace content::templates
