/*
 * Assembles the ship as one tree of entities and returns pointers to the parts that a scene has to
 * wire up. BuildStarShip gives the root its body and collider, lets the helpers add hull, door,
 * engines and gun, and adds the controller last, once the seat, pivot, camera and body it refers
 * to exist. Materials and the gun record are function statics, made on first use and shared by all
 * ships built afterwards. The bullet is a separate template that extends the plain one from
 * BulletTemplate.
 */
#include "content/templates/StarShip.h"

#include "content/templates/LookKit.h"
#include "content/templates/Projectiles.h"
#include "core/vocabulary/Gun_Data.h"
#include "frontline/legacy/Projectile.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Entity.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "tools/Gun_Fire_Ship.h"
#include "tools/Star_Ship_Collider.h"
#include "tools/Star_Ship_Controller.h"
#include "tools/Star_Ship_Sensor.h"

namespace content::templates {

using namespace platform;

namespace {
constexpr float kShipMass = 400.f;       // kilograms
constexpr float kShipDrag = 0.15f;       // per second: a coasting ship slows over a minute
constexpr float kFlightSpeed = 14.f;     // metres per second
constexpr float kLookSensitivity = 1.f;  // degrees per unit of drag (the look panel's units)
constexpr float kSensorRadius = 5.f;     // metres round the ship's centre
constexpr float kAimDistance = 60.f;     // metres along the view to the aim point
constexpr float kBulletSpeed = 140.f;    // metres per second
constexpr float kFireInterval = 0.18f;   // seconds between two bolts
constexpr float kShipBulletDamage = 40.f;
constexpr float kCameraFieldOfView = 75.f;

std::shared_ptr<Material> Paint(const char* name, Color color) {
    // Black as the glow colour adds no light, which leaves a plain painted surface.
    return Glow(name, color, Color::Black());
}

void BuildHull(Entity& root) {
    static const auto hull = Paint("Ship Hull", {0.72f, 0.75f, 0.8f, 1});
    static const auto trim = Paint("Ship Trim", {0.2f, 0.38f, 0.7f, 1});
    static const auto glass =
        Glow("Ship Glass", {0.35f, 0.75f, 0.95f, 0.8f}, {0.05f, 0.2f, 0.3f, 1});
    // The scale applies before the turn: 3.2 stretches the upright capsule, and the 90 degrees
    // about x then lay that length along the ship's forward axis.
    Model(root, PrimitiveType::Capsule, {2.2f, 3.2f, 2.2f}, hull)
        .GetTransform()
        .SetLocalRotation(math::Euler(90, 0, 0));
    Model(root, PrimitiveType::Cube, {7.f, 0.18f, 2.2f}, trim, {0, -0.2f, -0.6f});    // wings
    Model(root, PrimitiveType::Cube, {0.18f, 1.4f, 1.6f}, trim, {0, 0.9f, -2.2f});    // tail fin
    Model(root, PrimitiveType::Sphere, {1.5f, 1.f, 2.f}, glass, {0, 0.75f, 0.9f});    // cockpit
    Model(root, PrimitiveType::Cube, {0.4f, 0.25f, 1.4f}, trim, {-1.5f, -0.45f, 0});  // skids
    Model(root, PrimitiveType::Cube, {0.4f, 0.25f, 1.4f}, trim, {1.5f, -0.45f, 0});
}

Entity& BuildDoor(Entity& root) {
    static const auto door = Paint("Ship Door", {0.95f, 0.7f, 0.2f, 1});
    // An entity of its own, returned to the caller, so the door can be moved or hidden without
    // touching the hull.
    Entity& e = root.CreateChild("Door");
    e.GetTransform().SetLocalPosition({-1.08f, 0.1f, 0.3f});
    Model(e, PrimitiveType::Cube, {0.08f, 1.f, 0.8f}, door);
    return e;
}

Entity& BuildEngines(Entity& root) {
    static const auto glow = Glow("Engine Glow", {0.4f, 0.8f, 1, 1}, {0.5f, 0.9f, 1.3f, 1});
    Entity& e = root.CreateChild("Engine Glow");
    // The discs end up 2.92 m behind the ship's centre: -2.72 here and -0.2 from the parent's
    // position set below.
    for (float x : {-0.6f, 0.6f})
        Model(e, PrimitiveType::Cylinder, {0.55f, 0.1f, 0.55f}, glow, {x, -0.05f, -2.72f})
            .GetTransform()
            .SetLocalRotation(math::Euler(90, 0, 0));
    // The light is on the same entity that carries the discs, so switching that entity off darkens
    // both.
    Light& light = e.AddComponent<Light>(Light::Type::Point);
    light.color = {0.45f, 0.8f, 1, 1};
    light.intensity = 2.f;
    light.range = 6.f;
    e.GetTransform().SetLocalPosition({0, 0, -0.2f});
    return e;
}

Gun_Fire_Ship& BuildNoseGun(Entity& root) {
    static const auto metal = Paint("Ship Gun", {0.25f, 0.27f, 0.3f, 1});
    static const auto flash = Glow("Ship Muzzle Flash", {1, 0.6f, 0.9f, 1}, {1.4f, 0.6f, 1.2f, 1});
    // Sets the interval between shots and leaves the record's other fields at their defaults. It
    // is const because the guns of all ships point to this one record.
    static const auto record =
        std::make_shared<const Gun_Data>(Gun_Data{.speed_rate = kFireInterval});
    Entity& e = root.CreateChild("Nose Gun");
    e.GetTransform().SetLocalPosition({0, -0.35f, 2.7f});
    Model(e, PrimitiveType::Cylinder, {0.18f, 0.45f, 0.18f}, metal)
        .GetTransform()
        .SetLocalRotation(math::Euler(90, 0, 0));
    Entity& muzzle = e.CreateChild("Muzzle");
    // 2.7 + 0.6 puts the muzzle 3.3 m ahead of the ship's centre. The ship's capsule ends at 2.8
    // m, so bolts start half a metre in front of it.
    muzzle.GetTransform().SetLocalPosition({0, 0, 0.6f});
    Entity& burst = muzzle.CreateChild("Muzzle Flash");
    Model(burst, PrimitiveType::Sphere, Vector3(0.35f), flash);
    // The flash starts inactive; the gun gets a Ref to it below.
    burst.SetActive(false);

    Gun_Fire_Ship& gun = e.AddComponent<Gun_Fire_Ship>();
    gun.first_pos_bullet = Ref<Transform>(muzzle.GetTransform());
    gun.muzzleFlash = Ref<Entity>(burst);
    gun.gun_data = record;
    // At 140 m/s a bolt needs about 0.43 s to cover these 60 m.
    gun.distance = kAimDistance;
    gun.power = kBulletSpeed;
    return gun;
}
}  // namespace

StarShipParts BuildStarShip(Entity& root) {
    StarShipParts parts;
    parts.root = &root;
    root.SetName("Star Ship");
    // The ship's capsule collider is on the root as well, so this is the layer that counts when
    // something meets the hull.
    root.SetLayer(kShipLayer);
    Rigidbody& body = root.AddComponent<Rigidbody>();
    body.SetMass(kShipMass);
    // Without gravity a ship that nobody steers stays at its height instead of dropping.
    body.SetUseGravity(false);
    body.SetDrag(kShipDrag);
    body.SetAngularDrag(2.f);
    parts.body = &body;
    CapsuleCollider& shape = root.AddComponent<CapsuleCollider>();
    // 2 selects the z axis, so the capsule lies along the nose. Its height of 5.6 includes the
    // round ends and reaches 2.8 m forward and back; the radius of 1.1 matches the hull model's
    // width of 2.2.
    shape.SetDirection(2);
    shape.SetRadius(1.1f);
    shape.SetHeight(5.6f);
    root.AddComponent<Star_Ship_Collider>().rb = Ref<Rigidbody>(body);
    BuildHull(root);
    parts.door = &BuildDoor(root);
    parts.engineGlow = &BuildEngines(root);

    Entity& seat = root.CreateChild("Seat");
    seat.GetTransform().SetLocalPosition({0, 0.1f, 0.6f});
    parts.seat = &seat.GetTransform();
    Entity& pivot = root.CreateChild("Camera Pivot");
    pivot.GetTransform().SetLocalPosition({0, 1.05f, 0.9f});
    parts.pivot = &pivot.GetTransform();
    Entity& eye = pivot.CreateChild("Ship Camera");
    eye.SetTag("MainCamera");
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetFieldOfView(kCameraFieldOfView);
    eye.AddComponent<AudioListener>();
    // Camera and listener share this entity and go on and off together. Left active, they would
    // compete with the camera and listener already in use in the scene, under the same MainCamera
    // tag.
    eye.SetActive(false);
    parts.camera = &camera;

    parts.gun = &BuildNoseGun(root);
    // Set here because BuildNoseGun has no access to the camera, which hangs under the pivot.
    parts.gun->cameraShip = Ref<Camera>(camera);

    // The zone that offers boarding is no part of the ship's own body.
    Entity& zone = root.CreateChild("Boarding Zone");
    // With a body of its own the large sphere is not counted among the ship's shapes. Being
    // kinematic, it is not pushed by forces and keeps its place under the ship.
    zone.AddComponent<Rigidbody>().SetIsKinematic(true);
    SphereCollider& sphere = zone.AddComponent<SphereCollider>();
    sphere.SetRadius(kSensorRadius);
    sphere.SetIsTrigger(true);
    parts.sensor = &zone.AddComponent<Star_Ship_Sensor>();

    Star_Ship_Controller& ship = root.AddComponent<Star_Ship_Controller>();
    ship.pos_player = Ref<Transform>(seat.GetTransform());
    // The camera is a child of this pivot, so turning the pivot turns the view.
    ship.rot_transform = Ref<Transform>(pivot.GetTransform());
    ship.mainCamera = Ref<Camera>(camera);
    ship.rb = Ref<Rigidbody>(body);
    ship.speed = kFlightSpeed;
    ship.sensitivity = kLookSensitivity;
    parts.controller = &ship;
    return parts;
}

// Each call returns the same template. The function inside it runs once for each bullet built,
// while the bolt material is made the first time and then shared.
std::shared_ptr<const Template> ShipBulletTemplate() {
    // The plain bullet with a charge of its own (no weapon sets one) and a brighter bolt.
    static const auto t = std::make_shared<const Template>("Ship Bullet", [](Entity& root) {
        static const auto bolt = Glow("Ship Bolt", {1, 0.45f, 0.85f, 1}, {1.3f, 0.4f, 1.1f, 1});
        // Has to come first: the next line reads the Projectile that this puts on root and
        // replaces its damage with the ship's 40.
        BulletTemplate()->Build(root);
        root.GetComponent<Solvane::Frontline::Legacy::Projectile>()->dameAttack = kShipBulletDamage;
        // Centred 0.4 m behind the bullet's origin, so most of the bolt trails the point that
        // flies.
        Model(root, PrimitiveType::Capsule, {0.12f, 0.5f, 0.12f}, bolt, {0, 0, -0.4f})
            .GetTransform()
            .SetLocalRotation(math::Euler(90, 0, 0));
    });
    return t;
}

}  // namespace content::templates
