// A map's controls and HUD on phone and desktop screens of several shapes with the ad banner at
// the bottom, as the menu leaves it shown: every control stays on the screen, none lies under
// the banner, and none meets another, so each takes its own touches. Held upright, the map and
// the menu wait behind the "turn your phone" cover, which takes every touch, until turned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "content/scenes/MapScene.h"
#include "content/ui/GunModeBar.h"
#include "content/ui/SpawnMenu.h"
#include "content/ui/TurnPhoneScreen.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "services/ManagerAds.h"
#include "support/ScreenCase.h"

namespace {

using namespace platform;

using testing_support::ScreenCase;

// A control's touch area: round buttons take the circle inside their rectangle. A control of
// one gun mode's panel never shows with another mode's.
struct Control {
    std::string name;
    ScreenRect rect;
    bool round;
    const Entity* panel = nullptr;  ///< the gun mode's panel it sits in, if any
};

bool ShownTogether(const Control& a, const Control& b) {
    return !a.panel || !b.panel || a.panel == b.panel;
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

// Circle of a round control against a rectangle.
bool CircleMeets(const ScreenRect& circle, const ScreenRect& r) {
    const Vector2 c = circle.Center();
    const float radius = std::min(circle.size.x, circle.size.y) / 2;
    const float dx = c.x - std::clamp(c.x, r.min.x, r.Max().x);
    const float dy = c.y - std::clamp(c.y, r.min.y, r.Max().y);
    return dx * dx + dy * dy < radius * radius;
}

bool Meet(const Control& a, const Control& b) {
    if (a.round && b.round) {
        const Vector2 d = a.rect.Center() - b.rect.Center();
        const float reach =
            (std::min(a.rect.size.x, a.rect.size.y) + std::min(b.rect.size.x, b.rect.size.y)) / 2;
        return d.x * d.x + d.y * d.y < reach * reach;
    }
    if (a.round) return CircleMeets(a.rect, b.rect);
    if (b.round) return CircleMeets(b.rect, a.rect);
    return Overlap(a.rect, b.rect);
}

class MapLayoutScenario : public scenarios::ScenarioFixture,
                          public ::testing::WithParamInterface<ScreenCase> {
  protected:
    void TearDown() override {
        Screen::SetSize(1280, 720);
        ScenarioFixture::TearDown();
    }

    ScreenRect RectOf(Entity& e) { return e.GetComponent<RectTransform>()->GetScreenRect(); }
    Control ControlOf(const char* name, bool round) {
        Entity& e = Find(name);
        const Entity* panel = nullptr;
        for (const Transform* t = &e.GetTransform(); t; t = t->Parent())
            for (const char* mode :
                 {content::ui::kSpawnGunPanel, content::ui::kGunPanel, content::ui::kToolGunPanel})
                if (t->GetEntity().Name() == mode) panel = &t->GetEntity();
        return {name, RectOf(e), round, panel};
    }

    std::vector<Control> Controls() {
        std::vector<Control> out;
        for (const char* name :
             {"Fire Button", "Jump Button", "Crouch Button", "Jetpack Button", "Reload Button",
              "Aim Button", "Grenade Button", "Tool Fire Button"})
            out.push_back(ControlOf(name, true));
        Transform* ring = Find("Movement Joystick").GetTransform().Find("Background");
        EXPECT_TRUE(ring);
        if (ring) out.push_back({"Joystick", RectOf(ring->GetEntity()), true});
        for (const char* name :
             {"Spawn Gun Button", "Default Gun Button", "Tool Gun Button", "Home Button",
              "Pause Button", "Map Name", "FPS", "Health Bar", "Fight Button",
              content::scenes::kSpawnButton, content::ui::kSpawnMenuButton, "Weapon Panel",
              "Interaction"})
            out.push_back(ControlOf(name, false));
        return out;
    }
};

TEST_P(MapLayoutScenario, NoControlLiesUnderTheBannerOrOffScreenOrOnAnother) {
    const ScreenCase c = GetParam();
    Screen::SetSize(c.width, c.height);
    ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));
    // The services start and load the banner; the menu shows it when it opens a map.
    RunFor(2.f);
    ManagerAds::ins->ShowBannerAd();
    sdk::AdOverlay& overlay = sdk::AdOverlay::Current();
    for (int i = 0; i < 180 && !overlay.BannerVisible(); ++i) Frames(1);
    ASSERT_TRUE(overlay.BannerVisible());
    Frames(1);

    const ScreenRect banner = overlay.BannerRect();
    ASSERT_GT(banner.size.y, 0.f);
    EXPECT_NEAR(banner.min.y, 0.f, 0.5f) << "the banner sits on the bottom edge";
    const ScreenRect screen{Vector2(0), Vector2(float(c.width), float(c.height))};
    const std::vector<Control> controls = Controls();
    for (const Control& a : controls) {
        SCOPED_TRACE(a.name);
        const ScreenRect& r = a.rect;
        EXPECT_FALSE(Overlap(r, banner))
            << "bottom " << r.min.y << ", banner top " << banner.Max().y;
        EXPECT_TRUE(r.min.x >= screen.min.x - 0.5f && r.min.y >= screen.min.y - 0.5f &&
                    r.Max().x <= screen.Max().x + 0.5f && r.Max().y <= screen.Max().y + 0.5f)
            << "at " << r.min.x << ", " << r.min.y << " size " << r.size.x << " x " << r.size.y;
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(ShownTogether(controls[i], controls[j]) && Meet(controls[i], controls[j]))
                << controls[i].name << " meets " << controls[j].name;

    // With the banner gone (a full-screen ad hides it) the controls take the room back.
    const float jumpOverBanner = RectOf(Find("Jump Button")).min.y;
    ManagerAds::ins->HideBannerAd();
    Frames(1);
    EXPECT_TRUE(overlay.BannerRect().size.y == 0.f);
    EXPECT_LT(RectOf(Find("Jump Button")).min.y, banner.Max().y);
    EXPECT_LT(RectOf(Find("Jump Button")).min.y, jumpOverBanner);
}

INSTANTIATE_TEST_SUITE_P(Screens, MapLayoutScenario,
                         ::testing::Values(ScreenCase{"short_phone", 844, 390},
                                           ScreenCase{"desktop_16_by_9", 1280, 720},
                                           ScreenCase{"phone_20_by_9", 2400, 1080},
                                           ScreenCase{"tablet_4_by_3", 1024, 768}),
                         testing_support::ScreenCaseName);

// ---- Held upright ------------------------------------------------------------------------

class UprightScenario : public MapLayoutScenario {
  protected:
    // The name of what a tap at the centre of rect reaches first.
    std::string TopAt(const ScreenRect& rect) {
        const std::vector<RaycastResult> hits = EventSystem::Current().RaycastAll(rect.Center());
        if (hits.empty() || !hits.front().IsValid()) return "";
        return hits.front().graphic->GetEntity().Name();
    }
    Vector3 Eye() { return Camera::Main(engine())->GetTransform().Position(); }
    // A finger on the stick, pushed up for seconds, then lifted: how far the player went.
    float Walk(float seconds) {
        const ScreenRect ring =
            RectOf(Find("Movement Joystick").GetTransform().Find("Background")->GetEntity());
        const Vector3 from = Eye();
        Input::InjectTouchBegin(3, ring.Center());
        Frames(1);
        Input::InjectTouchMove(3, ring.Center() + Vector2(0, ring.size.y * 0.45f));
        RunFor(seconds);
        Input::InjectTouchEnd(3, ring.Center());
        Frames(1);
        const Vector3 d = Eye() - from;
        return std::sqrt(d.x * d.x + d.z * d.z);
    }
};

// On the map every control lies under the cover and the stick walks nobody, the game paused;
// turned to landscape the controls take their touches again and the stick walks.
TEST_P(UprightScenario, TheMapWaitsBehindTheCoverUntilTheScreenIsTurned) {
    const ScreenCase c = GetParam();
    Screen::SetSize(c.width, c.height);
    ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));
    RunFor(1.f);
    EXPECT_EQ(Time::TimeScale(), 0.f);
    for (const Control& control : Controls())
        EXPECT_EQ(TopAt(control.rect), content::ui::TurnPhoneScreen::kCoverName) << control.name;
    EXPECT_LT(Walk(1.f), 0.01f) << "the stick under the cover walks nobody";

    Screen::SetSize(c.height, c.width);
    Frames(1);
    EXPECT_EQ(Time::TimeScale(), 1.f);
    for (const Control& control : Controls())
        EXPECT_NE(TopAt(control.rect), content::ui::TurnPhoneScreen::kCoverName) << control.name;
    EXPECT_GT(Walk(1.f), 1.f) << "turned, the stick walks the player";
}

// On the menu a tap on a map's card under the cover opens nothing; turned, it opens the map.
TEST_P(UprightScenario, TheMenuTakesNoTapBehindTheCover) {
    const ScreenCase c = GetParam();
    Screen::SetSize(c.width, c.height);
    PlayerPrefs::SetString("Map", "Game_2");
    ASSERT_TRUE(engine().LoadSceneNow("GameMenu"));
    Frames(2);
    Tap("Map Button Game_1");
    EXPECT_EQ(PlayerPrefs::GetString("Map"), "Game_2") << "the tap chose no map";
    EXPECT_FALSE(Shown("Loading View"));
    Screen::SetSize(c.height, c.width);
    Frames(1);
    Tap("Map Button Game_1");
    EXPECT_EQ(PlayerPrefs::GetString("Map"), "Game_1");
    EXPECT_TRUE(RunUntilScene("Game_1", 3.f));
}

INSTANTIATE_TEST_SUITE_P(Screens, UprightScenario,
                         ::testing::Values(ScreenCase{"phone_upright", 780, 1688},
                                           ScreenCase{"short_phone_upright", 390, 844},
                                           ScreenCase{"tablet_upright", 768, 1024}),
                         testing_support::ScreenCaseName);

}  // namespace
