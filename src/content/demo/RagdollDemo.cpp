// demo/ragdoll: humanoid ragdolls of jointed limbs dropped on a floor and tossed now and then,
// and boxes moving behind and beside a wall with world-space health bars and name tags that
// float over them, face the camera and hide behind the wall.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/demo/DemoKit.h"
#include "content/demo/DemoScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

using namespace platform;

constexpr float kBarUnits = 100, kBarHeight = 14;  // canvas units; 1 cm each

// Gives each bone of the ragdoll on this entity a mesh of its collider's shape.
void Dress(const Ragdoll& ragdoll, const std::shared_ptr<Material>& skin,
           const std::shared_ptr<Material>& cloth) {
    for (const Ragdoll::Bone& bone : ragdoll.Bones()) {
        Entity& e = *bone.entity;
        Entity& look = e.CreateChild(e.Name() + " Mesh");
        PrimitiveType type = PrimitiveType::Cube;
        Vector3 scale = bone.size;
        if (bone.shape == ColliderShape::Sphere) type = PrimitiveType::Sphere;
        if (bone.shape == ColliderShape::Capsule) {
            type = PrimitiveType::Capsule;
            scale.y *= 0.5f;  // the capsule mesh is 2 m tall
        }
        look.GetTransform().SetLocalScale(scale);
        const bool bare = bone.shape == ColliderShape::Sphere || e.Name().rfind("LowerArm", 0) == 0;
        look.AddComponent<MeshRenderer>(Mesh::Primitive(type), bare ? skin : cloth);
    }
}

// A world-space panel: a dark frame, a fill and a label above it, facing the camera.
struct FloatingBar {
    Entity* root = nullptr;
    Image* fill = nullptr;
};

FloatingBar MakeBar(Scene& scene, const std::string& label) {
    FloatingBar bar;
    Entity& root = scene.CreateEntity(label + " Bar");
    root.GetTransform().SetLocalScale(Vector3(0.01f));
    auto& canvas = root.AddComponent<Canvas>();
    canvas.renderMode = Canvas::RenderMode::WorldSpace;
    canvas.faceCamera = true;
    root.AddComponent<RectTransform>().sizeDelta = Vector2(kBarUnits, kBarHeight + 22);
    Entity& frame = root.CreateChild("Frame");
    auto& frameRt = frame.AddComponent<RectTransform>();
    frameRt.anchorMin = Vector2(0, 0);
    frameRt.anchorMax = Vector2(1, 0);
    frameRt.pivot = Vector2(0.5f, 0);
    frameRt.sizeDelta = Vector2(0, kBarHeight);
    frame.AddComponent<Image>().color = Color(0.08f, 0.08f, 0.1f, 0.85f);
    Entity& fill = frame.CreateChild("Fill");
    auto& fillRt = fill.AddComponent<RectTransform>();
    fillRt.Stretch();
    fillRt.sizeDelta = Vector2(-4, -4);
    bar.fill = &fill.AddComponent<Image>();
    bar.fill->color = Color(0.2f, 0.85f, 0.3f);
    bar.fill->type = Image::Type::Filled;
    bar.fill->fillMethod = Image::FillMethod::Horizontal;
    Entity& tag = root.CreateChild("Name");
    auto& tagRt = tag.AddComponent<RectTransform>();
    tagRt.anchorMin = Vector2(0, 1);
    tagRt.anchorMax = Vector2(1, 1);
    tagRt.pivot = Vector2(0.5f, 1);
    tagRt.sizeDelta = Vector2(40, 20);
    auto& text = tag.AddComponent<Text>();
    text.text = label;
    text.fontSize = 16;
    text.alignment = TextAlignment::Center;
    bar.root = &root;
    return bar;
}

// Walks its box to and fro along x and keeps its bar above it, the bar's fill falling and
// refilling as if the box were hit.
class Patrol : public Component {
  public:
    Vector3 from{0}, to{0};
    float period = 6;
    float phase = 0;
    Ref<Entity> bar;
    Ref<Image> fill;

    void Update() override {
        const float t = Time::GameTime() / period + phase;
        const float s = 0.5f - 0.5f * std::cos(t * 2 * math::kPi);
        GetTransform().SetPosition(math::Lerp(from, to, s));
        if (bar) bar->GetTransform().SetPosition(GetTransform().Position() + Vector3(0, 1.1f, 0));
        if (fill) fill->SetFillAmount(1.f - math::PingPong(t * 1.3f, 0.8f));
    }
};

// Keeps a bar over the ragdoll's body, wherever it lies.
class Follow : public Component {
  public:
    Ref<Ragdoll> ragdoll;
    void LateUpdate() override {
        if (ragdoll) GetTransform().SetPosition(ragdoll->CenterOfMass() + Vector3(0, 0.9f, 0));
    }
};

// Every few seconds tosses one of the ragdolls up again, so they keep falling like bodies.
class Tosser : public Component {
  public:
    std::vector<Ref<Ragdoll>> ragdolls;
    void Start() override {
        InvokeRepeating(
            [this] {
                if (ragdolls.empty()) return;
                const int i = Random::Range(0, static_cast<int>(ragdolls.size()));
                if (Ragdoll* r = ragdolls[static_cast<std::size_t>(i)].Get()) {
                    const Vector3 push(Random::Range(-1.5f, 1.5f), 6.5f, Random::Range(-1.f, 1.f));
                    r->SetVelocity(push);
                    if (Rigidbody* hips = r->GetBone(HumanBone::Hips).body.Get())
                        hips->AddTorque(Vector3(0, 0, Random::Range(-12.f, 12.f)),
                                        ForceMode::Impulse);
                    Log::Info("demo/ragdoll: tossed " + r->Name());
                }
            },
            3.5f, 3.5f);
    }
};

void Build(Scene& scene) {
    auto ground = std::make_shared<Material>("Ground", Color(0.5f, 0.55f, 0.5f));
    auto wallMat = std::make_shared<Material>("Wall", Color(0.7f, 0.66f, 0.6f));
    auto skin = std::make_shared<Material>("Skin", Color(0.95f, 0.78f, 0.62f));
    auto boxMat = std::make_shared<Material>("Box", Color(0.75f, 0.45f, 0.2f));
    const std::shared_ptr<Material> cloths[] = {
        std::make_shared<Material>("Cloth Blue", Color(0.2f, 0.35f, 0.8f)),
        std::make_shared<Material>("Cloth Red", Color(0.8f, 0.25f, 0.2f)),
        std::make_shared<Material>("Cloth Olive", Color(0.45f, 0.5f, 0.2f)),
    };

    AddViewer(scene, Vector3(0.5f, 3.2f, -6.5f), Vector3(0.8f, 0.6f, 1.f), Vector3(50, -30, 0));
    Solid(scene, "Floor", Vector3(0, -0.5f, 0), Vector3(30, 1, 30), ground);
    Solid(scene, "Wall", Vector3(3.5f, 1, 1), Vector3(3, 2, 0.3f), wallMat);

    Entity& director = scene.CreateEntity("Tosser");
    auto& tosser = director.AddComponent<Tosser>();
    for (int i = 0; i < 3; ++i) {
        Entity& root = scene.CreateEntity("Ragdoll " + std::to_string(i + 1));
        root.GetTransform().SetPosition(Vector3(-3.2f + 1.6f * i, 2.f, -0.5f + 0.6f * (i % 2)));
        root.GetTransform().SetRotation(math::Euler(8.f * (i - 1), 30.f * i, 12.f - 10.f * i));
        Ragdoll& ragdoll = Ragdoll::BuildHumanoid(root, {1.7f + 0.1f * i, 60.f + 10.f * i});
        Dress(ragdoll, skin, cloths[i]);
        tosser.ragdolls.emplace_back(ragdoll);
        FloatingBar bar = MakeBar(scene, root.Name());
        bar.fill->SetFillAmount(1.f - 0.3f * i);
        bar.root->AddComponent<Follow>().ragdoll = Ref<Ragdoll>(ragdoll);
    }

    // One box moving in front of the wall, one behind it: the second one's bar hides with it.
    for (int i = 0; i < 2; ++i) {
        Entity& box =
            Solid(scene, "Box " + std::to_string(i + 1), Vector3(0), Vector3(0.8f), boxMat);
        box.GetTransform().SetLocalScale(Vector3(0.8f));
        auto& patrol = box.AddComponent<Patrol>();
        patrol.from = Vector3(1.5f, 0.4f, -0.8f + 3.3f * i);
        patrol.to = Vector3(5.5f, 0.4f, -0.8f + 3.3f * i);
        patrol.period = 7.f + 2.f * i;
        patrol.phase = 0.5f * i;
        FloatingBar bar = MakeBar(scene, box.Name());
        patrol.bar = Ref<Entity>(*bar.root);
        patrol.fill = Ref<Image>(*bar.fill);
    }
}

}  // namespace

void RegisterRagdollDemo(Engine& engine) {
    engine.RegisterScene("demo/ragdoll", Build);
}

}  // namespace content
