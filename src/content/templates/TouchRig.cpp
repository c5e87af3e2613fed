/*
 * Puts together a walking player rig and a quadcopter from primitive shapes and control
 * components. BuildTouchRig works on an entity the caller has placed; it adds the player,
 * controller and input first and links them afterwards, because they refer to one another in a
 * circle. BuildDrone creates its own entity and leaves its camera disabled, so the view stays with
 * whichever camera is drawing. Both hand back plain pointers to the parts, for the scene to
 * connect.
 */
#include "content/templates/TouchRig.h"

#include <memory>
#include <string>

#include "content/worlds/Worlds.h"
#include "controls/CameraControl.h"
#include "controls/Drone.h"
#include "controls/Jump_Player.h"
#include "controls/Player.h"
#include "controls/PlayerControlState.h"
#include "controls/PlayerController.h"
#include "controls/PlayerInput.h"
#include "core/vocabulary/Layers.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace content::templates {

using namespace platform;

namespace {

// Eye height above the capsule's centre, metres.
constexpr float kEye = 0.62f;
// Tuning of the rig: speeds in m/s, a jump's vertical speed, seconds of a sprint, the pitch
// limit in degrees.
constexpr float kWalk = 4.f;
constexpr float kSprint = 8.f;
constexpr float kJump = 5.f;
constexpr float kSprintTime = 3.f;
constexpr float kPitchLimit = 75.f;
// Drone: its capsule in metres and the height of its camera under the body.
constexpr float kDroneRadius = 0.35f;
constexpr float kDroneHeight = 0.7f;

std::shared_ptr<Material> Paint(const std::string& name, Color color) {
    // Makes a new material on each call, so changing the paint of one rig or drone leaves the
    // others as they are.
    return std::make_shared<Material>(name, color);
}

Entity& Piece(Entity& parent, const std::string& name, PrimitiveType shape, Vector3 at,
              Vector3 size, const std::shared_ptr<Material>& paint) {
    Entity& e = parent.CreateChild(name);
    // Takes over the parent's layer. The rig camera leaves out the player layer, so a body piece
    // on another layer would show up in front of the eye. The parent's layer must therefore be set
    // before its pieces are made.
    e.SetLayer(parent.Layer());
    e.GetTransform().SetLocalPosition(at);
    e.GetTransform().SetLocalScale(size);
    e.AddComponent<MeshRenderer>(Mesh::Primitive(shape), paint);
    return e;
}

// A toy figure: an orange suit, a dark visor, a backpack.
void BuildFigure(Entity& root) {
    const auto suit = Paint("Rig Suit", Color(0.98f, 0.55f, 0.16f));
    const auto visor = Paint("Rig Visor", Color(0.12f, 0.16f, 0.24f));
    const auto pack = Paint("Rig Pack", Color(0.25f, 0.55f, 0.9f));
    const float w = kTouchRigRadius * 2;
    // The capsule primitive is two units tall and one wide, so the height is halved: scales of 0.9
    // and 0.8 give a figure 1.8 m tall and 0.8 m wide, the same as the collider.
    Piece(root, "Body", PrimitiveType::Capsule, Vector3(0), Vector3(w, kTouchRigHeight / 2, w),
          suit);
    // Centred at 0.32 m with half a depth of 0.09, its front reaches 0.41 m, just outside the
    // body's radius of 0.4.
    Piece(root, "Visor", PrimitiveType::Cube, Vector3(0, kEye - 0.05f, kTouchRigRadius * 0.8f),
          Vector3(w * 0.7f, 0.2f, 0.18f), visor);
    // Centred on the back surface, so half of its 0.3 m depth sinks into the body and 0.15 m
    // stands out.
    Piece(root, "Pack", PrimitiveType::Cube, Vector3(0, 0.15f, -kTouchRigRadius),
          Vector3(w * 0.7f, 0.7f, 0.3f), pack);
}

}  // namespace

TouchRigParts BuildTouchRig(Entity& root) {
    TouchRigParts parts;
    parts.root = &root;
    // Comes before BuildFigure, whose pieces copy this layer.
    root.SetLayer(GameLayer::player);
    root.AddComponent<PlayerControlState>();
    CharacterController& capsule = root.AddComponent<CharacterController>();
    capsule.SetRadius(kTouchRigRadius);
    capsule.SetHeight(kTouchRigHeight);
    parts.capsule = &capsule;
    BuildFigure(root);

    Player& player = root.AddComponent<Player>();
    PlayerController& controller = root.AddComponent<PlayerController>();
    PlayerInput& input = root.AddComponent<PlayerInput>();
    Jump_Player& jump = root.AddComponent<Jump_Player>();
    // The links start here, with all four components in place; controller.cameracontrol has to
    // wait until the camera exists further down.
    player.playerController = Ref<PlayerController>(controller);
    player.playerInput = Ref<PlayerInput>(input);
    controller.player = Ref<Player>(player);
    controller.characterController = Ref<CharacterController>(capsule);
    controller.Ground = LayerMask(worlds::kPlaceableLayers);
    controller.ProjectMoveOnGround = true;
    input.playerCtr = Ref<PlayerController>(controller);
    input.speed = kWalk;
    input.speedSprint = kSprint;
    // This field is given an upward speed of 5 m/s, not a height in metres.
    input.jumpHeight = kJump;
    // At 8 m/s, three seconds of sprint cover 24 m.
    input.timeSprint = kSprintTime;
    jump.player = Ref<Player>(player);

    Entity& eye = root.CreateChild("Rig Camera");
    eye.SetTag("MainCamera");
    // Measured from the capsule's centre, which is 0.9 m above the feet, so the eye is 1.52 m
    // above the ground.
    eye.GetTransform().SetLocalPosition(Vector3(0, kEye, 0));
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetNearClipPlane(0.1f);
    // Clears a single bit of the mask: the other layers are still drawn, but anything else put on
    // the player layer is hidden from this camera too.
    camera.SetCullingMask(~(1 << GameLayer::player));  // not its own body from inside
    eye.AddComponent<AudioListener>();
    CameraControl& look = eye.AddComponent<CameraControl>();
    look.m_camera = Ref<Camera>(camera);
    look.player = Ref<Player>(player);
    look.maxVerticalAngle = kPitchLimit;
    controller.cameracontrol = Ref<CameraControl>(look);

    parts.player = &player;
    parts.controller = &controller;
    parts.input = &input;
    parts.jump = &jump;
    parts.camera = &camera;
    parts.cameraControl = &look;
    return parts;
}

DroneParts BuildDrone(Scene& scene, const Vector3& position, float yaw) {
    DroneParts parts;
    Entity& root = scene.CreateEntity("Drone");
    parts.root = &root;
    root.GetTransform().SetPositionAndRotation(position, math::Euler(0, yaw, 0));
    CharacterController& capsule = root.AddComponent<CharacterController>();
    capsule.SetRadius(kDroneRadius);
    capsule.SetHeight(kDroneHeight);
    // A height of 0.7 at a radius of 0.35 leaves no straight part, so the capsule is a ball. With
    // no step offset it is not lifted over low edges it touches.
    capsule.SetStepOffset(0.f);

    const auto shell = Paint("Drone Shell", Color(0.95f, 0.95f, 0.92f));
    const auto arm = Paint("Drone Arm", Color(0.2f, 0.22f, 0.26f));
    const auto blade = Paint("Drone Rotor", Color(0.9f, 0.2f, 0.25f));
    const auto lens = Paint("Drone Lens", Color(0.1f, 0.1f, 0.12f));
    Piece(root, "Shell", PrimitiveType::Sphere, Vector3(0), Vector3(0.45f, 0.22f, 0.55f), shell);
    Piece(root, "Lens", PrimitiveType::Sphere, Vector3(0, -0.03f, 0.24f), Vector3(0.1f), lens);
    Drone& drone = root.AddComponent<Drone>();
    for (int i = 0; i < 4; ++i) {
        // Goes through the corners in the order front left, front right, rear left, rear right.
        const float x = i % 2 ? 0.42f : -0.42f, z = i < 2 ? 0.42f : -0.42f;
        // The rotor is about 0.59 m out along the diagonal. An arm 0.62 m long, centred halfway
        // there, runs from the middle of the body to just past the rotor. Front right and rear
        // left share one diagonal (x * z > 0) and turn by 45 degrees, the other two by -45.
        Piece(root, "Arm " + std::to_string(i + 1), PrimitiveType::Cube,
              Vector3(x * 0.5f, 0, z * 0.5f), Vector3(0.08f, 0.05f, 0.62f), arm)
            .GetTransform()
            .SetLocalRotation(math::Euler(0, x * z > 0 ? 45.f : -45.f, 0));
        // The hub keeps a scale of 1 and the flattened blade is its child. The drone is given the
        // hub, so the blade turns with it about the rotor's centre. "Rotor 1" is rotors[0].
        Entity& hub = root.CreateChild("Rotor " + std::to_string(i + 1));
        hub.SetLayer(root.Layer());
        hub.GetTransform().SetLocalPosition(Vector3(x, 0.07f, z));
        Piece(hub, "Blade", PrimitiveType::Cube, Vector3(0), Vector3(0.46f, 0.015f, 0.06f), blade);
        drone.rotors.emplace_back(hub.GetTransform());
    }

    Entity& eye = root.CreateChild("Drone Camera");
    eye.SetTag("MainCamera");
    // 0.33 m forward is outside both the shell, which ends at 0.275, and the lens, which ends at
    // 0.29, so neither blocks the view.
    eye.GetTransform().SetLocalPosition(Vector3(0, -0.03f, 0.33f));
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetNearClipPlane(0.1f);
    // Disables the component and leaves the entity active. The drone has no AudioListener, so
    // sound is still heard from the listener elsewhere in the scene.
    camera.SetEnabled(false);
    drone.droneCamera = Ref<Camera>(camera);
    drone.capsule = Ref<CharacterController>(capsule);
    parts.drone = &drone;
    parts.camera = &camera;
    return parts;
}

}  // namespace content::templates
