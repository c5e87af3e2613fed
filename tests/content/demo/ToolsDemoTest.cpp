#include <gtest/gtest.h>

#include <string>

#include "content/demo/DemoScenes.h"
#include "npc/NPC_Charater_Control.h"
#include "npc/Npc_Tool_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

class ToolsDemo : public testing_support::EngineFixture {
  protected:
    Entity& Npc(const std::string& name) {
        Entity* e = engine().ActiveScene().Find(name);
        if (!e) throw std::runtime_error("no " + name);
        return *e;
    }
    NPC_Charater_Control& Brain(const std::string& name) {
        return *Npc(name).GetComponent<NPC_Charater_Control>();
    }
    Npc_Tool_Control& Tools(const std::string& name) {
        return *Npc(name).GetComponent<Npc_Tool_Control>();
    }

    // 4.6 s into a round every column shows its effect at once.
    void ExpectEveryEffectOnShow() {
        EXPECT_TRUE(Tools("LEVITATE").islevitation);
        // A metre up at least: a body tumbling about its feet may knock against the floor.
        EXPECT_GE(Npc("LEVITATE").GetTransform().Position().y, 0.999f);
        EXPECT_NEAR(Npc("SHRINK").GetTransform().LocalScale().x, 0.512f, 1e-4f);
        EXPECT_NEAR(Npc("GROW").GetTransform().LocalScale().x, 1.44f, 1e-4f);
        EXPECT_EQ(Brain("VIRUS").titleNpc, TitleNpc::alliance);
        EXPECT_TRUE(Tools("VIRUS").fx_Electricity->ActiveInHierarchy());
        EXPECT_TRUE(Brain("IMMORTALITY").isImmortality);
        EXPECT_FLOAT_EQ(Brain("IMMORTALITY").health, Brain("IMMORTALITY").character_Data->health)
            << "its death shot was ignored";
        EXPECT_EQ(Brain("DEATH").stateNPC, StateNPC::die);
        EXPECT_EQ(Brain("RESURRECTION").stateNPC, StateNPC::die) << "raised at 4.8 s";
        EXPECT_FALSE(Npc("REMOVED").ActiveSelf());
        for (const char* name : {"LEVITATE", "SHRINK", "GROW", "VIRUS", "IMMORTALITY", "DEATH",
                                 "RESURRECTION", "REMOVED"}) {
            Entity* label = engine().ActiveScene().Find(std::string(name) + " Label");
            ASSERT_NE(label, nullptr) << name;
            EXPECT_EQ(label->GetComponent<Text>()->text.rfind(name, 0), 0u) << name;
        }
    }
};

// Two rounds: the second shows the same as the first, so the demo's resets between rounds
// (sizes, the corpse, the removed NPC) work, and nothing logs an error on the way.
TEST_F(ToolsDemo, EachColumnShowsItsEffectAndTheNextRoundShowsItAgain) {
    content::RegisterToolsDemo(engine());
    ASSERT_TRUE(engine().LoadSceneNow("demo/tools"));
    RunFor(4.6f);
    ExpectEveryEffectOnShow();
    RunFor(1);
    EXPECT_EQ(Brain("RESURRECTION").stateNPC, StateNPC::standup);
    EXPECT_FLOAT_EQ(Brain("RESURRECTION").health, 100);
    RunFor(7);
    ExpectEveryEffectOnShow();
}

}  // namespace
