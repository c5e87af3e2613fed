// A map opened directly (the command line's --scene) looks as the one reached through the
// loading screen and the menu: the same banner at the bottom, the same controls above it.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioFixture.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace platform;

class DirectMapScenario : public scenarios::ScenarioFixture {
  protected:
    struct Look {
        bool banner = false;
        float jumpBottom = 0, healthBottom = 0;
    };
    Look Seen() {
        Frames(1);
        return {sdk::AdOverlay::Current().BannerVisible(),
                Find("Jump Button").GetComponent<RectTransform>()->GetScreenRect().min.y,
                Find("Health Bar").GetComponent<RectTransform>()->GetScreenRect().min.y};
    }
};

TEST_F(DirectMapScenario, ShowsTheBannerAndTheLayoutOfTheMapReachedFromTheMenu) {
    PlayerPrefs::SetString("Tutorial", "done");
    PlayerPrefs::Save();
    ASSERT_TRUE(engine().LoadSceneNow("Loading"));
    ASSERT_TRUE(RunUntilScene("GameMenu", 12.f));
    ASSERT_TRUE(RunUntilPlaying(2.f));
    Tap("Map Button Game_1");
    ASSERT_TRUE(RunUntilScene("Game_1", 2.5f));
    RunFor(1.f);
    const Look fromMenu = Seen();
    ASSERT_TRUE(fromMenu.banner) << "the menu's banner stays over the map";

    RestartGame();
    ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));
    RunFor(2.f);
    const Look direct = Seen();
    EXPECT_TRUE(direct.banner);
    EXPECT_FLOAT_EQ(direct.jumpBottom, fromMenu.jumpBottom);
    EXPECT_FLOAT_EQ(direct.healthBottom, fromMenu.healthBottom);
}

}  // namespace
