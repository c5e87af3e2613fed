#include "frontline/Spring.h"

#include <cmath>

#include "platform/core/Time.h"

namespace Solvane {

using platform::Vector3;

namespace {
constexpr float kShortFrameMargin = 0.001f;  ///< a short frame's last sub-step, seconds
constexpr float kLastStepTolerance = 0.01f;
}  // namespace

Spring::Spring() : settings{16.f, 169.f, 1.f, 1.f} {}

Spring::Spring(const SpringSettings& s) : settings(s) {}

void Spring::Reset() {
    currentValue = start;
    currentVelocity = initialVelocity;
    currentAcceleration = Vector3(0);
}

void Spring::UpdateEndValue(const Vector3& value) {
    end = value;
}

void Spring::UpdateEndValue(const Vector3& value, const Vector3& velocity) {
    end = value;
    currentVelocity = velocity;
}

void Spring::SetHeldForce(const HeldForce& force) {
    heldForce = force;
}

Vector3 Spring::Evaluate(const SpringSettings& newSettings) {
    settings = newSettings;
    return Evaluate();
}

Vector3 Spring::Evaluate() {
    // The held force is counted before integrating: one held for N frames acts N - 1 times.
    if (heldForce.frames > 0) {
        ++hFrames;
        if (hFrames >= heldForce.frames) {
            hFrames = 0;
            heldForce = HeldForce{};
        }
    }
    if (isFirstEvaluate) {
        Reset();
        isFirstEvaluate = false;
    }
    return Integrate(platform::Time::DeltaTime() * settings.speed);
}

Vector3 Spring::Integrate(float dt) {
    // A frame shorter than a step runs dt - 1 ms, then the last millisecond. At 1 ms or less
    // the step would be empty or negative: nothing is integrated (as for a paused frame).
    const float h = dt > stepSize ? stepSize : dt - kShortFrameMargin;
    if (!(h > 0)) return currentValue;
    const int n = static_cast<int>(std::ceil(dt / h));
    const Vector3 target = end + heldForce.force;
    Vector3 value = currentValue, velocity = currentVelocity, accel = currentAcceleration;
    for (int i = 0; i < n; ++i) {
        const float s = std::fabs(static_cast<float>(i - (n - 1))) < kLastStepTolerance
                            ? dt - h * static_cast<float>(i)
                            : h;
        value += velocity * s + accel * (s * s / 2);
        const Vector3 next =
            (-settings.damping * velocity - settings.stiffness * (value - target)) / settings.mass;
        velocity += s / 2 * (accel + next);
        accel = next;
    }
    currentValue = value;
    currentVelocity = velocity;
    currentAcceleration = accel;
    return value;
}

}  // namespace Solvane
