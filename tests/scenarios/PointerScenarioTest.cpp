// The desktop's mouse look against the popups of a real map: every popup, ad card and dialog
// frees the pointer while it is up and gives mouse look back when it goes, so a click on its
// buttons works them and never fires; Escape closes an ad card; the death view's restart has a
// key of its own, away from Reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "app/InputBindings.h"
#include "app/InputMapper.h"
#include "content/ui/GameCanvas.h"
#include "core/flow/Player_Hp.h"
#include "frontline/Character.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/input/InputAction.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/ui/RectTransform.h"
#include "services/ManagerAds.h"

namespace {

using namespace platform;

class PointerScenario : public scenarios::ScenarioFixture {
  public:
    // For the cases' openers.
    using ScenarioFixture::Find;
    using ScenarioFixture::Tap;

  protected:
    void SetUp() override {
        ScenarioFixture::SetUp();
        Settings::Current().SetFloat("services.ads.interstitial.fill", 1);
        Settings::Current().SetFloat("services.ads.interstitial.closableAfter", 0);
        // The desktop's default bindings: the left button is Fire in mouse look.
        BindDesktopDefaults();
        ASSERT_NO_FATAL_FAILURE(OpenMap("Game_1"));
        RunFor(2);  // the ads load
        if (sdk::AdOverlay::Current().Showing()) sdk::AdOverlay::Current().Close();
        ASSERT_TRUE(RunUntilPlaying(1));
        mapper.SetViewport(Screen::Width(), Screen::Height(), Screen::Width(), Screen::Height());
        mapper.SetLookToggled(true);
        Frame();
        ASSERT_TRUE(mapper.LookMode());
    }

    // One frame as the desktop app runs it: the game's wishes are taken before and after.
    void Frame() {
        mapper.FollowGame();
        Frames(1);
        mapper.FollowGame();
    }
    // A key pressed and released through the app's input mapping.
    void PressKey(KeyCode key) {
        mapper.OnKey({key, true, false});
        Frame();
        mapper.OnKey({key, false, false});
        Frame();
    }
    // The entity of that name in the map or on the ads overlay, which outlives scenes.
    Entity& Control(const std::string& name) {
        if (Entity* e = engine().ActiveScene().Find(name)) return *e;
        Entity* e = engine().PersistentScene().Find(name);
        if (!e) throw std::runtime_error("no \"" + name + "\" in the map or on the overlay");
        return *e;
    }
    // A left click at the centre of the control through the app's input mapping; true when
    // the game saw the Fire action or the left mouse button in any of its frames.
    bool ClickFired(const std::string& name) {
        const Vector2 screen =
            Control(name).GetComponent<RectTransform>()->GetScreenRect().Center();
        const Vector2 window(screen.x, float(Screen::Height()) - screen.y);
        const InputAction* fire = Input::Actions().FindAction("Fire");
        bool fired = false;
        const auto look = [&] { fired |= Input::GetMouseButton(0) || (fire && fire->IsPressed()); };
        mapper.OnMouseMotion({window, Vector2(0)});
        mapper.OnMouseButton({0, true, window});
        Frame();
        look();
        mapper.OnMouseButton({0, false, window});
        Frame();
        look();
        Frame();
        look();
        return fired;
    }
    int Events(const std::string& name) {
        const std::vector<std::string> events = AnalyticsEvents();
        return int(std::count(events.begin(), events.end(), name));
    }

    app::InputMapper mapper;
};

struct PopupCase {
    const char* name;
    std::function<void(PointerScenario&)> open;
    const char* shown;  // what is up while it is open
    const char* close;  // the control a click closes it with
    friend void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }
};

const PopupCase kPopups[] = {
    {"pause_panel", [](PointerScenario& t) { t.Tap("Pause Button"); }, "Pause Panel",
     "Resume Button"},
    {"ad_offer", [](PointerScenario& t) { t.Find("Ads Popup").SetActive(true); }, "Ads Popup",
     "Close Button"},
    {"no_video", [](PointerScenario& t) { t.Find("No Ads Popup").SetActive(true); }, "No Ads Popup",
     "Ok Button"},
    {"rating", [](PointerScenario& t) { t.Find("Rate Popup").SetActive(true); }, "Rate Popup",
     "Later Button"},
    {"death_view", [](PointerScenario& t) { t.Find("Player").GetComponent<Player_Hp>()->IsDie(); },
     "Death View", "Restart Button"},
    {"rewarded_card", [](PointerScenario&) { ManagerAds::ins->ShowRewarded([](bool) {}); },
     "Full Screen Ad", "Close"},
    {"interstitial_card", [](PointerScenario&) { ManagerAds::ins->ShowInterstitial(nullptr); },
     "Full Screen Ad", "Close"},
    {"consent_dialog",
     [](PointerScenario&) { sdk::AdOverlay::Current().ShowConsentDialog([](bool) {}); },
     "Consent Dialog", "Accept"},
};

class EveryPopup : public PointerScenario, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(EveryPopup, FreesThePointerWhileUpAndAClickOnItClosesItWithoutFiring) {
    const PopupCase& c = GetParam();
    c.open(*this);
    Frame();
    ASSERT_TRUE(Control(c.shown).ActiveInHierarchy());
    EXPECT_FALSE(mapper.LookMode()) << "the pointer is free over the popup";
    EXPECT_TRUE(mapper.LookToggled()) << "mouse look is only paused";

    EXPECT_FALSE(ClickFired(c.close));
    EXPECT_FALSE(Control(c.shown).ActiveInHierarchy()) << "the click closed it";
    // The restart shows an interstitial over the new map: it keeps the pointer free too.
    if (sdk::AdOverlay::Current().Showing()) {
        EXPECT_FALSE(mapper.LookMode());
        EXPECT_FALSE(ClickFired("Close"));
    }
    Frame();
    EXPECT_TRUE(mapper.LookMode()) << "mouse look is back once nothing is up";
}

INSTANTIATE_TEST_SUITE_P(Popups, EveryPopup, ::testing::ValuesIn(kPopups),
                         [](const auto& info) { return std::string(info.param.name); });

// Escape closes a card as its close control does, and reaches nothing under it: the offer the
// rewarded ad was watched from stays up, and the game does not pause behind the interstitial.
struct CardCase {
    const char* name;
    bool fromOffer;
    std::function<void()> show;
    friend void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }
};

const CardCase kCards[] = {
    {"rewarded", true, [] { ManagerAds::ins->ShowRewarded([](bool) {}); }},
    {"interstitial", false, [] { ManagerAds::ins->ShowInterstitial(nullptr); }},
};

class EveryCard : public PointerScenario, public ::testing::WithParamInterface<CardCase> {};

TEST_P(EveryCard, EscapeClosesItAndOnlyIt) {
    const CardCase& c = GetParam();
    if (c.fromOffer) Find("Ads Popup").SetActive(true);
    Frame();
    c.show();
    Frame();
    ASSERT_TRUE(sdk::AdOverlay::Current().Showing());
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(sdk::AdOverlay::Current().Showing());
    EXPECT_EQ(Shown("Ads Popup"), c.fromOffer);
    EXPECT_FALSE(Shown("Pause Panel"));
    EXPECT_TRUE(mapper.LookToggled()) << "Escape under a card leaves mouse look as it was";
    if (!c.fromOffer) {
        EXPECT_TRUE(mapper.LookMode());
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, EveryCard, ::testing::ValuesIn(kCards),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerScenario, OnTheDeathViewRIsReloadAndRestartsNothingWhileTheRestartKeyDoes) {
    Find("Player").GetComponent<Player_Hp>()->IsDie();
    Frame();
    ASSERT_TRUE(Shown("Death View"));
    PressKey(KeyCode::R);
    RunFor(0.5f);
    EXPECT_TRUE(Shown("Death View"));
    EXPECT_EQ(Events("PLAYER_RESTART"), 0);
    EXPECT_FALSE(Solvane::Frontline::Character::ins->reloading) << "R reloads nothing";

    PressKey(content::ui::kRestartKey);
    EXPECT_EQ(Events("PLAYER_RESTART"), 1);
}

}  // namespace
