#pragma once
// The drag tool on the NPC kit's baked floor: the player stands 6 m behind the origin with its
// eye 1.2 m up looking along +z, the tool grabs on the enemies' layer (7) and on the default
// layer (0: allies, props, ragdolls) and is held back by the ground layer. Its line and its
// joystick entity are its own; an NPC or a prop is placed where a case wants it.
#include "npc/NpcTestKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "tools/BezierCurveRender.h"
#include "tools/Drag_Object_Player.h"

namespace drag_test {

using platform::Entity;
using platform::Vector3;

inline constexpr float kEye = 1.2f;
inline constexpr float kSpeed = 5.f;
inline constexpr float kReach = 10.f;
inline constexpr int kProps = 0;

class DragWorld : public npc_test::NpcWorld {
  public:
    platform::Scene& ActiveScene() { return engine().ActiveScene(); }
    void Make(npc_test::WorldOptions options = npc_test::PlayerAt({0, 0, -6})) {
        Build(options);
        player = engine().ActiveScene().Find("Player");
        Entity& eye = player->CreateChild("Eye");
        eye.GetTransform().SetLocalPosition({0, kEye, 0});
        camera = &eye.AddComponent<platform::Camera>();
        Entity& lineEntity = player->CreateChild("Drag Line");
        line = &lineEntity.AddComponent<platform::LineRenderer>();
        curve = &lineEntity.AddComponent<BezierCurveRender>();
        curve->controlPoint = &lineEntity.CreateChild("Control").GetTransform();
        stick = &engine().ActiveScene().CreateEntity("Drag Joystick");
        stick->SetActive(false);
        tool = &player->AddComponent<Drag_Object_Player>();
        tool->_camera = camera;
        tool->maxdis = kReach;
        tool->speed = kSpeed;
        tool->layerNPC = 1u << 7 | 1u << kProps;
        tool->layerGroud = 1u << npc_test::kGround;
        tool->curveRender = curve;
        tool->lineStart = &eye.GetTransform();
        tool->dragjoyStick = stick;
    }

    Vector3 Eye() const { return camera->GetTransform().Position(); }
    /// Turns the eye to look at p.
    void LookAt(const Vector3& p) {
        camera->GetTransform().SetRotation(platform::math::LookRotation(p - Eye()));
    }
    /// An enemy standing at p (its capsule 2 m tall, 0.4 m round, centred 1 m up).
    Entity* Enemy(const Vector3& p) { return Pools().InitCharacter(p); }
    /// A loose box of side metres on the props layer, resting on the floor at p.
    Entity& Prop(const Vector3& p, float side = 0.5f) {
        Entity& e = engine().ActiveScene().CreateEntity("Crate");
        e.SetLayer(kProps);
        e.GetTransform().SetPosition(p + Vector3(0, side / 2, 0));
        e.AddComponent<platform::BoxCollider>().SetSize(Vector3(side));
        e.AddComponent<platform::Rigidbody>().SetMass(5);
        return e;
    }
    /// A wall on the ground layer centred at c.
    Entity& Wall(const Vector3& c, const Vector3& size) {
        Entity& e = engine().ActiveScene().CreateEntity("Wall");
        e.SetLayer(npc_test::kGround);
        e.GetTransform().SetPosition(c);
        e.AddComponent<platform::BoxCollider>().SetSize(size);
        return e;
    }
    /// Probes one frame, then grabs what is in reach.
    void Grab() {
        Frames(1);
        tool->OnDrag();
    }

    Entity* player = nullptr;
    platform::Camera* camera = nullptr;
    platform::LineRenderer* line = nullptr;
    BezierCurveRender* curve = nullptr;
    Entity* stick = nullptr;
    Drag_Object_Player* tool = nullptr;
};

}  // namespace drag_test
