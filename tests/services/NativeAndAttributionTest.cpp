/*
 * Drives the consent reader, the attribution manager, the analytics log and the ad settings
 * through one shared fixture, and judges them by returned values, service state and captured log
 * lines. A test first puts the platform into the state it needs (override, stored preferences,
 * reachability or settings) and only then creates the component or calls the reader. Components
 * live on entities of the active scene, and frames or seconds are run where a service reports
 * later than the call. The log is the main witness, since the services' callbacks surface there as
 * text.
 */
#include "AdsFixture.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Mediation.h"
#include "platform/sdk/NativePreferences.h"
#include "services/AnalyticsLog.h"
#include "services/AttributionManager.h"
#include "services/PlayerPrefsNative.h"

using namespace platform;
using namespace platform::sdk;

namespace {

using services_test::AdsFixture;

TEST_F(AdsFixture, NativeReaderOnAndroidReadsTheConsentServiceFile) {
    Application::SetPlatformOverride(RuntimePlatform::Android);
    NativePreferences::Set("IABTCF_AddtlConsent", "2~2878~dv.");
    NativePreferences::Set("IABTCF_gdprApplies", 1);
    EXPECT_EQ(Mw::Utils::PlayerPrefsNative::GetString("IABTCF_AddtlConsent", "none"), "2~2878~dv.");
    EXPECT_EQ(Mw::Utils::PlayerPrefsNative::GetString("missing", "none"), "none");
    EXPECT_EQ(Mw::Utils::PlayerPrefsNative::GetInt("IABTCF_gdprApplies", 7), 1);
    EXPECT_EQ(Mw::Utils::PlayerPrefsNative::GetInt("missing", 7), 7);
    EXPECT_TRUE(log_->Contains(LogLevel::Info, "SharePref IABTCF_AddtlConsent : 2~2878~dv."));
    // The reads above leave both Java handles filled, so later calls have something to work with;
    // the next test empties such handles on purpose.
    EXPECT_TRUE(Mw::Utils::PlayerPrefsNative::_apiInstance);
    EXPECT_TRUE(Mw::Utils::PlayerPrefsNative::_currentActivity);
}

TEST_F(AdsFixture, NativeReaderWithoutJavaAnswersTheDefaultAndLogsTheError) {
    ExpectError("PlayerPrefsNative GetString is error: ");
    ExpectError("PlayerPrefsNative GetInt is error: ");
    // Dropping the handles makes the reads below set up the Java side again. This test sets no
    // Android override, so that setup fails and each read falls back to the default it was given.
    Mw::Utils::PlayerPrefsNative::_apiInstance.reset();
    Mw::Utils::PlayerPrefsNative::_apiClass.reset();
    EXPECT_EQ(Mw::Utils::PlayerPrefsNative::GetString("IABTCF_AddtlConsent", "dflt"), "dflt");
    EXPECT_EQ(Mw::Utils::PlayerPrefsNative::GetInt("k", 3), 3);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "no Java VM"));
    EXPECT_FALSE(Mw::Utils::PlayerPrefsNative::_apiInstance) << "tried again at the next call";
}

TEST_F(AdsFixture, AttributionStartsWithTheTokenAndLogsWhatTheServiceReports) {
    Entity& e = engine().ActiveScene().CreateEntity("Attribution");
    auto& am = e.AddComponent<AttributionManager>();
    EXPECT_EQ(am.appToken.size(), 12u);
    // One frame is enough to start the service, but its session report arrives later, hence the
    // further second before the log is read.
    Frames(1);
    EXPECT_TRUE(Attribution::Started());
    RunFor(1);
    for (const char* line : {"Session tracked successfully!", "Message: Session tracked", "Attribution changed!",
                             "Tracker name: Organic", "Network: Organic", "ADID: local-"})
        EXPECT_TRUE(log_->Contains(LogLevel::Info, line)) << line;
    EXPECT_FALSE(log_->Contains(LogLevel::Info, "Campaign: ")) << "absent values are skipped";
    EXPECT_TRUE(log_->Contains(LogLevel::Info, "[Attribution]: Starting in production"));
}

TEST_F(AdsFixture, AttributionWithoutNetworkReportsTheRetry) {
    // Reachability is changed before the component exists, so its first session attempt already
    // finds no network.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    engine().ActiveScene().CreateEntity("Attribution").AddComponent<AttributionManager>();
    RunFor(1);
    EXPECT_TRUE(log_->Contains(LogLevel::Info, "Session tracking failed!"));
    EXPECT_TRUE(log_->Contains(LogLevel::Info, "WillRetry: True"));
    Attribution::TrackEvent("abc123");
    RunFor(1);
    EXPECT_TRUE(log_->Contains(LogLevel::Info, "Event tracking failed!"));
    EXPECT_TRUE(log_->Contains(LogLevel::Info, "EventToken: abc123"));
}

TEST_F(AdsFixture, MalformedTokenLeavesTheServiceStopped) {
    // The token has to be replaced before the component is added, because the manager holds its
    // token as soon as AddComponent returns.
    SetText("attribution.appToken", "Not-A-Token");
    engine().ActiveScene().CreateEntity("Attribution").AddComponent<AttributionManager>();
    RunFor(1);
    EXPECT_FALSE(Attribution::Started());
    EXPECT_TRUE(log_->Contains(LogLevel::Info, "Malformed App Token"));
}

TEST_F(AdsFixture, AnalyticsLogForwardsAndLogs) {
    auto& a = engine().ActiveScene().CreateEntity("AnalyticsLog").AddComponent<AnalyticsLog>();
    EXPECT_EQ(AnalyticsLog::ins.Get(), &a);
    a.LogEvent("BUTTON_TEST");
    // Comparing the whole list proves that the event is forwarded once and that nothing else is
    // sent with it.
    EXPECT_EQ(Events(), std::vector<std::string>{"BUTTON_TEST"});
    EXPECT_TRUE(log_->Contains(LogLevel::Info, "BUTTON_TEST"));
}

TEST_F(AdsFixture, SettingsOfTheWrongTypeKeepTheDefaults) {
    // Each key is given a value of another type than its reader wants: a number for an id, words
    // for numbers. All three are written before MakeAds so that the manager meets them while it is
    // set up.
    Settings::Current().SetInt("services.ads.interstitialAdUnitId", 42);
    Settings::Current().SetString("services.ads.interstitial.fill", "lots");
    Settings::Current().SetString("services.ads.timeRecallCMP", "soon");
    ManagerAds& ads = MakeAds();
    EXPECT_EQ(ads.interstitialAdUnitId, "YOUR_ANDROID_INTERSTITIAL_AD_UNIT_ID");
    EXPECT_EQ(ads.timeRecallCMP, 60.f);
    RunFor(2);
    EXPECT_TRUE(Mediation::IsInterstitialReady(ads.interstitialAdUnitId)) << "fill keeps its default";
    EXPECT_GE(log_->Count(LogLevel::Warning), 2);
}

}  // namespace
