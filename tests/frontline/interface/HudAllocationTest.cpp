// The whole display as a map lays it out, over a player that moves, shoots and looks from an
// NPC to the deck and back, allocates nothing frame after frame once it has ticked a few times.
#include <gtest/gtest.h>

#include "HeapCount.h"
#include "HudKit.h"
#include "content/ui/UiKit.h"
#include "content/ui/WeaponHud.h"
#include "frontline/interface/Crosshair_ChangeColor.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace hud_test;
using platform::Vector3;

TEST_F(HudFixture, TheDisplayAllocatesNothingOnceWarmedUp) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    MakePlayer();
    player.weapons[0]->body = Picture("rifle");
    player.character->grenadesTotal = player.character->grenadesCurrent = 3;
    platform::Scene& scene = engine().ActiveScene();
    platform::Entity& npc = scene.CreateEntity("NPC");
    npc.GetTransform().SetPosition(Vector3(0, 0, 5));
    npc.AddComponent<platform::BoxCollider>();
    npc.SetLayer(GameLayer::enemyBody);
    scene.CreateEntity("Deck").AddComponent<platform::BoxCollider>().SetCenter(Vector3(5, 0, 0));
    platform::Camera& camera = scene.CreateEntity("Camera").AddComponent<platform::Camera>();

    platform::Entity& canvas = content::ui::MakeCanvas(scene, "Canvas");
    platform::Entity& safeArea = canvas.CreateChild("Safe Area");
    safeArea.AddComponent<platform::RectTransform>().Stretch();
    content::ui::WeaponHudParts hud = content::ui::BuildWeaponHud(canvas, safeArea);
    hud.tint->camera = camera;

    // Two seconds of play: walking, a burst, a jump, looking at the NPC and away.
    auto play = [&] {
        for (int second = 0; second < 2; ++second) {
            player.character->movement = platform::Vector2(0, 1);
            player.character->shotsFired = 5;
            player.weapons[0]->current = 12;
            camera.GetTransform().SetForward(Vector3(0, 0, 1));
            Frames(8, kFrame);
            player.movement->grounded = false;
            player.movement->velocity = Vector3(0, 2, 0);
            player.character->shotsFired = 0;
            player.weapons[0]->current = 30;
            camera.GetTransform().SetForward(Vector3(1, 0, 0));
            Frames(8, kFrame);
            player.movement->grounded = true;
        }
    };
    play();
    ASSERT_FALSE(hud.tint->isColor) << "the deck was met last";
    const std::uint64_t before = testing_support::HeapAllocations();
    play();
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u);
}

}  // namespace
