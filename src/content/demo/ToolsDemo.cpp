// "demo/tools": the tool gun's effects on a row of NPCs, one effect per NPC, each column taking
// its shots in turn, half a second after its left neighbour, on a loop of eight seconds:
// levitate (floats and tumbles for five seconds, then lands), shrink (four shots: the fourth is
// refused at 0.51), grow (three shots: the third is refused at 1.44), virus (an enemy turns
// ally and crackles with electricity, and is cured five seconds later), immortality (a death
// shot a second later is shrugged off; mortal again after five seconds), death (the corpse
// lies until the loop starts over), resurrection (killed, raised a second and a half later)
// and removed (back in the pool, returned by the demo three seconds later). A label over each
// NPC names its effect and what it has done. The NPCs' brains run, with a pooling manager for
// the side lists and the removal; the demo calls off the fight that every hit starts, so the
// row stands still. Between loops the demo puts the sizes back; nothing in the game does that.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/demo/DemoKit.h"
#include "content/demo/DemoScenes.h"
#include "content/records/NpcKinds.h"
#include "content/worlds/Worlds.h"
#include "core/vocabulary/Enums.h"
#include "npc/NPC_Charater_Control.h"
#include "npc/Npc_Tool_Control.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "spawn/PoolingManager.h"

namespace content {
namespace {

using namespace platform;

constexpr float kLoop = 8.f;         // seconds of one round of every column
constexpr float kStagger = 0.5f;     // seconds between a column and the next
constexpr float kSpacing = 2.1f;     // metres between two NPCs
constexpr float kLabelLift = 2.45f;  // metres above the feet where a label sits

enum class Effect { levitate, shrink, grow, virus, immortality, death, resurrection, removed };

struct Column {
    Effect effect;
    const char* title;
    std::string_view kind;
};

const std::array<Column, 8> kColumns = {{
    {Effect::levitate, "LEVITATE", "Trooper"},
    {Effect::shrink, "SHRINK", "Brute"},
    {Effect::grow, "GROW", "Scout"},
    {Effect::virus, "VIRUS", "Sapper"},
    {Effect::immortality, "IMMORTALITY", "Guardian"},
    {Effect::death, "DEATH", "Trooper"},
    {Effect::resurrection, "RESURRECTION", "Ranger"},
    {Effect::removed, "REMOVED", "Scout"},
}};

int Shot(State_Bullet b) {
    return static_cast<int>(b);
}

// Runs each column's shots and keeps the labels over the NPCs.
class ToolShowcase : public Component {
  public:
    struct Slot {
        Effect effect{};
        std::string title;
        Ref<Entity> npc;
        Ref<Text> label;
        std::string note;  ///< what the last shot did
        Vector3 home{0};   ///< where it stands at the start of a round
    };
    std::vector<Slot> slots;

    void Start() override {
        for (std::size_t i = 0; i < slots.size(); ++i) StartRoutine(Run(i));
    }

    void LateUpdate() override {
        Camera* camera = Camera::Main();
        for (Slot& s : slots) {
            if (!s.npc || !s.label) continue;
            s.label->text = s.title + "\n" + Status(s) + (s.note.empty() ? "" : "\n" + s.note);
            if (!camera) continue;
            // Over the head, however big the tools have made it.
            const Transform& t = s.npc->GetTransform();
            const Vector3 v = camera->WorldToViewportPoint(
                t.Position() + Vector3(0, kLabelLift * std::max(t.LocalScale().y, 1.f), 0));
            auto* rect = s.label->GetEntity().GetComponent<RectTransform>();
            if (rect) rect->SetAnchors({v.x, v.y}, {v.x, v.y});
        }
    }

  private:
    static Npc_Tool_Control& Tools(Slot& s) { return *s.npc->GetComponent<Npc_Tool_Control>(); }
    static NPC_Charater_Control& Brain(Slot& s) {
        return *s.npc->GetComponent<NPC_Charater_Control>();
    }

    // A tool shot as the gun would fire it, then the fight it may have started called off.
    void Fire(Slot& s, State_Bullet b, std::string note) {
        Tools(s).Set_Tool(Shot(b));
        s.note = std::move(note);
        for (Slot& other : slots)
            if (other.npc) Brain(other).isAttack = false;
        Log::Info("demo/tools: " + s.title + ": " + s.note);
    }

    static std::string Status(Slot& s) {
        Npc_Tool_Control& tools = Tools(s);
        NPC_Charater_Control& brain = Brain(s);
        switch (s.effect) {
            case Effect::levitate:
                return tools.islevitation ? "floating" : "on the ground";
            case Effect::shrink:
            case Effect::grow:
                return "scale " + Fixed(s.npc->GetTransform().LocalScale().x);
            case Effect::virus:
                return brain.titleNpc == TitleNpc::alliance ? "an ally now" : "an enemy";
            case Effect::immortality:
                return brain.isImmortality ? "immortal" : "mortal";
            case Effect::death:
            case Effect::resurrection:
                if (brain.stateNPC == StateNPC::die) return "dead";
                if (brain.stateNPC == StateNPC::standup) return "standing up";
                return "health " + std::to_string(int(brain.health));
            case Effect::removed:
                return s.npc->ActiveSelf() ? "here" : "in the pool";
        }
        return {};
    }

    Routine Run(std::size_t i) {
        co_await Seconds{0.3f + kStagger * float(i)};
        for (;;) {
            Slot& s = slots[i];
            if (!s.npc) co_return;
            float used = 0;
            auto wait = [&used](float seconds) {
                used += seconds;
                return Seconds{seconds};
            };
            switch (s.effect) {
                case Effect::levitate:
                    Fire(s, State_Bullet::tool_levitation, "lifted");
                    co_await wait(5);
                    Fire(s, State_Bullet::tool_levitation, "let down");
                    co_await wait(2.5f);
                    // The demo's own reset for the next round: the tumble left it lying where
                    // the floor pushed it.
                    s.npc->GetTransform().SetPositionAndRotation(s.home, math::Euler({0, 180, 0}));
                    break;
                case Effect::shrink:
                case Effect::grow: {
                    const bool shrink = s.effect == Effect::shrink;
                    for (int shot = 0; shot < (shrink ? 4 : 3); ++shot) {
                        const float before = s.npc->GetTransform().LocalScale().x;
                        Fire(s,
                             shrink ? State_Bullet::tool_minusScale : State_Bullet::tool_plusScale,
                             "shot " + std::to_string(shot + 1));
                        if (s.npc->GetTransform().LocalScale().x == before) s.note += " refused";
                        co_await wait(0.8f);
                    }
                    co_await wait(4);
                    // The demo's own reset for the next round.
                    s.npc->GetTransform().SetLocalScale(Vector3(Tools(s).scaleDefault));
                    s.note.clear();
                    break;
                }
                case Effect::virus:
                    Fire(s, State_Bullet::tool_virus, "infected");
                    co_await wait(5);
                    Fire(s, State_Bullet::tool_virus, "cured");
                    break;
                case Effect::immortality:
                    Fire(s, State_Bullet::tool_immortality, "made immortal");
                    co_await wait(1);
                    Fire(s, State_Bullet::tool_death, "death shot ignored");
                    co_await wait(4);
                    Fire(s, State_Bullet::tool_immortality, "mortal again");
                    break;
                case Effect::death:
                    Fire(s, State_Bullet::tool_death, "1000 damage");
                    co_await wait(6);
                    Brain(s).Init();  // the demo's own reset for the next round
                    s.note.clear();
                    break;
                case Effect::resurrection:
                    Fire(s, State_Bullet::tool_death, "killed first");
                    co_await wait(1.5f);
                    Fire(s, State_Bullet::tool_resurection, "raised");
                    break;
                case Effect::removed:
                    Fire(s, State_Bullet::tool_removed, "removed");
                    co_await wait(3);
                    // The demo's own return, as the spawn gun would reuse it.
                    s.npc->SetActive(true);
                    Brain(s).Init();
                    s.note = "back in play";
                    break;
            }
            co_await Seconds{std::max(kLoop - used, 0.1f)};
        }
    }
};

}  // namespace

void RegisterToolsDemo(Engine& engine) {
    engine.RegisterScene("demo/tools", [](Scene& scene) {
        Assets& assets = scene.GetEngine().GetAssets();
        records::RegisterNpcKinds(assets);
        AddViewer(scene, Vector3(0, 2.7f, -10.5f), Vector3(0, 1.3f, 0), Vector3(50, 35, 0));
        SceneRenderSettings& look = RenderSettings::Of(scene);
        look.ambientLight = {0.34f, 0.36f, 0.42f, 1};
        look.fog = true;
        look.fogColor = {0.16f, 0.18f, 0.24f, 1};
        look.fogDensity = 0.02f;

        // The floor the ground check stands the NPCs on.
        Entity& floor = Solid(scene, "Floor", {0, -0.5f, 1}, {20, 1, 8},
                              std::make_shared<Material>("Floor", Color(0.42f, 0.44f, 0.48f)));
        floor.SetLayer(worlds::kGroundLayer);

        auto& pools = scene.CreateEntity("Pools").AddComponent<PoolingManager>();
        Entity& canvasRoot =
            AddTitleCanvas(scene, "Tool-gun effects: each NPC takes its shots in turn", 30).canvas;

        auto& show = scene.CreateEntity("Showcase").AddComponent<ToolShowcase>();
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            const Column& c = kColumns[i];
            auto record = records::NpcRecord(assets, c.kind);
            if (!record || !record->npc) continue;
            const Vector3 at((float(i) - float(kColumns.size() - 1) / 2.f) * kSpacing, 0, 0);
            Entity& npc = Instantiate(*record->npc, at, math::Euler({0, 180, 0}));
            npc.SetName(c.title);
            const auto* kind = records::FindNpcKind(c.kind);
            (kind && kind->side == TitleNpc::alliance ? pools.allypool : pools.npcpool)
                .push_back(&npc);

            Entity& labelEntity = canvasRoot.CreateChild(std::string(c.title) + " Label");
            RectTransform& rect = labelEntity.AddComponent<RectTransform>();
            rect.sizeDelta = {150, 80};
            rect.pivot = {0.5f, 0};
            Text& label = AddText(labelEntity, c.title, 16);
            label.alignment = TextAlignment::Bottom;
            show.slots.push_back({c.effect, c.title, &npc, &label, {}, at});
        }
    });
}

}  // namespace content
