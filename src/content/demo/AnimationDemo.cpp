// "demo/animation": a figure of boxes paces up and down while its target speed cycles through
// walking, running, walking and standing. Its animator moves between Idle, Walk and Run by the
// damped float "Speed"; each state plays a clip that swings the legs, knees and arms and bobs
// the hips, and the cross-fades between them blend the poses. Footstep and breath events are
// logged by a receiver, and a state behaviour tints the torso and logs every state it enters.
// While a cross-fade blends two states, the events of both fire.
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "content/demo/DemoKit.h"
#include "content/demo/DemoScenes.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/anim/AnimatorStateBehaviour.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

using namespace platform;

constexpr const char* kControllerName = "demo/animation/walker";

// Tints the walker's torso with the colour of the state it enters.
class TintOnEnter : public AnimatorStateBehaviour {
  public:
    TintOnEnter(std::string state, Color color) : state_(std::move(state)), color_(color) {}

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        if (Transform* torso = animator.GetTransform().Find("Hips/Torso"))
            if (auto* body = torso->GetEntity().GetComponent<MeshRenderer>())
                body->GetMaterial().color = color_;
        Log::Info("demo/animation: entered " + state_ + " at " + std::to_string(Time::GameTime()) +
                  " s");
    }

  private:
    std::string state_;
    Color color_;
};

// Logs the animation events of the walker's clips.
class StepLogger : public Component, public AnimationEventReceiver {
  public:
    int footsteps = 0;

    void OnAnimationEvent(const AnimationEvent& e) override {
        std::ostringstream line;
        line << "demo/animation: " << e.functionName;
        if (e.functionName == "OnFootstep") {
            ++footsteps;
            line << " foot " << e.intParameter;
        } else if (e.functionName == "OnStride") {
            ++footsteps;
            line << " loudness " << e.floatParameter;
        } else if (!e.stringParameter.empty()) {
            line << " '" << e.stringParameter << "'";
        }
        line << " at " << Time::GameTime() << " s";
        Log::Info(line.str());
    }
};

// Cycles the target speed (stand, walk, run, walk) and paces along x at the animated speed.
class WalkerDriver : public Component {
  public:
    float walkSpeed = 1.6f;  ///< metres per second at "Speed" 1
    float halfTrack = 4.f;   ///< turns around this far from the origin

    void Start() override {
        animator_ = GetComponent<Animator>();
        speedHash_ = Animator::StringToHash("Speed");
    }

    void Update() override {
        if (!animator_) return;
        static constexpr struct {
            float seconds, speed;
        } kPlan[] = {{3.f, 0.4f}, {3.f, 1.f}, {2.f, 0.4f}, {2.f, 0.f}};
        clock_ += Time::DeltaTime();
        while (clock_ >= kPlan[step_].seconds) {
            clock_ -= kPlan[step_].seconds;
            step_ = (step_ + 1) % 4;
            Log::Info("demo/animation: target speed " + std::to_string(kPlan[step_].speed));
        }
        animator_->SetFloat(speedHash_, kPlan[step_].speed, 0.4f, Time::DeltaTime());

        const float v = animator_->GetFloat(speedHash_) * walkSpeed;
        Transform& t = GetTransform();
        Vector3 p = t.Position() + Vector3(direction_ * v * Time::DeltaTime(), 0, 0);
        if (std::abs(p.x) > halfTrack) {
            p.x = std::copysign(halfTrack, p.x);
            direction_ = -direction_;
        }
        t.SetPosition(p);
        t.SetEulerAngles({0, direction_ > 0 ? 90.f : 270.f, 0});
    }

  private:
    Animator* animator_ = nullptr;
    int speedHash_ = 0;
    float clock_ = 0;
    int step_ = 0;
    float direction_ = 1;
};

// How far a stride swings each joint, in degrees, and where the hips ride, in metres.
struct Gait {
    float leg, knee, arm;  ///< leg and arm swing either way; knee bend of the swinging leg
    float hips, bob;       ///< hip height at the passing pose, and how far it drops at footfall
    float lean;            ///< forward lean of the body
};

// One stride over a clip of length 1 (stretched over the state): the left foot lands at 0.25
// and the right at 0.75, where the footstep events are; each knee bends as its leg swings
// through. Every clip keys every joint, so a cross-fade always has two poses to blend.
std::shared_ptr<AnimationClip> StrideClip(const char* name, const Gait& g) {
    auto clip = std::make_shared<AnimationClip>(name, 1.f);
    const float times[] = {0, 0.25f, 0.5f, 0.75f, 1};
    const float swing[] = {0, -1, 0, 1, 0};  // left leg: forward at 0.25, back at 0.75
    const float leftKnee[] = {1, 0.1f, 0.1f, 0.1f, 1};
    const float rightKnee[] = {0.1f, 0.1f, 1, 0.1f, 0.1f};
    for (int k = 0; k < 5; ++k) {
        const float t = times[k];
        const float drop = (k == 1 || k == 3) ? g.bob : 0.f;
        clip->Position("Hips", t, {0, g.hips - drop, 0})
            .EulerRotation("Hips", t, {g.lean, 0, 0})
            .EulerRotation("Hips/LeftLeg", t, {swing[k] * g.leg, 0, 0})
            .EulerRotation("Hips/RightLeg", t, {-swing[k] * g.leg, 0, 0})
            .EulerRotation("Hips/LeftLeg/Knee", t, {leftKnee[k] * g.knee, 0, 0})
            .EulerRotation("Hips/RightLeg/Knee", t, {rightKnee[k] * g.knee, 0, 0})
            .EulerRotation("Hips/LeftArm", t, {-swing[k] * g.arm, 0, 0})
            .EulerRotation("Hips/RightArm", t, {swing[k] * g.arm, 0, 0});
    }
    return clip;
}

// Standing: breathing lifts the hips a little and the arms sway.
std::shared_ptr<AnimationClip> IdleClip() {
    auto clip = std::make_shared<AnimationClip>("walker_idle", 1.f);
    for (int k = 0; k < 3; ++k) {
        const float t = k * 0.5f, sway = k == 1 ? -3.f : 3.f;
        clip->Position("Hips", t, {0, k == 1 ? 0.965f : 0.95f, 0})
            .EulerRotation("Hips", t, {0, 0, 0})
            .EulerRotation("Hips/LeftLeg", t, {0, 0, 0})
            .EulerRotation("Hips/RightLeg", t, {0, 0, 0})
            .EulerRotation("Hips/LeftLeg/Knee", t, {0, 0, 0})
            .EulerRotation("Hips/RightLeg/Knee", t, {0, 0, 0})
            .EulerRotation("Hips/LeftArm", t, {sway, 0, -4})
            .EulerRotation("Hips/RightArm", t, {-sway, 0, 4});
    }
    return clip;
}

std::shared_ptr<AnimatorController> MakeWalkerController() {
    const Color idle(0.55f, 0.6f, 0.7f), walk(0.3f, 0.75f, 0.4f), run(0.95f, 0.55f, 0.2f);
    return AnimatorControllerBuilder(kControllerName)
        .Float("Speed")
        .Layer("Base Layer")
        .State("Idle", 2.f)
        .Loop()
        .Clip(IdleClip())
        .Event(0.5f, "OnBreath", "in")
        .Behaviour<TintOnEnter>(std::string("Idle"), idle)
        .State("Walk", 1.f)
        .Loop()
        .Clip(StrideClip("walker_walk", {28, 40, 22, 0.95f, 0.03f, 0}))
        .Event(0.25f, "OnFootstep", 0)
        .Event(0.75f, "OnFootstep", 1)
        .Behaviour<TintOnEnter>(std::string("Walk"), walk)
        .State("Run", 0.6f)
        .Loop()
        .Clip(StrideClip("walker_run", {45, 80, 50, 0.9f, 0.06f, 12}))
        .Event(0.2f, "OnStride", 0.8f)
        .Event(0.7f, "OnStride", 1.f)
        .Behaviour<TintOnEnter>(std::string("Run"), run)
        .Transition("Idle", "Walk")
        .Greater("Speed", 0.1f)
        .FixedDuration(0.25f)
        .Transition("Walk", "Idle")
        .Less("Speed", 0.05f)
        .FixedDuration(0.3f)
        .Transition("Walk", "Run")
        .Greater("Speed", 0.7f)
        .FixedDuration(0.2f)
        .Transition("Run", "Walk")
        .Less("Speed", 0.6f)
        .FixedDuration(0.2f)
        .Build();
}

// A box on its own child of parent, centred at offset from it.
void Box(Entity& parent, const std::string& name, const Vector3& offset, const Vector3& size,
         const std::shared_ptr<Material>& material) {
    Entity& box = parent.CreateChild(name);
    box.GetTransform().SetLocalPosition(offset);
    box.GetTransform().SetLocalScale(size);
    box.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), material);
}

// A joint: an empty pivot entity at position, below parent, for clips to turn.
Entity& Joint(Entity& parent, const std::string& name, const Vector3& position) {
    Entity& joint = parent.CreateChild(name);
    joint.GetTransform().SetLocalPosition(position);
    return joint;
}

// The figure below root (standing on root's origin, facing +z): hips carrying torso, head,
// arms from the shoulders and legs with knees and feet.
void BuildFigure(Entity& root) {
    auto torso = std::make_shared<Material>("Walker");
    auto limbs = std::make_shared<Material>("Walker Limbs", Color(0.25f, 0.3f, 0.45f));
    auto skin = std::make_shared<Material>("Walker Skin", Color(0.9f, 0.72f, 0.6f));
    Entity& hips = Joint(root, "Hips", {0, 0.95f, 0});
    Box(hips, "Torso", {0, 0.3f, 0}, {0.4f, 0.6f, 0.22f}, torso);
    Box(hips, "Head", {0, 0.8f, 0}, Vector3(0.24f), skin);
    for (int side = -1; side <= 1; side += 2) {
        const std::string which = side < 0 ? "Left" : "Right";
        Entity& arm = Joint(hips, which + "Arm", {0.27f * side, 0.57f, 0});
        Box(arm, "Sleeve", {0, -0.28f, 0}, {0.1f, 0.56f, 0.1f}, limbs);
        Entity& leg = Joint(hips, which + "Leg", {0.11f * side, 0, 0});
        Box(leg, "Thigh", {0, -0.225f, 0}, {0.14f, 0.45f, 0.14f}, limbs);
        Entity& knee = Joint(leg, "Knee", {0, -0.45f, 0});
        Box(knee, "Shin", {0, -0.22f, 0}, {0.12f, 0.44f, 0.12f}, limbs);
        Box(knee, "Foot", {0, -0.47f, 0.05f}, {0.12f, 0.06f, 0.22f}, skin);
    }
}

}  // namespace

void RegisterAnimationDemo(Engine& engine) {
    engine.GetAssets().Add<AnimatorController>(kControllerName, MakeWalkerController());
    engine.RegisterScene("demo/animation", [](Scene& scene) {
        AddViewer(scene, Vector3(1.8f, 2.f, -5.2f), Vector3(0, 0.9f, 0), Vector3(45, 30, 0));

        Entity& floor = scene.CreateEntity("Floor");
        floor.GetTransform().SetLocalScale({1.2f, 1, 0.4f});
        floor.AddComponent<MeshRenderer>(
            Mesh::Primitive(PrimitiveType::Plane),
            std::make_shared<Material>("Floor", Color(0.35f, 0.35f, 0.38f)));

        Entity& walker = scene.CreateEntity("Walker");
        BuildFigure(walker);
        walker.AddComponent<StepLogger>();
        walker.AddComponent<Animator>(
            scene.GetEngine().GetAssets().Get<AnimatorController>(kControllerName));
        walker.AddComponent<WalkerDriver>();
    });
}

}  // namespace content
