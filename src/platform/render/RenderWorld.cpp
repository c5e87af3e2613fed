#include "platform/render/RenderWorld.h"

#include "platform/render/ParticleSystem.h"

namespace platform {

void RenderWorld::PostUpdate() {
    const float dt = engine_.Clock().deltaTime;
    for (ParticleSystem* p : particles_) p->Simulate(dt);
}

}  // namespace platform
