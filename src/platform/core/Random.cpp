/*
 * Produces repeatable random numbers from a 64-bit state that NextU32 advances by one step per
 * draw. The ranges scale such draws, and the shapes repeat ranges until a point fits, so they use
 * a varying number of draws. The static Random functions share one generator, so each call shifts
 * the sequence for all its callers.
 */
#include "platform/core/Random.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace platform {

void RandomGenerator::Seed(std::uint64_t seed) noexcept {
    state_ = 0;
    // The increment must be odd for the state to run through all 2^64 values before repeating.
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed ^ 0xda3e39cb94b95bdbULL;
    NextU32();
}

std::uint32_t RandomGenerator::NextU32() noexcept {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // Masking with 31 makes a rotation of 0 shift by 0; a shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

float RandomGenerator::Next01() noexcept {
    // 24 bits fit a float exactly, so the largest result is 16777215/16777216, still below 1.
    return static_cast<float>(NextU32() >> 8) * (1.f / 16777216.f);
}

int RandomGenerator::Range(int a, int b) noexcept {
    if (b <= a) return a;
    // Subtracting in 64 bits keeps wide ranges from overflowing int. For Range(3, 13) the span is
    // 10, and a draw of 2^31 gives r = 5 and the result 8.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Lemire's multiply-shift, unbiased enough for game use and branch-free.
    const std::uint64_t r = (static_cast<std::uint64_t>(NextU32()) * span) >> 32u;
    return static_cast<int>(a + static_cast<std::int64_t>(r));
}

float RandomGenerator::Range(float a, float b) noexcept {
    // The largest draws round up to 2^32 as floats, so t can reach exactly 1.
    const float t = static_cast<float>(NextU32()) * (1.f / 4294967295.f);
    return a + (b - a) * t;
}

Vector3 RandomGenerator::InsideUnitSphere() noexcept {
    for (;;) {
        const Vector3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        // Rejecting the cube's corners keeps the points uniform.
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

Vector3 RandomGenerator::OnUnitSphere() noexcept {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float len = glm::length(p);
        // Redraws points too near the centre, where dividing by the length would be inaccurate or
        // by zero.
        if (len > 1e-4f) return p / len;
    }
}

Vector2 RandomGenerator::InsideUnitCircle() noexcept {
    for (;;) {
        const Vector2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

// Without a current engine, draws come from a static generator with the default seed.
RandomGenerator& Random::Generator() {
    if (Engine* e = Engine::CurrentOrNull()) return e->Rng();
    static RandomGenerator fallback;
    return fallback;
}

int Random::Range(int a, int b) {
    return Generator().Range(a, b);
}
float Random::Range(float a, float b) {
    return Generator().Range(a, b);
}
float Random::Value() {
    return Generator().Range(0.f, 1.f);
}
Vector3 Random::InsideUnitSphere() {
    return Generator().InsideUnitSphere();
}
Vector3 Random::OnUnitSphere() {
    return Generator().OnUnitSphere();
}
Vector2 Random::InsideUnitCircle() {
    return Generator().InsideUnitCircle();
}
void Random::InitState(std::uint64_t seed) {
    Generator().Seed(seed);
}

}  // namespace platform
