#pragma once
// A world fixture for the physics tests: helpers that place colliders and bodies, and a
// component that records every contact, trigger and capsule-hit hook it gets.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace physics_test {

using platform::Vector3;

/// Records hooks as "<hook> <other entity name>" lines into a shared log, with the receiver's
/// label in front: "floor: CollisionEnter box".
class Recorder : public platform::Component {
  public:
    Recorder(std::vector<std::string>* log, std::string label)
        : log_(log), label_(std::move(label)) {}
    std::function<void(const platform::Collision&)> onCollisionEnter;
    std::function<void(platform::Collider&)> onTriggerEnter;
    std::vector<platform::Collision> collisions;
    std::vector<platform::ControllerColliderHit> controllerHits;

    void OnCollisionEnter(const platform::Collision& c) override {
        collisions.push_back(c);
        Write("CollisionEnter", c.entity ? c.entity->Name() : "?");
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionExit(const platform::Collision& c) override {
        Write("CollisionExit", c.entity ? c.entity->Name() : "?");
    }
    void OnTriggerEnter(platform::Collider& other) override {
        Write("TriggerEnter", other.Name());
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit(platform::Collider& other) override { Write("TriggerExit", other.Name()); }
    void OnControllerColliderHit(const platform::ControllerColliderHit& hit) override {
        controllerHits.push_back(hit);
    }

  private:
    void Write(const std::string& hook, const std::string& other) {
        log_->push_back(label_ + ": " + hook + " " + other);
    }
    std::vector<std::string>* log_;
    std::string label_;
};

class PhysicsFixture : public testing_support::EngineFixture {
  protected:
    /// Name of the collider a query hit, or "none".
    static std::string NameOf(const std::optional<platform::RaycastHit>& hit) {
        return hit ? hit->collider->Name() : "none";
    }
    platform::Entity& Make(const std::string& name, const Vector3& position, int layer = 0) {
        platform::Entity& e = engine().ActiveScene().CreateEntity(name);
        e.GetTransform().SetPosition(position);
        e.SetLayer(layer);
        return e;
    }
    /// A box collider entity; optionally a rigid body (kinematic or not) and trigger.
    platform::Entity& Box(const std::string& name, const Vector3& position, const Vector3& size,
                          int layer = 0) {
        platform::Entity& e = Make(name, position, layer);
        e.AddComponent<platform::BoxCollider>().SetSize(size);
        return e;
    }
    platform::Rigidbody& Body(platform::Entity& e, bool kinematic = false) {
        auto& rb = e.AddComponent<platform::Rigidbody>();
        rb.SetIsKinematic(kinematic);
        return rb;
    }
    Recorder& Record(platform::Entity& e) { return e.AddComponent<Recorder>(&events, e.Name()); }
    /// The recorded lines that mention label as the receiver.
    std::vector<std::string> EventsOf(const std::string& label) const {
        std::vector<std::string> out;
        for (const auto& line : events)
            if (line.rfind(label + ": ", 0) == 0) out.push_back(line.substr(label.size() + 2));
        return out;
    }
    /// Runs whole fixed steps (0.02 s each) as frames.
    void Steps(int n) { Frames(n, 0.02f); }

    std::vector<std::string> events;
};

}  // namespace physics_test
