// The player's health: the bar, the blood flash, death by hits and by falling, the death
// counters per map, and the death view's revive and restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/CoreTestKit.h"
#include "core/flow/BloodUIFX.h"
#include "core/flow/Dead_Live_Player.h"
#include "core/flow/DeathObjectController.h"
#include "core/flow/GameManager.h"
#include "core/flow/HealthBarPlayer.h"
#include "core/flow/Player_Hp.h"
#include "core/vocabulary/DataPooling.h"
#include "frontline/Character.h"
#include "frontline/Movement.h"
#include "frontline/ServiceKit.h"
#include "modes/ManagerSurvival.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "spawn/PoolingManager.h"
#include "spawn/UiManager.h"
#include "support/EngineFixture.h"

namespace {

using core_test::ActiveSceneName;
using core_test::Events;
using platform::PlayerPrefs;
using platform::Vector3;

constexpr float kDt = 1.f / 60.f;
// Lies above the floor, which reaches 10 m from the origin along x and z, so a revived player has
// ground below and the fall check leaves it alive.
const Vector3 kRevivePoint{3, 1, -2};

// Registers a full map under each scene name and finds its main objects again after each load. A
// test enters a map, hurts the player through Player_Hp, and reads the results from the canvas,
// the store and the event log.
class PlayerHealthTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        frontline_test::RegisterGameModeService();
        // The captured pointer refers to a string literal, which lives as long as the program, and
        // Build is static, so a builder holds nothing of the fixture.
        for (const char* map :
             {"Game_1", "Game_2", "Game_3", "Game_4", "Game_5", "Game_Tutorial", "GameMenu"})
            engine().RegisterScene(map, [map](platform::Scene& s) { Build(s, map); });
    }

    // A map as the scenes hold it: a 20 m floor, the player with its fall-check point, the
    // corpse, the canvas with the bar, the blood overlay and the death view, the panels, the
    // game manager and the pools with one placed enemy. The survival map adds its manager.
    static void Build(platform::Scene& s, const std::string& map) {
        auto& floor = s.CreateEntity("Floor");
        // One metre thick and centred at -0.5, so its top is at y = 0 and its edges at 10 m along
        // x and z. The positions in the fall tests are chosen from these numbers.
        floor.AddComponent<platform::BoxCollider>().SetSize({20, 1, 20});
        floor.GetTransform().SetPosition({0, -0.5f, 0});

        if (map == "Game_4") s.CreateEntity("Survival").AddComponent<ManagerSurvival>();

        auto& pools = s.CreateEntity("Pools").AddComponent<PoolingManager>();
        auto& enemy = s.CreateEntity("Enemy");
        // Filled completely before it is pushed, since the list receives a copy of this local.
        DataPooling soldiers;
        soldiers.Name = "soldier";
        soldiers.npcPool.push_back(&enemy);
        pools.dataPoolings.push_back(soldiers);

        auto& corpse = s.CreateEntity("Corpse");
        corpse.SetActive(false);
        auto& body = corpse.AddComponent<platform::Rigidbody>();
        corpse.AddComponent<DeathObjectController>().rb = &body;

        auto& canvas = s.CreateEntity("Canvas");
        auto& bar = canvas.CreateChild("Health bar").AddComponent<HealthBarPlayer>();
        bar.image = &bar.GetEntity().CreateChild("Fill").AddComponent<platform::Image>();
        bar.text = &bar.GetEntity().CreateChild("Label").AddComponent<platform::Text>();
        auto& blood = canvas.CreateChild("Blood");
        // Hidden before BloodUIFX is added, so the overlay does not start its flash while the
        // scene is being built.
        blood.SetActive(false);
        blood.AddComponent<BloodUIFX>();
        auto& deadView = canvas.CreateChild("Death view");
        deadView.SetActive(false);
        auto& controls = canvas.CreateChild("Controls");
        auto& ship = canvas.CreateChild("Ship controls");
        ship.SetActive(false);
        auto& ui = canvas.AddComponent<UiManager>();
        ui.deadUi = &deadView;
        ui.control_Player = &controls;
        ui.control_Ship = &ship;
        auto& popup = canvas.CreateChild("Ads popup");
        popup.SetActive(false);
        auto& gm = canvas.AddComponent<GameManager>();
        gm.adsPopup = &popup;
        gm.popupNotAds = &canvas.CreateChild("No ads popup");
        gm.popupNotAds->SetActive(false);

        auto& player = s.CreateEntity("Player");
        player.GetTransform().SetPosition({0, 1, 0});
        player.AddComponent<Solvane::Frontline::Character>();
        player.AddComponent<Solvane::Frontline::Movement>();
        auto& hp = player.AddComponent<Player_Hp>();
        // The references here tie the death sequence together: the corpse that replaces the
        // player, the point the fall check looks from, the overlay and the bar. The bar also
        // points back to this component.
        hp.dead_model = &corpse;
        hp.pos_fly_die = &player.CreateChild("Feet").GetTransform();
        hp.bloodEffect = &blood;
        hp.health = &bar;
        bar.player_hp = &hp;

        // A child of the death view, and so inactive along with it until the player dies.
        auto& revive = deadView.CreateChild("Revive point").AddComponent<Dead_Live_Player>();
        revive.GetTransform().SetPosition(kRevivePoint);
        // Here dead is the view to close and live is the player's entity to bring back.
        revive.dead = &deadView;
        revive.live = &player;
        revive.player = &hp;
    }

    // Stores the map name first, as the play and death counters go by it, then runs one frame so
    // the components have started. The cached references belong to the scene just loaded and are
    // renewed by the next Enter.
    void Enter(const std::string& map) {
        PlayerPrefs::SetString("Map", map);
        ASSERT_TRUE(engine().LoadSceneNow(map));
        Frames(1, kDt);
        hp_ = Find<Player_Hp>("Player");
        ui_ = UiManager::ins;
        enemy_ = engine().ActiveScene().Find("Enemy");
        // A failure here leaves Enter alone; the test that called it goes on.
        ASSERT_TRUE(hp_ && ui_ && enemy_);
    }

    // Gives null both when the entity is missing and when it lacks the component.
    template <class T>
    T* Find(const char* name) {
        platform::Entity* e = engine().ActiveScene().Find(name);
        return e ? e->GetComponent<T>() : nullptr;
    }

    platform::Entity& Player() { return hp_->GetEntity(); }
    platform::Entity& Blood() { return *hp_->bloodEffect; }
    platform::Entity& Corpse() { return *hp_->dead_model; }
    platform::Entity& DeadView() { return *ui_->deadUi; }
    Dead_Live_Player& Revive() {
        // Inactive children are included, so the lookup does not depend on the death view being
        // open.
        return *DeadView().GetComponentInChildren<Dead_Live_Player>(/*includeInactive=*/true);
    }
    // Death is read from the player's entity being switched off, not from its health, so it turns
    // false again as soon as a revival switches the entity on.
    bool Dead() const { return !hp_->GetEntity().ActiveSelf(); }

    platform::Ref<Player_Hp> hp_;
    platform::Ref<UiManager> ui_;
    platform::Ref<platform::Entity> enemy_;
};

// ---- Health and its bar ----------------------------------------------------------------------

TEST_F(PlayerHealthTest, hits_and_pickups_move_health_and_bar_and_health_never_passes_500) {
    Enter("Game_1");
    HealthBarPlayer& bar = *hp_->health;
    EXPECT_FLOAT_EQ(hp_->hp, 500.f);
    EXPECT_EQ(bar.text->GetText(), "500/500");

    struct Step {
        const char* what;
        float hit;  ///< 0: a pickup instead
        float hp;
        const char* label;
    };
    // The rows run in sequence, each starting from the health the one before left: 500 - 62.5 =
    // 437.5, a pickup of 100 is cut off at 500, 500 - 150 = 350, then 450, and the next pickup
    // stops at 500 instead of 550.
    const Step steps[] = {
        {"a hit of 62.5", 62.5f, 437.5f, "437.5/500"},
        {"a pickup", 0, 500.f, "500/500"},
        {"a hit of 150", 150, 350.f, "350/500"},
        {"a pickup", 0, 450.f, "450/500"},
        {"a pickup at 450 stops at 500", 0, 500.f, "500/500"},
        {"a pickup at full health", 0, 500.f, "500/500"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.hit > 0)
            hp_->ChangeHp(s.hit);
        else
            hp_->AddHealth();
        EXPECT_FLOAT_EQ(hp_->hp, s.hp);
        // The bar shows the share of the maximum: 350 of 500 fills 0.7.
        EXPECT_FLOAT_EQ(bar.image->FillAmount(), s.hp / 500.f);
        EXPECT_EQ(bar.text->GetText(), s.label);
    }
    EXPECT_FALSE(Dead());
}

// ---- Blood overlay ---------------------------------------------------------------------------

TEST_F(PlayerHealthTest, two_hits_within_the_flash_show_it_once_and_a_later_hit_flashes_again) {
    Enter("Game_1");
    hp_->ChangeHp(10);
    EXPECT_TRUE(Blood().ActiveSelf());
    RunFor(0.5f, kDt);
    hp_->ChangeHp(10);  // during the flash: does not restart it
    // This is 0.8 s after the first hit and 0.3 s after the second. Had the second hit restarted
    // the flash, it would last until 1.25 s and still be visible.
    RunFor(0.3f, kDt);
    EXPECT_FALSE(Blood().ActiveSelf()) << "hidden 0.75 s after the first hit";

    hp_->ChangeHp(10);
    EXPECT_TRUE(Blood().ActiveSelf());
    // The new flash gets its full length: visible at 0.7 s, hidden at 0.8 s.
    RunFor(0.7f, kDt);
    EXPECT_TRUE(Blood().ActiveSelf());
    RunFor(0.1f, kDt);
    EXPECT_FALSE(Blood().ActiveSelf());
}

TEST_F(PlayerHealthTest, the_flash_runs_on_game_time) {
    Enter("Game_1");
    platform::Time::SetTimeScale(2);
    hp_->ChangeHp(10);
    // At scale 2 these are 0.8 game seconds, just past the flash. On real time it would still be
    // showing.
    RunFor(0.4f, kDt);
    EXPECT_FALSE(Blood().ActiveSelf()) << "0.75 game seconds are 0.375 real ones at scale 2";
}

// ---- Death -----------------------------------------------------------------------------------

TEST_F(PlayerHealthTest, a_lethal_hit_swaps_in_the_corpse_and_shows_the_death_view) {
    Enter("Game_1");
    // Moved away from its starting place, so the corpse's position checked below must have been
    // taken from the player at death.
    Player().GetTransform().SetPosition({2, 1, 5});
    ASSERT_TRUE(GameManager::ins->isingame);
    // Leaves exactly 1 point, so the next hit of 7 would take the health to -6 if it were not held
    // at 0.
    hp_->ChangeHp(499);
    EXPECT_FALSE(Dead());
    hp_->ChangeHp(7);
    EXPECT_TRUE(Dead());
    EXPECT_FLOAT_EQ(hp_->hp, 0.f) << "a blow bigger than what is left ends at 0";
    EXPECT_EQ(hp_->health->text->GetText(), "0/500");
    EXPECT_TRUE(Corpse().ActiveSelf());
    // Compared before another frame runs, while the push has not yet moved the body.
    EXPECT_EQ(Corpse().GetTransform().Position(), (Vector3{2, 1, 5}));
    EXPECT_TRUE(DeadView().ActiveSelf());
    EXPECT_FALSE(ui_->control_Player->ActiveSelf());
    EXPECT_FALSE(GameManager::ins->isingame) << "the ad countdown stops";

    Frames(3, kDt);
    EXPECT_GT(Corpse().GetTransform().Position().y, 1.f) << "the corpse is pushed away";
}

TEST_F(PlayerHealthTest, walking_off_the_map_kills_within_half_a_second) {
    Enter("Game_1");
    // Long enough for several fall checks, which come about twice a second.
    RunFor(2, kDt);
    EXPECT_FALSE(Dead()) << "ground below: no death";

    // The floor ends at x = 10, so there is nothing under this point.
    Player().GetTransform().SetPosition({30, 1, 0});  // past the floor's edge
    float t = 0;
    while (!Dead() && t < 2) {
        Frames(1, kDt);
        t += kDt;
    }
    EXPECT_TRUE(Dead());
    // A check may have run just before the move, so the wait can be a whole half second; two
    // frames are allowed on top.
    EXPECT_LE(t, 0.5f + 2 * kDt);
    // A fall is counted and reported in the same way as a death by hits.
    EXPECT_EQ(Events(), (std::vector<std::string>{"PLAY_BATTLESHIP_1", "PLAYER_DIE_BATTLESHIP_1"}));
}

TEST_F(PlayerHealthTest, ground_far_below_still_counts_as_ground) {
    Enter("Game_1");
    // The two heights enclose the reach of the downward check: ground 990 m below is found, ground
    // 1010 m below is not. Each run of 1 s is longer than the interval between checks, so at least
    // one falls within it.
    Player().GetTransform().SetPosition({0, 990, 0});  // 990 m above the floor's top
    RunFor(1, kDt);
    EXPECT_FALSE(Dead());
    Player().GetTransform().SetPosition({0, 1010, 0});
    RunFor(1, kDt);
    EXPECT_TRUE(Dead());
}

TEST_F(PlayerHealthTest, two_lethal_hits_in_one_frame_count_one_death) {
    Enter("Game_2");
    hp_->ChangeHp(500);
    // The first hit has already emptied the health. The second one in the same frame must not
    // start another death, which would raise the count to 2.
    hp_->ChangeHp(500);
    EXPECT_EQ(PlayerPrefs::GetInt("DieGame_2"), 1);
    EXPECT_EQ(Events().back(), "PLAYER_DIE_SPACECOLONIES_1");
}

TEST_F(PlayerHealthTest, a_death_count_at_the_largest_int_stays_there) {
    Enter("Game_3");
    // Written after Enter and before the death, so the next increase would overflow; the count and
    // the event must both stay at the largest int.
    PlayerPrefs::SetInt("DieGame_3", std::numeric_limits<int>::max());
    hp_->ChangeHp(600);
    EXPECT_EQ(PlayerPrefs::GetInt("DieGame_3"), std::numeric_limits<int>::max());
    EXPECT_EQ(Events().back(), "PLAYER_DIE_URBANMONTERS_2147483647");
}

struct DeathCase {
    const char* map;
    const char* key;    ///< "" when nothing is counted
    const char* event;  ///< prefix of the event
};
void PrintTo(const DeathCase& c, std::ostream* os) {
    *os << c.map;
}

class DeathCountTest : public PlayerHealthTest, public testing::WithParamInterface<DeathCase> {};

TEST_P(DeathCountTest, each_death_counts_under_the_stored_map_and_reports_the_new_count) {
    const DeathCase& c = GetParam();
    Enter(c.map);
    // Replaces the current ads manager after the map has started. The revival looks it up when the
    // button is pressed, so this is early enough.
    core_test::InertAdsManager(engine());  // ads off: revival at once
    // Starting at 4 shows that the counter adds to what is stored: the two deaths give 5 and 6.
    if (*c.key != '\0') PlayerPrefs::SetInt(c.key, 4);
    // Marks where this test's own events begin, leaving out those logged while entering the map.
    const auto before = Events().size();

    hp_->ChangeHp(600);
    // Needed between the two hits, because a player who is already dead does not die a second
    // time.
    Revive().Init_Live_Player(true);
    ASSERT_FALSE(Dead());
    hp_->ChangeHp(600);

    // The death counts only; the survival map also reports its waves around them.
    const std::vector<std::string> all = Events();
    std::vector<std::string> died;
    for (auto e = all.begin() + static_cast<long>(before); e != all.end(); ++e)
        if (e->starts_with("PLAYER_DIE_")) died.push_back(*e);
    // On the maps without a counter, neither an event nor any of the five map counters may appear.
    if (*c.key == '\0') {
        EXPECT_TRUE(died.empty());
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(PlayerPrefs::GetInt("DieGame_" + std::to_string(i)), 0);
        return;
    }
    EXPECT_EQ(PlayerPrefs::GetInt(c.key), 6);
    EXPECT_EQ(died,
              (std::vector<std::string>{std::string(c.event) + "5", std::string(c.event) + "6"}));
}

// The last two scenes have no counter of their own, which covers a death outside the five maps.
INSTANTIATE_TEST_SUITE_P(
    Maps, DeathCountTest,
    testing::Values(DeathCase{"Game_1", "DieGame_1", "PLAYER_DIE_BATTLESHIP_"},
                    DeathCase{"Game_2", "DieGame_2", "PLAYER_DIE_SPACECOLONIES_"},
                    DeathCase{"Game_3", "DieGame_3", "PLAYER_DIE_URBANMONTERS_"},
                    DeathCase{"Game_4", "DieGame_4", "PLAYER_DIE_SURVIVAL_"},
                    DeathCase{"Game_5", "DieGame_5", "PLAYER_DIE_HUNT_"},
                    DeathCase{"Game_Tutorial", "", ""}, DeathCase{"GameMenu", "", ""}));

// ---- Revive and restart ----------------------------------------------------------------------

TEST_F(PlayerHealthTest, with_ads_off_revive_is_at_once_at_the_revive_point_without_the_event) {
    core_test::InertAdsManager(engine(), 50, /*isAds=*/false);
    Enter("Game_3");
    // Both flags are left on at death and must be cleared by the revival, or the player would come
    // back firing and flying.
    Solvane::Frontline::Character::ins->isfire = true;  // held fire and flight at death
    Solvane::Frontline::Movement::ins->isFly = true;
    hp_->ChangeHp(700);
    RunFor(5, kDt);
    // An odd remainder, so that the 50 checked below can come only from a reset to the full
    // period.
    GameManager::ins->timeDelay = 7;

    Revive().Init_Live_Player(true);
    EXPECT_FALSE(Dead());
    EXPECT_FALSE(DeadView().ActiveSelf());
    EXPECT_TRUE(ui_->control_Player->ActiveSelf());
    EXPECT_EQ(Player().GetTransform().Position(), kRevivePoint);
    EXPECT_FLOAT_EQ(hp_->hp, 500.f);
    EXPECT_TRUE(GameManager::ins->isingame);
    EXPECT_FLOAT_EQ(GameManager::ins->timeDelay, 50.f) << "the countdown starts from a full period";
    EXPECT_FALSE(Solvane::Frontline::Character::ins->isfire);
    EXPECT_FALSE(Solvane::Frontline::Movement::ins->isFly);
    // The last event is still the death: a revival without an ad is not reported, while the one
    // paid for by an ad logs PLAYER_REVIVE.
    EXPECT_EQ(Events().back(), "PLAYER_DIE_URBANMONTERS_1");

    RunFor(2, kDt);
    EXPECT_FALSE(Dead()) << "the fall check runs again and finds the floor";
}

TEST_F(PlayerHealthTest, with_ads_on_revive_waits_for_the_watched_ad) {
    ManagerAds& ads = core_test::InertAdsManager(engine(), 50, /*isAds=*/true);
    Enter("Game_3");
    hp_->ChangeHp(700);

    Revive().Init_Live_Player(true);
    EXPECT_TRUE(Dead()) << "no ad ready: still dead";
    EXPECT_TRUE(GameManager::ins->popupNotAds->ActiveSelf());
    // The callback is set although no ad was ready, so a reward that arrives later can still
    // revive the player.
    ASSERT_TRUE(ads.OnCompleteRewardMethod);

    // Plays the part of the ad service reporting a watched ad.
    ads.OnCompleteRewardMethod(true);
    EXPECT_FALSE(Dead());
    EXPECT_EQ(Player().GetTransform().Position(), kRevivePoint);
    EXPECT_FLOAT_EQ(hp_->hp, 500.f);
    EXPECT_TRUE(GameManager::ins->isingame);
    EXPECT_EQ(Events().back(), "PLAYER_REVIVE");
}

TEST_F(PlayerHealthTest, restart_reports_and_loads_the_stored_map) {
    Enter("Game_3");
    hp_->ChangeHp(700);
    // Changed after the death to differ from the running scene, so the restart is seen to follow
    // the stored name and not the current one.
    PlayerPrefs::SetString("Map", "Game_2");

    // With false the same method restarts the map instead of reviving the player.
    Revive().Init_Live_Player(false);
    Frames(2, kDt);
    EXPECT_EQ(ActiveSceneName(engine()), "Game_2");
    // The whole log is compared to fix the order: the restart is reported before the new scene
    // counts its own start.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"PLAY_URBANMONTERS_1", "PLAYER_DIE_URBANMONTERS_1",
                                        "PLAYER_RESTART", "PLAY_SPACECOLONIES_1"}));
}

// A death before any map was launched from the menu (the tutorial on a first start) or with
// a stored name the game does not have.
TEST_F(PlayerHealthTest, restart_without_a_known_stored_map_starts_the_scene_again) {
    for (const char* stored : {"", "Game_9"}) {
        SCOPED_TRACE(stored);
        Enter("Game_3");
        hp_->ChangeHp(700);
        // Has to come after Enter, which stores a valid name itself.
        PlayerPrefs::SetString("Map", stored);
        Revive().Init_Live_Player(false);  // the fixture fails on the error of a bad load
        Frames(2, kDt);
        EXPECT_EQ(ActiveSceneName(engine()), "Game_3");
    }
}

TEST_F(PlayerHealthTest, in_survival_either_button_clears_the_map_before_any_ad) {
    struct Case {
        const char* map;
        bool revive;
        bool cleared;
    };
    // Restart last: the scene it loads would replace the next case's.
    for (const Case c :
         {Case{"Game_1", true, false}, Case{"Game_4", true, true}, Case{"Game_4", false, true}}) {
        SCOPED_TRACE(std::string(c.map) + (c.revive ? " revive" : " restart"));
        // Ads are on and no reward is ever paid in this test, so whatever has been cleared was
        // cleared without waiting for an ad.
        core_test::InertAdsManager(engine(), 50, /*isAds=*/true);
        Enter(c.map);
        ASSERT_TRUE(enemy_->ActiveSelf());
        hp_->ChangeHp(700);
        // A separate handle to this round's enemy, which the next Enter does not replace.
        platform::Ref<platform::Entity> enemy = enemy_;
        const auto waves = [] {
            const auto all = Events();
            return std::count(all.begin(), all.end(), "SURVIVAL_WAVE_1");
        };
        // Entering the survival map already reports its first wave, so the comparison is with the
        // count just before the button and not with zero.
        const auto wavesBefore = waves();
        Revive().Init_Live_Player(c.revive);
        // No frame has run since the button was pressed, so the clearing has to happen within the
        // call, and a restart has not yet swapped the scene that holds this enemy.
        EXPECT_EQ(!enemy->ActiveSelf(), c.cleared);
        EXPECT_EQ(waves() - wavesBefore, c.cleared ? 1 : 0) << "the round starts over at once";
        if (c.revive) {
            EXPECT_TRUE(Dead()) << "the ad has not paid yet";
        }
    }
}

}  // namespace
