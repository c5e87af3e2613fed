/*
 * Plays clips of known samples through the mixer and compares the interleaved stereo it hands out
 * with sums worked out by hand. A device is attached at 8000 Hz, the default rate of the test
 * clips, so at pitch 1 one pulled frame uses up one clip frame. The tests pull on their own thread
 * to stand in for the device, apart from the last, which mixes on a second thread while sources
 * are made, played and destroyed. With a device attached, positions move only when frames are
 * pulled; engine frames serve to apply moves, switched listeners and destroyed entities.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "AudioFixture.h"
#include "platform/audio/AudioListener.h"

using namespace platform;
using audio_test::Both;
using testing::ElementsAreArray;
using testing::FloatNear;
using testing::Pointwise;

namespace {

class Mixing : public audio_test::AudioFixture {
  protected:
    void SetUp() override {
        AudioFixture::SetUp();
        Audio().AttachDevice(8000);
    }
    // Detaches while Audio() can still reach the engine, before the base class tears down. Some
    // tests have detached already, so this may be the second call in a row.
    void TearDown() override {
        Audio().DetachDevice();
        AudioFixture::TearDown();
    }
    // Pointwise also requires equal lengths, so a buffer that is too short or too long fails as
    // well. The tolerance absorbs float rounding in the gains and sums.
    static auto Near(const std::vector<float>& expected) {
        return Pointwise(FloatNear(1e-5f), expected);
    }
};

// Source b has no channel count because its clip is mono in each case.
struct TwoSourceCase {
    const char* name;
    std::vector<float> a;
    int aChannels;
    float aVolume;
    std::vector<float> b;
    float bVolume;
    std::vector<float> expected;  // interleaved stereo, 5 frames
};

TEST_F(Mixing, TwoFlatSourcesAddUpSampleBySample) {
    const TwoSourceCase cases[] = {
        {"plain sum, then silence after the clips end",
         {0.1f, 0.2f, 0.3f, 0.4f},
         1,
         1.f,
         {0.5f, -0.5f, 0.25f, 0.f},
         1.f,
         Both({0.6f, -0.3f, 0.55f, 0.4f, 0.f})},
        {"volumes scale each source",
         {0.1f, 0.2f, 0.3f, 0.4f},
         1,
         0.5f,
         {0.5f, -0.5f, 0.25f, 0.f},
         0.2f,
         Both({0.15f, 0.f, 0.2f, 0.2f, 0.f})},
        {"the sum is clamped to [-1, 1]",
         {0.8f, -0.9f, 0.7f},
         1,
         1.f,
         {0.5f, -0.5f, 0.2f},
         1.f,
         Both({1.f, -1.f, 0.9f, 0.f, 0.f})},
        {"a stereo clip keeps its channels apart",
         {0.1f, -0.1f, 0.2f, -0.2f},
         2,
         1.f,
         {0.3f},
         1.f,
         {0.4f, 0.2f, 0.2f, -0.2f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& a = Source(Clip(c.a, c.aChannels), {}, "A");
        auto& b = Source(Clip(c.b), {}, "B");
        a.SetVolume(c.aVolume);
        b.SetVolume(c.bVolume);
        a.Play();
        b.Play();
        // No clip here is longer than four frames, so five frames run past each end: the tail must
        // be silence and both sources must have stopped by themselves.
        EXPECT_THAT(Pull(5), Near(c.expected));
        EXPECT_FALSE(a.IsPlaying());
        EXPECT_FALSE(b.IsPlaying());
        // Both sources must be gone before the next case, which counts on hearing only its own
        // two.
        Destroy(a.GetEntity());
        Destroy(b.GetEntity());
        Frames(1);
    }
}

struct PitchCase {
    const char* name;
    float pitch;
    std::vector<float> clip;
    bool loop;
    // Its length also sets how many frames are pulled, so it decides the moment at which
    // playingAfter is checked.
    std::vector<float> expected;  // mono, both channels equal
    bool playingAfter;
};

// At pitch 0.5 the read position goes 0, 0.5, 1 and so on. For {0, 0.4, 0.8} position 2.5 lies
// between the last sample and silence, giving 0.4, and position 3 is past the end. When looping
// {0.2, 0.6}, position 1.5 blends the last sample with the first instead: (0.6 + 0.2) / 2 = 0.4.
TEST_F(Mixing, PitchResamplesByLinearInterpolation) {
    const PitchCase cases[] = {
        {"pitch 2 skips every other frame and ends in half the length",
         2.f,
         {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f},
         false,
         {0.1f, 0.3f, 0.5f},
         false},
        {"pitch 2 output stops after half the frames",
         2.f,
         {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f},
         false,
         {0.1f, 0.3f, 0.5f, 0.f, 0.f},
         false},
        {"pitch 0.5 interpolates halfway, towards silence past the end",
         0.5f,
         {0.f, 0.4f, 0.8f},
         false,
         {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 0.4f, 0.f},
         false},
        {"a loop wraps to its start",
         1.f,
         {0.1f, 0.2f, 0.3f},
         true,
         {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f},
         true},
        {"a loop at pitch 0.5 interpolates across the seam",
         0.5f,
         {0.2f, 0.6f},
         true,
         {0.2f, 0.4f, 0.6f, 0.4f, 0.2f},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& s = Source(Clip(c.clip));
        s.SetPitch(c.pitch);
        s.SetLoop(c.loop);
        s.Play();
        // In the first case three frames at pitch 2 bring the position to 6, exactly the clip's
        // length. The source must report its end right then, without another pull to notice it.
        EXPECT_THAT(Pull(static_cast<int>(c.expected.size())), Near(Both(c.expected)));
        EXPECT_EQ(s.IsPlaying(), c.playingAfter);
        Destroy(s.GetEntity());
        Frames(1);
    }
}

// The clip has 8000 frames and each pulled frame moves two on: 3999 pulls reach 7998, still
// inside, and one more reaches 8000, the end.
TEST_F(Mixing, PitchTwoPlaysHalfTheClipLengthInDeviceFrames) {
    auto& s = Source(AudioClip::Silence("one second", 1.f, 1, 8000));
    s.SetPitch(2);
    s.Play();
    Pull(3999);
    EXPECT_TRUE(s.IsPlaying());
    Pull(1);
    EXPECT_FALSE(s.IsPlaying());
}

// The first one-shot adds 0.2 * 0.5 = 0.1 for two frames, the second adds 0.3 unscaled for one.
// Each ends on its own while the source's clip plays on beneath.
TEST_F(Mixing, OneShotsLayerOverTheSourcesOwnClip) {
    auto& s = Source(Clip({0.1f, 0.1f, 0.1f, 0.1f}));
    s.Play();
    s.PlayOneShot(Clip({0.2f, 0.2f}), 0.5f);
    s.PlayOneShot(Clip({0.3f}));
    EXPECT_THAT(Pull(4), Near(Both({0.1f + 0.1f + 0.3f, 0.1f + 0.1f, 0.1f, 0.1f})));
}

// A quarter second at 8000 Hz is 2000 frames, so the first 1000 pulled put the time at 0.125 s and
// the next 1000 end the clip.
TEST_F(Mixing, WithADeviceTimeAdvancesOnlyByPulledFrames) {
    auto& s = Source(AudioClip::Silence("quarter", 0.25f, 1, 8000));
    s.Play();
    Frames(60);  // a whole second of frames, but nothing pulled
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_FLOAT_EQ(s.Time(), 0.f);
    Pull(1000);
    EXPECT_FLOAT_EQ(s.Time(), 0.125f);
    Pull(1000);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(Mixing, PausedAndMutedSourcesAreSilent) {
    auto& paused = Source(Clip({0.5f, 0.5f, 0.5f}), {}, "Paused");
    auto& muted = Source(Clip({0.25f, 0.25f, 0.25f}), {}, "Muted");
    paused.Play();
    muted.Play();
    muted.SetMute(true);
    paused.Pause();
    EXPECT_THAT(Pull(2), Near(Both({0.f, 0.f})));
    EXPECT_FLOAT_EQ(paused.Time(), 0.f);
    EXPECT_GT(muted.Time(), 0.f);  // muting keeps the clock going
    // The paused source starts again at its first sample. The muted one is still running but adds
    // nothing, so 0.5 is heard alone.
    paused.UnPause();
    EXPECT_THAT(Pull(1), Near(Both({0.5f})));
}

// No listener component is created: the volume is static and applies without one. 0.8 * 0.25 =
// 0.2.
TEST_F(Mixing, ListenerVolumeScalesEverything) {
    auto& s = Source(Clip({0.8f, 0.8f}));
    AudioListener::SetVolume(0.25f);
    s.Play();
    EXPECT_THAT(Pull(1), Near(Both({0.2f})));
}

TEST_F(Mixing, WithoutADeviceMixWritesSilence) {
    auto& s = Source(Clip({0.5f, 0.5f}));
    s.Play();
    Audio().DetachDevice();
    // Pull fills its buffer with 99 beforehand, so zeros here show that Mix wrote the silence
    // itself and did not just return.
    EXPECT_THAT(Pull(2), Near(Both({0.f, 0.f})));
    EXPECT_FLOAT_EQ(s.Time(), 0.f);
}

struct SpatialCase {
    const char* name;
    Vector3 source;
    // 0 is flat, 1 is fully positional, and values between mix the two linearly.
    float blend;
    float yawDegrees;  // of the listener at the origin
    float left, right;
};

// Constant clip 0.8, minimum distance 2, maximum 10: gain 2 / clamp(d, 2, 10).
TEST_F(Mixing, PositionalSoundsRollOffAndPanByTheListenersRightVector) {
    // At distance 4 the gain is 2 / 4, so 0.8 becomes 0.4. Straight ahead both channels get all of
    // it; fully to one side the far channel gets nothing. Half blended at {4, 0, 0}, the left is
    // 0.5 * 0.8 + 0.5 * 0 = 0.4 and the right is 0.5 * 0.8 + 0.5 * 0.4 = 0.6.
    const SpatialCase cases[] = {
        {"inside the minimum distance is full volume", {0, 0, 1}, 1, 0, 0.8f, 0.8f},
        {"at the minimum distance is full volume", {0, 0, 2}, 1, 0, 0.8f, 0.8f},
        {"between the distances the gain is min / d", {0, 0, 4}, 1, 0, 0.4f, 0.4f},
        {"at the maximum distance the gain is min / max", {0, 0, 10}, 1, 0, 0.16f, 0.16f},
        {"beyond the maximum distance it falls no further", {0, 0, 40}, 1, 0, 0.16f, 0.16f},
        {"a source on the right is heard on the right", {4, 0, 0}, 1, 0, 0.f, 0.4f},
        {"a source on the left is heard on the left", {-4, 0, 0}, 1, 0, 0.4f, 0.f},
        {"half blended mixes flat and positional", {4, 0, 0}, 0.5f, 0, 0.4f, 0.6f},
        {"flat ignores distance and side", {40, 0, 0}, 0, 0, 0.8f, 0.8f},
        {"a listener turned around hears +x on its left", {4, 0, 0}, 1, 180, 0.4f, 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Entity& ears = Entity::Create("Ears");
        ears.GetTransform().SetEulerAngles({0, c.yawDegrees, 0});
        ears.AddComponent<AudioListener>();
        auto& s = Source(Clip({0.8f, 0.8f, 0.8f}), c.source);
        s.SetSpatialBlend(c.blend);
        s.SetMinDistance(2);
        s.SetMaxDistance(10);
        s.Play();
        // No engine frame runs between Play and this pull, so the gains must be right from the
        // first mixed sample.
        EXPECT_THAT(Pull(1), Near({c.left, c.right}));
        Destroy(s.GetEntity());
        // A listener left over from this case would compete with the next one's to be the ears.
        Destroy(ears);
        Frames(1);
    }
}

// The listener is away from the origin, so only the relative distance gives the right gain: 14 -
// 10 = 4 gives 0.8 * 2 / 4 = 0.4, and 18 - 10 = 8 gives 0.2. The maximum distance keeps its
// default, which has to be at least 8 for the second value.
TEST_F(Mixing, PositionalGainsFollowTheListenerAndSourceAsTheyMove) {
    Entity& ears = Entity::Create("Ears");
    ears.AddComponent<AudioListener>();
    ears.GetTransform().SetPosition({0, 0, 10});
    auto& s = Source(Clip(std::vector<float>(100, 0.8f)), {0, 0, 14});
    s.SetSpatialBlend(1);
    s.SetMinDistance(2);
    s.Play();
    EXPECT_THAT(Pull(1), Near({0.4f, 0.4f}));
    s.GetTransform().SetPosition({0, 0, 18});
    Frames(1);
    EXPECT_THAT(Pull(1), Near({0.2f, 0.2f}));
}

// The source sits at the origin with its default distances. The expected values imply a minimum of
// 1: 0.8 / 8 = 0.1 from the far ears and 0.8 / 2 = 0.4 from the near ones.
TEST_F(Mixing, TheListenerEnabledLastIsTheEarsAndTheEarlierOneTakesOverWhenItGoes) {
    Entity& near = Entity::Create("Near ears");
    near.GetTransform().SetPosition({0, 0, 2});
    near.AddComponent<AudioListener>();
    Entity& far = Entity::Create("Far ears");
    far.GetTransform().SetPosition({0, 0, 8});
    auto& farEars = far.AddComponent<AudioListener>();
    auto& s = Source(Clip(std::vector<float>(100, 0.8f)));
    s.SetSpatialBlend(1);
    s.Play();
    Frames(1);
    EXPECT_EQ(Audio().ActiveListener(), &farEars);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "2 audio listeners are enabled"));
    EXPECT_THAT(Pull(1), Near({0.1f, 0.1f}));
    far.SetActive(false);
    Frames(1);
    EXPECT_THAT(Pull(1), Near({0.4f, 0.4f}));
}

// Runs under the sanitizers in the asan preset and, built with -fsanitize=thread, under TSan.
TEST_F(Mixing, MixOnADeviceThreadWhileTheMainThreadPlaysAndStops) {
    auto beep = AudioClip::Tone("beep", 440, 0.05f, 0.9f, 0.f, 8000);
    auto hum = AudioClip::Tone("hum", 110, 0.2f, 0.9f, 0.f, 8000);
    std::atomic<bool> done{false};
    std::atomic<int> mixes{0};
    // The device thread only sets this flag; the main thread checks it after the join.
    std::atomic<bool> inRange{true};
    std::thread device([&] {
        std::vector<float> buf(2 * 128);
        while (!done.load()) {
            Audio().Mix(buf.data(), 128);
            // The test is written as a negated range so that a NaN, which fails both comparisons,
            // counts as out of range too.
            for (float v : buf)
                if (!(v >= -1.f && v <= 1.f)) inRange = false;
            ++mixes;
        }
    });
    // Even rounds play the hum and stop it at once, while odd ones leave the beep sounding. The
    // wait that closes each round lets the main thread go on only after i / 4 buffers have been
    // mixed, so that the two threads really overlap.
    for (int i = 0; i < 400; ++i) {
        auto& s = Source(i % 2 ? beep : hum, {float(i % 7) - 3.f, 0, 2});
        s.SetSpatialBlend(0.5f);
        s.SetLoop(i % 3 == 0);
        s.Play();
        s.PlayOneShot(beep, 0.7f);
        // Clips made and dropped on the main thread while the device may be reading them.
        s.PlayOneShot(AudioClip::Tone("short", 880, 0.01f, 0.5f, 0.f, 8000));
        if (i % 4 == 0) s.Pause();
        if (i % 5 == 0) s.SetTime(0.01f);
        if (i % 2 == 0) s.Stop();
        // The delay spans about ten rounds of 0.005 s, so several sources are alive together and
        // entities go away while their sounds may be in the mix.
        Destroy(s.GetEntity(), 0.05f);
        Frames(1, 0.005f);
        while (mixes.load() < i / 4) std::this_thread::yield();
    }
    // Must be set before the join, or the device loop would never end. The thread uses locals by
    // reference, so it has to finish before they go out of scope.
    done = true;
    device.join();
    EXPECT_TRUE(inRange.load());
    EXPECT_GT(mixes.load(), 0);
    // 0.15 s outlasts the 0.05 s delay of the last destroyed sources, so no voice should remain.
    Frames(30, 0.005f);
    Audio().DetachDevice();
    Frames(1);
    EXPECT_EQ(Audio().VoiceCount(), 0);
}

}  // namespace
