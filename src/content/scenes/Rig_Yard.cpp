// "Rig_Yard": the alternate touch rig's own playground. A fenced yard in bright toy colours: the
// rig starts in the south beside its drone; to the east a gentle ramp (20 degrees) climbs onto a
// deck, to the west a steep one (55 degrees) the rig slides back down; in the north-west a lift
// rides up to a lookout and down again, and in the north-east a conveyor belt carries whoever
// stands on it back towards the start.
#include <string>

#include "content/art/Textures.h"
#include "content/scenes/MapScene.h"
#include "content/scenes/SceneBuilders.h"
#include "content/templates/TouchRig.h"
#include "content/templates/YardProps.h"
#include "content/ui/ActionHold.h"
#include "content/ui/LookPanelFeed.h"
#include "content/ui/RigControls.h"
#include "content/ui/RigControlsView.h"
#include "content/ui/UiKit.h"
#include "content/worlds/WorldKit.h"
#include "content/worlds/Worlds.h"
#include "controls/CameraControl.h"
#include "controls/CameraInputHandle.h"
#include "controls/Drone.h"
#include "controls/InputControl.h"
#include "controls/Jump_Player.h"
#include "controls/Player.h"
#include "controls/PlayerController.h"
#include "controls/PlayerInput.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Settings.h"
#include "platform/core/Transform.h"
#include "platform/input/joystick/FixedJoystick.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"

namespace content::scenes {

using namespace platform;

namespace {

constexpr float kHalf = 30.f;  // yard half width, metres
const Vector3 kStart{0, 0, -22};
const Color kSky{0.62f, 0.8f, 0.96f, 1};
// Look units of a swipe across the whole screen.
constexpr float kLookPerScreenWidth = 180.f;

void BuildYard(Scene& scene) {
    Assets& a = scene.GetEngine().GetAssets();
    worlds::WorldKit k(scene, "Rig Yard", worlds::kGroundLayer);
    const int yard = k.AddSurface(
        "Yard", Color::White(),
        art::Texture(a, "rig/yard",
                     [](auto& n) {
                         return art::Tiles(n, {{0.7f, 0.8f, 0.76f, 1}, {0.56f, 0.66f, 0.62f, 1}});
                     }),
        {4, 4});
    const int fence = k.AddSurface("Fence", {0.25f, 0.55f, 0.92f, 1});
    const int gentle = k.AddSurface("Gentle Slope", {0.35f, 0.78f, 0.42f, 1});
    const int steep = k.AddSurface("Steep Slope", {0.92f, 0.3f, 0.28f, 1});
    const int deck = k.AddSurface("Deck", {0.98f, 0.82f, 0.3f, 1});
    const int toy = k.AddSurface("Toy Block", {0.7f, 0.45f, 0.9f, 1});

    k.Deck("Yard", {0, 0, 0}, {2 * kHalf, 2 * kHalf}, yard, 1.f);
    const float h = kHalf - 0.5f;
    const Vector2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    for (int w = 0; w < 4; ++w)
        k.Wall("Fence " + std::to_string(w + 1), corners[w], corners[(w + 1) % 4], 2.f, 1.f, fence);

    // East: 3 m up over 8.24 m, 20 degrees, onto a deck.
    k.Ramp("Gentle Slope", {12, 0, -16}, {12, 3, -7.76f}, 5, gentle);
    k.Box("East Deck", {12, 1.5f, -4.5f}, {6, 3, 6.5f}, deck, deck);
    // West: 4 m up over 2.8 m, 55 degrees: too steep to stand on.
    k.Ramp("Steep Slope", {-12, 0, -14}, {-12, 4, -11.2f}, 5, steep);
    k.Box("West Deck", {-12, 2, -8.2f}, {6, 4, 6}, deck, deck);
    // North-west: the lookout the lift rides up to.
    k.Box("Lookout", {-13, 2.2f, 10}, {8, 4.4f, 8}, deck, deck);
    // Toy blocks to walk round.
    k.Cover("Toy Block", {4, 0, -6}, {1.5f, 1.5f, 1.5f}, toy, 20);
    k.Cover("Toy Block", {-4, 0, 0}, {1.2f, 2.4f, 1.2f}, fence, 0);
    k.Cover("Toy Block", {2, 0, 20}, {2, 1, 2}, steep, 35);
    k.Finish();

    templates::BuildLift(scene, {-7, 0.2f, 10}, {4, 0.3f, 4}, {0, 4.2f, 0}, worlds::kGroundLayer);
    templates::BuildConveyor(scene, {11, 0, 14}, 3, 16, 0.2f, worlds::kGroundLayer);

    SceneRenderSettings& rs = RenderSettings::Of(scene);
    rs.ambientLight = Color(0.5f, 0.52f, 0.58f, 1);
    rs.fog = true;
    rs.fogMode = SceneRenderSettings::FogMode::Linear;
    rs.fogColor = kSky;
    rs.fogStartDistance = 40;
    rs.fogEndDistance = 160;
    Entity& sun = scene.CreateEntity("Sun");
    sun.GetTransform().SetEulerAngles(Vector3(50, 35, 0));
    Light& light = sun.AddComponent<Light>(Light::Type::Directional);
    light.intensity = 0.85f;
}

// Press-and-release handlers of a control.
template <class Down, class Up>
void OnPress(EventTrigger& control, Down down, Up up) {
    control.onPointerDown.AddListener([down](const PointerEventData&) { down(); });
    control.onPointerUp.AddListener([up](const PointerEventData&) { up(); });
}

void BindControls(const ui::RigControlsParts& controls, const templates::TouchRigParts& rig,
                  const templates::DroneParts& drone) {
    InputControl& input = controls.base.root->AddComponent<InputControl>();
    input.joystick = Ref<Joystick>(*controls.base.joystick);
    auto& look = controls.base.lookPanel->AddComponent<CameraInputHandle>();
    // At the first start's sensitivity of 0.5 a swipe across the screen turns half a turn, as
    // the player's own view does.
    look.unitsPerScreenWidth = kLookPerScreenWidth;
    ui::AddLookPanelFeed(look, "Player/Look");

    rig.player->inputControl = Ref<InputControl>(input);
    rig.input->inputControl = Ref<InputControl>(input);
    rig.cameraControl->m_cameraInputHandle = Ref<CameraInputHandle>(look);
    drone.drone->inputControl = Ref<InputControl>(input);
    drone.drone->cameraInputHandle = Ref<CameraInputHandle>(look);
    drone.drone->rigCamera = Ref<Camera>(*rig.camera);
    rig.player->drone = Ref<Drone>(*drone.drone);

    const Ref<InputControl> in(input);
    const Ref<PlayerController> walker(*rig.controller);
    const Ref<Jump_Player> jump(*rig.jump);
    const Ref<Drone> flyer(*drone.drone);
    const Ref<CameraControl> view(*rig.cameraControl);
    // A jump leaves the ground only from the ground.
    OnPress(
        *controls.base.jump,
        [jump, walker] {
            if (jump) jump->OnJump();
            if (walker && walker->isGround) walker->OnFly();
        },
        [jump] {
            if (jump) jump->EndJump();
        });
    ui::AddActionHold(*controls.base.jump, "Player/Jump");
    controls.base.crouch->onPointerDown.AddListener([in](const PointerEventData&) {
        if (in) in->OnSitDown();
    });
    ui::AddActionHold(*controls.base.crouch, "Player/Crouch");
    controls.sprint->onPointerDown.AddListener([in](const PointerEventData&) {
        if (in) in->OnSprint();
    });
    ui::AddActionHold(*controls.sprint, "Player/Run");
    controls.drone->onPointerDown.AddListener([in](const PointerEventData&) {
        if (in) in->OnDrone();
    });
    ui::AddActionHold(*controls.drone, "Player/Drone");
    controls.view->onPointerDown.AddListener([view](const PointerEventData&) {
        if (view) view->ChangeProjectionCam();
    });
    ui::AddActionHold(*controls.view, "Player/View");
    OnPress(
        *controls.climb,
        [flyer] {
            if (flyer) flyer->OnUp();
        },
        [flyer] {
            if (flyer) flyer->EndUp();
        });
    ui::AddActionHold(*controls.climb, "Player/Drone Up");
    OnPress(
        *controls.descend,
        [flyer] {
            if (flyer) flyer->OnDown();
        },
        [flyer] {
            if (flyer) flyer->EndDown();
        });
    ui::AddActionHold(*controls.descend, "Player/Drone Down");
    controls.home->onClick.AddListener([] { SceneManager::LoadScene("GameMenu"); });

    auto& shown = controls.base.root->AddComponent<ui::RigControlsView>();
    shown.player = Ref<Player>(*rig.player);
    for (Entity* e : controls.onFoot) shown.onFoot.emplace_back(*e);
    for (Entity* e : controls.flying) shown.flying.emplace_back(*e);
}

}  // namespace

void BuildRig_Yard(Scene& scene) {
    BuildYard(scene);
    Entity& root = scene.CreateEntity("Rig");
    root.GetTransform().SetPosition(kStart + Vector3(0, templates::kTouchRigHeight / 2 + 0.05f, 0));
    const templates::TouchRigParts rig = templates::BuildTouchRig(root);
    rig.camera->SetBackgroundColor(kSky);
    rig.camera->SetFarClipPlane(200);
    const templates::DroneParts drone =
        templates::BuildDrone(scene, kStart + Vector3(2.5f, 2, 1), 0);
    drone.camera->SetBackgroundColor(kSky);
    drone.camera->SetFarClipPlane(200);

    Entity& canvas = ui::MakeCanvas(scene, "Rig Canvas");
    ui::RigControlsParts controls = ui::BuildRigControls(canvas);
    BindControls(controls, rig, drone);
    ui::SetShown(controls.base,
                 scene.GetEngine().System<Settings>().GetBool(kShowTouchControlsSetting, true));
}

}  // namespace content::scenes
