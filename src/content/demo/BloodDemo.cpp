// "demo/blood": the first map with its player taking a hit of 20 points every 1.5 s, from 1 s
// on, so the blood flash can be watched (and shot: --frames 64 catches it at its strongest,
// --frames 90 as it drains). Health is topped up before it runs low, so the player never dies.
#include "content/demo/DemoScenes.h"
#include "content/scenes/MapScene.h"
#include "core/flow/Player_Hp.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"

namespace content {
namespace {

using namespace platform;

constexpr float kFirstHit = 1.f, kHitEvery = 1.5f, kHit = 20;

// Hits the player at a steady beat.
class Beating : public Component {
  public:
    Ref<Player_Hp> player;

    void Start() override {
        InvokeRepeating(
            [this] {
                if (!player) return;
                if (player->hp <= 2 * kHit) player->InitHealth();
                player->ChangeHp(kHit);
            },
            kFirstHit, kHitEvery);
    }
};

}  // namespace

void RegisterBloodDemo(Engine& engine) {
    engine.RegisterScene("demo/blood", [](Scene& scene) {
        const scenes::MapSceneParts parts = scenes::BuildMapScene(scene, {.sceneName = "Game_1"});
        scene.CreateEntity("Beating").AddComponent<Beating>().player =
            Ref<Player_Hp>(parts.player.root->GetComponent<Player_Hp>());
    });
}

}  // namespace content
