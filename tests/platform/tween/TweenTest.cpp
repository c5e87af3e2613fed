/*
 * Runs tweens on a stepped clock and checks their values, callbacks and handles at chosen frames.
 * A tween reads its start through a getter or from its target, writes eased values as frames pass,
 * and ends by completing, by being killed or by losing its target. Most expected values are the
 * eased fraction of the way from start to end, so the tests pick step lengths that make that
 * fraction easy to work out. Shakes, waiting routines and the bare ease curves follow at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

class Tweens : public testing_support::EngineFixture {
  protected:
    // The fill starts at 0, so a tween to 1 shows its eased progress directly as the fill amount.
    Image& MakeImage() {
        Entity& e = engine().ActiveScene().CreateEntity("Bar");
        e.AddComponent<RectTransform>();
        Image& image = e.AddComponent<Image>();
        image.type = Image::Type::Filled;
        image.SetFillAmount(0);
        return image;
    }
};

TEST_F(Tweens, CompletesWithTheEndValueAndItsCallbackOnTheExactFrame) {
    Image& image = MakeImage();
    long long completedAt = -1;
    float valueAtCallback = -1;
    Tween t = Tween::FillAmount(image, 1, 1.f).SetEase(Ease::Linear).OnComplete([&] {
        completedAt = Time::FrameCount();
        // Read inside the callback to show that the end value is written before OnComplete runs.
        valueAtCallback = image.FillAmount();
    });
    const long long first = Time::FrameCount();
    Frames(5, 0.1f);
    EXPECT_NEAR(image.FillAmount(), 0.5f, 1e-5f);
    Frames(4, 0.1f);
    EXPECT_NEAR(image.FillAmount(), 0.9f, 1e-5f);
    EXPECT_EQ(completedAt, -1);
    EXPECT_TRUE(t.IsActive());
    Frames(1, 0.1f);
    // 0.1 has no exact binary form; the summed steps must still count as a full second on the
    // tenth frame and not slip to the eleventh.
    EXPECT_EQ(completedAt, first + 10) << "ten frames of 0.1 s make the second";
    EXPECT_EQ(valueAtCallback, 1.f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsActive());
    Frames(3, 0.1f);
    EXPECT_EQ(engine().System<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(Tweens, TheDefaultEaseIsOutQuadAndColoursAndAlphasTweenToo) {
    Image& image = MakeImage();
    image.color = Color(0, 0, 0, 0);
    CanvasGroup& group = image.GetEntity().AddComponent<CanvasGroup>();
    Tween::FillAmount(image, 1, 1.f);
    Tween::ColorTo(image, Color(1, 1, 1, 1), 1.f).SetEase(Ease::Linear);
    Tween::Fade(group, 0, 2.f).SetEase(Ease::Linear);
    Frames(5, 0.1f);
    // No ease was set, so half way gives 1 - (1 - 0.5)^2 = 0.75. The group's alpha below is also
    // 0.75, but by a linear fade from 1 that has done 0.5 s of its 2 s.
    EXPECT_NEAR(image.FillAmount(), 0.75f, 1e-5f);
    EXPECT_NEAR(image.color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(group.alpha, 0.75f, 1e-5f);
}

TEST_F(Tweens, AnUnscaledTweenRunsWhileTheGameIsPausedAndAScaledOneWaits) {
    float scaled = 0, unscaled = 0;
    bool scaledDone = false, unscaledDone = false;
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 10, 1.f).OnComplete([&] {
        scaledDone = true;
    });
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10, 1.f)
        .SetUpdate(true)
        .OnComplete([&] { unscaledDone = true; });
    Time::SetTimeScale(0);
    // Two seconds of real time, twice the length of either tween, while scaled time stands still.
    Frames(60, 1.f / 30);
    EXPECT_TRUE(unscaledDone);
    EXPECT_EQ(unscaled, 10.f);
    EXPECT_FALSE(scaledDone);
    EXPECT_EQ(scaled, 0.f);
    Time::SetTimeScale(1);
    // Thirty frames make the second; the extra one absorbs rounding in the sum of 1/30 steps.
    Frames(31, 1.f / 30);
    EXPECT_TRUE(scaledDone);
}

TEST_F(Tweens, ADelayedTweenStartsFromTheValueAtTheEndOfItsDelay) {
    float v = 0;
    Tween t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 10, 1.f)
                  .SetEase(Ease::Linear)
                  .SetDelay(0.5f);
    Frames(2, 0.2f);
    EXPECT_EQ(v, 0.f);
    EXPECT_FALSE(t.IsPlaying());
    v = 4;            // changed while waiting
    Frames(1, 0.2f);  // 0.1 s of the delay left, 0.1 s of play
    // The start is read when the delay runs out: 4 + (10 - 4) * 0.1 = 4.6. A start taken at
    // creation would give 1, and dropping the rest of the frame would leave 4.
    EXPECT_NEAR(v, 4.6f, 1e-4f);
    EXPECT_NEAR(t.Elapsed(), 0.1f, 1e-5f);
}

TEST_F(Tweens, KillStopsWhereItIsOrJumpsToTheEnd) {
    float a = 0, b = 0;
    int completions = 0, kills = 0;
    Tween ta = Tween::To([&] { return a; }, [&](float x) { a = x; }, 1, 1.f)
                   .SetEase(Ease::Linear)
                   .OnComplete([&] { ++completions; })
                   .OnKill([&] { ++kills; });
    Tween tb = Tween::To([&] { return b; }, [&](float x) { b = x; }, 1, 1.f).OnComplete([&] {
        ++completions;
    });
    Frames(3, 0.1f);
    // A plain Kill keeps the value reached and runs OnKill but not OnComplete. Kill(true) on the
    // next line writes the end value and does run OnComplete.
    ta.Kill();
    tb.Kill(true);
    EXPECT_NEAR(a, 0.3f, 1e-5f);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kills, 1);
    tb.Kill(true);  // already ended
    Frames(10, 0.1f);
    EXPECT_NEAR(a, 0.3f, 1e-5f);
    EXPECT_EQ(completions, 1);
    Tween().Kill();  // an empty handle is harmless
}

TEST_F(Tweens, ATweenOfADestroyedTargetIsKilledQuietly) {
    Image& image = MakeImage();
    bool completed = false, killed = false;
    Tween t = Tween::FillAmount(image, 1, 1.f).OnComplete([&] { completed = true; }).OnKill([&] {
        killed = true;
    });
    Frames(2, 0.1f);
    Destroy(image.GetEntity());
    // Long past the 0.8 s the tween had left, so a missing completion means it was killed and not
    // merely late. The image is gone by now, which is why the checks read just the flags and the
    // handle.
    Frames(20, 0.1f);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweens, KillAllEndsEveryTweenOfATarget) {
    Image& image = MakeImage();
    Image& other = MakeImage();
    Tween::FillAmount(image, 1, 1.f);
    Tween::ColorTo(image, Color::Red(), 1.f);
    Tween keep = Tween::FillAmount(other, 1, 1.f);
    // The result is the number of tweens ended, here the fill and the colour; true sends both to
    // their end values, while the other image's tween runs on.
    EXPECT_EQ(Tween::KillAll(image, true), 2);
    EXPECT_EQ(image.FillAmount(), 1.f);
    EXPECT_EQ(image.color, Color::Red());
    EXPECT_TRUE(keep.IsActive());
}

TEST_F(Tweens, AShakeStaysWithinItsStrengthAndReturnsToItsStart) {
    Transform& cam = engine().ActiveScene().CreateEntity("Camera").GetTransform();
    const Vector3 start(3, 2, 1);
    cam.SetLocalPosition(start);
    cam.SetLocalRotation(math::Euler(10, 20, 0));
    // Read back from the transform, so the final comparison starts from what it really stored.
    const Quaternion startRotation = cam.LocalRotation();
    Tween pos = Tween::ShakePosition(cam, 1.f, Vector3(1, 0, 1), 10, 90, false, true);
    Tween rot = Tween::ShakeRotation(cam, 1.f, Vector3(10, 0, -30), 5, 90, true);
    float largest = 0;
    // Stops one frame short of the full second, so the limits are checked while the shake is still
    // running; the single frame after the loop ends it.
    for (int i = 0; i < 29; ++i) {
        Frames(1, 1.f / 30);
        const Vector3 d = cam.LocalPosition() - start;
        EXPECT_LE(std::abs(d.x), 1.f + 1e-4f);
        EXPECT_LE(std::abs(d.z), 1.f + 1e-4f);
        EXPECT_NEAR(d.y, 0.f, 1e-5f) << "no strength on y";
        largest = std::max(largest, glm::length(d));
    }
    // A shake that never moved would pass the limits above.
    EXPECT_GT(largest, 0.1f) << "it did shake";
    Frames(1, 1.f / 30);
    EXPECT_FALSE(pos.IsActive());
    EXPECT_FALSE(rot.IsActive());
    // Exact on purpose: an offset that had merely faded to almost nothing would fail here.
    EXPECT_EQ(cam.LocalPosition(), start);
    EXPECT_LT(math::Angle(cam.LocalRotation(), startRotation), 1e-3f);
}

TEST_F(Tweens, ARoutineWaitingForATweenResumesWhenItCompletesOrIsKilled) {
    // The routine waits on whatever tween the member holds when it reaches co_await, so the test
    // assigns the tween before starting the routine.
    struct Waiter : Component {
        Tween tween;
        bool resumed = false;
        Routine Wait() {
            co_await tween.WaitForCompletion();
            resumed = true;
        }
    };
    Waiter& w = engine().ActiveScene().CreateEntity("Waiter").AddComponent<Waiter>();
    Waiter& killed = engine().ActiveScene().CreateEntity("Killed").AddComponent<Waiter>();
    Frames(1);
    float v = 0, k = 0;
    w.tween = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1, 0.5f);
    killed.tween = Tween::To([&] { return k; }, [&](float x) { k = x; }, 1, 5.f);
    w.StartRoutine(w.Wait());
    killed.StartRoutine(killed.Wait());
    // Five steps of 0.1 s add up to the tween's 0.5 s, yet the routine has not moved on by then;
    // the two frames further down give it time to resume.
    Frames(5, 0.1f);
    EXPECT_FALSE(w.resumed);
    killed.tween.Kill();  // stopped short, as a weapon's recoil is when the player switches
    Frames(2, 0.1f);
    EXPECT_TRUE(w.resumed);
    EXPECT_TRUE(killed.resumed);
    // Being resumed does not mean the tween finished, so a routine that cares has to ask
    // IsComplete.
    EXPECT_FALSE(killed.tween.IsComplete());
}

struct EaseCase {
    Ease ease;
    const char* name;
    float half;  // value at t = 0.5, worked out from each curve's formula
    // GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
    // would show the struct as raw bytes.
    friend void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }
};

// Each In and Out pair adds up to 1 at the midpoint, as 0.0625 and 0.9375 do, and the InOut curves
// cross at 0.5. InBack dips below zero: 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975. OutBounce
// is in its second arc: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625.
const EaseCase kEaseCases[] = {
    {Ease::Linear, "Linear", 0.5f},         {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},      {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},     {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f}, {Ease::InSine, "InSine", 0.2928932f},
    {Ease::OutSine, "OutSine", 0.7071068f}, {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InBack, "InBack", -0.0876975f},  {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},   {Ease::OutBounce, "OutBounce", 0.765625f},
};

class Eases : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Eases, StartAtZeroEndAtOneAndPassTheirMidpoint) {
    // Both ends are compared exactly, even for curves that overshoot or use sines, because a
    // finished tween has to land on its target value.
    EXPECT_EQ(EaseValue(GetParam().ease, 0), 0.f);
    EXPECT_EQ(EaseValue(GetParam().ease, 1), 1.f);
    EXPECT_NEAR(EaseValue(GetParam().ease, 0.5f), GetParam().half, 1e-5f);
    EXPECT_EQ(EaseValue(GetParam().ease, 2.f), 1.f) << "progress is clamped";
}

INSTANTIATE_TEST_SUITE_P(Cases, Eases, ::testing::ValuesIn(kEaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
