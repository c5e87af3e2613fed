// The bar over an NPC follows its health, hides at full health, at death and in the hunt map,
// and turns with the player; a large NPC gets its size, record and reach back on leaving play.
#include <gtest/gtest.h>

#include <memory>

#include "core/vocabulary/Character_Data.h"
#include "frontline/Character.h"
#include "modes/ManagerHunt.h"
#include "npc/Health_Bar_Npc.h"
#include "npc/NPC_Charater_Control.h"
#include "npc/NpcBossChangeSize.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using platform::Entity;
using platform::SpriteRenderer;
using platform::Vector3;

// Only health is set. Each call makes a separate object, which lets a test tell one record from
// another by identity as well as by content.
std::shared_ptr<Character_Data> Record(float health) {
    auto data = std::make_shared<Character_Data>();
    data->health = health;
    return data;
}

class HealthBar : public testing_support::EngineFixture {
  protected:
    // The lambda runs when the scene is loaded and fills in the pointers below, so a test must
    // call Build before it uses them. The presence of a ManagerHunt is the one difference between
    // the two scenes.
    void Build(bool hunt) {
        engine().RegisterScene("Bars", [this, hunt](platform::Scene& s) {
            if (hunt) s.CreateEntity("Hunt").AddComponent<ManagerHunt>();
            player = &s.CreateEntity("Player");
            player->AddComponent<Solvane::Frontline::Character>();
            Entity& npc = s.CreateEntity("Npc");
            control = &npc.AddComponent<NPC_Charater_Control>();
            control->character_Data = Record(50);
            Entity& holder = npc.CreateChild("HealthBar");
            frame = &holder.AddComponent<SpriteRenderer>();
            fill = &holder.CreateChild("Fill").AddComponent<SpriteRenderer>();
            bar = &holder.AddComponent<Health_Bar_Npc>();
            bar->control = control;
            bar->sprite = fill;
            control->health_bar = bar;
        });
        ASSERT_TRUE(engine().LoadSceneNow("Bars"));
        // Gives the components their first frames, after which the bar has taken its maximum from
        // the record.
        Frames(2);
    }
    // Shown and Hidden are not opposites: with only one of the two renderers enabled both are
    // false, so a half-hidden bar fails either check.
    bool Shown() const { return frame->Enabled() && fill->Enabled(); }
    bool Hidden() const { return !frame->Enabled() && !fill->Enabled(); }
    float Width() const { return fill->GetTransform().LocalScale().x; }

    Entity* player = nullptr;
    NPC_Charater_Control* control = nullptr;
    Health_Bar_Npc* bar = nullptr;
    SpriteRenderer* frame = nullptr;
    SpriteRenderer* fill = nullptr;
};

// The fill's width is health over the record's 50: 40 / 50 = 0.8, then 10 / 50 = 0.2. The last hit
// takes health to -15, and the width stops at 0 instead of turning negative. Init starts the same
// NPC on a new life, so 45 health gives 0.9 again.
TEST_F(HealthBar, FollowsHealthHiddenAtFullHealthAndAtDeath) {
    Build(false);
    EXPECT_FLOAT_EQ(bar->health_Max, 50);
    EXPECT_TRUE(Hidden()) << "a full-health NPC shows no bar";

    control->HitHealth(10, false);
    EXPECT_TRUE(Shown()) << "the first hit shows it";
    EXPECT_FLOAT_EQ(Width(), 0.8f);
    control->HitHealth(30, false);
    EXPECT_FLOAT_EQ(Width(), 0.2f);

    control->HitHealth(25, false);
    EXPECT_TRUE(Hidden()) << "a dead NPC shows no bar";
    EXPECT_FLOAT_EQ(Width(), 0);

    control->Init();
    EXPECT_TRUE(Hidden()) << "a fresh life starts at full health";
    EXPECT_FLOAT_EQ(Width(), 1) << "and a full fill waiting for the next hit";
    control->HitHealth(5, false);
    EXPECT_FLOAT_EQ(Width(), 0.9f);
}

TEST_F(HealthBar, AFillNeverOutgrowsItsFrame) {
    Build(false);
    // 100 / 50 would make the fill twice as wide as its frame; the width is held at 1.
    control->ActionStandup();  // a raised NPC stands at 100 health, twice its record's
    bar->IsHealth();
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Width(), 1);
}

// The yaw is copied at intervals of 0.15 s, not each frame. One step of 0.05 s is too early, while
// four steps make 0.2 s and must include a copy. The player's pitch of 20 is there to show that it
// is left out.
TEST_F(HealthBar, TurnsToThePlayersYawEveryFewFrames) {
    Build(false);
    player->GetTransform().SetEulerAngles({20, 90, 0});
    Frames(1, 0.05f);
    EXPECT_NEAR(bar->GetTransform().EulerAngles().y, 0, 1e-3f) << "not yet 0.15 s";
    Frames(3, 0.05f);
    const Vector3 e = bar->GetTransform().EulerAngles();
    EXPECT_NEAR(e.y, 90, 1e-3f);
    EXPECT_NEAR(e.x, 0, 1e-3f) << "only the yaw is copied";
}

TEST_F(HealthBar, TheHuntMapShowsNoBars) {
    Build(true);
    EXPECT_FALSE(bar->GetEntity().ActiveSelf());
    // Outside the hunt this first hit would bring the bar up; here the bar's whole entity is
    // inactive, so it stays unseen.
    control->HitHealth(10, false);
    EXPECT_FALSE(bar->GetEntity().ActiveInHierarchy());
}

// There are two ways out of play, switching off the entity and disabling the component alone, and
// each must undo the growth. The NPC is grown again in between, or the second check would pass on
// values left by the first.
TEST_F(HealthBar, ALargeNpcGetsItsSizeRecordAndReachBackOnLeavingPlay) {
    Build(false);
    auto record = control->character_Data;
    auto& reset = control->GetEntity().AddComponent<NpcBossChangeSize>();
    reset.size = Vector3(1);
    reset.character = record;
    reset.NPC_Charater_Control = control;
    reset.maxAttack = 2;
    Frames(1);

    // Changes all three values that the component restores. Record(500) is a different object, so
    // finding the first record again proves it was handed back.
    auto grow = [&] {
        control->GetTransform().SetLocalScale(Vector3(3));
        control->character_Data = Record(500);
        control->maxAttackDis = 6;
    };
    grow();
    control->GetEntity().SetActive(false);  // back to the pool
    EXPECT_EQ(control->GetTransform().LocalScale(), Vector3(1));
    EXPECT_EQ(control->character_Data, record);
    EXPECT_FLOAT_EQ(control->maxAttackDis, 2);

    control->GetEntity().SetActive(true);
    grow();
    reset.SetEnabled(false);
    EXPECT_EQ(control->GetTransform().LocalScale(), Vector3(1));
    EXPECT_EQ(control->character_Data, record);
    EXPECT_FLOAT_EQ(control->maxAttackDis, 2);
}

}  // namespace
