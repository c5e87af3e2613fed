/*
 * Builds a scene of falling crates, a ball, a ramp with a trigger zone above it and a walking
 * character, with small components that log what the physics does. Build works out the ramp first,
 * then places the platform, zone, ball and most of the walker's route from its top end. The floor
 * carries both the landing log and a delayed ray over the crates, while the walker steers itself
 * towards the zone, whose trigger reports what passes.
 */
#include <memory>
#include <string>
#include <vector>

#include "content/demo/DemoKit.h"
#include "content/demo/DemoScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

using namespace platform;

// Build derives the ramp, platform, zone, ball and waypoints from these four values, so they move
// together when one changes.
constexpr float kRampDegrees = 20.f;
constexpr float kRampLength = 8.f;
constexpr float kRampThickness = 0.3f;
constexpr float kRampFoot = -2.f;  // x where the ramp's top surface meets the floor

// Logs what enters and leaves the trigger zone at the top of the ramp.
class ZoneLogger : public Component {
  public:
    void OnTriggerEnter(Collider& other) override {
        Log::Info("demo/physics: " + other.Name() + " entered the zone at " + Seconds());
    }
    void OnTriggerExit(Collider& other) override {
        Log::Info("demo/physics: " + other.Name() + " left the zone at " + Seconds());
    }

  private:
    static std::string Seconds() { return std::to_string(Time::GameTime()) + " s"; }
};

// Logs the first landing of each falling box on the floor, with its impact speed.
class LandingLogger : public Component {
  public:
    // Called on the floor, so c.entity is the other body. The rigidbody test lets the ball count
    // as well as the crates. Bodies are told apart by name, so two sharing one would be logged
    // once.
    void OnCollisionEnter(const Collision& c) override {
        if (!c.entity || !c.rigidbody) return;
        const std::string& name = c.entity->Name();
        for (const auto& seen : landed_)
            if (seen == name) return;
        landed_.push_back(name);
        Log::Info("demo/physics: " + name + " landed on the floor at " +
                  std::to_string(math::Magnitude(c.relativeVelocity)) + " m/s");
    }

  private:
    std::vector<std::string> landed_;
};

// Walks the character capsule along fixed waypoints, up the ramp and onto the platform.
class PathWalker : public Component {
  public:
    std::vector<Vector3> waypoints;
    float speed = 2.5f;

    void Start() override { controller_ = GetComponent<CharacterController>(); }
    void Update() override {
        if (!controller_ || next_ >= waypoints.size()) return;
        const float dt = Time::DeltaTime();
        Vector3 to = waypoints[next_] - GetTransform().Position();
        // Only the ground distance counts, so waypoints can leave their height at 0 even where the
        // platform is over 2.7 m up; the ramp and the downward push settle the walker's height.
        to.y = 0;
        if (math::Magnitude(to) < 0.2f) {
            Log::Info("demo/physics: walker reached waypoint " + std::to_string(next_) +
                      " at height " + std::to_string(GetTransform().Position().y));
            ++next_;
            return;
        }
        // Downward speed. On the ground it is held at 1 m/s, which presses the capsule down so
        // that it keeps contact on the slope; in the air it grows by 9.81 m/s each second.
        fallSpeed_ = controller_->IsGrounded() ? 1.f : fallSpeed_ + 9.81f * dt;
        const Vector3 step = math::Normalized(to) * std::min(speed * dt, math::Magnitude(to));
        controller_->Move(step + Vector3(0, -fallSpeed_ * dt, 0));
    }

  private:
    CharacterController* controller_ = nullptr;
    std::size_t next_ = 0;
    float fallSpeed_ = 0;
};

// After a few seconds, reports where the stack came to rest with a ray from above.
class Surveyor : public Component {
  public:
    // The ray runs from y = 20 to -20 where the crates drop, after four seconds for them to
    // settle. If they have tumbled clear of it, it meets the floor and logs that, at height 0.
    void Start() override {
        Invoke(
            [] {
                if (auto hit = Physics::Raycast(Vector3(0, 20, 5), math::kDown, 40))
                    Log::Info("demo/physics: the stack's top is " + hit->collider->Name() +
                              " at height " + std::to_string(hit->point.y));
                else
                    Log::Info("demo/physics: the ray over the stack found nothing");
            },
            4.f);
    }
};

void Build(Scene& scene) {
    auto grey = std::make_shared<Material>("Floor", Color(0.55f, 0.55f, 0.58f));
    auto wood = std::make_shared<Material>("Crate", Color(0.72f, 0.5f, 0.28f));
    auto blue = std::make_shared<Material>("Ball", Color(0.2f, 0.4f, 0.9f));
    auto zone = std::make_shared<Material>("Zone", Color(0.2f, 0.9f, 0.3f, 0.3f));
    auto player = std::make_shared<Material>("Walker", Color(0.9f, 0.3f, 0.25f));

    AddViewer(scene, Vector3(0, 9, -16), Vector3(1, 1, 2), Vector3(50, -30, 0));

    Entity& floor = Solid(scene, "Floor", Vector3(0, -0.5f, 0), Vector3(30, 1, 30), grey);
    floor.AddComponent<LandingLogger>();
    floor.AddComponent<Surveyor>();

    // The ramp rises along +x from its foot; its top surface passes through (kRampFoot, 0, 0).
    const float a = kRampDegrees * math::kDeg2Rad;
    // From the foot, go half the length up the slope along (cos a, sin a), then half the thickness
    // down into the ramp along (sin a, -cos a). For 20 degrees this gives about (1.81, 1.23).
    const Vector3 rampCentre(
        kRampFoot + kRampLength / 2 * std::cos(a) + kRampThickness / 2 * std::sin(a),
        kRampLength / 2 * std::sin(a) - kRampThickness / 2 * std::cos(a), 0);
    Solid(scene, "Ramp", rampCentre, Vector3(kRampLength, kRampThickness, 3), grey,
          math::AngleAxis(kRampDegrees, math::kForward));
    // The upper end of the top surface, about (5.52, 2.74). The platform starts there and is just
    // as tall, so the walker meets no step between the two.
    const Vector3 rampTop(kRampFoot + kRampLength * std::cos(a), kRampLength * std::sin(a), 0);
    Solid(scene, "Platform", Vector3(rampTop.x + 2, rampTop.y / 2, 0), Vector3(4, rampTop.y, 3),
          grey);

    Entity& trigger = scene.CreateEntity("Zone");
    trigger.GetTransform().SetPosition(Vector3(rampTop.x + 2, rampTop.y + 1, 0));
    trigger.GetTransform().SetLocalScale(Vector3(1.2f, 2, 3));
    trigger.AddComponent<BoxCollider>().SetIsTrigger(true);
    trigger.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), zone);
    trigger.AddComponent<ZoneLogger>();

    // A stack of crates dropped from above, a little apart so that they tumble.
    for (int i = 0; i < 6; ++i) {
        // Crates are 1 m cubes set 1.3 m apart in height, so 0.3 m of air lies between them; the
        // second starts at (0.15, 2.3, 5.1).
        Entity& crate =
            Solid(scene, "Crate " + std::to_string(i + 1),
                  Vector3(0.15f * (i % 2), 1 + 1.3f * i, 5 + 0.1f * (i % 3)), Vector3(1), wood);
        crate.AddComponent<Rigidbody>().SetMass(5);
    }

    Entity& ball = scene.CreateEntity("Ball");
    ball.GetTransform().SetPosition(Vector3(rampTop.x - 1, rampTop.y + 2, 1));
    ball.AddComponent<SphereCollider>().SetRadius(0.5f);
    ball.AddComponent<Rigidbody>().SetMass(2);
    ball.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Sphere), blue);

    Entity& walker = scene.CreateEntity("Walker");
    walker.GetTransform().SetPosition(Vector3(-8, 0.1f, -0.8f));
    auto& cc = walker.AddComponent<CharacterController>();
    cc.SetCenter(Vector3(0, 1, 0));
    cc.SetStepOffset(0.3f);
    Entity& body = walker.CreateChild("Walker Body");
    body.GetTransform().SetLocalPosition(Vector3(0, 1, 0));
    body.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Capsule), player);
    auto& path = walker.AddComponent<PathWalker>();
    // Just before the ramp's foot, just short of its top, the middle of the zone, then x = 9.12,
    // past the zone's far side at 8.12 and still on the platform, which ends at 9.52.
    path.waypoints = {Vector3(kRampFoot - 0.5f, 0, -0.8f), Vector3(rampTop.x - 0.5f, 0, -0.8f),
                      Vector3(rampTop.x + 2, 0, -0.8f), Vector3(rampTop.x + 3.6f, 0, 0.8f)};
}

}  // namespace

void RegisterPhysicsDemo(Engine& engine) {
    engine.RegisterScene("demo/physics", Build);
}

}  // namespace content
