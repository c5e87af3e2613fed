/*
 * Checks when sources start, pause, wrap and end if no device is attached. Positions then advance
 * with the real time of each engine frame, which the tests step by hand, so an end can be pinned
 * to a single frame. A typical test plays a silent clip, steps to one frame before the expected
 * end, checks that it still plays, and steps once more. The voice count shows whether the mixer
 * has let go of a sound, and the log shows refused requests.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "HeapCount.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {

// Clips at 1000 Hz stepped by frames of 1/64 s: 15.625 clip frames per frame, so every
// position below is exact and "just before the end" is one frame before it.
constexpr float kDt = 1.f / 64.f;

class SilentPlayback : public audio_test::AudioFixture {
  protected:
    // One second takes 64 steps of kDt, and a quarter second is 250 clip frames, or 16 steps.
    std::shared_ptr<AudioClip> Seconds(float s) { return AudioClip::Silence("s", s, 1, 1000); }
};

struct LengthCase {
    const char* name;
    float clipSeconds;
    float pitch;
    // Works out as clipSeconds / pitch * 64 - 1: one second at pitch 2 gives 32 - 1 = 31.
    int framesPlaying;  // frames of kDt after which it is still playing; one more ends it
};

TEST_F(SilentPlayback, IsPlayingLastsTheClipLengthOverPitchEvenWithTimeScaleZero) {
    const LengthCase cases[] = {
        {"one second at pitch 1", 1.f, 1.f, 63},
        {"one second at pitch 2 lasts half a second", 1.f, 2.f, 31},
        {"one second at pitch 0.5 lasts two seconds", 1.f, 0.5f, 127},
        {"a quarter second at pitch 1", 0.25f, 1.f, 15},
    };
    // Game time stands still from here on, so progress below can only come from unscaled time. The
    // last check confirms that game time never moved.
    Time::SetTimeScale(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& s = Source(Seconds(c.clipSeconds));
        s.SetPitch(c.pitch);
        s.Play();
        EXPECT_TRUE(s.IsPlaying());
        Frames(c.framesPlaying, kDt);
        EXPECT_TRUE(s.IsPlaying());
        // Time is the position in the clip, not the time elapsed, hence the pitch: 31 steps at
        // pitch 2 give 31 / 64 * 2 = 0.96875 s.
        EXPECT_FLOAT_EQ(s.Time(), c.framesPlaying * kDt * c.pitch);
        Frames(1, kDt);
        EXPECT_FALSE(s.IsPlaying());
        // A clip that runs out goes back to the start instead of staying at its length.
        EXPECT_FLOAT_EQ(s.Time(), 0.f);
        Destroy(s.GetEntity());
    }
    EXPECT_EQ(Time::GameTime(), 0.f);
}

TEST_F(SilentPlayback, ALongFrameCountsInFullRealTime) {
    auto& s = Source(Seconds(1.f));
    s.Play();
    Frames(1, 0.9f);  // longer than the engine's cap on a frame's delta
    EXPECT_FLOAT_EQ(s.Time(), 0.9f);
}

// 208 steps are 3.25 s, so three full passes drop out and 0.25 s is left. Turning the loop off
// lets the current pass finish: the other 0.75 s takes 48 steps, 47 while still playing and one
// that ends it.
TEST_F(SilentPlayback, ALoopKeepsPlayingAndItsTimeWraps) {
    auto& s = Source(Seconds(1.f));
    s.SetLoop(true);
    s.Play();
    Frames(64 * 3 + 16, kDt);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_FLOAT_EQ(s.Time(), 0.25f);
    s.SetLoop(false);
    Frames(47, kDt);
    EXPECT_TRUE(s.IsPlaying());
    Frames(1, kDt);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(SilentPlayback, PauseHoldsThePositionAndUnPauseFinishesTheRest) {
    auto& s = Source(Seconds(1.f));
    s.Play();
    Frames(16, kDt);
    s.Pause();
    // Longer than the whole clip, so a clock that kept running would have ended it. The 16 steps
    // before the pause leave 48 for after it.
    Frames(100, kDt);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(s.IsPaused());
    EXPECT_FLOAT_EQ(s.Time(), 0.25f);
    s.UnPause();
    EXPECT_TRUE(s.IsPlaying());
    Frames(47, kDt);
    EXPECT_TRUE(s.IsPlaying());
    Frames(1, kDt);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(SilentPlayback, PlayRestartsOrResumesAndSetTimeMovesThePosition) {
    auto& s = Source(Seconds(1.f));
    s.SetTime(0.5f);  // before Play: where it starts
    s.Play();
    Frames(16, kDt);
    EXPECT_FLOAT_EQ(s.Time(), 0.75f);
    s.Pause();
    s.Play();  // resumes a paused source
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_FLOAT_EQ(s.Time(), 0.75f);
    // The same call as above with the opposite effect: the source is no longer paused, so it goes
    // back to 0.
    s.Play();  // restarts a playing one
    EXPECT_FLOAT_EQ(s.Time(), 0.f);
    // Moves a source that is playing: 0.125 s is left, which is 8 steps.
    s.SetTime(0.875f);
    Frames(7, kDt);
    EXPECT_TRUE(s.IsPlaying());
    Frames(1, kDt);
    EXPECT_FALSE(s.IsPlaying());
    s.SetTime(5.f);  // clamped to the length
    EXPECT_FLOAT_EQ(s.Time(), 1.f);
}

// The source has no clip of its own, so IsPlaying rests on the one-shots alone. Each one takes a
// voice and gives it back when it ends.
TEST_F(SilentPlayback, OverlappingOneShotsKeepTheSourcePlayingUntilTheLastEnds) {
    auto& s = Source(nullptr);
    s.PlayOneShot(Seconds(1.f));
    s.PlayOneShot(Seconds(0.5f));
    EXPECT_EQ(Audio().VoiceCount(), 2);
    Frames(16, kDt);
    s.PlayOneShot(Seconds(1.f));  // from 0.25 s to 1.25 s
    Frames(32, kDt);              // 0.75 s: the short one is over
    EXPECT_EQ(Audio().VoiceCount(), 2);
    Frames(16, kDt);  // 1 s: the first is over
    EXPECT_EQ(Audio().VoiceCount(), 1);
    EXPECT_TRUE(s.IsPlaying());
    Frames(15, kDt);
    EXPECT_TRUE(s.IsPlaying());
    Frames(1, kDt);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(Audio().VoiceCount(), 0);
}

TEST_F(SilentPlayback, StopAndPauseReachTheOneShotsToo) {
    auto& s = Source(Seconds(1.f));
    s.Play();
    s.PlayOneShot(Seconds(1.f));
    s.Pause();
    EXPECT_FALSE(s.IsPlaying());
    // Paused sounds keep their voices, since UnPause has to go on with them. Stop gives them back
    // at once, without a frame in between.
    EXPECT_EQ(Audio().VoiceCount(), 2);
    s.UnPause();
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(Audio().VoiceCount(), 0);
}

// Both clips have the same name, length and samples, so the check shows that clips are told apart
// by identity, not by content.
TEST_F(SilentPlayback, ChangingTheClipStopsTheOldSoundButTheSameClipDoesNot) {
    auto walk = Seconds(1.f), fly = Seconds(1.f);
    auto& s = Source(walk);
    s.SetLoop(true);
    s.Play();
    Frames(8, kDt);
    s.SetClip(walk);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_FLOAT_EQ(s.Time(), 0.125f);
    s.SetClip(fly);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(SilentPlayback, ASourceThatStopsBeingActiveStopsSounding) {
    struct Case {
        const char* name;
        // The lambdas below capture nothing, which lets them convert to a plain function pointer.
        void (*act)(AudioSource&);
    };
    const Case cases[] = {
        {"deactivating its entity", [](AudioSource& s) { s.GetEntity().SetActive(false); }},
        {"deactivating its parent",
         [](AudioSource& s) {
             // Here the source's own entity is never switched off; it goes inactive only through
             // its parent.
             Entity& parent = Entity::Create("Parent");
             s.GetTransform().SetParent(&parent.GetTransform());
             parent.SetActive(false);
         }},
        {"disabling the source", [](AudioSource& s) { s.SetEnabled(false); }},
        {"destroying its entity", [](AudioSource& s) { Destroy(s.GetEntity()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& s = Source(Seconds(1.f));
        s.SetLoop(true);
        s.Play();
        // Neither sound would end within the one frame that follows: the clip loops and the
        // one-shot lasts a second.
        s.PlayOneShot(Seconds(1.f));
        c.act(s);
        Frames(1, kDt);
        // Only the mixer is asked, because in the last case the source has been destroyed and s
        // must not be used any more.
        EXPECT_EQ(Audio().VoiceCount(), 0);
    }
}

// Builds the source by hand because Source() turns play on awake off. The entity is inactive while
// the component is added, so that the clip is in place before the first enable.
TEST_F(SilentPlayback, PlayOnAwakeStartsOnEveryEnable) {
    Entity& e = Entity::Create("Auto");
    e.SetActive(false);
    auto& s = e.AddComponent<AudioSource>();
    s.SetClip(Seconds(1.f));
    e.SetActive(true);
    EXPECT_TRUE(s.IsPlaying());
    s.SetEnabled(false);
    s.SetEnabled(true);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SilentPlayback, PlayingAnInactiveSourceWarnsAndPlaysNothing) {
    auto& s = Source(Seconds(1.f));
    s.SetEnabled(false);
    s.Play();
    s.PlayOneShot(Seconds(1.f));
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "cannot play while disabled or inactive"));
    // Enabling must not bring back the requests refused above: the last check expects silence even
    // now.
    s.SetEnabled(true);
    s.PlayOneShot(nullptr);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "PlayOneShot was given no clip"));
    EXPECT_FALSE(s.IsPlaying());
}

// Engine frames keep coming during the pause, 100 of them, more than the clip is long, yet the
// position stays at 0.25 s. Afterwards it goes on from there without catching up.
TEST_F(SilentPlayback, ApplicationPauseHoldsEverySound) {
    auto& s = Source(Seconds(1.f));
    s.Play();
    Frames(16, kDt);
    engine().SetApplicationPaused(true);
    Frames(100, kDt);
    EXPECT_FLOAT_EQ(s.Time(), 0.25f);
    engine().SetApplicationPaused(false);
    Frames(16, kDt);
    EXPECT_FLOAT_EQ(s.Time(), 0.5f);
}

// What the fights do every frame: sources play one-shots over and over, and in a big crowd the
// mixer refuses most of them. Once warmed up, neither allocates.
TEST_F(SilentPlayback, OneShotsAfterWarmUpAllocateNothingAndRefusalsWarnOncePerRush) {
    if (!testing_support::kCountsAllocations) GTEST_SKIP() << "not counted under AddressSanitizer";
    auto& s = Source(nullptr);
    auto& other = Source(nullptr, {}, "Other");
    // 100 clip frames at 15.625 per step end on the seventh step, so with one started each frame
    // about seven overlap.
    auto shortClip = Seconds(0.1f);
    s.PlayOneShot(shortClip);
    Frames(10, kDt);  // the first frames make what the mixer keeps
    // Taken after the warm-up, so that storage made once and kept is not counted.
    std::uint64_t before = testing_support::HeapAllocations();
    for (int i = 0; i < 100; ++i) {
        s.PlayOneShot(shortClip);
        Frames(1, kDt);
    }
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u) << "one-shots that all play";

    // Lasts 640 steps, far more than this test runs, so no voice taken by it frees itself.
    auto longClip = Seconds(10.f);
    for (int i = 0; i < AudioSystem::kMaxVoices; ++i) s.PlayOneShot(longClip);
    other.PlayOneShot(longClip);  // the first refusal
    Frames(1, kDt);
    // One warning in total, however many requests were refused while the voices filled up.
    EXPECT_EQ(log_->Count(LogLevel::Warning), 1);
    before = testing_support::HeapAllocations();
    for (int i = 0; i < 100; ++i) {
        other.PlayOneShot(longClip);
        Frames(1, kDt);
    }
    EXPECT_EQ(testing_support::HeapAllocations() - before, 0u) << "one-shots refused";
    EXPECT_EQ(log_->Count(LogLevel::Warning), 1) << "one warning for the whole rush";

    // Once half the voices are free, the next rush is told again.
    s.Stop();
    Frames(1, kDt);
    // One request more than there are voices, so at least one is refused however many were free.
    for (int i = 0; i <= AudioSystem::kMaxVoices; ++i) s.PlayOneShot(longClip);
    EXPECT_EQ(log_->Count(LogLevel::Warning), 2);
}

TEST_F(SilentPlayback, TooManyVoicesAreRefusedWithAWarning) {
    auto& s = Source(nullptr);
    auto clip = Seconds(1.f);
    for (int i = 0; i < AudioSystem::kMaxVoices + 3; ++i) s.PlayOneShot(clip);
    // Exactly the limit: the three extra requests are dropped and take no voice from a sound that
    // is already playing.
    EXPECT_EQ(Audio().VoiceCount(), AudioSystem::kMaxVoices);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "voices are busy"));
    // No frame runs before the next Play, so the stopped voices must be free again immediately.
    s.Stop();
    auto& other = Source(clip, {}, "Other");
    other.Play();
    EXPECT_TRUE(other.IsPlaying());
}

}  // namespace
