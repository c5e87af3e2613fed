/*
 * Builds the pooled effects and the two drops as shared templates. Each public function creates
 * its template on the first call, keeps it in a static and returns the same pointer from then on.
 * The function stored in a template receives a root entity and fills it: first the working parts
 * (pool timer, colliders, scripts, sound), then the look, which adds to the same root. The
 * explosion is the most involved one, because its scripts hold pointers to the sphere, light and
 * audio source built just before them.
 */
#include "content/templates/Effects.h"

#include "content/sound/GameSounds.h"
#include "content/sound/SoundNames.h"
#include "content/templates/EffectLooks.h"
#include "content/templates/LookKit.h"
#include "core/vocabulary/Layers.h"
#include "frontline/legacy/ExplosionScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "spawn/Exp_Box_Default.h"
#include "spawn/Item_Box.h"
#include "spawn/ReturnObjectPool.h"

namespace content::templates {

using namespace platform;

namespace {
constexpr float kImpactSeconds = 1.f;  // an impact's life, then back to its pool
constexpr float kRemovalSeconds = 1.5f;
constexpr float kFlashSeconds = 0.1f;          // the explosion's light
constexpr float kPickupTrigger = 1.2f;         // edge of the box a player must touch, metres
const Color kRemovalColor{0.4f, 0.95f, 1, 1};  // the remove tool's cyan

// The stored function copies title and look, since it runs after this call has returned. The
// trigger and Item_Box go on the root itself, and look only has to add models below it.
std::shared_ptr<const Template> Pickup(const char* name, Title_Item title, void (*look)(Entity&)) {
    return std::make_shared<const Template>(name, [title, look](Entity& root) {
        auto& trigger = root.AddComponent<BoxCollider>();
        trigger.SetSize(Vector3(kPickupTrigger));
        trigger.SetIsTrigger(true);
        root.AddComponent<Item_Box>().title_Item = title;
        look(root);
    });
}
}  // namespace

void HealthPickupLook(Entity& root) {
    // Static, so all health pickups draw with the same two materials, made on the first call.
    static const auto white = Glow("Health Pickup", Color::White(), Color{0.15f, 0.15f, 0.15f, 1});
    static const auto red = Glow("Health Cross", Color{0.85f, 0.1f, 0.1f, 1}, Color{0.3f, 0, 0, 1});
    Model(root, PrimitiveType::Cube, Vector3(0.5f), white);
    // The two bars cross on the cube's x faces. At 0.52 m they are 0.02 m longer than the cube's
    // 0.5 m, so each end stands out by 0.01 m and does not flicker against the face.
    Model(root, PrimitiveType::Cube, {0.52f, 0.12f, 0.36f}, red);
    Model(root, PrimitiveType::Cube, {0.52f, 0.36f, 0.12f}, red);
}

void ReloadPickupLook(Entity& root) {
    static const auto box = Glow("Ammo Box", Color{0.3f, 0.38f, 0.2f, 1}, Color::Black());
    static const auto band = Glow("Ammo Band", Color{1, 0.8f, 0.15f, 1}, Color{0.3f, 0.22f, 0, 1});
    Model(root, PrimitiveType::Cube, {0.6f, 0.35f, 0.35f}, box);
    // The band is 0.02 m wider and deeper than the box, so it shows on all four sides. It spans
    // 0.06 to 0.14 m in height, below the box's top at 0.175 m.
    Model(root, PrimitiveType::Cube, {0.62f, 0.08f, 0.37f}, band, {0, 0.1f, 0});
}

std::shared_ptr<const Template> ConcreteImpactTemplate() {
    static const auto t = std::make_shared<const Template>("Impact Concrete", [](Entity& root) {
        ReturnAfter(root, kImpactSeconds);
        ConcreteImpactLook(root);
    });
    return t;
}

std::shared_ptr<const Template> BloodTemplate() {
    static const auto t = std::make_shared<const Template>("Blood", [](Entity& root) {
        ReturnAfter(root, kImpactSeconds);
        BloodHitLook(root);
    });
    return t;
}

std::shared_ptr<const Template> ExplosionTemplate() {
    static const auto t = std::make_shared<const Template>("Explosion", [](Entity& root) {
        // The blast: a sphere that grows on a body nothing can move, so it shoves what it meets.
        root.SetLayer(kBlastLayer);
        auto& sphere = root.AddComponent<SphereCollider>();
        auto& body = root.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetConstraints(RigidbodyConstraints::FreezeAll);
        // The script keeps the sphere's address, so the sphere must be added first and stay on
        // this root as long as the script does.
        root.AddComponent<Exp_Box_Default>().sphereCollider = &sphere;

        Entity& flash = root.CreateChild("Flash");
        flash.GetTransform().SetLocalPosition({0, 1, 0});
        auto& light = flash.AddComponent<Light>(Light::Type::Point);
        light.color = Color{1, 0.65f, 0.3f, 1};
        light.intensity = 4;
        light.range = 14;

        Assets& assets = root.GetEngine().GetAssets();
        // The sounds have to be registered before the explosion clip is asked for by name further
        // down.
        RegisterGameSounds(assets);
        auto& audio = root.AddComponent<AudioSource>();
        audio.SetPlayOnAwake(false);
        audio.SetSpatialBlend(1);
        audio.SetMaxDistance(80);
        // After the sound and the flash, so that both are awake when it first goes off.
        auto& explosion = root.AddComponent<Solvane::Frontline::Legacy::ExplosionScript>();
        // A mask has one bit for each layer number, so the two shifted bits are joined to cover
        // enemies and converted allies.
        explosion.layerNPC = (1u << GameLayer::enemyBody) | (1u << GameLayer::convertedAlly);
        explosion.lightDuration = kFlashSeconds;
        explosion.lightFlash = &flash.GetTransform();
        explosion.explosionSounds = {assets.Get<AudioClip>(sound::names::kExplosion)};
        explosion.audioSource = &audio;
        // The look gets the blast's own end radius, so changing that constant resizes the drawn
        // fireball and the shove together.
        ExplosionLook(root, Exp_Box_Default::kEndRadius);
    });
    return t;
}

std::shared_ptr<const Template> RemovalTemplate() {
    static const auto t = std::make_shared<const Template>("Removal", [](Entity& root) {
        ReturnAfter(root, kRemovalSeconds);
        RemovalPuffLook(root, kRemovalColor);
    });
    return t;
}

std::shared_ptr<const Template> HealthPickupTemplate() {
    static const auto t = Pickup("Item Health", Title_Item::health, HealthPickupLook);
    return t;
}

std::shared_ptr<const Template> ReloadPickupTemplate() {
    static const auto t = Pickup("Item Reload", Title_Item::reload, ReloadPickupLook);
    return t;
}

}  // namespace content::templates
