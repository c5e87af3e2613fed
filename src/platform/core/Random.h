#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

/// A small, fast, seeded generator (PCG32). The same seed gives the same sequence on every
/// machine: no standard-library distribution is used.
class RandomGenerator {
  public:
    /// Seeds the generator; equal seeds give equal sequences.
    explicit RandomGenerator(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    /// Restarts the sequence from seed.
    void Seed(std::uint64_t seed) noexcept;
    /// Next 32 uniformly distributed bits.
    std::uint32_t NextU32() noexcept;
    /// Uniform float in [0, 1).
    float Next01() noexcept;
    /// Uniform int in [a, b); a when b <= a.
    int Range(int a, int b) noexcept;
    /// Uniform float in [a, b] (the order of a and b does not matter).
    float Range(float a, float b) noexcept;
    /// Uniform point inside the unit sphere.
    Vector3 InsideUnitSphere() noexcept;
    /// Uniform point on the unit sphere.
    Vector3 OnUnitSphere() noexcept;
    /// Uniform point inside the unit circle.
    Vector2 InsideUnitCircle() noexcept;

  private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 1;
};

/// The engine-wide generator, seeded by the engine (`--seed`). Nothing else in the game draws
/// random numbers, so a run is reproducible from its seed and inputs.
class Random {
  public:
    /// Uniform int in [a, b).
    static int Range(int a, int b);
    /// Uniform float in [a, b].
    static float Range(float a, float b);
    /// Uniform float in [0, 1].
    static float Value();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Vector2 InsideUnitCircle();
    /// Reseeds the current engine's generator.
    static void InitState(std::uint64_t seed);
    /// The generator behind the static calls: the current engine's, or a process-wide one.
    static RandomGenerator& Generator();
};

}  // namespace platform
