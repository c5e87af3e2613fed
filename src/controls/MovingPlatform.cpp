#include "controls/MovingPlatform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void MovingPlatform::Start() {
    start_ = GetTransform().Position();
}

platform::Vector3 MovingPlatform::PositionAt(float t) const {
    const float leg = std::max(travelTime, 1e-3f) + std::max(pause, 0.f);
    const float cycle = std::fmod(std::max(t, 0.f), 2 * leg);
    const float along = cycle < leg ? cycle : cycle - leg;
    float share = std::clamp(along / std::max(travelTime, 1e-3f), 0.f, 1.f);
    share = share * share * (3 - 2 * share);  // eases in and out of each end
    if (cycle >= leg) share = 1 - share;
    return start_ + offset * share;
}

void MovingPlatform::Update() {
    clock_ += platform::Time::DeltaTime();
    // Set on the transform, not by a physics move: queries see the platform where it is drawn
    // in the same frame, so a rig riding it keeps finding it under its feet.
    GetTransform().SetPosition(PositionAt(clock_));
}
