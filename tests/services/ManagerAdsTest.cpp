/*
 * Runs the ads manager against simulated consent, mediation, ad network, attribution and analytics
 * services while the tests advance time themselves. A typical test sets fill, latency or failure
 * settings, creates the manager, runs a second or two so that the first loads finish, then shows
 * and closes ads and checks load counts, events, revenue records and the time scale. The time
 * scale is the state they share: the consent form and full-screen ads set it to 0, which also
 * stops waits measured in game time. Interstitial and rewarded ads go through common tests driven
 * by a table of member and function pointers, and their differences have tests of their own.
 */
#include "services/ManagerAds.h"

#include <cmath>

#include "AdsFixture.h"
#include "core/flow/GameManager.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/Mediation.h"
#include "platform/sdk/NativePreferences.h"
#include "platform/sdk/Social.h"

using namespace platform;
using namespace platform::sdk;

namespace {

using services_test::AdsFixture;

// The consent test: which stored strings count as consent on which platform.
struct ConsentCase {
    const char* name;
    RuntimePlatform platform;
    const char* stored;  // nullptr: nothing stored
    bool expected;
};

// Found by GoogleTest through argument-dependent lookup, so failures show the case name and not
// the bytes of the struct.
void PrintTo(const ConsentCase& c, std::ostream* os) {
    *os << c.name;
}

class ConsentTest : public AdsFixture, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentTest, StoredStringDecides) {
    const ConsentCase& c = GetParam();
    // The consent code logs its progress at Error level even when all goes well, so these lines
    // are announced beforehand.
    ExpectError("CMP");
    Application::SetPlatformOverride(c.platform);
    if (c.stored) {
        // The consent service keeps the string natively on Android, in the store on iOS.
        if (c.platform == RuntimePlatform::Android)
            NativePreferences::Set("IABTCF_AddtlConsent", c.stored);
        else
            PlayerPrefs::SetString("IABTCF_AddtlConsent", c.stored);
    }
    Entity& e = engine().ActiveScene().CreateEntity("ManagerAds");
    // Deactivated before the component is added, so that isCMPConsent is tested by itself and not
    // after the start-up's own consent steps.
    e.SetActive(false);
    ManagerAds& ads = e.AddComponent<ManagerAds>();
    EXPECT_EQ(ads.isCMPConsent(), c.expected);
    const bool read =
        c.platform == RuntimePlatform::Android || c.platform == RuntimePlatform::IPhonePlayer;
    // The log line tells whether the store was read at all. On both phone platforms it must appear
    // even with nothing stored; on the desktop it must be absent even though one case stores a
    // rejection.
    EXPECT_EQ(
        log_->Contains(LogLevel::Error, "CMPString: " + std::string(c.stored ? c.stored : "")),
        read);
}

// Length decides, not content: "2~1" has three characters and is refused, "2~1~" has four and
// counts as consent without containing 2878, and so does "abcd". The rejection "1~" falls short
// with two.
INSTANTIATE_TEST_SUITE_P(
    Table, ConsentTest,
    ::testing::Values(
        ConsentCase{"DesktopIsTrueWithoutReading", RuntimePlatform::LinuxPlayer, nullptr, true},
        ConsentCase{"DesktopIgnoresARejection", RuntimePlatform::LinuxPlayer, "1~", true},
        ConsentCase{"AndroidNothingStored", RuntimePlatform::Android, nullptr, false},
        ConsentCase{"AndroidEmpty", RuntimePlatform::Android, "", false},
        ConsentCase{"AndroidThreeCharacters", RuntimePlatform::Android, "2~1", false},
        ConsentCase{"AndroidFourCharactersWithout2878", RuntimePlatform::Android, "2~1~", true},
        ConsentCase{"AndroidWith2878", RuntimePlatform::Android, "2~2878~dv.", true},
        ConsentCase{"AndroidFormAccepted", RuntimePlatform::Android, "2~2878.3234.4086~dv.", true},
        ConsentCase{"AndroidFormRejected", RuntimePlatform::Android, "1~", false},
        ConsentCase{"IosThreeCharacters", RuntimePlatform::IPhonePlayer, "abc", false},
        ConsentCase{"IosFourCharacters", RuntimePlatform::IPhonePlayer, "abcd", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, RecordedConsentInitialisesTwiceOffThenOnWithoutAForm) {
    ExpectError("CMP");
    Application::SetPlatformOverride(RuntimePlatform::Android);
    // The same string the form stores when it is accepted, so this start looks like one after an
    // earlier acceptance.
    NativePreferences::Set("IABTCF_AddtlConsent", ConsentForm::AcceptString());
    ManagerAds& ads = MakeAds();
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "CMP: START :isCMPConsent: True"));
    EXPECT_EQ(AdNetwork::InitializeCalls(), 2);
    EXPECT_EQ(MediationService::Current().initializeCalls, 2);
    // The order matters: consent is first passed on as off, then as on, once for each of the two
    // initialisations.
    EXPECT_EQ(MediationService::Current().consentCalls, (std::vector<bool>{false, true}));
    EXPECT_TRUE(ads.isAds);
    RunFor(2);
    EXPECT_FALSE(ConsentForm::Showing());
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_TRUE(Mediation::IsInterstitialReady(ads.interstitialAdUnitId));
    EXPECT_TRUE(Mediation::IsRewardedAdReady(ads.rewardedAdsAdUnitId));
    EXPECT_EQ(MediationService::Current().banners[ads.bannerAdUnitId].background,
              Color(255, 255, 255, 1));
}

struct FormCase {
    const char* name;
    RuntimePlatform platform;
    bool accept;
    bool expectedConsent;
};
void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.name;
}
class ConsentFormTest : public AdsFixture, public ::testing::WithParamInterface<FormCase> {};

TEST_P(ConsentFormTest, WithoutConsentTheFormPausesAndItsAnswerSetsTheConsent) {
    ExpectError("CMP");
    const bool android = GetParam().platform == RuntimePlatform::Android;
    Application::SetPlatformOverride(GetParam().platform);
    // No consent yet: what is stored is forgotten at start.
    if (android)
        NativePreferences::Set("IABTCF_AddtlConsent", "1~");
    else
        PlayerPrefs::SetString("IABTCF_AddtlConsent", "1~");
    // Reads from the place that belongs to the platform. An absent key comes back as nullopt and
    // so stays distinct from a stored empty string, which the reset check below depends on.
    auto stored = [&]() -> std::optional<std::string> {
        if (android) return NativePreferences::GetString("IABTCF_AddtlConsent");
        if (!PlayerPrefs::HasKey("IABTCF_AddtlConsent")) return std::nullopt;
        return PlayerPrefs::GetString("IABTCF_AddtlConsent");
    };
    Entity& e = engine().ActiveScene().CreateEntity("ManagerAds");
    e.AddComponent<ManagerAds>();
    Frames(1);
    // Exactly one call so far: consent is switched off at start, before the form has been shown.
    EXPECT_EQ(MediationService::Current().consentCalls, std::vector<bool>{false});
    EXPECT_FALSE(stored()) << "stored consent is reset";
    RunFor(1);
    ASSERT_TRUE(ConsentForm::Showing());
    EXPECT_EQ(Time::TimeScale(), 0.f);
    // The three seconds that follow are real time. With the scale at 0 game time must not move at
    // all, so an exact comparison is right.
    const double before = Time::GameTimeAsDouble();
    RunFor(3);
    EXPECT_EQ(Time::GameTimeAsDouble(), before) << "the game waits for the answer";

    // Fatal if the form does not take the answer, as the rest checks its effects. The two frames
    // after it let the answer reach the manager.
    ASSERT_TRUE(ConsentForm::Answer(GetParam().accept));
    Frames(2);
    EXPECT_EQ(stored(),
              GetParam().accept ? ConsentForm::AcceptString() : ConsentForm::RejectString());
    // After a rejection the last entry would be false even if the answer had gone unnoticed,
    // because the start already recorded one. The log line checked next shows that it was handled.
    EXPECT_EQ(MediationService::Current().consentCalls.back(), GetParam().expectedConsent);
    EXPECT_TRUE(log_->Contains(
        LogLevel::Error,
        std::string("CMP: START 03 : ") + (GetParam().expectedConsent ? "True" : "False")));
    EXPECT_EQ(Time::TimeScale(), 1.f);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentFormTest,
    ::testing::Values(FormCase{"AndroidAccept", RuntimePlatform::Android, true, true},
                      FormCase{"AndroidReject", RuntimePlatform::Android, false, false},
                      FormCase{"IosAccept", RuntimePlatform::IPhonePlayer, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, ConsentUpdateErrorLoadsAdsWithConsentAndLogs) {
    ExpectError("CMP");
    ExpectError("Consent information update failed");
    Application::SetPlatformOverride(RuntimePlatform::IPhonePlayer);
    Set("consent.updateFailure", 1);
    MakeAds();
    RunFor(1);
    EXPECT_FALSE(ConsentForm::Showing());
    // A failed update counts as consent: the off from the start is followed by an on, without a
    // form in between.
    EXPECT_EQ(MediationService::Current().consentCalls, (std::vector<bool>{false, true}));
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "Consent information update failed"));
    EXPECT_EQ(Time::TimeScale(), 1.f);
}

// Here the update succeeds and the form itself fails to load. Nobody can answer a form that is not
// there, so the game must run again and consent is taken as given.
TEST_F(AdsFixture, ConsentFormErrorResumesTheGameWithConsent) {
    ExpectError("CMP");
    ExpectError("consent form could not be loaded");
    Application::SetPlatformOverride(RuntimePlatform::Android);
    Set("consent.formFailure", 1);
    MakeAds();
    RunFor(1);
    EXPECT_EQ(MediationService::Current().consentCalls.back(), true);
    EXPECT_EQ(Time::TimeScale(), 1.f);
}

// The rules the interstitial and the rewarded ad share, as one table over both kinds.
struct KindCase {
    const char* name;
    const char* setting;  // "interstitial" / "rewarded"
    const char* format;   // the ad format the service reports
    const char* showEvent;
    // Pointers to members, because each test makes its own manager: ads.*k.retry selects the
    // counter in that instance.
    std::int32_t ManagerAds::*retry;
    std::int32_t ManagerAds::*otherRetry;
    std::string ManagerAds::*unit;
    bool (*isReady)(const std::string&);
    // Returns the service's event set by reference, so a handler added through it hears the same
    // events as the manager.
    MediationAdEvents& (*events)();
    // A plain function pointer, so the lambdas in the two tables below may not capture anything.
    void (*show)(ManagerAds&);
};
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

// The values follow the field order of KindCase. The two counters have the same type, so swapping
// them would still compile and the retry test would watch the wrong one.
const KindCase kInterstitial{"Interstitial",
                             "interstitial",
                             "INTER",
                             "SHOW_INTER",
                             &ManagerAds::retryAttemptInterstitialAd,
                             &ManagerAds::retryAttemptRewardedAds,
                             &ManagerAds::interstitialAdUnitId,
                             &Mediation::IsInterstitialReady,
                             &Mediation::Interstitial,
                             [](ManagerAds& ads) { ads.ShowInterstitial(nullptr); }};
const KindCase kRewarded{"Rewarded",
                         "rewarded",
                         "REWARDED",
                         "SHOW_REWARDED",
                         &ManagerAds::retryAttemptRewardedAds,
                         &ManagerAds::retryAttemptInterstitialAd,
                         &ManagerAds::rewardedAdsAdUnitId,
                         &Mediation::IsRewardedAdReady,
                         &Mediation::Rewarded,
                         [](ManagerAds& ads) { ads.ShowRewarded(nullptr); }};

class FullScreenKindTest : public AdsFixture, public ::testing::WithParamInterface<KindCase> {
  protected:
    const KindCase& K() const { return GetParam(); }
    void SetKind(const std::string& what, float v) {
        // For the rewarded kind, "fill" becomes the key "ads.rewarded.fill".
        Set("ads." + std::string(K().setting) + "." + what, v);
    }
    int Loads(ManagerAds& ads) {
        auto& s = MediationService::Current();
        // One side is made a std::string so that the text is compared and not two pointers. The
        // count taken from the chosen unit is of load requests, so it also grows when a load finds
        // no ad.
        auto& units = K().setting == std::string("rewarded") ? s.rewardeds : s.interstitials;
        return units[ads.*K().unit].loads;
    }
};

// Separate from FullScreenKindTest because its parameter pairs the kind with a time scale.
class RetryTest : public AdsFixture,
                  public ::testing::WithParamInterface<std::tuple<KindCase, float>> {};

// A failed load is retried after 2^min(6, n) seconds of game time (at any time scale; none
// while the game is paused), counted on the kind's own counter: the other kind's loads, good
// or bad, leave it alone, and only its own good load resets it.
TEST_P(RetryTest, FailedLoadsRetryAfterGrowingDelaysOnTheirOwnCounter) {
    const auto& [k, timeScale] = GetParam();
    const std::string kind = std::string("ads.") + k.setting + ".";
    const std::string other = std::string("ads.") +
                              (k.setting == std::string("rewarded") ? "interstitial" : "rewarded") +
                              ".";
    // Without fill and latency a load fails at once, so the gap between two failures is the retry
    // delay alone.
    Set(kind + "fill", 0);
    Set(kind + "latency", 0);
    Set(other + "fill", 1);
    Set(other + "latency", 0);
    // The other kind's ads are short and can be closed immediately, which lets many good loads
    // happen between the failures.
    Set(other + "length", 1);
    Set(other + "closableAfter", 0);
    std::vector<double> fails;
    // Subscribed before the manager exists, so that its very first failed load is recorded. The
    // times are game time, the clock the delays are measured on.
    k.events().OnAdLoadFailedEvent += [&](const std::string&, const MediationErrorInfo&) {
        fails.push_back(Time::GameTimeAsDouble());
    };
    ManagerAds& ads = MakeAds();
    Time::SetTimeScale(timeScale);
    const float dt = 0.05f;
    // The counter is raised before the delay is worked out: the first failure makes it 1 and waits
    // 2^1 = 2 s, the sixth waits 2^6 = 64 s, and the seventh is capped at 64 s too.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    double nextShow = 5;
    // The seven delays add up to 190 s, so the limit of 250 s is reached only if the retries stop
    // coming.
    while (fails.size() < 8 && Time::GameTimeAsDouble() < 250) {
        Frames(1, dt);
        // Meanwhile the other kind keeps loading well: shown, closed, loaded again.
        if (Time::GameTimeAsDouble() > nextShow && !AdOverlay::Current().Showing()) {
            nextShow += 5;
            if (k.setting == std::string("rewarded"))
                ads.ShowInterstitial(nullptr);
            else
                ads.ShowRewarded(nullptr);
        }
        if (AdOverlay::Current().Showing() && AdOverlay::Current().Closable())
            AdOverlay::Current().Close();
        Time::SetTimeScale(timeScale);  // a card pauses the game; the test keeps it running
    }
    ASSERT_EQ(fails.size(), 8u);
    // A frame moves game time by dt times the scale, so three frames of tolerance are 0.15 s at
    // scale 1 and 0.3 s at scale 2.
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(fails[i + 1] - fails[i], expected[i], 3 * dt * timeScale) << "retry " << i + 1;
    // Eight failures give 8: only the exponent stops at 6, the counter goes on.
    EXPECT_EQ(ads.*k.retry, 8) << "the other kind's good loads leave this counter alone";
    EXPECT_EQ(ads.*k.otherRetry, 0);
    // Shows that the other kind really was loaded again and again; without this the check on the
    // counters could pass with nothing happening.
    EXPECT_GE(Count(k.setting == std::string("rewarded") ? "SHOW_INTER" : "SHOW_REWARDED"), 3);

    // Paused time does not count: the pending retry waits for the game.
    Time::SetTimeScale(0);
    // Longer than the 64 s still pending, so a retry running on real time would add a ninth
    // failure.
    RunFor(100, 0.25f);
    EXPECT_EQ(fails.size(), 8u);
    Time::SetTimeScale(timeScale);

    Set(kind + "fill", 1);
    // Divided by the scale, so that 65 s of game time pass in both cases, just more than the 64 s
    // retry needs. At scale 2 that is 32.5 s of real time.
    RunFor(65 / timeScale, dt);
    EXPECT_EQ(ads.*k.retry, 0) << "its own good load resets it";
    EXPECT_TRUE(k.isReady(ads.*k.unit));
}

// Two kinds at two scales make four tests. The scale is part of the name because GoogleTest
// requires the names within a suite to be unique.
INSTANTIATE_TEST_SUITE_P(BothKinds, RetryTest,
                         ::testing::Combine(::testing::Values(kInterstitial, kRewarded),
                                            ::testing::Values(1.f, 2.f)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == 1.f ? "AtScale1" : "AtScale2");
                         });

// A ready ad is shown over a hidden banner and reported once; its paid impression goes to
// attribution and analytics with the kind's format; closing it brings the banner back and
// loads the next one.
TEST_P(FullScreenKindTest, ShowReportsRevenueAndReloadsAfterTheClose) {
    // A quarter is exact in both float and double, so the revenue can be compared for equality
    // further down.
    SetKind("revenue", 0.25f);
    SetKind("length", 2);
    ManagerAds& ads = MakeAds();
    RunFor(2);
    ASSERT_TRUE(K().isReady(ads.*K().unit));
    ads.ShowBannerAd();
    ASSERT_TRUE(AdOverlay::Current().BannerVisible());
    // Taken before the show, so the one extra load found after the close is the reload.
    const int loads = Loads(ads);
    K().show(ads);
    EXPECT_EQ(Count(K().showEvent), 1);
    EXPECT_FALSE(AdOverlay::Current().BannerVisible());
    Frames(2);

    // The banner's paid impressions come from the ad network; the mediation ones are the ad's.
    auto records = Attribution::AdRevenueRecords();
    // Leaves only the records of the mediation, which is what the count of one refers to.
    std::erase_if(records, [](const auto& r) { return r.source != "applovin_max_sdk"; });
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(*records[0].revenue, static_cast<double>(0.25f));
    EXPECT_EQ(records[0].currency, "USD");
    EXPECT_EQ(*records[0].AdRevenueUnit, ads.*K().unit);
    AnalyticsEvent impression;
    int impressions = 0;
    // The number of parameters separates the two sources of this event: mediation sends six, the
    // ad network four, as the revenue test further down shows.
    for (const auto& e : Analytics::Service().Events())
        if (e.name == "ad_impression" && e.parameters.size() == 6) {
            impression = e;
            ++impressions;
        }
    EXPECT_EQ(impressions, 1);
    // Without a match the event is still default-made and has no parameters, so this stops the
    // test before the indexing below.
    ASSERT_EQ(impression.parameters.size(), 6u);
    const char* names[] = {"ad_platform", "ad_source", "ad_unit_name",
                           "ad_format",   "value",     "currency"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(impression.parameters[i].name, names[i]);
    // std::get throws if the variant holds another type, so these lines check the type of each
    // parameter as well as its value.
    EXPECT_EQ(std::get<std::string>(impression.parameters[0].value), "AppLovin");
    EXPECT_EQ(std::get<std::string>(impression.parameters[3].value), K().format);
    EXPECT_EQ(std::get<double>(impression.parameters[4].value), static_cast<double>(0.25f));

    // Longer than the length of 2 s set above, so the ad can be closed by now even if it has to
    // play out.
    RunFor(4);
    ASSERT_TRUE(AdOverlay::Current().Close());
    Frames(2);
    EXPECT_TRUE(AdOverlay::Current().BannerVisible());
    EXPECT_EQ(Loads(ads), loads + 1);
    RunFor(1);
    EXPECT_TRUE(K().isReady(ads.*K().unit));
}

// A show that fails on screen brings the banner back and loads again, as a close does.
TEST_P(FullScreenKindTest, AFailedShowBringsTheBannerBackAndReloads) {
    // Only the showing fails. Loading still works, so the ad is ready beforehand and can be loaded
    // again afterwards.
    SetKind("displayFailure", 1);
    ManagerAds& ads = MakeAds();
    RunFor(2);
    ASSERT_TRUE(K().isReady(ads.*K().unit));
    ads.ShowBannerAd();
    const int loads = Loads(ads);
    K().show(ads);
    Frames(2);
    EXPECT_FALSE(AdOverlay::Current().Showing());
    EXPECT_TRUE(AdOverlay::Current().BannerVisible());
    EXPECT_EQ(Loads(ads), loads + 1);
}

// Asked to show with nothing ready, either kind loads one (the rest of the answer is its own).
TEST_P(FullScreenKindTest, NothingReadyLoadsOne) {
    SetKind("fill", 0);
    ManagerAds& ads = MakeAds();
    RunFor(1);
    ASSERT_FALSE(K().isReady(ads.*K().unit));
    // No frame runs between this count and the next, so the extra load can come only from the show
    // call and not from a pending retry.
    const int loads = Loads(ads);
    K().show(ads);
    EXPECT_EQ(Loads(ads), loads + 1);
    EXPECT_EQ(Count(K().showEvent), 0);
    EXPECT_FALSE(AdOverlay::Current().Showing());
}

INSTANTIATE_TEST_SUITE_P(BothKinds, FullScreenKindTest, ::testing::Values(kInterstitial, kRewarded),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, PacedInterstitialsWaitThirtySecondsOfGameTimeBetweenAttempts) {
    ManagerAds& ads = MakeAds();
    RunFor(2);
    ASSERT_TRUE(Mediation::IsInterstitialReady(ads.interstitialAdUnitId));
    // Only about two seconds of game time have passed. The wait counts from the start of the game,
    // so even the first attempt is refused.
    ads.ShowAdsInterButton();
    EXPECT_EQ(Count("SHOW_INTER"), 0) << "nothing before 30 s of game time";

    Time::SetTimeScale(0);
    RunFor(60, 0.25f);
    Time::SetTimeScale(1);
    ads.ShowAdsInterButton();
    EXPECT_EQ(Count("SHOW_INTER"), 0) << "paused time does not count";

    // With the 2 s from the beginning this makes about 30.5 s of game time; the paused minute adds
    // nothing.
    RunFor(28.5f);
    ASSERT_GT(Time::GameTime(), 30.f);
    int closed = 0;
    ads.ShowAdsInterButton();
    EXPECT_EQ(Count("SHOW_INTER"), 1);
    EXPECT_TRUE(AdOverlay::Current().Showing());
    EXPECT_EQ(Time::TimeScale(), 0.f) << "the ad pauses the game";
    // time_show holds the game time of the last accepted attempt, and the next wait is measured
    // from it.
    const float shownAt = ads.time_show;
    EXPECT_FLOAT_EQ(shownAt, Time::GameTime());

    // The card can be closed after its few seconds, on real time.
    RunFor(1);
    // One second is too early to close, four seconds in total are enough. The game stands still
    // meanwhile, so these seconds cannot be game time.
    EXPECT_FALSE(AdOverlay::Current().Close());
    RunFor(3);
    // Assigned while the ad is already on screen, since the paced call above takes no callback. It
    // must be there before the close.
    ads.OnInterstitialClosed = [&] { ++closed; };
    Set("ads.interstitial.fill", 0);  // the reload after closing finds nothing
    EXPECT_TRUE(AdOverlay::Current().Close());
    Frames(2);
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_EQ(closed, 1);

    // An attempt with nothing ready still starts a new wait.
    RunFor(31);
    ASSERT_FALSE(Mediation::IsInterstitialReady(ads.interstitialAdUnitId));
    ads.ShowAdsInterButton();
    const float attemptAt = ads.time_show;
    EXPECT_GT(attemptAt, shownAt + 30);
    Set("ads.interstitial.fill", 1);
    // Asked for directly, because the manager's own retry may still be some seconds away after the
    // failed loads.
    ads.LoadInterstitial();
    RunFor(2);
    ASSERT_TRUE(Mediation::IsInterstitialReady(ads.interstitialAdUnitId));
    ads.ShowAdsInterButton();
    EXPECT_EQ(Count("SHOW_INTER"), 1) << "the next attempt waits another 30 s";
    // A refused attempt leaves time_show alone. If it moved the time, repeated presses would push
    // the next ad further and further away.
    EXPECT_EQ(ads.time_show, attemptAt);
    // The 2 s of loading and these 29 s make 31 s since the last accepted attempt, just past the
    // limit.
    RunFor(29);
    ads.ShowAdsInterButton();
    EXPECT_EQ(Count("SHOW_INTER"), 2);
}

TEST_F(AdsFixture, InterstitialNotReadyDropsTheCallbackAndReloads) {
    Set("ads.interstitial.fill", 0);
    ManagerAds& ads = MakeAds();
    RunFor(1);
    bool ran = false;
    const int loads = MediationService::Current().interstitials[ads.interstitialAdUnitId].loads;
    ads.ShowInterstitial([&] { ran = true; });
    // With no ad to close, the callback is dropped rather than kept for a later one. The ten
    // seconds further down would reveal it if it ran after a retry.
    EXPECT_FALSE(ads.OnInterstitialClosed);
    EXPECT_EQ(MediationService::Current().interstitials[ads.interstitialAdUnitId].loads, loads + 1);
    RunFor(10);
    EXPECT_FALSE(ran);
}

TEST_F(AdsFixture, RewardedCallbackIsReplacedAndNeverRunWithFalse) {
    ManagerAds& ads = MakeAds();
    RunFor(2);
    // Each entry holds the number of the show it came from and the value passed, so a late call
    // from the first show could be told from one of the second.
    std::vector<std::pair<int, bool>> calls;
    ads.ShowRewarded([&](bool ok) { calls.push_back({1, ok}); });
    EXPECT_EQ(Count("SHOW_REWARDED"), 1);
    ASSERT_TRUE(AdOverlay::Current().Showing());
    RunFor(2);
    ASSERT_TRUE(AdOverlay::Current().Close()) << "a rewarded ad may be closed early";
    RunFor(2);
    EXPECT_TRUE(calls.empty()) << "closed before the reward: the callback stays pending";
    ASSERT_TRUE(Mediation::IsRewardedAdReady(ads.rewardedAdsAdUnitId));

    ads.ShowRewarded([&](bool ok) { calls.push_back({2, ok}); });
    // The reward falls between 14 s, where nothing has come yet, and 15.5 s after the next step.
    RunFor(14);
    EXPECT_TRUE(calls.empty()) << "the reward comes only after the full length";
    RunFor(1.5f);
    ASSERT_EQ(calls.size(), 1u);
    // The single entry comes from the second show. The first callback was replaced while still
    // pending, so it is never called, not even with false.
    EXPECT_EQ(calls[0], std::make_pair(2, true));
    // The reward has already been given, and closing afterwards must not give it a second time.
    AdOverlay::Current().Close();
    RunFor(2);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AdsFixture, NoRewardedAdShowsTheNoAdPopupAndKeepsTheCallback) {
    Set("ads.rewarded.fill", 0);
    Entity& gm = engine().ActiveScene().CreateEntity("GameManager");
    // Kept inactive until popupNotAds is assigned, so the game manager starts with the popup
    // already in place.
    gm.SetActive(false);
    GameManager& game = gm.AddComponent<GameManager>();
    Entity& popup = engine().ActiveScene().CreateEntity("PopupNotAds");
    popup.SetActive(false);
    game.popupNotAds = Ref<Entity>(popup);
    gm.SetActive(true);
    ManagerAds& ads = MakeAds();
    RunFor(1);
    // Stays false for the rest of the test: showing the popup does not call the callback to report
    // a failure.
    bool ran = false;
    ads.ShowRewarded([&](bool) { ran = true; });
    EXPECT_TRUE(popup.ActiveSelf());
    EXPECT_TRUE(ads.OnCompleteRewardMethod) << "pending until a later show replaces it";
    EXPECT_EQ(Count("SHOW_REWARDED"), 0);
    RunFor(5);
    EXPECT_FALSE(ran);
}

TEST_F(AdsFixture, AdNetworkRevenueGoesToAttributionInSinglePrecisionAndToAnalyticsInDouble) {
    ExpectError("Ad revenue");
    Entity& e = engine().ActiveScene().CreateEntity("ManagerAds");
    e.SetActive(false);
    // The entity is inactive, so no ads run beside the call below; the single record and the
    // single event expected later rely on that.
    ManagerAds& ads = e.AddComponent<ManagerAds>();
    // The amount counts millionths of the currency unit: 1500 / 1000000 = 0.0015 EUR.
    ads.SendRevenueNetwork(AdValue{AdValuePrecision::Precise, 1500, "EUR"});

    auto records = Attribution::AdRevenueRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].source, "admob_sdk");
    // This is 0.0015 rounded to a float and widened back to double, whose nearest float lies
    // slightly above it. Analytics gets the value divided in double, so the check there is for
    // 0.0015 itself.
    EXPECT_EQ(*records[0].revenue, 0.001500000013038516);
    EXPECT_EQ(records[0].currency, "EUR");
    EXPECT_FALSE(records[0].AdRevenueNetwork);

    auto events = Analytics::Service().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "ad_impression");
    // No unit name and no format here, unlike the six parameters of a mediation impression.
    ASSERT_EQ(events[0].parameters.size(), 4u);
    const char* names[] = {"ad_platform", "ad_source", "value", "currency"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(events[0].parameters[i].name, names[i]);
    EXPECT_EQ(std::get<std::string>(events[0].parameters[0].value), "AdMob");
    EXPECT_EQ(std::get<double>(events[0].parameters[2].value), 0.0015);
    EXPECT_EQ(std::get<std::string>(events[0].parameters[3].value), "EUR")
        << "the value's own currency, as attribution gets it";
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "1500"));
}

TEST_F(AdsFixture, ClosingAnAppOpenAdRunsEveryHandlerEachTime) {
    ExpectError("Ad revenue");
    ManagerAds& ads = MakeAds();
    int a = 0, b = 0;
    ads.closeOpenAds += [&] { ++a; };
    ads.closeOpenAds += [&] { ++b; };
    // The second round shows that the handlers stay subscribed after a close and that another ad
    // is loaded without being asked for.
    for (int round = 1; round <= 2; ++round) {
        RunFor(1.5f);
        ASSERT_TRUE(ads.IsAdAvailable()) << "round " << round;
        ads.ShowAppOpenAd();
        EXPECT_TRUE(AdOverlay::Current().Showing());
        RunFor(3.5f);  // the splash closes itself
        EXPECT_FALSE(AdOverlay::Current().Showing());
        EXPECT_EQ(a, round);
        EXPECT_EQ(b, round);
    }
    EXPECT_EQ(InfoLines("App open ad full screen content closed."), 2);
}

TEST_F(AdsFixture, ComingBackToTheForegroundShowsTheAppOpenAd) {
    ExpectError("Ad revenue");
    ManagerAds& ads = MakeAds();
    RunFor(1.5f);
    ASSERT_TRUE(ads.IsAdAvailable());
    // Going to the background must not show anything; the ad belongs to the return.
    engine().SetApplicationPaused(true);
    Frames(1);
    EXPECT_FALSE(AdOverlay::Current().Showing());
    engine().SetApplicationPaused(false);
    Frames(2);
    EXPECT_EQ(InfoLines("App State changed to : Foreground"), 1);
    EXPECT_TRUE(AdOverlay::Current().Showing());
}

TEST_F(AdsFixture, BannerGivesUpAfterElevenFailuresUntilTheNextShow) {
    ExpectError("Banner view failed to load");
    // With no latency the failures follow each other quickly enough for the limit to be reached
    // within two seconds.
    Set("ads.banner.fill", 0);
    Set("ads.banner.latency", 0);
    ManagerAds& ads = MakeAds();
    RunFor(2);
    EXPECT_EQ(ads.countLoadBannerAds, 11);
    // Compared again two seconds later: an equal count means that no further reload was started.
    const int loads = InfoLines("Loading banner ad.");
    RunFor(2);
    EXPECT_EQ(InfoLines("Loading banner ad."), loads) << "no reload after the 11th failure";
    Set("ads.banner.fill", 1);
    // Showing the banner is what starts the loading again once it has given up. The good load then
    // puts the failure counter back to 0.
    ads.ShowBannerAd();
    RunFor(1);
    EXPECT_EQ(ads.countLoadBannerAds, 0);
    ASSERT_TRUE(ads.bannerView);
    EXPECT_EQ(ads.bannerView->Position(), AdPosition::Bottom);
    EXPECT_EQ(ads.bannerView->LastRequest().Extras.at("collapsible"), "bottom");
    // Now a loaded view exists, so this call has something to show. Both the view and the overlay
    // are asked, since each keeps its own idea of what is visible.
    ads.ShowBannerAd();
    EXPECT_TRUE(ads.bannerView->Visible());
    EXPECT_TRUE(AdOverlay::Current().BannerVisible());
    ads.HideBannerAd();
    EXPECT_FALSE(AdOverlay::Current().BannerVisible());
}

TEST_F(AdsFixture, ConsentRecheckResetsUntilConsentIsRecorded) {
    ExpectError("CMP");
    Application::SetPlatformOverride(RuntimePlatform::Android);
    SetFlag("consent.required", false);  // ads may be requested, yet nothing is recorded
    // Shortens the wait between two checks to 5 s, so the 5.5 s further down contain one of them.
    Set("ads.timeRecallCMP", 5);
    ManagerAds& ads = MakeAds();
    RunFor(1);
    ads.CheckShowCMP();
    EXPECT_TRUE(ads.m_corCheckShowCMP.Running());
    const auto before = MediationService::Current().consentCalls.size();
    RunFor(5.5f);
    // Only growth is required, because one reset may pass the consent on more than once.
    EXPECT_GT(MediationService::Current().consentCalls.size(), before) << "ResetCMP ran again";
    EXPECT_TRUE(ads.m_corCheckShowCMP.Running()) << "and the routine goes on";
    ads.StopCheckShowCMP();
    EXPECT_FALSE(ads.m_corCheckShowCMP.Running());
}

TEST_F(AdsFixture, SocialScreensPauseTheGameUntilTheyGo) {
    MakeAds();
    RunFor(1);
    EXPECT_EQ(Social::Activations(), 1) << "the app is activated once the service has started";
    // Stands in for a social screen covering the game. The scale is checked without running a
    // frame, so the pause has to take effect within the call itself.
    Social::CoverGame(true);
    EXPECT_EQ(Time::TimeScale(), 0.f);
    Social::CoverGame(false);
    EXPECT_EQ(Time::TimeScale(), 1.f);
}

TEST_F(AdsFixture, SurvivesSceneLoadsAsTheLiveInstance) {
    // The new scene is left empty, so a manager found after the load cannot have been created by
    // it.
    engine().RegisterScene("Other", [](Scene&) {});
    ManagerAds& ads = MakeAds();
    EXPECT_EQ(ManagerAds::ins.Get(), &ads);
    engine().LoadSceneNow("Other");
    Frames(1);
    // Checks first that the reference still points to a live object, then that it has the same
    // address as before, so the manager was carried over and not replaced.
    EXPECT_TRUE(ManagerAds::ins);
    EXPECT_EQ(ManagerAds::ins.Get(), &ads);
}

}  // namespace
