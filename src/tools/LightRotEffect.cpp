/*
 * Scales speed by the unscaled frame time, so the turn rate doesn't depend on frame rate.
 */
#include "tools/LightRotEffect.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void LightRotEffect::Update() {
    GetTransform().Rotate({0, 0, speed * platform::Time::UnscaledDeltaTime()});
}
