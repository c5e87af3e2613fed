// The rating popup and the sensitivity slider of the in-map canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTestKit.h"
#include "core/flow/PopupRate.h"
#include "core/flow/SensivitySetting.h"
#include "frontline/Character.h"
#include "platform/core/Application.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"
#include "platform/ui/Slider.h"
#include "support/EngineFixture.h"

namespace {

using platform::PlayerPrefs;

// Builds the popup with five stars and its two buttons, then opens it as the game would. Tests
// start from the state just after opening.
class RatePopupTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Application state is static and so outlives a test. It is reset on both sides, since one
        // test installs a URL handler that refers to its own local vector.
        platform::Application::ResetState();
        auto& popup = engine().ActiveScene().CreateEntity("Rate popup");
        // Kept inactive while the stars and buttons are wired, so that the component's hooks first
        // run when everything they touch is in place.
        popup.SetActive(false);
        rate_ = &popup.AddComponent<PopupRate>();
        for (int i = 0; i < 5; ++i) rate_->star.push_back(&popup.CreateChild("Star"));
        rate_->buttonRate = &popup.CreateChild("Rate");
        rate_->buttonOk = &popup.CreateChild("Ok");
        popup.SetActive(true);  // the ad popup's fifth showing opens it
    }
    void TearDown() override {
        platform::Application::ResetState();
        EngineFixture::TearDown();
    }
    // Returns the whole row in star order, so one comparison covers lit and unlit stars alike.
    std::vector<bool> Stars() const {
        std::vector<bool> lit;
        for (const auto& s : rate_->star) lit.push_back(s->ActiveSelf());
        return lit;
    }
    PopupRate* rate_ = nullptr;
};

struct StarCase {
    // Zero-based: id 3 lights four stars, and the printed and generated names add one.
    int id;
    std::vector<bool> stars;
    bool rateButton;
};
void PrintTo(const StarCase& c, std::ostream* os) {
    *os << c.id + 1 << " stars";
}

class StarTest : public RatePopupTest, public testing::WithParamInterface<StarCase> {};

TEST_P(StarTest, lights_the_stars_up_to_the_chosen_one_and_offers_rate_only_for_five) {
    EXPECT_EQ(Stars(), std::vector<bool>(5, false)) << "opening hides every star";
    EXPECT_FALSE(rate_->buttonRate->ActiveSelf());
    EXPECT_FALSE(rate_->buttonOk->ActiveSelf());

    // Lights all five stars and offers the rate button first. The next call must therefore also
    // switch things off: for id 0, four stars go out and the buttons swap.
    rate_->Rate(4);  // change of mind: the last choice wins
    rate_->Rate(GetParam().id);
    EXPECT_EQ(Stars(), GetParam().stars);
    EXPECT_EQ(rate_->buttonRate->ActiveSelf(), GetParam().rateButton);
    EXPECT_EQ(rate_->buttonOk->ActiveSelf(), !GetParam().rateButton);
}

INSTANTIATE_TEST_SUITE_P(Stars, StarTest,
                         testing::Values(StarCase{0, {1, 0, 0, 0, 0}, false},
                                         StarCase{3, {1, 1, 1, 1, 0}, false},
                                         StarCase{4, {1, 1, 1, 1, 1}, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.id + 1) + "_stars";
                         });

TEST_F(RatePopupTest, rating_remembers_it_opens_the_store_page_and_resumes) {
    std::vector<std::string> opened;
    platform::Application::SetOpenURLHandler(
        [&](const std::string& url) { opened.push_back(url); });
    // Stops time as the ad popup does, so that the scale of 1 checked below must come from the
    // button.
    platform::Time::SetTimeScale(0);

    rate_->Rate(4);
    rate_->ButtonRate();
    EXPECT_EQ(PlayerPrefs::GetInt("Rate"), 1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=" +
                                               platform::Application::Identifier()});
    EXPECT_FALSE(rate_->GetEntity().ActiveSelf());
    EXPECT_EQ(platform::Time::TimeScale(), 1.f);

    // Starts again from the stored data, which shows the value was written and not merely held in
    // memory.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Rate"), 1) << "stored for later visits";
}

TEST_F(RatePopupTest, ok_closes_and_resumes_without_rating) {
    platform::Time::SetTimeScale(0);
    rate_->Rate(2);
    rate_->ButtonOk();
    // Asks for the key itself, so even a stored 0 would fail.
    EXPECT_FALSE(PlayerPrefs::HasKey("Rate"));
    EXPECT_FALSE(rate_->GetEntity().ActiveSelf());
    EXPECT_EQ(platform::Time::TimeScale(), 1.f);
}

class SensitivityTest : public testing_support::EngineFixture {};

TEST_F(SensitivityTest, the_slider_drives_the_character_every_frame_and_is_not_stored) {
    auto& player = engine().ActiveScene().CreateEntity("Player");
    auto& character = player.AddComponent<Solvane::Frontline::Character>();
    auto& panel = engine().ActiveScene().CreateEntity("Settings");
    // Inactive until character and slider are assigned, because opening the panel runs the
    // component's hooks.
    panel.SetActive(false);
    auto& slider = panel.AddComponent<platform::Slider>();
    auto& setting = panel.AddComponent<SensivitySetting>();
    setting.character = &character;
    setting.slider = &slider;

    panel.SetActive(true);
    EXPECT_EQ(core_test::Events(), std::vector<std::string>{"BUTTON_SETTING"});
    // Two values are needed: a setting that copied the slider on its first frame alone would pass
    // 0.3 and fail 0.8.
    for (float v : {0.3f, 0.8f}) {
        slider.SetValue(v);
        Frames(1);
        EXPECT_FLOAT_EQ(character.sensitivity, v);
    }
    // Looks at the whole store, so a value saved under any key would be noticed.
    EXPECT_TRUE(PlayerPrefs::Store().Keys().empty());
}

}  // namespace
