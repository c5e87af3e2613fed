#pragma once
// A small world for the alternate rig: a floor whose top is at y 0 (layer 0, the ground), and
// the rig on layer 6 as the scene builds it: a capsule of radius 0.5 and height 2 centred on the
// rig's position, its player, controller and input, the input control's joystick (a stick the
// test pulls) and a camera one metre up with its camera control, fed by a look panel.
#include <string>

#include "controls/CameraControl.h"
#include "controls/CameraInputHandle.h"
#include "controls/Drone.h"
#include "controls/InputControl.h"
#include "controls/Player.h"
#include "controls/PlayerController.h"
#include "controls/PlayerInput.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/joystick/Joystick.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"
#include "support/JoystickLayout.h"

namespace rig_test {

using platform::Vector2;
using platform::Vector3;

/// A joystick whose pull the test sets, as a finger holding it would.
class HeldStick : public platform::Joystick {
  public:
    void Hold(Vector2 pull) { input_ = pull; }
};

class RigFixture : public testing_support::EngineFixture {
  public:
    static constexpr int kRigLayer = 6;
    static constexpr float kDt = 1.f / 60.f;
    static constexpr float kHalfHeight = 1.f;  // capsule centre above its lower tip

  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Build();
    }

    /// Builds the floor and the rig (again after a Restart).
    void Build() {
        platform::Scene& scene = engine().ActiveScene();
        Solid("Floor", Vector3(0, -0.5f, 0), Vector3(200, 1, 200));
        platform::Entity& canvas = testing_support::ScreenCanvas(scene);
        stick = &testing_support::AddJoystick<HeldStick>(canvas, "Rig Joystick");
        look = &canvas.CreateChild("Look Panel").AddComponent<CameraInputHandle>();

        rig = &scene.CreateEntity("Rig");
        rig->SetLayer(kRigLayer);
        rig->GetTransform().SetPosition(Vector3(0, kHalfHeight + 0.05f, 0));
        capsule = &rig->AddComponent<platform::CharacterController>();
        input = &rig->AddComponent<InputControl>();
        input->joystick = platform::Ref<platform::Joystick>(*stick);
        player = &rig->AddComponent<Player>();
        controller = &rig->AddComponent<PlayerController>();
        walk = &rig->AddComponent<PlayerInput>();
        player->inputControl = platform::Ref<InputControl>(*input);
        player->playerController = platform::Ref<PlayerController>(*controller);
        player->playerInput = platform::Ref<PlayerInput>(*walk);
        controller->player = platform::Ref<Player>(*player);
        controller->characterController = platform::Ref<platform::CharacterController>(*capsule);
        controller->Ground = platform::LayerMask(1u << 0);
        walk->playerCtr = platform::Ref<PlayerController>(*controller);
        walk->inputControl = platform::Ref<InputControl>(*input);

        platform::Entity& eye = rig->CreateChild("Rig Camera");
        eye.GetTransform().SetLocalPosition(Vector3(0, 0.7f, 0));
        camera = &eye.AddComponent<platform::Camera>();
        cameraControl = &eye.AddComponent<CameraControl>();
        cameraControl->m_camera = platform::Ref<platform::Camera>(*camera);
        cameraControl->player = platform::Ref<Player>(*player);
        cameraControl->m_cameraInputHandle = platform::Ref<CameraInputHandle>(*look);
        controller->cameracontrol = platform::Ref<CameraControl>(*cameraControl);
    }

    platform::Entity& Solid(const std::string& name, const Vector3& center, const Vector3& size,
                            const platform::Quaternion& rotation = platform::Quaternion(1, 0, 0,
                                                                                        0)) {
        platform::Entity& e = engine().ActiveScene().CreateEntity(name);
        e.GetTransform().SetPositionAndRotation(center, rotation);
        e.AddComponent<platform::BoxCollider>().SetSize(size);
        return e;
    }

    /// A slab tilted by degrees about x (rising towards +z) whose top passes through the
    /// origin's column at height top.
    platform::Entity& Slope(float degrees, float top = 0) {
        const platform::Quaternion tilt = platform::math::Euler(-degrees, 0, 0);
        const Vector3 up = tilt * Vector3(0, 1, 0);
        return Solid("Slope", Vector3(0, top, 0) - up * 0.5f, Vector3(20, 1, 40), tilt);
    }

    /// Puts the rig's capsule with its lower tip gap metres over the point (x, y, z) of the
    /// ground directly below.
    void StandAt(const Vector3& ground, float gap = 0.05f) {
        rig->GetTransform().SetPosition(ground + Vector3(0, kHalfHeight + gap, 0));
    }

    void Step(int n = 1, float dt = kDt) { Frames(n, dt); }

    Vector3 Position() const { return rig->GetTransform().Position(); }

    HeldStick* stick = nullptr;
    CameraInputHandle* look = nullptr;
    platform::Entity* rig = nullptr;
    platform::CharacterController* capsule = nullptr;
    InputControl* input = nullptr;
    Player* player = nullptr;
    PlayerController* controller = nullptr;
    PlayerInput* walk = nullptr;
    platform::Camera* camera = nullptr;
    CameraControl* cameraControl = nullptr;
};

}  // namespace rig_test
