#pragma once
// A damped spring that pulls a 3-vector towards a target. Each evaluation integrates the
// frame's scaled delta time in sub-steps of at most stepSize, so the result barely depends on
// the frame rate.
#include <cstdint>

#include "frontline/HeldForce.h"
#include "frontline/SpringSettings.h"
#include "platform/core/Math.h"

namespace Solvane {

class Spring {
  public:
    /// Damping 16, stiffness 169, mass 1, speed 1.
    Spring();
    explicit Spring(const SpringSettings& settings);

    SpringSettings settings;
    platform::Vector3 initialVelocity{0};  ///< velocity after a reset
    platform::Vector3 start{0};            ///< value after a reset
    platform::Vector3 end{0};              ///< the target
    platform::Vector3 currentValue{0};
    platform::Vector3 currentVelocity{0};
    platform::Vector3 currentAcceleration{0};
    float stepSize = 1.f / 61.f;  ///< longest sub-step, seconds
    bool isFirstEvaluate = true;  ///< the next evaluation starts with a reset
    std::int32_t hFrames = 0;     ///< evaluations counted for the held force
    HeldForce heldForce;

    /// Value back to start, velocity to initialVelocity, no acceleration.
    void Reset();
    void UpdateEndValue(const platform::Vector3& value);
    /// Sets the target and the current velocity.
    void UpdateEndValue(const platform::Vector3& value, const platform::Vector3& velocity);
    /// An extra target offset for force.frames evaluations (it acts during frames - 1).
    void SetHeldForce(const HeldForce& force);
    /// Integrates this frame's scaled delta time and returns the value.
    platform::Vector3 Evaluate();
    /// Stores settings, then Evaluate().
    platform::Vector3 Evaluate(const SpringSettings& newSettings);

    /// How one evaluation splits a frame of dt seconds: the seconds integrated, the sub-step
    /// length and the number of sub-steps (the last one takes the remainder). At most
    /// kMaxSubSteps, whatever the frame time.
    struct SubSteps {
        float seconds = 0;
        float length = 0;
        int count = 0;
    };
    static constexpr int kMaxSubSteps = 256;  ///< 4.2 s of 1/61 s steps
    SubSteps SubStepsFor(float dt) const;

  private:
    platform::Vector3 Integrate(float frameSeconds);
};

}  // namespace Solvane
