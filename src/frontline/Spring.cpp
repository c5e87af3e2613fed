#include "frontline/Spring.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace Solvane {

using platform::Vector3;

namespace {
constexpr float kShortFrameMargin = 0.001f;  ///< a short frame's last sub-step, seconds
constexpr float kLastStepTolerance = 0.01f;
constexpr float kDefaultStep = 1.f / 61.f;  ///< used when stepSize is set to no length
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

Spring::SubSteps Spring::SubStepsFor(float dt) const {
    // Nothing passes in a paused frame (or a frame time that is no number).
    if (!(dt > 0)) return {};
    const float step = stepSize > 0 ? stepSize : kDefaultStep;
    // A frame longer than kMaxSubSteps steps has long settled the spring: its remainder is
    // dropped rather than run in ever more steps.
    dt = std::min(dt, step * static_cast<float>(kMaxSubSteps));
    // A frame shorter than a step runs dt - 1 ms, then the last millisecond; a frame of 2 ms or
    // less runs two halves, so the count stays at two however close to 1 ms the frame comes.
    const float h = dt > step ? step : std::max(dt - kShortFrameMargin, dt / 2);
    const int n = std::min(static_cast<int>(std::ceil(dt / h)), kMaxSubSteps);
    return {dt, h, n};
}

Vector3 Spring::Integrate(float frameSeconds) {
    const auto [dt, h, n] = SubStepsFor(frameSeconds);
    if (n <= 0) return currentValue;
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
