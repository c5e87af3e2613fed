// The sound front's switches and chase music, and the hunt's kill-streak calls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/ModSfxGame.h"
#include "audio/SFXManager.h"
#include "modes/Game_Tutorial_Manager.h"
#include "modes/ManagerHunt.h"
#include "modes/ManagerSurvival.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundCueCatalogue.h"
#include "platform/audio/SoundCuePlayer.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kDt = 0.25f;  // exact in binary, so windows can be met exactly

class SoundFrontTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Every cue has one short variation whose clip carries the cue's name.
        auto catalogue = std::make_shared<platform::SoundCueCatalogue>();
        for (const char* name : {"tap", "error", "nextbot_kill", "kill_rampage", "kill_double",
                                 "kill_triple", "kill_godlike", "kill_unstopable"})
            catalogue->Add({name, {{platform::AudioClip::Tone(name, 440, 0.2f)}}});

        auto& e = engine().ActiveScene().CreateEntity("Sound front");
        e.AddComponent<platform::SoundCuePlayer>().catalogue = catalogue;
        auto& music = e.AddComponent<platform::AudioSource>();
        music.SetPlayOnAwake(false);
        music.SetLoop(true);
        music.SetVolume(0);
        music.SetClip(platform::AudioClip::Tone("chase_music", 110, 2.f));
        sfx_ = &e.AddComponent<SFXManager>();
        sfx_->soundController = e.GetComponent<platform::SoundCuePlayer>();
        sfx_->audioSourceUI = &music;
        sfx_->jeckpart = platform::AudioClip::Tone("pickup", 880, 0.2f);
    }

    /// Clips of the catalogue sounds playing right now.
    std::vector<std::string> PlayingCues() {
        std::vector<std::string> out;
        if (auto* pool = engine().PersistentScene().Find("Sound Cue Pool"))
            for (auto* s : pool->GetComponentsInChildren<platform::AudioSource>())
                if (s->IsPlaying() && s->Clip()) out.push_back(s->Clip()->Name());
        return out;
    }
    platform::AudioSource& Music() { return *sfx_->audioSourceUI; }

    SFXManager* sfx_ = nullptr;
};

// ---- Effects switch --------------------------------------------------------------------------

struct EffectCase {
    const char* name;
    std::function<void(SFXManager&)> play;
    const char* cue;  ///< catalogue sound expected, "" for the pickup clip
};
void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << c.name;
}

class EffectsSwitchTest : public SoundFrontTest,
                          public testing::WithParamInterface<std::tuple<EffectCase, bool>> {};

TEST_P(EffectsSwitchTest, effects_play_only_while_the_switch_is_on) {
    const auto& [c, on] = GetParam();
    auto& announcer = engine().ActiveScene().CreateEntity("Announcer").AddComponent<ModSfxGame>();
    (void)announcer;
    Frames(1, kDt);
    sfx_->IsSFX(on);

    c.play(*sfx_);
    if (*c.cue) {
        EXPECT_EQ(PlayingCues(), on ? std::vector<std::string>{c.cue} : std::vector<std::string>{});
    } else {
        EXPECT_TRUE(PlayingCues().empty());
        EXPECT_EQ(Music().IsPlaying(), on) << "the pickup clip plays on the music source";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, EffectsSwitchTest,
    testing::Combine(
        testing::Values(
            EffectCase{"named_sound", [](SFXManager& s) { s.PLaySound("nextbot_kill"); },
                       "nextbot_kill"},
            EffectCase{"ui_tap", [](SFXManager& s) { s.PlayOnshotUI(); }, "tap"},
            EffectCase{"pickup", [](SFXManager& s) { s.PlayJeckpart(); }, ""},
            EffectCase{"streak_call", [](SFXManager&) { ModSfxGame::ins->Check_kill(); },
                       "kill_rampage"}),
        testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_on" : "_off");
    });

// ---- Chase music -----------------------------------------------------------------------------

TEST_F(SoundFrontTest, music_off_keeps_the_chase_silent_until_it_is_switched_on_again) {
    Frames(1, kDt);
    sfx_->IsMusic(false);
    sfx_->PlayBgm();
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(Music().Volume(), 0.f);

    sfx_->IsMusic(true);
    sfx_->PlayBgm();
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Volume(), 0.5f);

    sfx_->PauseBgm();  // the chaser went back to its pool
    EXPECT_EQ(Music().Volume(), 0.f);
    EXPECT_TRUE(Music().IsPlaying()) << "silenced, not stopped";
    sfx_->PlayBgm();
    EXPECT_EQ(Music().Volume(), 0.5f);

    sfx_->IsMusic(false);
    EXPECT_EQ(Music().Volume(), 0.f) << "switching music off silences the chase at once";
}

struct ModeCase {
    const char* name;
    std::function<void(platform::Entity&)> addMode;
    bool musicStarts;
};
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class ChaseModeTest : public SoundFrontTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(ChaseModeTest, the_chase_music_starts_outside_the_tutorial_and_survival) {
    GetParam().addMode(engine().ActiveScene().CreateEntity("Mode"));
    Frames(1, kDt);
    sfx_->PlayBgm();
    EXPECT_EQ(Music().Volume(), 0.5f) << "the volume follows the chase everywhere";
    EXPECT_EQ(Music().IsPlaying(), GetParam().musicStarts);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ChaseModeTest,
    testing::Values(
        ModeCase{"sandbox", [](platform::Entity&) {}, true},
        ModeCase{"hunt", [](platform::Entity& e) { e.AddComponent<ManagerHunt>(); }, true},
        ModeCase{"survival", [](platform::Entity& e) { e.AddComponent<ManagerSurvival>(); }, false},
        ModeCase{"tutorial", [](platform::Entity& e) { e.AddComponent<Game_Tutorial_Manager>(); },
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Kill streak -----------------------------------------------------------------------------

struct StreakCase {
    const char* name;
    std::vector<float> gaps;  ///< seconds of game time before each kill
    std::vector<std::string> calls;
};
void PrintTo(const StreakCase& c, std::ostream* os) {
    *os << c.name;
}

class KillStreakTest : public SoundFrontTest, public testing::WithParamInterface<StreakCase> {};

TEST_P(KillStreakTest, calls_out_each_kill_by_the_streak_it_makes) {
    auto& announcer = engine().ActiveScene().CreateEntity("Announcer").AddComponent<ModSfxGame>();
    Frames(4, kDt);
    std::vector<std::string> calls;
    for (float gap : GetParam().gaps) {
        Frames(static_cast<int>(gap / kDt), kDt);
        announcer.Check_kill();
        const auto playing = PlayingCues();
        calls.push_back(playing.size() == 1 ? playing[0] : "?");
    }
    EXPECT_EQ(calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, KillStreakTest,
    testing::Values(StreakCase{"kills_three_seconds_apart_reach_unstopable_and_stay",
                               {0, 3, 3, 3, 3, 3, 3},
                               {"kill_rampage", "kill_double", "kill_triple", "kill_godlike",
                                "kill_unstopable", "kill_unstopable", "kill_unstopable"}},
                    StreakCase{"six_seconds_after_the_second_kill_ends_the_streak",
                               {0, 3, 6},
                               {"kill_rampage", "kill_double", "kill_rampage"}},
                    StreakCase{"a_gap_of_exactly_each_window_keeps_the_streak",
                               {0, 4, 4, 6, 6, 5, 5},
                               {"kill_rampage", "kill_double", "kill_triple", "kill_godlike",
                                "kill_unstopable", "kill_unstopable", "kill_unstopable"}},
                    StreakCase{"just_past_a_window_starts_over",
                               {0, 4.25f, 3, 6.25f},
                               {"kill_rampage", "kill_rampage", "kill_double", "kill_rampage"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
