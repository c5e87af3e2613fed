/*
 * Dresses an entity with the parts of a visual effect: particle systems, flash lights, marks on
 * surfaces and a tracer mesh. The public functions only set up components and children. OneShot
 * makes a child that emits in bursts, and Sparks and Puffs then fill in its motion and colours, so
 * a caller that wants another value for one of those fields must set it after the helper has run.
 * The pictures are painted from formulas, and textures and materials go by name through
 * Assets::Current().
 */
#include "content/templates/EffectLooks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "content/art/Textures.h"
#include "content/templates/ImpactDecal.h"
#include "platform/core/Assets.h"
#include "platform/core/Entity.h"
#include "platform/core/Texture.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace content::templates {

using namespace platform;

namespace {

using Blend = ParticleSystem::Blend;
using Shape = ParticleSystem::Shape;

// Brightens the colour, stops each channel at 1 and replaces the alpha. With k = 1.6, a channel of
// 0.5 becomes 0.8 and one of 0.7 stops at 1, so strong colours shift a little towards white.
Color Scaled(Color c, float k, float alpha) {
    return {std::min(c.r * k, 1.f), std::min(c.g * k, 1.f), std::min(c.b * k, 1.f), alpha};
}

// A pixel hash in [0, 1): the pictures are the same on every run.
float Hash(int x, int y, int salt) {
    // Unsigned arithmetic, so overflow wraps in a defined way. The salt gives each use its own
    // pattern at the same pixel.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u +
                      std::uint32_t(salt) * 2246822519u;
    // The shifts fold high bits into the low 16, the ones kept. The largest result is 65535 /
    // 65536, so 1 is never returned.
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffffu) / 65536.f;
}

// A picture of 64 x 64 from a function of the position (-1..1 from the middle) to a colour.
template <class Paint>
std::shared_ptr<Texture> Picture(const std::string& name, Paint paint) {
    constexpr int kSide = 64;
    return art::Texture(Assets::Current(), name, [&](const std::string& n) {
        auto t = std::make_shared<Texture>(n, kSide, kSide, Color::Clear());
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // Samples the middle of the pixel: x = 0 gives -0.984 and x = 63 gives 0.984, so
                // the picture is symmetric. In the corners the distance from the middle exceeds 1,
                // so a paint function must fade out before that.
                const float u = (float(x) + 0.5f) / (kSide / 2.f) - 1.f;
                const float v = (float(y) + 0.5f) / (kSide / 2.f) - 1.f;
                t->SetPixel(x, y, paint(u, v, x, y));
            }
        return t;
    });
}

// Rises from 0 at a to 1 at b. The painters take it from 1 to get a mask that is full inside and
// fades outwards.
float Smooth(float a, float b, float x) {
    return math::SmoothStep(a, b, x);
}

// A dark hole with a ragged, chipped rim of lighter dust around it.
std::shared_ptr<Texture> BulletHole() {
    return Picture("fx/bullet hole", [](float u, float v, int x, int y) {
        const float r = std::sqrt(u * u + v * v);
        // Integer division gives each block of 4 x 4 pixels one hash value, so the rim breaks off
        // in chips and not in single-pixel noise. The shift is at most 0.04 either way.
        const float ragged = 0.08f * (Hash(x / 4, y / 4, 3) - 0.5f);
        const float hole = 1.f - Smooth(0.2f, 0.26f, r + ragged);
        const float chips =
            (1.f - Smooth(0.3f, 0.85f, r + 2.f * ragged)) * (0.45f + 0.35f * Hash(x / 2, y / 2, 7));
        // Nearly black inside the hole, and grey between 0.32 and 0.42 in the dust around it.
        const float shade = hole > 0.5f ? 0.04f : 0.32f + 0.1f * Hash(x, y, 5);
        // The larger alpha wins, so the thin dust never makes the hole more transparent.
        return Color(shade, shade, shade, std::max(hole, chips));
    });
}

// Soot: a soft blotch, darkest in the middle, with a streaky edge.
std::shared_ptr<Texture> Scorch() {
    return Picture("fx/scorch", [](float u, float v, int x, int y) {
        const float r = std::sqrt(u * u + v * v);
        const float angle = std::atan2(v, u);
        // Whole multiples of the angle make the streaks meet without a seam where atan2 jumps from
        // pi to -pi.
        const float streaks = 0.12f * std::sin(angle * 7.f) + 0.08f * std::sin(angle * 13.f + 1.f);
        // The streaks are multiplied by r, so they vanish in the middle, where the angle means
        // little, and are strongest at the edge.
        const float a =
            (1.f - Smooth(0.25f, 0.95f, r + streaks * r)) * (0.8f + 0.2f * Hash(x / 3, y / 3, 11));
        const float shade = 0.03f + 0.05f * Hash(x, y, 13);
        return Color(shade, shade, shade, a * 0.9f);
    });
}

// A cloud puff: a soft disc with a lumpy edge, white so the colour of a system tints it.
std::shared_ptr<Texture> Puff() {
    return Picture("fx/puff", [](float u, float v, int x, int y) {
        const float r = std::sqrt(u * u + v * v);
        const float lumps = 0.15f * (Hash(x / 8, y / 8, 17) - 0.5f);
        const float a = 1.f - Smooth(0.35f, 1.f, r + lumps);
        const float tone = 0.85f + 0.15f * Hash(x / 4, y / 4, 19);
        // Squaring the alpha thins the edge and keeps the core: 0.5 becomes 0.25 while 1 stays 1.
        return Color(tone, tone, tone, a * a);
    });
}

// A one-shot system on a child of parent: bursts only, particles dying by their curves.
ParticleSystem& OneShot(Entity& parent, const char* name, int count, int maxParticles = 0) {
    Entity& child = parent.CreateChild(name);
    auto& ps = child.AddComponent<ParticleSystem>();
    ps.looping = false;
    ps.duration = 0.05f;
    ps.emissionRate = 0.f;
    ps.bursts = {{0.f, count}};
    // The cap is never below the burst, so the whole burst fits; leaving maxParticles at 0 means
    // exactly count.
    ps.maxParticles = std::max(count, maxParticles);
    // With this off, the colour curve has to bring the alpha to 0 by itself, or particles vanish
    // abruptly.
    ps.fadeOut = false;
    return ps;
}

// Additive streaks flying out and falling.
void Sparks(ParticleSystem& ps, float speed, float angle, float lifetime, Color color) {
    // Sets only look and motion. Bursts, cap and duration stay as OneShot left them.
    ps.blend = Blend::Additive;
    ps.shape = Shape::Stretched;
    ps.stretchPerSpeed = 0.012f;
    ps.shapeAngle = angle;
    ps.startSpeed = speed;
    ps.speedSpread = 0.5f;
    ps.startLifetime = lifetime;
    ps.lifetimeSpread = 0.4f;
    ps.startSize = 0.03f;
    ps.sizeSpread = 0.3f;
    ps.gravityModifier = 1.f;
    ps.drag = 0.6f;
    ps.startColor = color;
    // Blue and green fall faster than red, so a spark cools from its own colour through orange to
    // red.
    ps.colorOverLifetime = {
        {0.f, {1, 1, 1, 1}}, {0.6f, {1, 0.7f, 0.4f, 1}}, {1.f, {1, 0.3f, 0.1f, 0}}};
}

// Soft alpha-blended puffs that slow down, grow and fade.
void Puffs(ParticleSystem& ps, float speed, float angle, float lifetime, float size, Color color,
           float grow) {
    ps.blend = Blend::Alpha;
    ps.texture = Puff();
    ps.shapeAngle = angle;
    ps.startSpeed = speed;
    ps.speedSpread = 0.5f;
    ps.startLifetime = lifetime;
    ps.lifetimeSpread = 0.3f;
    ps.startSize = size;
    ps.sizeSpread = 0.3f;
    ps.drag = 3.f;
    ps.startColor = color;
    // The growth is relative to the starting size: the concrete dust starts at 0.16 with grow 3.5
    // and ends at about 0.56.
    ps.sizeOverLifetime = FloatCurve::Linear(1.f, grow);
    ps.colorOverLifetime = {{0.f, {1, 1, 1, 0.9f}}, {0.25f, {1, 1, 1, 1}}, {1.f, {1, 1, 1, 0}}};
}

std::shared_ptr<Material> TracerMaterial(Color color) {
    // The name is made of the three channels cut to whole numbers, 0.5 giving 127, so colours that
    // differ by less than a step can share one material.
    const std::string name = "fx/tracer " + std::to_string(int(color.r * 255)) + " " +
                             std::to_string(int(color.g * 255)) + " " +
                             std::to_string(int(color.b * 255));
    Assets& assets = Assets::Current();
    // Looked up first, so firing many tracers of one colour does not make a material for each.
    if (auto m = assets.Get<Material>(name)) return m;
    auto m = std::make_shared<Material>(name, color);
    m->unlit = true;
    return assets.Add<Material>(name, m);
}

}  // namespace

// Adds the system to e itself, not to a child. Size scales both speed and particle size, so the
// flash keeps its proportions.
void MuzzleFlashParticlesLook(Entity& e, Color tint, float size, bool onEnable) {
    auto& ps = e.AddComponent<ParticleSystem>();
    ps.looping = false;
    ps.duration = 0.05f;
    ps.emissionRate = 0.f;
    ps.playOnAwake = onEnable;
    ps.bursts = {{0.f, 7}};
    // Four bursts of seven; raise it together with the burst count.
    ps.maxParticles = 28;  // four flashes on screen at once at the fastest rates
    ps.blend = Blend::Additive;
    ps.texture = Puff();
    ps.shapeAngle = 14.f;
    ps.startSpeed = 4.f * size;
    ps.speedSpread = 0.9f;  // from the muzzle itself to a tongue of flame ahead
    ps.drag = 10.f;
    ps.startLifetime = 0.06f;
    ps.lifetimeSpread = 0.3f;
    ps.startSize = 0.16f * size;
    ps.sizeSpread = 0.5f;
    ps.fadeOut = false;
    ps.startColor = tint;
    ps.sizeOverLifetime = FloatCurve::Linear(1.f, 0.4f);
    ps.colorOverLifetime = {{0.f, {1, 1, 1, 1}}, {1.f, {1, 0.5f, 0.2f, 0}}};
}

void FlashLightLook(Entity& e, Color color, float intensity, float range, float duration) {
    auto& light = e.AddComponent<Light>(Light::Type::Point);
    light.color = color;
    light.intensity = intensity;
    light.range = range;
    light.flash = true;
    light.fadeDuration = duration;
}

// Particles and light go on separate children. Size widens the light's range but leaves its
// strength and duration alone.
void MuzzleFlashLook(Entity& e, Color tint, float size) {
    MuzzleFlashParticlesLook(e.CreateChild("Flash Particles"), tint, size);
    FlashLightLook(e.CreateChild("Flash Light"), tint, 2.5f, 4.f * size, 0.06f);
}

void ConcreteImpactLook(Entity& e) {
    ParticleSystem& sparks = OneShot(e, "Sparks", 10);
    Sparks(sparks, 6.f, 55.f, 0.25f, {1, 0.85f, 0.5f, 1});
    // Sparks has just set 0.03, so this has to follow it.
    sparks.startSize = 0.04f;
    Puffs(OneShot(e, "Dust", 6), 1.4f, 35.f, 0.9f, 0.16f, {0.66f, 0.64f, 0.6f, 0.6f}, 3.5f);
    auto& mark = e.AddComponent<ImpactDecal>();
    mark.style.texture = BulletHole();
    mark.style.size = 0.1f;
    mark.style.lifetime = 20.f;
    mark.style.fadeTime = 3.f;
}

// Size scales speeds and particle sizes but not lifetimes or gravity, so a bigger hit sprays
// further in the same time.
void BloodHitLook(Entity& e, float size) {
    ParticleSystem& drops = OneShot(e, "Droplets", 18);
    drops.shapeAngle = 40.f;
    drops.startSpeed = 3.f * size;
    drops.speedSpread = 0.6f;
    drops.gravityModifier = 1.f;
    drops.startLifetime = 0.5f;
    drops.lifetimeSpread = 0.3f;
    drops.startSize = 0.06f * size;
    drops.sizeSpread = 0.4f;
    drops.startColor = {0.6f, 0.03f, 0.04f, 1};
    // Drops keep their full colour for the first 70 percent of their life, about 0.35 of 0.5
    // seconds, and then fade.
    drops.colorOverLifetime = {{0.f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 1}}, {1.f, {1, 1, 1, 0}}};
    Puffs(OneShot(e, "Mist", 6), 0.8f * size, 50.f, 0.4f, 0.18f * size,
          {0.65f, 0.04f, 0.05f, 0.65f}, 3.f);
}

void ExplosionLook(Entity& e, float radius) {
    // The values below are tuned for a radius of 3, where k is 1. A radius of 6 doubles speeds and
    // sizes, while lifetimes and particle counts stay the same.
    const float k = radius / 3.f;
    ParticleSystem& fire = OneShot(e, "Fireball", 44);
    fire.blend = Blend::Additive;
    fire.texture = Puff();
    fire.shapeAngle = 110.f;  // up and out: little of it below the ground it sits on
    fire.shapeRadius = 0.3f * k;
    fire.startSpeed = 5.f * k;
    fire.speedSpread = 0.6f;
    fire.drag = 5.f;
    fire.gravityModifier = -0.08f;
    fire.startLifetime = 0.55f;
    fire.lifetimeSpread = 0.35f;
    fire.startSize = 1.5f * k;
    fire.sizeSpread = 0.4f;
    fire.startColor = {1, 0.62f, 0.3f, 1};
    fire.sizeOverLifetime = FloatCurve::Linear(0.8f, 2.2f);
    fire.colorOverLifetime = {
        {0.f, {1, 1, 0.9f, 1}}, {0.35f, {1, 0.6f, 0.25f, 0.85f}}, {1.f, {0.5f, 0.12f, 0.04f, 0}}};

    ParticleSystem& smoke = OneShot(e, "Smoke", 28);
    // The two bursts add up to 28, the cap given to OneShot. The duration is raised to 0.2 because
    // the second burst, at 0.12, would fall outside OneShot's 0.05.
    smoke.bursts = {{0.f, 18}, {0.12f, 10}};
    smoke.duration = 0.2f;
    Puffs(smoke, 3.f * k, 120.f, 2.6f, 1.2f * k, {0.2f, 0.19f, 0.18f, 0.85f}, 3.f);
    smoke.drag = 1.6f;
    smoke.gravityModifier = -0.06f;  // the hot cloud rises
    // Replaces the curve from Puffs: the smoke starts invisible, so it does not cover the fireball
    // at once, and is full after a tenth of its life, about 0.26 seconds.
    smoke.colorOverLifetime = {
        {0.f, {0.6f, 0.6f, 0.6f, 0}}, {0.1f, {1, 1, 1, 1}}, {1.f, {1.6f, 1.6f, 1.6f, 0}}};

    // The child names are looked up again just below to turn the parts. Rename one without
    // changing that list and it is skipped silently, keeping its old direction.
    Sparks(OneShot(e, "Sparks", 40), 15.f * k, 120.f, 0.8f, {1, 0.8f, 0.45f, 1});
    // The explosion's own turn is not set by whoever sets it off: its parts point up.
    for (const char* part : {"Fireball", "Smoke", "Sparks"})
        if (Transform* t = e.GetTransform().Find(part))
            t->SetLocalRotation(math::Euler({-90, 0, 0}));
    FlashLightLook(e.CreateChild("Flash Light"), {1, 0.5f, 0.22f, 1}, 2.2f, 3.5f * radius, 0.6f);
    // The scorch searches downwards no further than the radius. A blast of radius 3 leaves a mark
    // of 4.8.
    auto& mark = e.AddComponent<ImpactDecal>();
    mark.downward = true;
    mark.reach = radius;
    mark.style.texture = Scorch();
    mark.style.size = 1.6f * radius;
    mark.style.lifetime = 30.f;
    mark.style.fadeTime = 6.f;
}

// An angle of 180 sends particles in every direction, so this effect needs no turning.
void RemovalPuffLook(Entity& e, Color color) {
    Puffs(OneShot(e, "Puff", 22), 2.6f, 180.f, 0.8f, 0.4f, Scaled(color, 1.f, 0.8f), 2.8f);
    ParticleSystem& glitter = OneShot(e, "Glitter", 18);
    Sparks(glitter, 4.f, 180.f, 0.5f, Scaled(color, 1.6f, 1.f));
    // Undoes the falling motion set by Sparks: the glitter slows sooner and drifts up. The plain
    // white curve also keeps the caller's colour instead of letting it burn down to red.
    glitter.gravityModifier = -0.2f;
    glitter.drag = 3.f;
    glitter.colorOverLifetime = {{0.f, {1, 1, 1, 1}}, {1.f, {1, 1, 1, 0}}};
    FlashLightLook(e.CreateChild("Flash Light"), color, 2.f, 5.f, 0.35f);
    // The NPC's middle, not its feet.
    for (const char* part : {"Puff", "Glitter", "Flash Light"})
        if (Transform* t = e.GetTransform().Find(part)) t->SetLocalPosition({0, 0.9f, 0});
}

void RocketTrailLook(Entity& e) {
    // Flame, smoke and glow all hang on this entity, so its place behind the rocket and its half
    // turn apply to all of them.
    Entity& nozzle = e.CreateChild("Exhaust");
    nozzle.GetTransform().SetLocalPosition({0, 0, -0.35f});
    nozzle.GetTransform().SetLocalRotation(math::AngleAxis(180.f, math::kUp));  // out the back

    auto& flame = nozzle.AddComponent<ParticleSystem>();
    flame.duration = 1.f;
    // At 70 a second and 0.1 seconds of life about 7 particles are alive at once, so the cap of 16
    // leaves room.
    flame.emissionRate = 70.f;
    flame.maxParticles = 16;
    flame.blend = Blend::Additive;
    flame.texture = Puff();
    flame.shapeAngle = 8.f;
    flame.startSpeed = 3.f;
    flame.startLifetime = 0.1f;
    flame.startSize = 0.28f;
    flame.sizeSpread = 0.3f;
    flame.fadeOut = false;
    flame.startColor = {1, 0.8f, 0.45f, 1};
    flame.sizeOverLifetime = FloatCurve::Linear(1.f, 0.3f);
    flame.colorOverLifetime = {{0.f, {1, 1, 1, 1}}, {1.f, {1, 0.4f, 0.1f, 0}}};

    Entity& trail = nozzle.CreateChild("Smoke Trail");
    auto& smoke = trail.AddComponent<ParticleSystem>();
    smoke.duration = 1.f;
    smoke.emissionRate = 0.f;
    // Puffs are laid by distance, with the timed rate at 0, so the trail is equally dense at any
    // speed. The cap of 240 covers 20 metres of living trail.
    smoke.emissionPerMetre = 12.f;
    smoke.maxParticles = 240;
    Puffs(smoke, 0.6f, 25.f, 1.6f, 0.32f, {0.8f, 0.8f, 0.78f, 0.5f}, 4.f);
    smoke.drag = 2.f;
    smoke.gravityModifier = -0.02f;

    auto& glow = nozzle.AddComponent<Light>(Light::Type::Point);
    glow.color = {1, 0.6f, 0.3f, 1};
    glow.intensity = 1.5f;
    glow.range = 4.f;
    glow.flash = true;
}

void TracerLook(Entity& e, Color color, float length) {
    Entity& streak = e.CreateChild("Tracer");
    // The cube is centred on its own position, so moving it back by half its length puts the front
    // end at the entity: a length of 2 spans z from -2 to 0.
    streak.GetTransform().SetLocalPosition({0, 0, -length * 0.5f});
    streak.GetTransform().SetLocalScale({0.018f, 0.018f, length});
    streak.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), TracerMaterial(color));
}

}  // namespace content::templates
