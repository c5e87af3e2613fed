// The player's health in the real maps: it stands at the start without dying, a hit flashes
// the blood over the screen, it falls to its death off the map's edge, and the death view's
// buttons revive it at the start or restart the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "core/flow/HealthBarPlayer.h"
#include "core/flow/Player_Hp.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using namespace platform;

// Tests share one loaded map; player_ and hp_ point into the scene Open loaded, so after another
// load the player must be looked up again.
class PlayerDeathScenario : public scenarios::ScenarioFixture {
  protected:
    // Stores the map's name in the prefs before the load, then runs frames until play has begun,
    // so a test starts from a live game.
    void Open(const std::string& map) {
        PlayerPrefs::SetString("Map", map);
        ASSERT_TRUE(engine().LoadSceneNow(map));
        player_ = &Find("Player");
        hp_ = player_->GetComponent<Player_Hp>();
        ASSERT_TRUE(hp_);
        RunUntilPlaying(10);
    }
    bool Dead() const { return !player_->ActiveSelf(); }
    std::string BarText() {
        return Find("Health Bar").GetComponent<HealthBarPlayer>()->text->GetText();
    }

    Entity* player_ = nullptr;
    Player_Hp* hp_ = nullptr;
};

class EveryMapHealth : public PlayerDeathScenario,
                       public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryMapHealth, ThePlayerLivesAtTheStartAndDiesOnceOffTheEdgeOfTheMap) {
    Open(GetParam());
    RunFor(2);
    ASSERT_FALSE(Dead()) << "ground below the start";
    EXPECT_TRUE(Shown("Health Bar"));
    EXPECT_EQ(BarText(), "500/500");

    // Far out on x and z there is no floor, so the fall has to end in death within the next
    // second.
    player_->GetTransform().SetPosition({5000, 50, 5000});
    RunFor(1);
    EXPECT_TRUE(Dead());
    EXPECT_TRUE(Shown("Death View"));
    EXPECT_TRUE(Shown("Player Corpse"));
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMapHealth,
                         ::testing::Values("Game_Tutorial", "Game_1", "Game_2", "Game_3", "Game_4",
                                           "Game_5"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(PlayerDeathScenario, AHitFlashesTheBloodOnceInAndOutAndASecondHitDuringItChangesNothing) {
    Open("Game_1");
    RunFor(0.5f);
    Entity& overlay = Find("Blood Overlay");
    const Image* image = overlay.GetComponent<Image>();
    ASSERT_TRUE(image && image->sprite) << "a drawn vignette, not a flat box";
    ASSERT_FALSE(overlay.ActiveSelf());

    // ChangeHp takes damage as a positive amount, and the overlay is up before any frame has run.
    hp_->ChangeHp(10);
    ASSERT_TRUE(overlay.ActiveSelf());
    std::vector<float> alpha;  // as drawn after each frame while the overlay shows
    int frames = 0;
    // The cap of 120 frames, two seconds, ends the loop if the overlay never hides; the timing
    // check below then fails.
    for (; frames < 120; ++frames) {
        if (frames == 18) hp_->ChangeHp(10);  // 0.3 s in, during the flash
        Frames(1);
        if (!overlay.ActiveSelf()) break;
        alpha.push_back(image->EffectiveColor().a);
    }
    // The break skips the increment, so the hiding frame is added back: a break at 44 means 45
    // frames, and 45 / 60 = 0.75 s. The tolerance allows one frame either way.
    EXPECT_NEAR((frames + 1) / 60.f, 0.75f, 1.01f / 60) << "hidden 0.75 s after the first hit";
    ASSERT_GT(alpha.size(), 30u);
    // max_element gives the first of equal peaks, so a held plateau is timed from its start, and
    // the falling check accepts its equal values.
    const auto peak = std::max_element(alpha.begin(), alpha.end());
    EXPECT_GT(*peak, 0.8f);
    EXPECT_LE(peak - alpha.begin(), 9) << "the blood slams in within 0.15 s";
    EXPECT_TRUE(std::is_sorted(alpha.begin(), peak + 1)) << "rising up to the peak";
    EXPECT_TRUE(std::is_sorted(peak, alpha.end(), std::greater<>()))
        << "then only fading: the second hit did not start it again";
    EXPECT_LT(alpha.back(), 0.05f) << "gone before the overlay hides";
    // Both hits cost health though only the first flashed: 500 - 10 - 10 = 480.
    EXPECT_FLOAT_EQ(hp_->hp, 480.f);
}

TEST_F(PlayerDeathScenario, TheReviveButtonPutsThePlayerBackAtTheStartWithFullHealth) {
    Open("Game_3");
    RunFor(0.5f);
    const Vector3 start = Find("Revive Point").GetTransform().Position();
    hp_->ChangeHp(120);
    EXPECT_EQ(BarText(), "380/500");
    EXPECT_TRUE(Shown("Blood Overlay"));
    player_->GetTransform().SetPosition({5000, 50, 5000});
    RunFor(1);
    ASSERT_TRUE(Dead());

    Tap("Revive Button");
    // With an ad ready the revival waits for it; the local ad service pays out by itself.
    for (int i = 0; i < 600 && Dead(); ++i) Frames(1);
    RunUntilPlaying(10);
    ASSERT_FALSE(Dead());
    EXPECT_FALSE(Shown("Death View"));
    EXPECT_FLOAT_EQ(hp_->hp, 500.f);
    EXPECT_LT(math::Distance(player_->GetTransform().Position(), start), 0.2f);
    // Long enough for a fall to kill again if the revived player had no ground under it.
    RunFor(2);
    EXPECT_FALSE(Dead());
}

TEST_F(PlayerDeathScenario, TheRestartButtonLoadsTheMapAgain) {
    Open("Game_2");
    // More than the full 500, so the player dies inside this call, before any frame runs.
    hp_->ChangeHp(600);
    ASSERT_TRUE(Dead());
    Tap("Restart Button");
    RunUntilPlaying(10);
    RunFor(0.5f);
    EXPECT_EQ(ActiveScene(), "Game_2");
    EXPECT_FALSE(Find("Player").GetComponent<Player_Hp>() == nullptr);
    EXPECT_TRUE(Find("Player").ActiveSelf()) << "a fresh map";
    // The one death is counted under Die plus the map's name, and the count outlives the reload.
    EXPECT_EQ(PlayerPrefs::GetInt("DieGame_2"), 1);
}

}  // namespace
