// The "turn your phone" cover: which screens it covers, and the pause it holds while up.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/ui/TurnPhoneScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerRelease.h"
#include "support/EngineFixture.h"
#include "support/ScreenCase.h"

namespace {

using namespace platform;
using content::ui::TurnPhoneScreen;
using testing_support::ScreenCase;

// A scene holding only the cover, as every game scene makes it, and a routine that counts the
// seconds of play (scaled time) it sees.
class TurnPhone : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* name : {"first", "second"})
            engine().RegisterScene(name, [this](Scene& scene) {
                screen_ = &content::ui::EnsureTurnPhoneScreen(scene);
            });
    }
    void TearDown() override {
        Screen::SetSize(1280, 720);
        EngineFixture::TearDown();
    }

    void Open(const char* scene = "first") {
        ASSERT_TRUE(engine().LoadSceneNow(scene));
        Frames(1);
    }

    Entity& Cover() { return *screen_->cover; }
    // Whatever is drawn on top at the screen's centre: the cover's backdrop when it is up.
    bool CoverTakesTaps() {
        const Vector2 centre(float(Screen::Width()) / 2, float(Screen::Height()) / 2);
        const std::vector<RaycastResult> hits = EventSystem::Current().RaycastAll(centre);
        return !hits.empty() && hits.front().IsValid() &&
               &hits.front().graphic->GetEntity() == &Cover();
    }

    TurnPhoneScreen* screen_ = nullptr;
};

class TurnPhoneShapes : public TurnPhone, public ::testing::WithParamInterface<ScreenCase> {};

// Screens taller than wide are covered and paused; wide and square ones play.
TEST_P(TurnPhoneShapes, CoversAndPausesOnlyScreensTallerThanWide) {
    const ScreenCase c = GetParam();
    const bool upright = c.height > c.width;
    Screen::SetSize(c.width, c.height);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(content::ui::Upright(c.width, c.height), upright);
    EXPECT_EQ(screen_->Covering(), upright);
    EXPECT_EQ(Cover().ActiveInHierarchy(), upright);
    EXPECT_EQ(CoverTakesTaps(), upright);
    EXPECT_EQ(PointerRelease::Wanted(), upright) << "a mouse-look pointer is freed while covered";
    const float before = Time::GameTime();
    Frames(30);
    EXPECT_EQ(Time::TimeScale(), upright ? 0.f : 1.f);
    if (upright)
        EXPECT_EQ(Time::GameTime(), before) << "no play goes on behind the cover";
    else
        EXPECT_NEAR(Time::GameTime() - before, 0.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, TurnPhoneShapes,
                         ::testing::Values(ScreenCase{"phone_upright", 780, 1688},
                                           ScreenCase{"tall_phone_upright", 1080, 2400},
                                           ScreenCase{"tablet_upright", 768, 1024},
                                           ScreenCase{"one_pixel_taller", 800, 801},
                                           ScreenCase{"square", 800, 800},
                                           ScreenCase{"phone_landscape", 1688, 780},
                                           ScreenCase{"tablet_4_by_3", 1024, 768},
                                           ScreenCase{"desktop_16_by_9", 1280, 720}),
                         testing_support::ScreenCaseName);

// The pause gives back the time scale the game had when the phone was held upright (playing,
// paused by its own panel, sped up), or the one something set behind the cover meanwhile (an ad
// closing and resuming play).
struct PauseCase {
    const char* name;
    float before;                 // the game's time scale when the screen turns upright
    std::optional<float> behind;  // set by the game while the cover is up
    float after;                  // the time scale once turned back
};

class TurnPhonePause : public TurnPhone, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(TurnPhonePause, TurningBackGivesTheGameItsTimeScale) {
    const PauseCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open());
    Time::SetTimeScale(c.before);
    Frames(1);
    Screen::SetSize(780, 1688);
    Frames(1);
    EXPECT_EQ(Time::TimeScale(), 0.f) << "paused from the frame the screen turned";
    if (c.behind) {
        Time::SetTimeScale(*c.behind);
        Frames(1);
        EXPECT_EQ(Time::TimeScale(), 0.f) << "held paused while the cover is up";
    }
    Frames(10);
    EXPECT_EQ(Time::TimeScale(), 0.f);
    Screen::SetSize(1688, 780);
    Frames(1);
    EXPECT_FALSE(Cover().ActiveInHierarchy());
    EXPECT_EQ(Time::TimeScale(), c.after) << "from the frame the screen turned back";
    Frames(10);
    EXPECT_EQ(Time::TimeScale(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnPhonePause,
                         ::testing::Values(PauseCase{"playing", 1.f, std::nullopt, 1.f},
                                           PauseCase{"paused_by_the_game", 0.f, std::nullopt, 0.f},
                                           PauseCase{"sped_up", 2.f, std::nullopt, 2.f},
                                           PauseCase{"resumed_behind_the_cover", 0.f, 1.f, 1.f},
                                           PauseCase{"sped_up_behind_the_cover", 1.f, 2.f, 2.f}),
                         [](const auto& info) { return std::string(info.param.name); });

Routine CountSeconds(float& seen) {
    for (;;) {
        co_await Seconds{0.1f};
        seen += 0.1f;
    }
}

// Timed play stops while covered and starts again where it was; the cover and its pause are
// one for the whole game, across scene loads.
TEST_F(TurnPhone, TimedPlayWaitsAndOneCoverLastsAcrossLoads) {
    ASSERT_NO_FATAL_FAILURE(Open());
    float seen = 0;
    Entity& timer = engine().ActiveScene().CreateEntity("Timer");
    struct Host : Component {};
    timer.AddComponent<Host>().StartRoutine(CountSeconds(seen));
    engine().KeepAcrossLoads(timer);
    RunFor(0.55f);
    EXPECT_NEAR(seen, 0.5f, 1e-3f);

    Screen::SetSize(780, 1688);
    RunFor(2.f);
    EXPECT_NEAR(seen, 0.5f, 1e-3f) << "no timer runs behind the cover";
    TurnPhoneScreen* first = screen_;
    ASSERT_NO_FATAL_FAILURE(Open("second"));
    EXPECT_EQ(screen_, first) << "the second scene reuses the cover";
    EXPECT_TRUE(Cover().ActiveInHierarchy());
    EXPECT_EQ(Time::TimeScale(), 0.f) << "a scene loaded behind the cover waits too";

    Screen::SetSize(1688, 780);
    RunFor(1.f);
    EXPECT_NEAR(seen, 1.5f, 0.11f) << "turned, the timers go on";
    EXPECT_EQ(Time::TimeScale(), 1.f);
}

}  // namespace
