// "demo/drag": the drag tool on the battleship's deck, played through once by the drag
// joystick as a finger would: an enemy is placed five metres ahead, grabbed, lifted over the
// deck on the curved line, held there a moment, swung to the right and let go while swinging;
// it flies on, falls to the deck and, when the fight is called a few seconds later, comes back
// to fight the player.
#include "content/demo/DemoScenes.h"
#include "content/scenes/MapScene.h"
#include "controls/Drag_JoyStick.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "spawn/PoolingManager.h"

namespace content {

using namespace platform;

namespace {

constexpr int kDemoPointer = -103;  // none of the mouse's, the fingers' or the key holds'

class DragDemoDriver : public Component {
  public:
    Ref<Drag_JoyStick> stick;
    Ref<Transform> player;

    void Start() override { StartRoutine(PlayThrough()); }

  private:
    PointerEventData At(Vector2 pull) const {
        PointerEventData data;
        data.pointerId = kDemoPointer;
        if (const RectTransform* bg = stick ? stick->background.Get() : nullptr) {
            const ScreenRect ring = bg->GetScreenRect();
            data.position = ring.Center() + pull * ring.size * 0.5f;
        }
        return data;
    }
    // Holds the joystick pulled by pull for seconds of game time.
    Routine Pull(Vector2 pull, float seconds) {
        for (float t = 0; t < seconds; t += Time::DeltaTime()) {
            if (stick) stick->OnDrag(At(pull));
            co_await NextFrame{};
        }
    }
    Routine PlayThrough() {
        co_await Seconds{0.3f};
        if (!PoolingManager::ins || !player || !stick) co_return;
        PoolingManager::ins->InitCharacter(player->Position() + player->Forward() * 5.f);
        co_await Seconds{0.2f};
        stick->OnPointerDown(At(Vector2(0)));
        co_await Pull(Vector2(0, 0.7f), 0.3f);
        co_await Pull(Vector2(0), 1.f);
        co_await Pull(Vector2(1, 0), 0.25f);
        stick->OnPointerUp(At(Vector2(1, 0)));
        co_await Seconds{4.f};
        if (PoolingManager::ins) PoolingManager::ins->InitNPCAttack(true);
    }
};

void Build(Scene& scene) {
    const scenes::MapSceneParts map = scenes::BuildMapScene(scene, {.sceneName = "Game_1"});
    Entity* joystick = scene.Find("Drag Joystick");
    DragDemoDriver& driver = scene.CreateEntity("Drag Demo").AddComponent<DragDemoDriver>();
    if (joystick) driver.stick = Ref<Drag_JoyStick>(joystick->GetComponent<Drag_JoyStick>());
    driver.player = Ref<Transform>(map.player.root->GetTransform());
}

}  // namespace

void RegisterDragDemo(Engine& engine) {
    engine.RegisterScene("demo/drag", Build);
}

}  // namespace content
