// The survival arena played through as a player on the desktop plays it: three rounds won with
// the pistol the round opens with, aimed by the mouse and fired by the fire button, then a death
// to round 4's wave and a revival through the death view and its rewarded ad, after which round
// 4 starts over. Every banner, every round and death event in order; nothing logged as an
// error that the game does not report by design.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "LivePoolNpcs.h"
#include "PlayerHands.h"
#include "ScenarioFixture.h"
#include "core/flow/Player_Hp.h"
#include "frontline/Character.h"
#include "frontline/InventoryBehaviour.h"
#include "frontline/WeaponBehaviour.h"
#include "modes/ManagerSurvival.h"
#include "npc/NPC_Charater_Control.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "spawn/PoolingManager.h"
#include "tools/Player_Gun_Controller.h"

namespace {

using namespace platform;
using Solvane::Frontline::Character;

constexpr int kFireFinger = 4;
constexpr std::uint64_t kSeed = 1;

class SurvivalPlaythrough : public scenarios::ScenarioFixture {
  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        Random::InitState(kSeed);
        scenarios::BindDesktopDefaults();
        ASSERT_NO_FATAL_FAILURE(OpenMap("Game_4"));
        ASSERT_TRUE(ManagerSurvival::ins);
        camera_ = &Find("Main Camera").GetTransform();
        hp_ = Find("Player").GetComponent<Player_Hp>();
        ASSERT_TRUE(hp_);
    }

    // The round's NPCs that are out and alive, enemies and nextbots.
    static std::vector<NPC_Charater_Control*> Alive() {
        const PoolingManager& pools = *PoolingManager::ins;
        std::vector<NPC_Charater_Control*> out = scenarios::LiveNpcs(pools.dataPoolings);
        scenarios::AppendLiveNpcs(pools.dataPoolingNextBox, out);
        return out;
    }
    std::string Banner() { return Find("Round Banner").GetComponentInChildren<Text>()->text; }
    // One frame; the banner's text kept each time it changes.
    void Step() {
        Frames(1);
        const std::string now = Banner();
        if (banners_.empty() || banners_.back() != now) banners_.push_back(now);
    }
    void HoldFire(bool down) {
        if (!fire_)
            fire_.emplace(
                kFireFinger,
                Find("Fire Button").GetComponent<RectTransform>()->GetScreenRect().Center());
        fire_->Hold(down);
    }
    // Fights the current round until its banner reads "FINISH ROUND", for at most seconds:
    // the nearest NPC aimed at, the fire button tapped while the aim is on it, a step back
    // while it is within 12 m, a reload when empty.
    bool WinRound(float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (Banner() == "FINISH ROUND") {
                HoldFire(false);
                Input::InjectKey(KeyCode::S, false);
                return true;
            }
            const auto alive = Alive();
            const NPC_Charater_Control* target = nullptr;
            float nearest = 1e9f;
            for (const auto* npc : alive) {
                const float d = math::Distance(npc->GetTransform().Position(), camera_->Position());
                if (d < nearest) nearest = d, target = npc;
            }
            if (target)
                aimError_ = scenarios::TurnViewTowards(
                    *camera_, target->colliderNpc ? target->colliderNpc->Bounds().center
                                                  : target->GetTransform().Position());
            Input::InjectKey(KeyCode::S, target && nearest < 12.f);  // backs off as it fires
            auto* weapon = Character::ins->GetInventory()->GetEquipped();
            if (weapon && !weapon->HasAmmunition() && !Character::ins->IsReloading()) {
                HoldFire(false);
                Input::InjectKey(KeyCode::R, true);
                Step();
                Input::InjectKey(KeyCode::R, false);
            }
            // Fire held while on target; a tap each other frame for a gun that fires once a
            // press.
            const bool onTarget = target && aimError_ < 1.5f && weapon && weapon->HasAmmunition();
            HoldFire(onTarget && (weapon->IsAutomatic() || !fire_->Down()));
            Step();
            if (!Find("Player").ActiveSelf()) break;
        }
        HoldFire(false);
        Input::InjectKey(KeyCode::S, false);
        return Banner() == "FINISH ROUND";
    }

    Transform* camera_ = nullptr;
    Player_Hp* hp_ = nullptr;
    std::vector<std::string> banners_;
    float aimError_ = 180.f;
    std::optional<scenarios::ButtonFinger> fire_;
};

TEST_F(SurvivalPlaythrough, ThreeRoundsWonThenADeathAndARevivalStartRoundFourOver) {
    ManagerSurvival& survival = *ManagerSurvival::ins;
    for (int i = 0; i < 60; ++i) Step();
    ASSERT_EQ(Player_Gun_Controller::ins->state_Gun, State_Gun::defaultGun)
        << "the round opens with a real gun";

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(survival.round_, round);
        ASSERT_TRUE(WinRound(90)) << Alive().size() << " left, player hp " << hp_->hp;
        for (int i = 0; i < 3 * 60 + 10; ++i) Step();  // the pause before the next round
    }
    ASSERT_EQ(survival.round_, 4);
    EXPECT_EQ(Banner(), "ROUND 4");

    // Round 4's wave comes for a player who stops fighting.
    for (int i = 0; i < 120 * 60 && Find("Player").ActiveSelf(); ++i) Step();
    ASSERT_FALSE(Find("Player").ActiveSelf()) << "the wave killed the player";
    EXPECT_LE(hp_->hp, 0.f) << "by its blows, not a fall";
    EXPECT_TRUE(Shown("Death View"));

    Tap("Revive Button");
    EXPECT_TRUE(Alive().empty()) << "the map is cleared at the press, before the ad";
    EXPECT_EQ(Banner(), "ROUND 4");
    EXPECT_EQ(survival.round_, 4);
    // The rewarded ad's card: watched to the end of its countdown, then closed with Escape.
    sdk::AdOverlay& card = sdk::AdOverlay::Current();
    ASSERT_TRUE(card.Showing()) << "the rewarded ad is up";
    EXPECT_FALSE(Find("Player").ActiveSelf()) << "no revival before the ad";
    for (int i = 0; i < 30 * 60 && card.Remaining() > 0; ++i) Frames(1);
    Key(KeyCode::Escape);
    EXPECT_FALSE(card.Showing());
    ASSERT_TRUE(RunUntilPlaying(10));
    ASSERT_TRUE(Find("Player").ActiveSelf()) << "revived after the rewarded ad";
    EXPECT_FALSE(Shown("Death View"));
    EXPECT_FLOAT_EQ(hp_->hp, 500.f);
    RunFor(2);
    EXPECT_EQ(Alive().size(), 8u) << "round 4's five nextbots and three enemies again";

    EXPECT_EQ(banners_,
              (std::vector<std::string>{"ROUND 1", "FINISH ROUND", "ROUND 2", "FINISH ROUND",
                                        "ROUND 3", "FINISH ROUND", "ROUND 4"}));
    std::vector<std::string> story;
    for (const std::string& e : AnalyticsEvents())
        if (e.starts_with("SURVIVAL_") || e.starts_with("PLAYER_")) story.push_back(e);
    EXPECT_EQ(story, (std::vector<std::string>{"SURVIVAL_WAVE_1", "SURVIVAL_WAVE_2",
                                               "SURVIVAL_WAVE_3", "SURVIVAL_WAVE_4",
                                               "SURVIVAL_DIE_WAVE_4", "PLAYER_DIE_SURVIVAL_1",
                                               "SURVIVAL_WAVE_4", "PLAYER_REVIVE"}));
}

}  // namespace
