// "demo/effects": the game's effects on a concrete yard at dusk, one after another on a loop
// of twelve seconds, each named at the top of the screen while it plays:
//   0.0 s  muzzle flash: a burst of six shots from a barrel on the left, lighting the floor;
//   1.5 s  bullets: tracers fly into the back wall, each striking sparks and dust and leaving a
//          bullet hole (the holes stay, older ones fading, while new ones come);
//   3.5 s  blood hit: three hits on a grey dummy;
//   5.0 s  explosion: fireball, sparks, smoke, a bright flash and a scorch on the floor;
//   8.0 s  removal: a crate taken away by the tool gun in a violet puff, back a second later;
//   9.5 s  rocket: a rocket crossing the yard with its flame, light and smoke trail.
// Every effect is made once and played again by switching it off and on, as the pools do:
// placed, switched on, then turned.
#include <array>
#include <string>
#include <vector>

#include "content/art/Textures.h"
#include "content/demo/DemoKit.h"
#include "content/demo/DemoScenes.h"
#include "content/templates/EffectLooks.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Text.h"

namespace content {
namespace {

using namespace platform;
namespace looks = templates;

constexpr float kLoop = 12.f;         // seconds of one round of every look
constexpr float kWallZ = 3.5f;        // the back wall's face
constexpr float kBulletSpeed = 60.f;  // metres per second, slow enough to see
constexpr Color kToolColor{0.7f, 0.35f, 1.f, 1};
constexpr Color kDusk{0.2f, 0.22f, 0.3f, 1};

// Effects of one kind, made once, handed out in turn.
struct Pool {
    std::vector<Ref<Entity>> items;
    std::size_t next = 0;

    void Fill(const Template& t, int count) {
        for (int i = 0; i < count; ++i) {
            Entity& e = Instantiate(t);
            e.SetActive(false);
            items.emplace_back(&e);
        }
    }
    // Placed, switched on, then turned: the order of the game's pools.
    Entity* Play(const Vector3& at, const Quaternion& turn) {
        Entity* e = items[next].Get();
        next = (next + 1) % items.size();
        if (!e) return nullptr;
        e->SetActive(false);
        e->GetTransform().SetPosition(at);
        e->SetActive(true);
        e->GetTransform().SetRotation(turn);
        return e;
    }
};

class EffectsShowcase : public Component {
  public:
    Ref<Text> label;
    Ref<Entity> crate;
    Pool muzzle, tracers, impacts, blood, explosions, removals, rockets;

    void Start() override { StartRoutine(Run()); }

    void Update() override {
        // Bullets fly until they reach the wall, where they strike.
        const float dt = GetEngine().Clock().deltaTime;
        for (Flight& f : flights_) {
            if (!f.bullet || !f.bullet->ActiveSelf()) continue;
            Transform& t = f.bullet->GetTransform();
            const Vector3 next = t.Position() + t.Forward() * (kBulletSpeed * dt);
            if (glm::distance(t.Position(), next) >= glm::distance(t.Position(), f.target)) {
                f.bullet->SetActive(false);
                impacts.Play(f.target, math::LookRotation(math::kBack));
                continue;
            }
            t.SetPosition(next);
        }
        if (rocket_ && rocket_->ActiveSelf()) {
            Transform& t = rocket_->GetTransform();
            t.SetPosition(t.Position() + t.Forward() * (9.f * dt));
            if (t.Position().x > 7.f) rocket_->SetActive(false);
        }
    }

  private:
    struct Flight {
        Ref<Entity> bullet;
        Vector3 target{0};
    };

    void Show(const char* name) {
        if (label) label->text = name;
        Log::Info(std::string("demo/effects: ") + name);
    }

    Routine Run() {
        for (;;) {
            float used = 0;
            auto wait = [&used](float seconds) {
                used += seconds;
                return Seconds{seconds};
            };
            Show("MUZZLE FLASH");
            for (int i = 0; i < 6; ++i) {
                muzzle.Play({-2.f, 1.2f, -1.5f}, math::LookRotation(math::kRight));
                co_await wait(0.11f);
            }
            co_await wait(1.5f - 0.66f);

            Show("BULLET IMPACTS ON CONCRETE");
            for (int i = 0; i < 6; ++i) {
                const Vector3 from{-1.f + 0.4f * float(i), 1.2f, -2.f};
                const Vector3 to{random_.Range(-2.f, 2.f), random_.Range(0.6f, 2.4f), kWallZ};
                Entity* b = tracers.Play(from, math::LookRotation(to - from));
                if (b) flights_[std::size_t(i) % flights_.size()] = {b, to};
                co_await wait(0.3f);
            }
            co_await wait(2.f - 1.8f);

            Show("BLOOD HIT");
            for (int i = 0; i < 3; ++i) {
                blood.Play({1.95f + 0.05f * float(i), 1.1f + 0.2f * float(i), 1.f},
                           math::LookRotation({-0.6f, 0.1f, -1.f}));
                co_await wait(0.5f);
            }

            Show("EXPLOSION");
            explosions.Play({0.f, 0.4f, 1.2f}, math::Identity());
            co_await wait(3.f);

            Show("REMOVAL");
            removals.Play(crate ? crate->GetTransform().Position() - Vector3(0, 0.4f, 0)
                                : Vector3(-2.f, 0, 1.2f),
                          math::Identity());
            if (crate) crate->SetActive(false);
            co_await wait(1.f);
            if (crate) crate->SetActive(true);
            co_await wait(0.5f);

            Show("ROCKET TRAIL");
            Entity* r = rockets.Play({-7.f, 2.5f, 2.2f}, math::LookRotation(math::kRight));
            rocket_ = Ref<Entity>(r);
            co_await wait(kLoop - used);
            if (rocket_) rocket_->SetActive(false);
        }
    }

    std::array<Flight, 6> flights_;
    Ref<Entity> rocket_;
    RandomGenerator random_{7};
};

std::shared_ptr<Material> Plain(const char* name, Color c) {
    return std::make_shared<Material>(name, c);
}

Template Look(const char* name, void (*build)(Entity&)) {
    return Template(name, build);
}

// A rocket's body along its forward, with its exhaust look.
void BuildRocket(Entity& e) {
    Entity& body = e.CreateChild("Body");
    body.GetTransform().SetLocalRotation(math::Euler({90, 0, 0}));  // the capsule lies along z
    body.GetTransform().SetLocalScale({0.14f, 0.35f, 0.14f});
    body.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Capsule),
                                    Plain("Rocket", {0.45f, 0.5f, 0.4f, 1}));
    looks::RocketTrailLook(e);
}

}  // namespace

void RegisterEffectsDemo(Engine& engine) {
    engine.RegisterScene("demo/effects", [](Scene& scene) {
        AddViewer(scene, {0, 1.9f, -5.f}, {0, 1.1f, 2.f}, {35, -30, 0});
        scene.Find("Main Camera")->GetComponent<Camera>()->SetBackgroundColor(kDusk);
        Light* sun = scene.Find("Sun")->GetComponent<Light>();
        sun->color = {0.55f, 0.5f, 0.62f, 1};  // dusk: the flashes show
        sun->intensity = 0.6f;
        SceneRenderSettings& look = RenderSettings::Of(scene);
        look.ambientLight = {0.22f, 0.23f, 0.28f, 1};
        look.fog = true;
        look.fogColor = kDusk;
        look.fogDensity = 0.025f;

        Assets& assets = scene.GetEngine().GetAssets();
        auto slabs = art::Texture(assets, "demo/effects concrete", [](const std::string& n) {
            return art::Concrete(n, {{0.6f, 0.6f, 0.58f, 1}, {0.42f, 0.42f, 0.4f, 1}});
        });
        auto floor = Plain("Floor", Color::White());
        floor->mainTexture = slabs;
        floor->textureScale = {6, 4};
        auto wall = Plain("Wall", Color::White());
        wall->mainTexture = slabs;
        wall->textureScale = {3, 1.4f};
        Solid(scene, "Floor", {0, -0.5f, 1}, {16, 1, 10}, floor);
        Solid(scene, "Back Wall", {0, 1.5f, kWallZ + 0.25f}, {9, 4, 0.5f}, wall);
        Solid(scene, "Barrel", {-2.3f, 1.2f, -1.5f}, {0.6f, 0.1f, 0.1f},
              Plain("Gunmetal", {0.2f, 0.21f, 0.23f, 1}));
        Solid(scene, "Dummy", {2.3f, 1.f, 1.2f}, {0.6f, 2.f, 0.4f},
              Plain("Dummy", {0.55f, 0.55f, 0.6f, 1}));
        Entity& crate = Solid(scene, "Crate", {-2.f, 0.4f, 1.2f}, Vector3(0.8f),
                              Plain("Crate", {0.62f, 0.45f, 0.25f, 1}));

        Text& label = AddTitleCanvas(scene, "", 32).title;

        auto& show = scene.CreateEntity("Showcase").AddComponent<EffectsShowcase>();
        show.label = Ref<Text>(label);
        show.crate = Ref<Entity>(crate);
        show.muzzle.Fill(
            Look("Muzzle Flash",
                 [](Entity& e) { looks::MuzzleFlashLook(e, looks::kFlameColor, 1.5f); }),
            3);
        show.tracers.Fill(Look("Bullet", [](Entity& e) { looks::TracerLook(e); }), 6);
        show.impacts.Fill(Look("Concrete Impact", looks::ConcreteImpactLook), 6);
        show.blood.Fill(Look("Blood Hit", [](Entity& e) { looks::BloodHitLook(e); }), 3);
        show.explosions.Fill(Look("Explosion", [](Entity& e) { looks::ExplosionLook(e); }), 1);
        show.removals.Fill(
            Look("Removal", [](Entity& e) { looks::RemovalPuffLook(e, kToolColor); }), 1);
        show.rockets.Fill(Template("Rocket", BuildRocket), 1);
    });
}

}  // namespace content
