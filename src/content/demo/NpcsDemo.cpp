// "demo/npcs": every NPC kind stands on a floor, soldiers and allies in the front row and the
// nextbots behind them, each running through its five animator states in turn (idle, run,
// attack, death, stand-up), offset from its neighbours so every state is on show at once. The
// health bars are shown at a different fill on each kind, and each kind's spawn-menu icon stands
// in front of it. The NPCs' brains are switched off,
// so nothing but the parade picks their states.
#include <memory>
#include <string>

#include "content/art/NpcArt.h"
#include "content/demo/DemoKit.h"
#include "content/demo/DemoScenes.h"
#include "content/records/NpcAnimators.h"
#include "content/records/NpcKinds.h"
#include "content/templates/NpcTemplates.h"
#include "core/vocabulary/Constant.h"
#include "npc/NPC_Attack.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/anim/Animator.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Texture.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"

namespace content {
namespace {

using namespace platform;

// Plays the five states one after another, starting at a given one.
class StateParade : public Component {
  public:
    int first = 0;  ///< index into kStates of the state played first

    void Start() override {
        animator_ = GetComponent<Animator>();
        step_ = first;
        Enter();
    }

    void Update() override {
        clock_ += Time::DeltaTime();
        if (clock_ < kStates[step_].seconds) return;
        clock_ = 0;
        step_ = (step_ + 1) % 5;
        Enter();
    }

  private:
    struct Step {
        std::string_view state;
        float seconds;
    };
    static constexpr Step kStates[5] = {{Constant::idle, 2.5f},
                                        {Constant::run, 2.5f},
                                        {Constant::attack, 2.7f},
                                        {Constant::death, 2.f},
                                        {Constant::standup, records::kStandupSeconds + 0.3f}};

    void Enter() {
        if (animator_) animator_->CrossFade(kStates[step_].state, 0.15f);
    }

    Animator* animator_ = nullptr;
    int step_ = 0;
    float clock_ = 0;
};

// Shows the kind's health bar filled to fraction.
void ShowBar(Entity& npc, float fraction) {
    Transform* bar = npc.GetTransform().Find(templates::kNpcHealthBar);
    Transform* fill = npc.GetTransform().Find(templates::kNpcHealthFill);
    if (!bar || !fill) return;
    if (auto* r = bar->GetEntity().GetComponent<SpriteRenderer>()) r->SetEnabled(true);
    if (auto* r = fill->GetEntity().GetComponent<SpriteRenderer>()) r->SetEnabled(true);
    fill->SetLocalScale({fraction, 1, 1});
}

}  // namespace

void RegisterNpcsDemo(Engine& engine) {
    engine.RegisterScene("demo/npcs", [](Scene& scene) {
        Assets& assets = scene.GetEngine().GetAssets();
        records::RegisterNpcKinds(assets);
        AddViewer(scene, Vector3(0, 2.5f, -7.6f), Vector3(0, 1.25f, 1.8f), Vector3(50, 35, 0));
        SceneRenderSettings& look = RenderSettings::Of(scene);
        look.ambientLight = {0.36f, 0.38f, 0.42f, 1};
        look.fog = true;
        look.fogColor = {0.62f, 0.7f, 0.78f, 1};
        look.fogDensity = 0.012f;

        Entity& floor = scene.CreateEntity("Floor");
        floor.GetTransform().SetLocalScale({3.f, 1, 2.f});
        floor.AddComponent<MeshRenderer>(
            Mesh::Primitive(PrimitiveType::Plane),
            std::make_shared<Material>("Floor", Color(0.5f, 0.52f, 0.55f)));

        int front = 0, back = 0, total = 0;
        const int frontCount = 7, backCount = 4;
        for (const records::NpcKind& kind : records::NpcKinds()) {
            const bool nextbot = kind.side == TitleNpc::nextbox;
            const int slot = nextbot ? back++ : front++;
            const float spacing = nextbot ? 3.4f : 1.9f;
            const int count = nextbot ? backCount : frontCount;
            const Vector3 at((float(slot) - float(count - 1) / 2.f) * spacing, 0,
                             nextbot ? 4.5f : 0.f);
            auto record = records::NpcRecord(assets, kind.name);
            if (!record || !record->npc) continue;
            Entity& npc = Instantiate(*record->npc, at, math::Euler({0, 180, 0}));
            npc.SetName(std::string(kind.name));
            if (auto* brain = npc.GetComponent<NPC_Charater_Control>()) brain->SetEnabled(false);
            if (auto* hit = npc.GetComponent<NPC_Attack>()) hit->SetEnabled(false);
            npc.AddComponent<StateParade>().first = total % 5;
            ShowBar(npc, 1.f - 0.08f * float(total));
            if (auto iconSprite = assets.Get<Sprite>(records::NpcIconName(kind.name))) {
                // The kind's spawn-menu icon on a card at its feet.
                Entity& icon = scene.CreateEntity(std::string(kind.name) + " Icon");
                icon.GetTransform().SetPosition(at + Vector3(0, nextbot ? 0.5f : 0.3f, -1.1f));
                icon.GetTransform().SetLocalScale(Vector3(0.55f));
                icon.AddComponent<SpriteRenderer>(iconSprite);
            }
            ++total;
        }
    });
}

}  // namespace content
