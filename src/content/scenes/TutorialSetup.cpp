#include "content/scenes/TutorialSetup.h"

#include <memory>
#include <optional>
#include <string>

#include "content/scenes/MapScene.h"
#include "content/sound/SoundNames.h"
#include "content/ui/SpawnMenu.h"
#include "content/ui/UiArt.h"
#include "content/ui/UiKit.h"
#include "core/flow/IsFightCanvas.h"
#include "core/vocabulary/Enums.h"
#include "frontline/Character.h"
#include "frontline/InventoryBehaviour.h"
#include "frontline/JeckpackHolderManager.h"
#include "frontline/Jeckpack_Box.h"
#include "frontline/WeaponBehaviour.h"
#include "modes/Game_Tutorial_Manager.h"
#include "modes/PointCheckTutorial.h"
#include "modes/TutorialStepCheck.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/joystick/FixedJoystick.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventTrigger.h"
#include "tools/Player_Gun_Controller.h"
#include "tools/Switch_Gun_Box.h"
#include "tools/WeaponHolderManager.h"

namespace content::scenes {

using namespace platform;

namespace {

// The jetpack point is its striped pad: walking onto it is reaching it, box or no box. The
// weapon point is the weapon box's own trigger: reaching it is taking the gun.
const Vector3 kJetpackPoint{8.f, 3.f, 8.f};
constexpr float kPanelWidth = 1250.f;                 // clear of the spawn-menu entry on the right
constexpr const char* kDragControl = "Drag Control";  // the drag control's root in its place

Entity& Hidden(Entity& e) {
    e.SetActive(false);
    return e;
}

// A dark banner across the top of the screen with the step's instruction.
Entity& Panel(Entity& layer, int step) {
    Entity& panel = layer.CreateChild(kTutorialPanel + std::to_string(step));
    ui::Place(panel, Vector2(0.5f, 1), Vector2(0, -245), Vector2(kPanelWidth, 170));
    ui::AddImage(panel, ui::ShapeSprite(ui::Shape::Flat, int(kPanelWidth), 170, 36),
                 Color(0.05f, 0.07f, 0.1f, 0.78f));
    Entity& text = panel.CreateChild("Text");
    ui::Fill(text);
    ui::LabelStyle style;
    style.size = 44;
    ui::AddLabel(text, "Label", kTutorialPanelTexts[step], style);
    return Hidden(panel);
}

// Puts control (a child of the canvas layer) into a new layer-filling parent in its place, so
// the tutorial can hold it back while the control's own logic shows and hides it.
Entity& Wrap(Entity& control, const char* name) {
    Transform& t = control.GetTransform();
    Entity& wrap = t.Parent()->GetEntity().CreateChild(name);
    ui::Fill(wrap);
    wrap.GetTransform().SetSiblingIndex(t.GetSiblingIndex());
    t.SetParent(&wrap.GetTransform(), false);
    return Hidden(wrap);
}

// A bright hint word on the canvas, at position from anchor.
Entity& Hint(Entity& layer, const char* name, const char* words, Vector2 anchor, Vector2 position,
             Vector2 size) {
    Entity& hint = layer.CreateChild(name);
    ui::Place(hint, anchor, position, size);
    ui::LabelStyle style;
    style.size = 56;
    style.color = ui::palette::kOrange;
    ui::AddLabel(hint, "Label", words, style);
    return Hidden(hint);
}

// Step 1's check: the view has turned kLookAroundDegrees in all since the hint came up.
void AddLookCheck(Entity& hint, const Transform& view) {
    TutorialStepCheck& check = hint.AddComponent<TutorialStepCheck>();
    check.step = 1;
    struct Turn {
        float degrees = 0;
        bool started = false;
        Vector3 last;
    };
    auto turn = std::make_shared<Turn>();
    const Ref<Transform> v(const_cast<Transform&>(view));
    check.condition = [turn, v] {
        if (!v) return false;
        Vector3 f = v->Forward();
        f.y = 0;
        if (glm::length(f) < 1e-3f) return false;
        if (turn->started) turn->degrees += math::Angle(turn->last, f);
        turn->started = true;
        turn->last = f;
        return turn->degrees >= kLookAroundDegrees;
    };
    check.action = [](Game_Tutorial_Manager& m) {
        m.Next_Step(kCheckStepDelay);
        if (m.rot_check) m.rot_check->SetActive(false);  // the hint has done its work
    };
}

// Step 4's check: a real weapon in hand has spent a round.
void AddShotCheck(Entity& e) {
    TutorialStepCheck& check = e.AddComponent<TutorialStepCheck>();
    check.step = 4;
    struct Rounds {
        const void* weapon = nullptr;
        std::int32_t left = 0;
    };
    auto seen = std::make_shared<Rounds>();
    check.condition = [seen] {
        using Solvane::Frontline::Character;
        if (!Character::ins || !Player_Gun_Controller::ins ||
            Player_Gun_Controller::ins->state_Gun != State_Gun::defaultGun)
            return false;
        auto* inventory = Character::ins->GetInventory();
        auto* weapon = inventory ? inventory->GetEquipped() : nullptr;
        if (!weapon) return false;
        const std::int32_t left = weapon->GetAmmunitionCurrent();
        const bool shot = seen->weapon == weapon && left < seen->left;
        seen->weapon = weapon;
        seen->left = left;
        return shot;
    };
    check.action = [](Game_Tutorial_Manager& m) {
        m.Next_Step(kCheckStepDelay * 2);
        if (m.arrowfire) m.arrowfire->SetActive(false);
    };
}

// Steps 5 and 6: an enemy stands on the map; then, once the step's panel has been up a moment,
// the fight button is pointed out; the fight has begun when no enemy on the map still waits.
void AddSpawnAndFightChecks(Entity& e, Game_Tutorial_Manager& manager) {
    TutorialStepCheck& spawned = e.AddComponent<TutorialStepCheck>();
    spawned.step = 5;
    spawned.condition = [] { return IsFightCanvas::ins && IsFightCanvas::ins->IsNpcActive(); };
    spawned.action = [](Game_Tutorial_Manager& m) { m.Next_Step(kCheckStepDelay); };

    TutorialStepCheck& hint = e.AddComponent<TutorialStepCheck>();
    hint.step = 6;
    auto up = std::make_shared<float>(0.f);
    const Ref<Entity> panel = manager.bgBlacks[6];
    hint.condition = [up, panel] {
        if (!panel || !panel->ActiveSelf()) return false;
        *up += Time::DeltaTime();
        return *up >= kFightHintDelay;
    };
    hint.action = [](Game_Tutorial_Manager& m) { m.OnFightButton(); };

    TutorialStepCheck& fought = e.AddComponent<TutorialStepCheck>();
    fought.step = 6;
    const Ref<Entity> arrow = manager.fightbutton;
    fought.condition = [arrow] {
        const IsFightCanvas* fight = IsFightCanvas::ins.Get();
        return arrow && arrow->ActiveSelf() && fight && fight->IsNpcActive() &&
               !fight->IsNpcAttack();
    };
    fought.action = [](Game_Tutorial_Manager& m) { m.Next_Step(kCheckStepDelay); };
}

// A check point on the pickup: a trigger of its own round the pickup, the pickup's trigger's own
// shape unless a size is given.
PointCheckTutorial& Point(Scene& scene, const char* name, const Entity& pickup,
                          std::optional<Vector3> size = std::nullopt) {
    Entity& point = scene.CreateEntity(name);
    point.GetTransform().SetPosition(pickup.GetTransform().Position());
    BoxCollider& trigger = point.AddComponent<BoxCollider>();
    if (size) {
        trigger.SetSize(*size);
    } else if (const auto* shape = pickup.GetComponent<BoxCollider>()) {
        trigger.SetSize(shape->Size());
        trigger.SetCenter(shape->Center());
    }
    trigger.SetIsTrigger(true);
    return point.AddComponent<PointCheckTutorial>();
}

void BuildCheckPoints(Scene& scene, Game_Tutorial_Manager& manager) {
    using Solvane::Frontline::JeckpackHolderManager;
    if (Entity* e = scene.Find("JeckpackHolderManager"))
        if (auto* holder = e->GetComponent<JeckpackHolderManager>();
            holder && !holder->jeckpack_Boxes.empty() && holder->jeckpack_Boxes.front()) {
            auto& box = *holder->jeckpack_Boxes.front();
            PointCheckTutorial& point =
                Point(scene, "Tutorial Jetpack Point", box.GetEntity(), kJetpackPoint);
            point.jeckpackHolder = Ref<JeckpackHolderManager>(*holder);
            point.jeckpackBox = Ref<Solvane::Frontline::Jeckpack_Box>(box);
            point.managerTutorial = Ref<Game_Tutorial_Manager>(manager);
        }
    if (Entity* e = scene.Find("WeaponHolderManager"))
        if (auto* holder = e->GetComponent<WeaponHolderManager>();
            holder && !holder->objects.empty() && holder->objects.front())
            if (auto* box = holder->objects.front()->GetComponent<Switch_Gun_Box>()) {
                PointCheckTutorial& point = Point(scene, "Tutorial Weapon Point", box->GetEntity());
                point.weaponHolder = Ref<WeaponHolderManager>(*holder);
                point.weaponBox = Ref<Switch_Gun_Box>(*box);
                point.managerTutorial = Ref<Game_Tutorial_Manager>(manager);
            }
}

}  // namespace

Game_Tutorial_Manager& BuildTutorial(Scene& scene, MapSceneParts& parts, Entity& complete) {
    Entity& root = *scene.Find("Game_Tutorial_Manager");
    Game_Tutorial_Manager& manager = *root.GetComponent<Game_Tutorial_Manager>();
    Entity& layer = *parts.canvas.safeArea;

    for (int step = 0; step < 8; ++step) manager.bgBlacks.emplace_back(Panel(layer, step));
    manager.bgBlacks.emplace_back(complete);

    Assets& assets = scene.GetEngine().GetAssets();
    AudioSource& voice = root.AddComponent<AudioSource>();
    voice.SetPlayOnAwake(false);
    manager.audioSource = Ref<AudioSource>(voice);
    for (int step = 0; step < sound::names::kTutorialSteps; ++step)
        manager.audioClips.push_back(
            assets.Get<AudioClip>(sound::names::kTutorialVoice + std::to_string(step)));

    // The controls come up step by step.
    Entity& look = Hint(layer, kLookHint, "<<  DRAG TO LOOK  >>", Vector2(0.5f), Vector2(0, -220),
                        Vector2(900, 100));
    AddLookCheck(look, parts.player.cameraWorld->GetTransform());
    manager.rot_check = Ref<Entity>(look);
    manager.move_check = Ref<Entity>(Hidden(parts.controls.joystick->GetEntity()));
    manager.jeckButton = Ref<Entity>(Hidden(parts.controls.jetpack->GetEntity()));
    manager.shotButton = Ref<Entity>(Hidden(parts.controls.fire->GetEntity()));
    manager.FireGun = Ref<Entity>(Hidden(*parts.controls.modes.row));
    manager.arrowfire = Ref<Entity>(
        Hint(layer, kFireArrow, "FIRE  >>", Vector2(1, 0), Vector2(-560, 200), Vector2(360, 100)));
    if (Transform* menu = layer.GetTransform().Find(ui::kSpawnMenuButton))
        manager.listSpawmEnemy = Ref<Entity>(Wrap(menu->GetEntity(), kSpawnMenuEntry));
    manager.fightbutton = Ref<Entity>(Wrap(*parts.canvas.fightButton, kFightEntry));
    if (Transform* drag = parts.controls.modes.dragUi->GetTransform().Find(kDragControl))
        manager.dragObj = Ref<Entity>(Hidden(drag->GetEntity()));

    AddShotCheck(root);
    AddSpawnAndFightChecks(root, manager);
    BuildCheckPoints(scene, manager);
    return manager;
}

}  // namespace content::scenes
