#pragma once
// The constants of a damped spring.
namespace Solvane {

struct SpringSettings {
    float damping = 0;
    float stiffness = 0;
    float mass = 1;
    float speed = 1;  ///< factor of the time the spring integrates

    /// Damping 15, stiffness 150, mass 1, speed 1.
    static SpringSettings Default() { return {15.f, 150.f, 1.f, 1.f}; }
};

}  // namespace Solvane
