/*
 * Turns decals and particle systems into textured quads for a shared Batch. DrawDecals and
 * DrawParticles pick what the camera's layers let through, set the GL state for their passes and
 * flush the batch before changing blending or polygon offset again, because queued quads are drawn
 * under the state in force at the flush. DrawSystem builds the quads of one particle system for
 * both blend passes. Batch::Begin has to have set the camera's view-projection first.
 */
#include "app/gl/GlEffects.h"

#include "app/gl/GlApi.h"

#include <algorithm>
#include <cmath>

#include "app/gl/GlDevice.h"
#include "platform/core/Entity.h"
#include "platform/core/Texture.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DecalList.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"

namespace app::gl {

using namespace platform;

namespace {

constexpr Vector2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Metres a decal floats off its surface, on top of the depth offset.
constexpr float kDecalLift = 0.002f;

// A soft round dot for particles.
std::shared_ptr<Texture> MakeDot() {
    auto t = std::make_shared<Texture>("particle", 32, 32, Color::Clear());
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float dx = (float(x) + 0.5f) / 16.f - 1.f, dy = (float(y) + 0.5f) / 16.f - 1.f;
            // Alpha is full out to a radius of 0.375, where (1 - r) * 1.6 reaches 1, and falls to
            // 0 at radius 1, so the corners stay clear.
            float a = math::Clamp01(1.f - std::sqrt(dx * dx + dy * dy));
            t->SetPixel(x, y, Color(1, 1, 1, math::SmoothStep(0.f, 1.f, a * 1.6f)));
        }
    return t;
}

// A dark hole with a sooty rim, white so a decal's colour tints it.
std::shared_ptr<Texture> MakeHole() {
    auto t = std::make_shared<Texture>("decal hole", 32, 32, Color::Clear());
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float dx = (float(x) + 0.5f) / 16.f - 1.f, dy = (float(y) + 0.5f) / 16.f - 1.f;
            float r = std::sqrt(dx * dx + dy * dy);
            float core = 1.f - math::SmoothStep(0.28f, 0.36f, r);
            float rim = (1.f - math::SmoothStep(0.4f, 1.f, r)) * 0.55f;
            // Shade goes from 0.55 where core is 0 down to 0.05 where core is 1; alpha takes the
            // stronger of core and rim.
            float shade = math::Lerp(0.55f, 0.05f, core);
            t->SetPixel(x, y, Color(shade, shade, shade, std::max(core, rim)));
        }
    return t;
}

}  // namespace

EffectsDrawer::EffectsDrawer(TextureCache& textures, Batch& batch)
    : textures_(textures), batch_(batch), dot_(MakeDot()), hole_(MakeHole()) {}

void EffectsDrawer::DrawDecals(const RenderWorld& world, const Camera& camera) {
    const DecalList& decals = world.Decals();
    if (decals.LiveCount() == 0 || !camera.SeesLayer(decals.layer)) return;
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.f, -4.f);
    // With depth writes off, overlapping decals don't block one another. They are still off on
    // return.
    glDepthMask(GL_FALSE);
    for (const DecalList::Decal& d : decals.Slots()) {
        if (!d.live) continue;
        const float half = d.style.size * 0.5f;
        const Vector3 right = d.tangent * half;
        // For normal +Z and tangent +X this points along +Y, so the corners run anticlockwise seen
        // from the side the normal faces.
        const Vector3 up = glm::cross(d.normal, d.tangent) * half;
        const Vector3 at = d.position + d.normal * kDecalLift;
        const Vector3 c[4] = {at - right - up, at + right - up, at + right + up, at - right + up};
        const auto& picture = d.style.texture ? d.style.texture : hole_;
        // Decals go out in slot order: neighbours with the same picture share a draw call, and a
        // change of picture makes the batch flush.
        batch_.Quad(textures_.Get(picture), c, kUv, d.CurrentColor());
    }
    batch_.Flush();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void EffectsDrawer::DrawParticles(const RenderWorld& world, const Camera& camera) {
    const Transform& view = camera.GetTransform();
    const Vector3 right = view.Right(), up = view.Up(), eye = view.Position();
    blended_.clear();
    // A system is sorted as a whole, by the distance of its transform from the eye; its particles
    // keep their stored order.
    for (const ParticleSystem* ps : world.ParticleSystems())
        if (ps->ParticleCount() > 0 && ps->blend == ParticleSystem::Blend::Alpha &&
            camera.SeesLayer(ps->GetEntity().Layer()))
            blended_.push_back({ps, glm::distance(ps->GetTransform().Position(), eye)});
    std::sort(blended_.begin(), blended_.end(),
              [](const Sorted& a, const Sorted& b) { return a.distance > b.distance; });
    for (const Sorted& s : blended_) DrawSystem(*s.system, right, up, eye);
    batch_.Flush();

    // Added light does not depend on order.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    // The alpha factors GL_ZERO and GL_ONE leave the framebuffer's alpha as it was.
    for (const ParticleSystem* ps : world.ParticleSystems())
        if (ps->ParticleCount() > 0 && ps->blend == ParticleSystem::Blend::Additive &&
            camera.SeesLayer(ps->GetEntity().Layer()))
            DrawSystem(*ps, right, up, eye);
    batch_.Flush();
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void EffectsDrawer::DrawSystem(const ParticleSystem& ps, const Vector3& right, const Vector3& up,
                               const Vector3& eye) {
    const unsigned tex = textures_.Get(ps.texture ? ps.texture : dot_);
    const bool stretched = ps.shape == ParticleSystem::Shape::Stretched;
    for (const ParticleSystem::Particle& p : ps.Particles()) {
        const float half = p.size * 0.5f;
        const float speed = glm::length(p.velocity);
        // The speed limit keeps the division below away from zero; a particle at rest falls
        // through to the square facing the camera.
        if (stretched && speed > 1e-4f) {
            // A streak from behind the particle up to it, as wide as its size, turned to the eye.
            const Vector3 along = p.velocity / speed;
            Vector3 side = glm::cross(along, eye - p.position);
            const float sideLength = glm::length(side);
            // When the eye looks straight along the flight the cross product vanishes, and the
            // camera's right axis takes its place.
            side = sideLength > 1e-6f ? side * (half / sideLength) : right * half;
            const Vector3 head = p.position + along * half;
            // With size 0.2, speed 10 and stretchPerSpeed 0.05, the head is 0.1 ahead and the tail
            // 0.1 + 0.5 = 0.6 behind, a streak 0.7 long.
            const Vector3 tail = p.position - along * (half + speed * ps.stretchPerSpeed);
            const Vector3 c[4] = {tail - side, head - side, head + side, tail + side};
            batch_.Quad(tex, c, kUv, p.color);
            continue;
        }
        const Vector3 r = right * half, u = up * half;
        const Vector3 c[4] = {p.position - r - u, p.position + r - u, p.position + r + u,
                              p.position - r + u};
        batch_.Quad(tex, c, kUv, p.color);
    }
}

}  // namespace app::gl
