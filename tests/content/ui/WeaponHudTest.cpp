// The display as the canvas builder lays it out: the prompt fades in while its animator's
// "Visible" is set and out when it is cleared, and no piece of the display takes a touch.
#include <gtest/gtest.h>

#include "content/ui/UiKit.h"
#include "content/ui/WeaponHud.h"
#include "frontline/interface/TextInteraction.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

class WeaponHudTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine().RegisterScene("HUD", [this](Scene& scene) {
            Entity& canvas = content::ui::MakeCanvas(scene, "Canvas");
            Entity& safeArea = canvas.CreateChild("Safe Area");
            safeArea.AddComponent<RectTransform>().Stretch();
            parts = content::ui::BuildWeaponHud(canvas, safeArea);
        });
        ASSERT_TRUE(engine().LoadSceneNow("HUD"));
        // Without a player the elements take none; the service's absence is said once.
        ExpectError("IGameModeService not registered");
    }
    content::ui::WeaponHudParts parts;
};

TEST_F(WeaponHudTest, ThePromptFadesInWhileVisibleAndOutWhenNot) {
    Animator& animator = *parts.interaction->animator;
    const CanvasGroup& group = *parts.interaction->GetEntity().GetComponent<CanvasGroup>();
    RunFor(0.5f);
    EXPECT_EQ(group.alpha, 0.f) << "hidden at first";
    animator.SetBool("Visible", true);
    Frames(2);
    EXPECT_GT(group.alpha, 0.f);
    EXPECT_LT(group.alpha, 1.f) << "on its way in";
    RunFor(0.5f);
    EXPECT_EQ(group.alpha, 1.f);
    animator.SetBool("Visible", false);
    RunFor(0.5f);
    EXPECT_EQ(group.alpha, 0.f);
}

TEST_F(WeaponHudTest, NoPieceTakesATouch) {
    Frames(1);
    for (Entity* root : {parts.crosshairLayer, parts.root})
        for (const Graphic* g : root->GetComponentsInChildren<Graphic>(true)) {
            const ScreenRect r = g->GetRectTransform()->GetScreenRect();
            EXPECT_FALSE(g->Raycast(r.Center())) << g->GetEntity().Name();
        }
    EXPECT_TRUE(
        EventSystem::Current()
            .RaycastAll(parts.weaponPanel->GetComponent<RectTransform>()->GetScreenRect().Center())
            .empty());
}

}  // namespace
