// What a player sees over a map: the health label readable over the blood, the spawn-kind
// button only where something can be spawned, the free camera's clear view from where the
// player stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "content/scenes/MapScene.h"
#include "core/flow/Player_Hp.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace {

using namespace platform;

class HudScenario : public scenarios::ScenarioFixture {
  protected:
    // Index in the game canvas's drawing order of the first graphic on entity e or below it.
    int DrawIndex(const Entity& e) {
        const std::vector<Graphic*> order =
            Find("Game Canvas").GetComponent<Canvas>()->GraphicsInDrawOrder();
        for (std::size_t i = 0; i < order.size(); ++i)
            for (const Transform* t = &order[i]->GetTransform(); t; t = t->Parent())
                if (&t->GetEntity() == &e) return int(i);
        return -1;
    }
};

TEST_F(HudScenario, TheHealthLabelIsOutlinedAndDrawnOverTheBloodItFlashes) {
    ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));
    RunFor(0.5f);
    Find("Player").GetComponent<Player_Hp>()->ChangeHp(260);
    Frames(1);
    Entity& overlay = Find("Blood Overlay");
    ASSERT_TRUE(overlay.ActiveInHierarchy());
    Entity& bar = Find("Health Bar");
    const std::vector<Text*> labels = bar.GetComponentsInChildren<Text>();
    ASSERT_GT(labels.size(), 4u) << "the label and its outline";
    for (const Text* t : labels) EXPECT_EQ(t->GetText(), "240/500");
    const int bloodAt = DrawIndex(overlay), barAt = DrawIndex(bar);
    ASSERT_GE(bloodAt, 0);
    EXPECT_GT(barAt, bloodAt) << "the bar is drawn after (over) the blood";
}

}  // namespace
