// "demo/animation": a walker paces up and down while its target speed cycles through standing,
// walking and running. Its animator moves between Idle, Walk and Run by the damped float
// "Speed"; footstep and breath events are logged by a receiver, and a state behaviour tints
// the body and logs every state it enters. While a cross-fade blends two states, the events of
// both clips fire.
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "content/demo/DemoKit.h"
#include "content/demo/DemoScenes.h"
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

// Tints the walker's body with the colour of the state it enters.
class TintOnEnter : public AnimatorStateBehaviour {
  public:
    TintOnEnter(std::string state, Color color) : state_(std::move(state)), color_(color) {}

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        if (auto* body = animator.GetComponent<MeshRenderer>()) body->GetMaterial().color = color_;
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
        } kPlan[] = {{2.f, 0.f}, {3.f, 0.4f}, {3.f, 1.f}, {2.f, 0.4f}};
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

std::shared_ptr<AnimatorController> MakeWalkerController() {
    const Color idle(0.55f, 0.6f, 0.7f), walk(0.3f, 0.75f, 0.4f), run(0.95f, 0.55f, 0.2f);
    return AnimatorControllerBuilder(kControllerName)
        .Float("Speed")
        .Layer("Base Layer")
        .State("Idle", 2.f)
        .Loop()
        .Clip("walker_idle")
        .Event(0.5f, "OnBreath", "in")
        .Behaviour<TintOnEnter>(std::string("Idle"), idle)
        .State("Walk", 1.f)
        .Loop()
        .Clip("walker_walk")
        .Event(0.25f, "OnFootstep", 0)
        .Event(0.75f, "OnFootstep", 1)
        .Behaviour<TintOnEnter>(std::string("Walk"), walk)
        .State("Run", 0.6f)
        .Loop()
        .Clip("walker_run")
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

}  // namespace

void RegisterAnimationDemo(Engine& engine) {
    engine.GetAssets().Add<AnimatorController>(kControllerName, MakeWalkerController());
    engine.RegisterScene("demo/animation", [](Scene& scene) {
        AddViewer(scene, Vector3(0, 3.f, -8.f), Vector3(0, 0.8f, 0), Vector3(45, 30, 0));

        Entity& floor = scene.CreateEntity("Floor");
        floor.GetTransform().SetLocalScale({1.2f, 1, 0.4f});
        floor.AddComponent<MeshRenderer>(
            Mesh::Primitive(PrimitiveType::Plane),
            std::make_shared<Material>("Floor", Color(0.35f, 0.35f, 0.38f)));

        Entity& walker = scene.CreateEntity("Walker");
        walker.GetTransform().SetPosition({0, 1.f, 0});
        walker.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Capsule),
                                          std::make_shared<Material>("Walker"));
        walker.AddComponent<StepLogger>();
        walker.AddComponent<Animator>(
            scene.GetEngine().GetAssets().Get<AnimatorController>(kControllerName));
        walker.AddComponent<WalkerDriver>();
    });
}

}  // namespace content
