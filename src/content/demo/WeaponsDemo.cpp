// "demo/weapons": the first map with a squad of enemies 14 m in front of the player, under
// fire from ten unseen automatic weapons and three explosions a second, a beam grenade that
// lands among them and burns from 2 s on, and a grenade thrown by the player every 2 s, so
// tracers, impacts, blood, explosions with their flash and the beam can be watched (and shot:
// --frames 200 catches the beam).
#include <cmath>

#include "content/demo/Barrage.h"
#include "content/demo/DemoScenes.h"
#include "content/scenes/MapScene.h"
#include "frontline/Character.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "spawn/PoolingManager.h"
#include "spawn/Pooling_Fx_Bullet.h"

namespace content {
namespace {

using namespace platform;

constexpr float kAhead = 14.f;  // metres from the player to the squad
constexpr int kSquad = 6;
constexpr float kThrowEvery = 2.f;  // seconds between the player's grenades

// Places the squad and the beam grenade once the map has started, and throws the grenades.
class WeaponsShow : public Component {
  public:
    Vector3 centre{0};
    Ref<Solvane::Frontline::Character> character;

    void Start() override {
        if (PoolingManager* pools = PoolingManager::ins.Get())
            for (int i = 0; i < kSquad; ++i)
                pools->InitModNpc(i % 2, centre + Vector3(float(i - kSquad / 2) * 1.6f, 0, 0));
        if (Pooling_Fx_Bullet* shots = Pooling_Fx_Bullet::ins.Get())
            if (Entity* beam = shots->GetGrenade(centre + Vector3(0.5f, 6, 1.5f)))
                if (auto* body = beam->GetComponent<Rigidbody>()) body->SetVelocity({0, -4, 0});
        InvokeRepeating(
            [this] {
                if (character) character->Grenade();
            },
            kThrowEvery, kThrowEvery);
    }
};

}  // namespace

void RegisterWeaponsDemo(Engine& engine) {
    engine.RegisterScene("demo/weapons", [](Scene& scene) {
        const scenes::MapSceneParts parts = scenes::BuildMapScene(scene, {.sceneName = "Game_1"});
        const Transform& player = parts.player.root->GetTransform();
        const Vector3 centre = parts.world.playerSpawn + player.Forward() * kAhead;
        Entity& show = scene.CreateEntity("Weapons Show");
        auto& s = show.AddComponent<WeaponsShow>();
        s.centre = centre;
        s.character = parts.player.character;
        auto& barrage = show.AddComponent<Barrage>();
        barrage.centre = centre;
        barrage.radius = 6;
        barrage.shooters = 10;
        barrage.explosionsPerSecond = 3;
    });
}

}  // namespace content
