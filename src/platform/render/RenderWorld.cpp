#include "platform/render/RenderWorld.h"

#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"

namespace platform {

void RenderWorld::PostUpdate() {
    const float dt = engine_.Clock().deltaTime;
    for (ParticleSystem* p : particles_) p->Simulate(dt);
    faded_.clear();
    for (Light* l : lights_) {
        if (l->fadeDuration <= 0.f) continue;
        l->Step(dt);
        if (l->FadedOut()) faded_.push_back(l);
    }
    for (Light* l : faded_) l->SetEnabled(false);
    decals_.Step(dt);
}

}  // namespace platform
