/*
 * Ages a light from the moment it is switched on and scales its intensity by a linear fade;
 * RenderWorld holds it from OnEnable to OnDisable.
 */
#include "platform/render/Light.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/RenderWorld.h"

namespace platform {

void Light::Flash() {
    age_ = 0.f;
    SetEnabled(true);
}

float Light::Fade() const {
    if (fadeDuration <= 0.f) return 1.f;
    // A fadeDuration of 2 at age 0.5 gives 0.75.
    return std::clamp(1.f - age_ / fadeDuration, 0.f, 1.f);
}

float Light::CurrentIntensity() const {
    return std::max(intensity, 0.f) * Fade();
}

void Light::Step(float dt) {
    if (fadeDuration > 0.f && age_ < fadeDuration) age_ += std::max(dt, 0.f);
}

void Light::OnEnable() {
    age_ = 0.f;
    GetEngine().System<RenderWorld>().Add(*this);
}
void Light::OnDisable() {
    GetEngine().System<RenderWorld>().Remove(*this);
}

}  // namespace platform
