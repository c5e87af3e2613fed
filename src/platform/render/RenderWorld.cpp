/*
 * Advances particles, then lights, then decals, all by the one delta time read at the start.
 */
#include "platform/render/RenderWorld.h"

#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"

namespace platform {

void RenderWorld::PostUpdate() {
    const float dt = engine_.Clock().deltaTime;
    for (ParticleSystem* p : particles_) p->Simulate(dt);
    for (Light* l : lights_) l->Step(dt);
    decals_.Step(dt);
}

}  // namespace platform
