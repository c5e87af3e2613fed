/*
 * Presents full-screen ad cards and checks when they may be closed, which callbacks run and which
 * time scale the game gets back. The card holds game time at zero while its own countdown goes on,
 * so the tests advance with RunFor and compare the two clocks. The last test covers Java class
 * lookup under a platform override.
 */
#include "platform/sdk/AdOverlay.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/sdk/JavaBridge.h"
#include "support/EngineFixture.h"

using namespace platform;
using namespace platform::sdk;

namespace {

class AdOverlayTest : public testing_support::EngineFixture {
  protected:
    // Runs even when an ASSERT cuts a test short, so the Android override of the Java test does
    // not leak into the next one.
    void TearDown() override {
        Application::ResetState();
        EngineFixture::TearDown();
    }
};

TEST_F(AdOverlayTest, CardRunsOnRealTimeAndGivesBackTheEarlierTimeScale) {
    // Not the usual 1, so that restoring the earlier value can be told from resetting to the
    // default.
    Time::SetTimeScale(0.5f);
    int finished = 0, closed = 0;
    FullScreenAdSpec spec;
    spec.length = 4;
    spec.closableAfter = 2;
    spec.onFinished = [&] { ++finished; };
    spec.onClosed = [&] { ++closed; };
    ASSERT_TRUE(AdOverlay::Current().Present(spec));
    EXPECT_FALSE(AdOverlay::Current().Present(FullScreenAdSpec{})) << "one card at a time";
    EXPECT_EQ(Time::TimeScale(), 0.f);
    // At 1.9 s closing is refused, at 2.1 s it is allowed, and at 4.1 s the card has passed its
    // length.
    RunFor(1.9f);
    EXPECT_FALSE(AdOverlay::Current().Close());
    RunFor(0.2f);
    EXPECT_TRUE(AdOverlay::Current().Closable());
    RunFor(2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(AdOverlay::Current().Showing()) << "stays until closed";
    EXPECT_TRUE(AdOverlay::Current().Close());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Time::TimeScale(), 0.5f);
}

TEST_F(AdOverlayTest, ATimeScaleSetWhileTheCardIsUpComesBackWhenItCloses) {
    Time::SetTimeScale(0);  // a popup paused the game, then offered the ad
    FullScreenAdSpec spec;
    spec.length = 1;
    spec.onFinished = [] { Time::SetTimeScale(1); };  // the reward resumes play
    AdOverlay::Current().Present(spec);
    const double before = Time::GameTimeAsDouble();
    RunFor(2);
    EXPECT_EQ(Time::GameTimeAsDouble(), before) << "still paused behind the card";
    // The 1 set by onFinished was held back while the card was up; closing applies it, not the 0
    // from before Present.
    AdOverlay::Current().Close();
    EXPECT_EQ(Time::TimeScale(), 1.f);
}

TEST_F(AdOverlayTest, SplashClosesItselfAtItsEnd) {
    int closed = 0;
    FullScreenAdSpec spec;
    spec.length = 1;
    spec.closeAtEnd = true;
    spec.onClosed = [&] { ++closed; };
    AdOverlay::Current().Present(spec);
    RunFor(1.1f);
    EXPECT_FALSE(AdOverlay::Current().Showing());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Time::TimeScale(), 1.f);
}

TEST_F(AdOverlayTest, JavaClassesExistOnlyOnAndroid) {
    EXPECT_THROW(JavaClass("com.larkmoor.utility.PlayerPrefsNativeAndroid"), JavaException);
    Application::SetPlatformOverride(RuntimePlatform::Android);
    JavaClass helper("com.larkmoor.utility.PlayerPrefsNativeAndroid");
    auto instance = helper.CallStatic<std::shared_ptr<JavaObject>>("instance", {});
    ASSERT_TRUE(instance);
    // Finding the class and its instance is not enough: this call, with a plain string as its
    // first argument, still throws.
    EXPECT_THROW(instance->Call<std::string>("GetString", {std::string("no activity"), std::string("k"), std::string("d")}),
                 JavaException);
    EXPECT_THROW(JavaClass("com.example.Missing"), JavaException);
}

}  // namespace
