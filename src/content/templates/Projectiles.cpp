/*
 * Defines the four things the weapons launch, each as a template whose lambda assembles an entity.
 * The lambda adds the flight script, has FastBody put the layer, collider and rigid body on the
 * same root, points the script at its body and layer masks, and calls the matching look function
 * for the visible model. Scripts are wired by address, so a part must be added before the line
 * that hands it over. Each factory keeps its template in a local static, so repeated calls share
 * one object.
 */
#include "content/templates/Projectiles.h"

#include "content/sound/GameSounds.h"
#include "content/sound/SoundNames.h"
#include "content/templates/EffectLooks.h"
#include "content/templates/LookKit.h"
#include "content/worlds/Worlds.h"
#include "core/vocabulary/Layers.h"
#include "frontline/Grenade_Control.h"
#include "frontline/ThrownGrenade.h"
#include "frontline/legacy/Projectile.h"
#include "frontline/legacy/ProjectileScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Template.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "spawn/ReturnObjectPool.h"

namespace content::templates {

using namespace platform;

namespace {
// These layer constants are bit masks, joined with |, while kProjectileLayer is a plain index that
// goes to SetLayer unshifted.
constexpr std::uint32_t kNpcBodies = 1u << GameLayer::enemyBody;
constexpr std::uint32_t kAllyBodies = 1u << GameLayer::convertedAlly;
// What stops a shot as the world does: the map, and loose props on the default layer.
constexpr std::uint32_t kWorld = (1u << worlds::kGroundLayer) | (1u << 0);
constexpr std::uint32_t kPlayerBody = 1u << GameLayer::player;
// Loose bodies a grenade pushes: props on the default layer.
constexpr std::uint32_t kLooseBodies = 1u << 0;

constexpr float kBulletRadius = 0.03f;  // metres
constexpr float kBulletMass = 0.05f;    // kilograms: a push, not a wrecking ball
constexpr float kBulletLifetime = 1.f;  // seconds (400 m) before one that met nothing goes back
constexpr float kRocketRadius = 0.12f;
constexpr float kRocketMass = 50.f;  // heavy enough that the launch push is a nudge
constexpr float kRocketLifetime = 6.f;
constexpr float kBeamGrenadeRadius = 0.1f;
constexpr float kBeamGrenadeLifetime = 12.f;  // one that never lands
constexpr float kGrenadeRadius = 0.07f;
constexpr float kGrenadeMass = 0.4f;

// Continuous detection matters at these speeds: a bullet covering 400 m in its one second moves 8
// m in a 0.02 s step, over a hundred times its 0.06 m width, so testing only the end of each step
// would let it skip through walls.
Rigidbody& FastBody(Entity& root, float radius, float mass, bool gravity) {
    root.SetLayer(kProjectileLayer);
    root.AddComponent<SphereCollider>().SetRadius(radius);
    auto& body = root.AddComponent<Rigidbody>();
    body.SetMass(mass);
    body.SetUseGravity(gravity);
    body.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    return body;
}

}  // namespace

void BulletLook(Entity& root) {
    TracerLook(root);
}

void RocketLook(Entity& root) {
    static const auto body = Glow("Rocket", Color{0.35f, 0.4f, 0.3f, 1}, Color::Black());
    static const auto tip = Glow("Rocket Tip", Color{0.8f, 0.2f, 0.1f, 1}, Color::Black());
    // The cylinder stands along y, so a quarter turn about x lays it along z, the flight axis. Its
    // y scale of 0.3 makes it 0.6 m long, from z -0.3 to 0.3, which is why the tip sits at 0.3.
    Model(root, PrimitiveType::Cylinder, {0.12f, 0.3f, 0.12f}, body)
        .GetTransform()
        .SetLocalRotation(math::Euler({90, 0, 0}));
    Model(root, PrimitiveType::Sphere, Vector3(0.13f), tip, {0, 0, 0.3f});
    RocketTrailLook(root);
}

void BeamGrenadeLook(Entity& root) {
    static const auto shell =
        Glow("Beam Grenade", Color{0.2f, 0.6f, 1, 1}, Color{0.1f, 0.3f, 0.6f, 1});
    // The sphere primitive is 1 m across, so its scale is a diameter: twice the collider radius,
    // 0.2 m, keeps look and collider the same size.
    Model(root, PrimitiveType::Sphere, Vector3(kBeamGrenadeRadius * 2), shell);
}

void ThrownGrenadeLook(Entity& root) {
    static const auto shell = Glow("Grenade", Color{0.3f, 0.36f, 0.2f, 1}, Color::Black());
    static const auto lever = Glow("Grenade Lever", Color{0.6f, 0.6f, 0.55f, 1}, Color::Black());
    Model(root, PrimitiveType::Sphere, Vector3(kGrenadeRadius * 2), shell);
    Model(root, PrimitiveType::Cube, {0.02f, 0.05f, 0.06f}, lever, {0, kGrenadeRadius, 0});
}

std::shared_ptr<const Template> BulletTemplate() {
    static const auto t = std::make_shared<const Template>("Bullet", [](Entity& root) {
        auto& shot = root.AddComponent<Solvane::Frontline::Legacy::Projectile>();
        shot.rb = &FastBody(root, kBulletRadius, kBulletMass, false);
        // The bullet's script gets NPCs and converted allies as two separate masks; the rocket and
        // the beam grenade take both in one.
        shot.layerNPC = kNpcBodies;
        shot.layerDefault = kWorld;
        shot.layerAlly = kAllyBodies;
        ReturnAfter(root, kBulletLifetime);
        BulletLook(root);
    });
    return t;
}

std::shared_ptr<const Template> RocketTemplate() {
    static const auto t = std::make_shared<const Template>("Rocket", [](Entity& root) {
        auto& rocket = root.AddComponent<Solvane::Frontline::Legacy::ProjectileScript>();
        rocket.rb = &FastBody(root, kRocketRadius, kRocketMass, false);
        rocket.layerNpc = kNpcBodies | kAllyBodies;
        rocket.layerDefault = kWorld;
        rocket.dameattack = 200;
        ReturnAfter(root, kRocketLifetime);
        // Must run before the child search below, which can only find the trail once the look has
        // added it.
        RocketLook(root);
        // The look's flame and smoke are the trail the rocket puts out when it hits.
        const auto trail = root.GetComponentsInChildren<ParticleSystem>(true);
        // The trail is matched by position: the first system found is taken as flame, the second
        // as smoke, so RocketTrailLook has to create them in that order. With fewer than two the
        // flag is false and neither pointer is set here.
        rocket.usesParticles = trail.size() >= 2;
        if (rocket.usesParticles) {
            rocket.flameParticles = &trail[0]->GetTransform();
            rocket.smokeParticles = &trail[1]->GetTransform();
        }
    });
    return t;
}

std::shared_ptr<const Template> BeamGrenadeTemplate() {
    static const auto t = std::make_shared<const Template>("Beam Grenade", [](Entity& root) {
        auto& grenade = root.AddComponent<Grenade_Control>();
        grenade.rigidbody = &FastBody(root, kBeamGrenadeRadius, 1, true);
        // Found only because FastBody, on the line above, has already added the sphere collider to
        // root.
        grenade.collider = root.GetComponent<SphereCollider>();
        grenade.size_dame = 1.5f;
        grenade.high_dame = 30;
        grenade.layerDefault = kWorld;
        grenade.layerNpc = kNpcBodies | kAllyBodies;
        grenade.layerPlayer = kPlayerBody;
        auto& beam = root.AddComponent<LineRenderer>();
        beam.startWidth = 0.9f;
        beam.endWidth = 0.5f;
        beam.startColor = Color{0.6f, 0.9f, 1, 1};
        beam.endColor = Color{0.2f, 0.6f, 1, 0.3f};
        grenade.lineRenderer = &beam;
        Entity& charge = root.CreateChild("Charge");
        charge.GetTransform().SetLocalRotation(math::Euler({-90, 0, 0}));
        auto& glow = charge.AddComponent<ParticleSystem>();
        glow.startLifetime = 0.5f;
        glow.startSpeed = 2;
        glow.startSize = 0.2f;
        glow.startColor = Color{0.4f, 0.8f, 1, 1};
        glow.emissionRate = 50;
        glow.shapeAngle = 35;
        // Fifty particles a second living half a second means about 25 alive at once, well under
        // this cap; raising the rate or lifetime may need a higher one.
        glow.maxParticles = 48;
        grenade.laserfx = &charge;
        Assets& assets = root.GetEngine().GetAssets();
        // Has to precede the lookup by name below, which needs the clip registered.
        RegisterGameSounds(assets);
        auto& hum = root.AddComponent<AudioSource>();
        hum.SetClip(assets.Get<AudioClip>(sound::names::kBeamLoop));
        hum.SetLoop(true);
        hum.SetPlayOnAwake(false);
        hum.SetSpatialBlend(1);
        grenade.audioSource = &hum;
        ReturnAfter(root, kBeamGrenadeLifetime);
        BeamGrenadeLook(root);
    });
    return t;
}

std::shared_ptr<const Template> ThrownGrenadeTemplate() {
    static const auto t = std::make_shared<const Template>("Grenade", [](Entity& root) {
        auto& grenade = root.AddComponent<Solvane::Frontline::ThrownGrenade>();
        Rigidbody& body = FastBody(root, kGrenadeRadius, kGrenadeMass, true);
        body.SetDrag(0.1f);
        body.SetAngularDrag(0.5f);
        grenade.rb = &body;
        // Converted allies are in none of this grenade's masks, while NPC bodies are in two:
        // layerNpc and layerBodies.
        grenade.layerNpc = kNpcBodies;
        grenade.layerPlayer = kPlayerBody;
        grenade.layerBodies = kLooseBodies | kNpcBodies;
        ThrownGrenadeLook(root);
    });
    return t;
}

}  // namespace content::templates
