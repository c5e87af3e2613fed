// The ally's hand trigger: it hurts only enemy and nextbot bodies (layer 7 with a controller),
// lands at most one hit per swing and none sooner than the record's attack rate.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/vocabulary/Character_Data.h"
#include "core/vocabulary/Layers.h"
#include "npc/Ally_Attack.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace {

using platform::Entity;
using platform::Vector3;

// Each call makes its own record, so no two controllers built from it share their numbers.
std::shared_ptr<Character_Data> Record(float health, float attack, float rate) {
    auto data = std::make_shared<Character_Data>();
    data->health = health;
    data->attack = attack;
    data->attack_rate = rate;
    return data;
}

// The defaults describe a valid target, so an empty pair of braces in a body list stands for an
// enemy with a controller.
struct Body {
    int layer = GameLayer::enemyBody;
    bool controller = true;
};

class AllyMelee : public testing_support::EngineFixture {
  protected:
    // An ally at the origin whose 1 m hand trigger sits 1 m in front of it, and one body per
    // entry standing inside that trigger.
    void Build(std::vector<Body> bodies) {
        // The builder captures the list by value because the engine keeps it beyond this
        // statement; through this it fills in the fixture's pointers when the scene loads.
        engine().RegisterScene("Melee", [this, bodies](platform::Scene& s) {
            Entity& ally = s.CreateEntity("Ally");
            ally.SetLayer(GameLayer::convertedAlly);
            ally.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
            allyControl = &ally.AddComponent<NPC_Charater_Control>();
            allyControl->titleNpc = TitleNpc::alliance;
            allyControl->character_Data = Record(50, 10, 0.5f);
            Entity& hand = ally.CreateChild("Hand");
            hand.SetLayer(GameLayer::convertedAlly);
            hand.GetTransform().SetLocalPosition({0, 1, 1});
            auto& trigger = hand.AddComponent<platform::BoxCollider>();
            trigger.SetSize(Vector3(1));
            trigger.SetIsTrigger(true);
            // The hand starts switched off, so that a body already standing in it is not struck
            // before a swing is opened.
            trigger.SetEnabled(false);
            hit = &ally.AddComponent<Ally_Attack>();
            hit->control = allyControl;
            hit->collider = &trigger;
            for (const Body& b : bodies) {
                Entity& e = s.CreateEntity("Body");
                e.SetLayer(b.layer);
                // The hand box covers z 0.5 to 1.5 and y 0.5 to 1.5. A capsule of radius 0.3 at z
                // 1.2 covers z 0.9 to 1.5 and y 0 to 2, so every body overlaps it without moving.
                e.GetTransform().SetPosition({0, 0, 1.2f});
                e.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
                auto& capsule = e.AddComponent<platform::CapsuleCollider>();
                capsule.SetCenter({0, 1, 0});
                capsule.SetHeight(2);
                capsule.SetRadius(0.3f);
                NPC_Charater_Control* c = nullptr;
                if (b.controller) {
                    c = &e.AddComponent<NPC_Charater_Control>();
                    c->character_Data = Record(100, 1, 1);
                }
                // A body without a controller adds a null, which keeps the indices of targets in
                // step with those of bodies.
                targets.push_back(c);
            }
        });
        ASSERT_TRUE(engine().LoadSceneNow("Melee"));
        Frames(2);
    }

    // Sums the loss over all the bodies, so a test need not know which one was struck. The 100
    // must match the health Build gives them: with two enemies at 90 and 100 the result is 10.
    float DamageDealt() const {
        float sum = 0;
        for (auto* t : targets)
            if (t) sum += 100 - t->health;
        return sum;
    }
    bool HandOn() const { return hit->collider->Enabled(); }

    NPC_Charater_Control* allyControl = nullptr;
    Ally_Attack* hit = nullptr;
    std::vector<NPC_Charater_Control*> targets;
};

TEST_F(AllyMelee, HurtsOnlyLayerSevenBodiesWithAController) {
    struct Case {
        const char* what;
        Body body;
        bool hurt;
    };
    const Case cases[] = {
        {"an enemy body", {GameLayer::enemyBody, true}, true},
        {"a layer-7 collider without a controller", {GameLayer::enemyBody, false}, false},
        {"a fellow ally", {GameLayer::convertedAlly, true}, false},
        {"the player's layer", {GameLayer::player, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Build only appends, so without this targets[0] would still point to the body of the
        // preceding case.
        targets.clear();
        // The second body is an ally in every case, a bystander in the same trigger that must keep
        // its full health whatever happens to the first.
        Build({c.body, {GameLayer::convertedAlly, true}});
        EXPECT_FLOAT_EQ(hit->dame, 10) << "the damage comes from the ally's record";
        hit->Attack();
        Frames(3);
        // Null in the case without a controller; there the hand staying on is what shows that no
        // hit was counted.
        if (targets[0]) {
            EXPECT_FLOAT_EQ(targets[0]->health, c.hurt ? 90 : 100);
        }
        EXPECT_FLOAT_EQ(targets[1]->health, 100);
        EXPECT_EQ(HandOn(), !c.hurt) << "a hit switches the hand off; a miss leaves it on";
    }
}

TEST_F(AllyMelee, OneSwingLandsOneHitAndNoneSoonerThanTheAttackRate) {
    Build({{}, {}});
    EXPECT_FALSE(HandOn()) << "no swing, no trigger";
    hit->Attack();
    Frames(3);
    EXPECT_FLOAT_EQ(DamageDealt(), 10) << "two enemies in reach: only the first one is hurt";
    EXPECT_FALSE(HandOn());

    // The swing is still open and Attack is not called again. With a rate of 0.5 s, 0.3 s is too
    // early for a second hit and 0.6 s is late enough, while a third would need about 1 s.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(DamageDealt(), 10) << "still within attack_rate of the last hit";
    EXPECT_FALSE(HandOn());
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(DamageDealt(), 20) << "past attack_rate the swing strikes again";

    hit->EndAttack();
    EXPECT_FALSE(HandOn());
    // Three times the attack rate, long enough for a swing left open to strike again.
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(DamageDealt(), 20) << "a closed swing never strikes";
}

TEST_F(AllyMelee, AFallenAllyClosesItsSwing) {
    // The list is empty, so no hit can switch the hand off and only the ally's death can close the
    // swing.
    Build({});
    hit->Attack();
    Frames(2);
    ASSERT_TRUE(HandOn());
    // More than the ally's 50 health, so this one blow kills it.
    allyControl->HitHealth(100, false);
    Frames(2);
    EXPECT_FALSE(hit->isAttack);
    EXPECT_FALSE(HandOn());
}

}  // namespace
