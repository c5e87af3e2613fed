#include "content/scenes/MapShip.h"

#include "content/scenes/MapScene.h"
#include "content/templates/Projectiles.h"
#include "content/templates/StarShip.h"
#include "content/templates/Teleporter.h"
#include "content/ui/ShipControls.h"
#include "controls/CameraInputHandle.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/joystick/FixedJoystick.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "spawn/Pooling_Fx_Bullet.h"
#include "spawn/UiManager.h"
#include "tools/Gun_Fire_Ship.h"
#include "tools/Star_Ship_Controller.h"
#include "tools/Star_Ship_Sensor.h"

namespace content::scenes {

using namespace platform;

namespace {
constexpr float kRollRate = 90.f;  // degrees per second, either way
// Where a pad stands from the place it serves, and where its traveller arrives: a few metres
// off, so nobody lands on another pad.
const Vector3 kPadBesideShip(7, 0, 0);
const Vector3 kArrivalBesideShip(-7, 0, 0);
const Vector3 kPadBesideStart(0, 0, 8);
const Vector3 kArrivalBesideStart(0, 0, -4);

// The maps whose worlds hold a landing pad for the ship.
bool HoldsShip(const std::string& sceneName) {
    return sceneName == "Game_2";
}

void BindShip(const templates::StarShipParts& ship, const ui::ShipControlsParts& controls,
              EventTrigger& board) {
    const Ref<Star_Ship_Controller> s(*ship.controller);
    board.onPointerDown.AddListener([s](const PointerEventData&) {
        if (!s || s->isFly) return;
        s->OnShip();
        if (UiManager::ins) UiManager::ins->Action_Control_Ship(true);
    });
    controls.leave->onPointerDown.AddListener([s](const PointerEventData&) {
        if (!s || !s->isFly) return;
        s->EndShip();
        if (UiManager::ins) UiManager::ins->Action_Control_Ship(false);
    });
    controls.rollLeft->onPointerDown.AddListener([s](const PointerEventData&) {
        if (s) s->OnRot(kRollRate);
    });
    controls.rollRight->onPointerDown.AddListener([s](const PointerEventData&) {
        if (s) s->OnRot(-kRollRate);
    });
    for (EventTrigger* roll : {controls.rollLeft, controls.rollRight})
        roll->onPointerUp.AddListener([s](const PointerEventData&) {
            if (s) s->EndRot();
        });
    const Ref<Gun_Fire_Ship> g(*ship.gun);
    controls.fire->onPointerDown.AddListener([g](const PointerEventData&) {
        if (g) g->Shot_Gun();
    });
    controls.fire->onPointerUp.AddListener([g](const PointerEventData&) {
        if (g) g->End_Shot_Gun();
    });
}

// The ship's bullets come from the map's projectile pools, with a parent of their own.
void GiveShipBullets(Scene& scene, Gun_Fire_Ship& gun) {
    Entity* pools = scene.Find("Pools");
    Pooling_Fx_Bullet* shots = pools ? pools->GetComponent<Pooling_Fx_Bullet>() : nullptr;
    if (!shots) return;
    if (!shots->data_shipBullet._shotGun)
        shots->data_shipBullet = {
            templates::ShipBulletTemplate(),
            {},
            Ref<Transform>(pools->CreateChild("Ship Bullets").GetTransform())};
    gun.pooling_bullet = Ref<Pooling_Fx_Bullet>(*shots);
    Physics::IgnoreLayerCollision(templates::kProjectileLayer, templates::kShipLayer);
}
}  // namespace

void BuildShipAndTeleporters(Scene& scene, MapSceneParts& parts) {
    const worlds::WorldInfo& world = parts.world;
    if (!HoldsShip(world.sceneName) || world.shipSpots.empty()) return;
    const Vector3 spot = world.shipSpots.front();

    Entity& root = scene.CreateEntity("Star Ship");
    // Hovering over its pad, the nose towards the map's middle.
    root.GetTransform().SetPositionAndRotation(spot + Vector3(0, 1.6f, 0),
                                               math::LookRotation(Vector3(-spot.x, 0, -spot.z)));
    const templates::StarShipParts ship = templates::BuildStarShip(root);
    // The ship camera sees the map as the player's does.
    const Camera& eye = *parts.player.cameraWorld;
    ship.camera->SetBackgroundColor(eye.BackgroundColor());
    ship.camera->SetFarClipPlane(eye.FarClipPlane());

    ui::ShipControlsParts controls = ui::BuildShipControls(*parts.canvas.safeArea);
    EventTrigger& board = ui::BuildBoardButton(*parts.controls.root);
    Star_Ship_Controller& ctl = *ship.controller;
    ctl.player = Ref<Entity>(*parts.player.root);
    ctl.uI_Play = Ref<Entity>(*parts.controls.root);
    ctl.uI_Ship = Ref<Entity>(*controls.root);
    ctl.joystick = Ref<Joystick>(*controls.joystick);
    ctl.m_cameraInputHandle = Ref<CameraInputHandle>(*controls.look);
    ship.sensor->open_Door_Ship = Ref<Entity>(board.GetEntity());
    if (auto* panels = parts.canvas.canvas->GetComponent<UiManager>())
        panels->control_Ship = Ref<Entity>(*controls.root);
    GiveShipBullets(scene, *ship.gun);
    BindShip(ship, controls, board);

    // One pad by the start takes the player to the ship, one by the ship brings it back.
    templates::BuildTeleporter(scene, "Teleporter To Ship", world.playerSpawn + kPadBesideStart,
                               spot + kArrivalBesideShip);
    templates::BuildTeleporter(scene, "Teleporter To Start", spot + kPadBesideShip,
                               world.playerSpawn + kArrivalBesideStart);
}

}  // namespace content::scenes
