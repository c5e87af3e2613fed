/*
 * Runs a particle effect in steps. Play only resets the cycle; Simulate then ages and moves the
 * live particles, fires the bursts that fall within the step, and turns rate and distance into a
 * whole number of new ones. All emission goes through Emit, which reserves and seeds on first
 * need, enforces the limit and calls Spawn. Since emission comes after ageing, a new particle is
 * first moved in the following step.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Texture.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderWorld.h"

namespace platform {

namespace {

// Seeds of systems that name none: distinct per system, the same from run to run.
std::uint64_t NextSeed() {
    static std::atomic<std::uint64_t> counter{0};
    // The multiplier is odd, so multiplication modulo 2^64 never maps two counter values to the
    // same seed.
    return 0x9e3779b97f4a7c15ULL * (++counter);
}

float Spread(RandomGenerator& rng, float value, float spread) {
    const float s = std::clamp(spread, 0.f, 1.f);
    // A value of 5 with spread 0.2 gives 4 to 6. Without spread no random number is drawn, so
    // turning a spread on shifts all later draws of the system.
    return s > 0.f ? value * rng.Range(1.f - s, 1.f + s) : value;
}

}  // namespace

void ParticleSystem::Play() {
    playing_ = emitting_ = true;
    time_ = 0.f;
    emitCarry_ = 0.f;
    startBursts_ = true;
    // Distance covered before the restart must not count towards the emission per metre.
    if (IsActiveAndEnabled()) lastPosition_ = GetTransform().Position();
}

void ParticleSystem::Stop(bool clear) {
    playing_ = emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // Emit may be called before the component was ever enabled, so the seed and the buffer are
    // ensured here as well.
    Reserve();
    if (count <= 0 || int(particles_.size()) >= maxParticles) return;
    // The emitter's place and axes are the same for every particle of one call.
    const Transform& t = GetTransform();
    const Emitter from{t.Position(), t.Forward(), t.Right(), t.Up()};
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) Spawn(from);
}

void ParticleSystem::Reserve() {
    if (!seeded_) {
        random_.Seed(randomSeed != 0 ? randomSeed : NextSeed());
        seeded_ = true;
    }
    if (maxParticles > 0 && particles_.capacity() < std::size_t(maxParticles))
        particles_.reserve(std::size_t(maxParticles));
}

void ParticleSystem::Spawn(const Emitter& t) {
    Vector3 dir = t.forward;
    const float angle = std::clamp(shapeAngle, 0.f, 180.f) * math::kDeg2Rad;
    if (angle > 0.f) {
        // Uniform over the cap of the unit sphere around the forward.
        const float cosTheta = 1.f - random_.Next01() * (1.f - std::cos(angle));
        const float sinTheta = std::sqrt(std::max(1.f - cosTheta * cosTheta, 0.f));
        const float phi = random_.Next01() * 2.f * math::kPi;
        dir = dir * cosTheta + (t.right * std::cos(phi) + t.up * std::sin(phi)) * sinTheta;
    }
    Particle p;
    p.position = t.position;
    if (shapeRadius > 0.f) p.position += random_.InsideUnitSphere() * shapeRadius;
    p.velocity = dir * Spread(random_, startSpeed, speedSpread);
    p.startColor = startColor;
    p.startSize = Spread(random_, startSize, sizeSpread);
    // The lower bound keeps Shade from dividing by zero.
    p.lifetime = std::max(Spread(random_, startLifetime, lifetimeSpread), 1e-3f);
    // Needs the start values and lifetime set above, and gives the particle its proper look before
    // its first step.
    Shade(p);
    particles_.push_back(p);
}

void ParticleSystem::Shade(Particle& p) const {
    const float life = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    p.size = p.startSize * sizeOverLifetime.Evaluate(life);
    const Color k = colorOverLifetime.Evaluate(life);
    p.color = {p.startColor.r * k.r, p.startColor.g * k.g, p.startColor.b * k.b,
               p.startColor.a * k.a};
    if (fadeOut) p.color.a *= 1.f - life;
}

void ParticleSystem::FireBursts(float from, float to) {
    // Leaving out from and including to means that a burst on the border of two steps fires once.
    // Bursts at time 0 are therefore fired separately by Simulate.
    for (const Burst& b : bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
}

void ParticleSystem::Simulate(float dt) {
    // A finished system has nothing to age and nothing to emit.
    if (!playing_ && particles_.empty()) return;
    if (dt < 0.f) dt = 0.f;
    if (!particles_.empty()) {
        const Vector3 gravity{0, -9.81f * gravityModifier, 0};
        // The exponential makes drag independent of the frame rate: two half steps slow a particle
        // as much as one whole step.
        const float slow = drag > 0.f ? std::exp(-drag * dt) : 1.f;
        // One pass: the dying are dropped unshaded, the living keep their order.
        auto kept = particles_.begin();
        for (auto it = particles_.begin(); it != particles_.end(); ++it) {
            Particle& p = *it;
            p.age += dt;
            if (p.age >= p.lifetime) continue;
            p.velocity = (p.velocity + gravity * dt) * slow;
            p.position += p.velocity * dt;
            Shade(p);
            if (kept != it) *kept = p;
            ++kept;
        }
        particles_.erase(kept, particles_.end());
    }

    if (emitting_) {
        // This does not depend on dt, so the opening bursts also fire in a step of zero length.
        if (startBursts_) {
            startBursts_ = false;
            for (const Burst& b : bursts)
                if (b.time <= 0.f) Emit(b.count);
        }
        float span = dt;
        const float before = time_;
        time_ += dt;
        if (time_ >= duration) {
            if (looping && duration > 0.f) {
                // With a duration of 5, a step from 4.9 to 5.2 fires the bursts in (4.9, 5], then
                // those at 0, wraps the time to 0.2 and fires those in (0, 0.2].
                FireBursts(before, duration);
                for (const Burst& b : bursts)
                    if (b.time <= 0.f) Emit(b.count);
                time_ = std::fmod(time_, duration);
                FireBursts(0.f, time_);
            } else {
                // Only the part of the step inside the cycle emits at the steady rate: going from
                // 4.9 to 5.2 with a duration of 5 leaves 0.1 s.
                span = std::max(dt - (time_ - duration), 0.f);
                FireBursts(before, duration);
                time_ = duration;
                emitting_ = false;
            }
        } else {
            FireBursts(before, time_);
        }
        emitCarry_ += std::max(emissionRate, 0.f) * span;
        if (emissionPerMetre > 0.f) {
            const Vector3 now = GetTransform().Position();
            emitCarry_ += emissionPerMetre * glm::distance(now, lastPosition_);
            lastPosition_ = now;
        }
        // The fraction is carried over so that low rates are not lost: 10 per second over 0.25 s
        // gives 2.5, so 2 are emitted now and 0.5 counts towards the next step.
        const int n = int(emitCarry_);
        emitCarry_ -= float(n);
        Emit(n);
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
    GetEngine().System<RenderWorld>().Add(*this);
    Reserve();
    lastPosition_ = GetTransform().Position();
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // Live particles and the playing state are kept, so without playOnAwake a later enabling
    // continues where the cycle stood.
    GetEngine().System<RenderWorld>().Remove(*this);
}

}  // namespace platform
