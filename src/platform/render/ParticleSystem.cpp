#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderWorld.h"

namespace platform {

void ParticleSystem::Play() {
    playing_ = emitting_ = true;
    time_ = 0.f;
    emitCarry_ = 0.f;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    const Transform& t = GetTransform();
    RandomGenerator& rng = GetEngine().Rng();
    Vector3 dir = t.Forward();
    float angle = math::Clamp(shapeAngle, 0.f, 89.f);
    if (angle > 0.f) {
        Vector2 off = rng.InsideUnitCircle() * std::tan(angle * math::kDeg2Rad);
        dir = math::Normalized(dir + t.Right() * off.x + t.Up() * off.y);
    }
    Particle p;
    p.position = t.Position();
    p.velocity = dir * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = std::max(startLifetime, 1e-3f);
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0.f) dt = 0.f;
    const Vector3 gravity{0, -9.81f * gravityModifier, 0};
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        float span = dt;
        time_ += dt;
        if (time_ >= duration) {
            if (looping) {
                time_ = duration > 0.f ? std::fmod(time_, duration) : 0.f;
            } else {
                span = std::max(dt - (time_ - duration), 0.f);
                time_ = duration;
                emitting_ = false;
            }
        }
        emitCarry_ += std::max(emissionRate, 0.f) * span;
        int n = int(emitCarry_);
        emitCarry_ -= float(n);
        Emit(n);
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
    GetEngine().System<RenderWorld>().Add(*this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    GetEngine().System<RenderWorld>().Remove(*this);
}

}  // namespace platform
