/*
 * Starts the ad SDKs, settles consent, and then loads, shows and reports banner, interstitial,
 * rewarded and app-open ads. Start enters through StarCMP and SDK callbacks carry the rest:
 * initialisation requests the first ads, and closing a full-screen ad requests its successor.
 * Interstitial and rewarded ads share one path chosen by FullScreenKind, whereas the visible
 * banner and the app-open ad are objects owned here. A full-screen ad hides the banner and its
 * closing brings it back. Callbacks that touch the manager test a Ref first, because an SDK may
 * answer after the component is gone.
 */
#include "services/ManagerAds.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "audio/SFXManager.h"
#include "core/flow/GameManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/Mediation.h"
#include "platform/sdk/ServiceKeys.h"
#include "platform/sdk/Social.h"
#include "services/PlayerPrefsNative.h"

using namespace platform;
using namespace platform::sdk;

namespace {

constexpr int kMaxRetryExponent = 6;           // retries wait at most 2^6 = 64 s
constexpr int kBannerFailuresBeforeStop = 10;  // reloads at once up to the 10th failure
constexpr int kBannerRestartCount = 11;        // ShowBannerAd restarts a banner that gave up
constexpr int kMaxOpenAdReloads = 10;          // app-open reloads after failed opens, per run
constexpr float kMicrosPerUnit = 1000000.f;

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

// Shortest text that reads back as the same double.
std::string Number(double v) {
    return platform::FloatText(v);
}

// %g keeps six significant digits and drops trailing zeros, so 50.0 prints as "50".
std::string Pixels(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

Ref<ManagerAds> ManagerAds::ins;

ManagerAds::ManagerAds()
    : SDK_KEY(ServiceKeys::MediationSdkKey()),
      bannerAdUnitId(ServiceKeys::MediationBannerUnit()),
      interstitialAdUnitId(ServiceKeys::MediationInterstitialUnit()),
      rewardedAdsAdUnitId(ServiceKeys::MediationRewardedUnit()),
      _adUnitId(ServiceKeys::AppOpenUnit()),
      timeRecallCMP(ServiceKeys::ConsentRecheckSeconds()),
      _bannerAdUnitId(ServiceKeys::BannerViewUnit()) {}

// Publishes the instance and asks the engine to keep its entity across loads, so that the loaded
// ads, counters and subscriptions carry over.
void ManagerAds::Awake() {
    ins = Ref<ManagerAds>(this);
    GetEngine().KeepAcrossLoads(GetEntity());
}

void ManagerAds::OnEnable() {
    InitAds();
}

void ManagerAds::InitAds() {
    AdNetwork::SetiOSAppPauseOnBackground(true);
    // The ad handlers below change plain members without any locking, so their events are
    // requested on the main thread.
    AdNetwork::SetRaiseAdEventsOnMainThread(true);
}

void ManagerAds::Start() {
    StarCMP();
    InitSocial();
    InitAnalytics();
    // LoadAppOpenAd and ShowInterstitial return at once while isAds is false; rewarded ads and the
    // banner do not ask it.
    isAds = true;
}

// The handle 0 stands for no subscription. Clearing it after unsubscribing keeps it in line with
// the check in InitLoadAds.
void ManagerAds::OnDestroy() {
    if (appStateSubscription_) AppStateEventNotifier::Unsubscribe(appStateSubscription_);
    appStateSubscription_ = 0;
}

// Consent.

void ManagerAds::StarCMP() {
    Log::Error(std::string("CMP: START :isCMPConsent: ") + TrueFalse(isCMPConsent()));
    // Both SDKs start with consent denied. A recorded consent then runs the same start again with
    // true, and otherwise ResetCMP asks the user. The guards inside InitLoadAds and
    // InitializeMediation keep the second run from subscribing twice.
    InitLoadAds(false);
    if (isCMPConsent())
        InitLoadAds(true);
    else
        ResetCMP();
}

// Reads the stored consent string from where each mobile platform keeps it. Other platforms have
// no such record here and count as consenting, so StarCMP does not open the form there.
bool ManagerAds::isCMPConsent() {
    std::string consent;
    switch (Application::GetPlatform()) {
        case RuntimePlatform::Android:
            consent = Mw::Utils::PlayerPrefsNative::GetString("IABTCF_AddtlConsent", "");
            break;
        case RuntimePlatform::IPhonePlayer:
            consent = PlayerPrefs::GetString("IABTCF_AddtlConsent", "");
            break;
        default:
            return true;
    }
    Log::Error("CMPString: " + consent);
    // A record of three characters or fewer does not count as consent, while one of four or more
    // does.
    return consent.find("2878") != std::string::npos || consent.size() > 3;
}

// Can run twice in one start, so each step must bear repeating. The app-open ad and the banner are
// requested inside the completion callback, once the network reports that it is ready, while
// mediation starts at once without waiting for it.
void ManagerAds::InitLoadAds(bool isConsent) {
    Ref<ManagerAds> self(this);
    AdNetwork::Initialize([self] {
        if (!self) return;
        // One subscription, however often the network is started.
        if (!self->appStateSubscription_)
            self->appStateSubscription_ = AppStateEventNotifier::Subscribe([self](AppState state) {
                if (self) self->OnAppStateChanged(state);
            });
        self->LoadAppOpenAd();
        self->LoadBannerAd();
    });
    Log::Info("Mediation: starting the SDK");
    InitializeMediation();
    Mediation::SetHasUserConsent(isConsent);
}

void ManagerAds::InitializeMediation() {
    Mediation::SetSdkKey(SDK_KEY);
    Mediation::InitializeSdk();
    // The flag keeps a single handler on the event. With two, each SDK initialisation would run
    // InitEvents twice, loading the ads and building the banner double.
    if (!initEventsSubscribed_) {
        initEventsSubscribed_ = true;
        Ref<ManagerAds> self(this);
        Mediation::OnSdkInitializedEvent() += [self](const MediationSdkConfiguration&) {
            if (self) self->InitEvents();
        };
    }
}

// Forgets the stored consent state before asking for a new one. The answer comes later in
// OnConsentInfoUpdated, so nothing after this call may rely on a decision.
void ManagerAds::ResetCMP() {
    ConsentInformation::Reset();
    ConsentRequestParameters request;
    request.TagForUnderAgeOfConsent = false;
    Ref<ManagerAds> self(this);
    ConsentInformation::Update(request, [self](std::optional<AdError> error) {
        if (self) self->OnConsentInfoUpdated(error);
    });
}

void ManagerAds::OnConsentInfoUpdated(const std::optional<AdError>& error) {
    if (error) {
        Mediation::SetHasUserConsent(true);
        LoadAds();
        Log::Error(error->ToString());
        return;
    }
    // The game waits while the form is up.
    Time::SetTimeScale(0);
    Ref<ManagerAds> self(this);
    // With the manager alive, the callback ends in one of two ways, a form error or a form result.
    // Each sets the time scale back to 1 and requests the ads; a new exit added here has to do the
    // same, or the game stays frozen.
    ConsentForm::LoadAndShowConsentFormIfRequired([self](std::optional<AdError> formError) {
        if (!self) return;
        if (formError) {
            Time::SetTimeScale(1);
            Mediation::SetHasUserConsent(true);
            self->LoadAds();
            Log::Error(formError->ToString());
            return;
        }
        // Stays false unless the consent service allows ad requests and the stored record passes
        // isCMPConsent as well.
        bool consent = false;
        if (ConsentInformation::CanRequestAds()) {
            const bool recorded = self->isCMPConsent();
            Log::Error(std::string("CMP: START 03 : ") + TrueFalse(recorded));
            consent = recorded;
        }
        Mediation::SetHasUserConsent(consent);
        self->LoadAds();
        Time::SetTimeScale(1);
    });
}

// Stops the pending check before starting another, so at most one waits at a time and a repeated
// call restarts the delay.
void ManagerAds::CheckShowCMP() {
    StopCheckShowCMP();
    m_corCheckShowCMP = StartRoutine(IeCheckShowCMP());
}

void ManagerAds::StopCheckShowCMP() {
    if (m_corCheckShowCMP) StopRoutine(m_corCheckShowCMP);
    // An empty handle makes a second stop do nothing.
    m_corCheckShowCMP = RoutineHandle();
}

// Waits timeRecallCMP seconds and then asks again only if ads may be requested but no usable
// consent is recorded. In that case it also arms the next wait; otherwise the checks end here.
Routine ManagerAds::IeCheckShowCMP() {
    co_await Seconds{timeRecallCMP};
    if (ConsentInformation::CanRequestAds() && !isCMPConsent()) {
        ResetCMP();
        CheckShowCMP();
    }
}

// Start-up of the other services.

void ManagerAds::LoadAds() {
    LoadAppOpenAd();
    LoadInterstitial();
    LoadRewardedAd();
}

// An SDK that is already running is activated directly. Otherwise activation waits for
// InitCallback, as Init finishes later.
void ManagerAds::InitSocial() {
    if (Social::IsInitialized()) {
        Social::ActivateApp();
        return;
    }
    Ref<ManagerAds> self(this);
    Social::Init(
        [self] {
            if (self) self->InitCallback();
        },
        [self](bool isGameShown) {
            if (self) self->OnHideGame(isGameShown);
        });
}

void ManagerAds::InitCallback() {
    // The callback carries no result of its own, so success is read back from the SDK.
    if (Social::IsInitialized())
        Social::ActivateApp();
    else
        Log::Info("Failed to Initialize the Social SDK");
}

// Freezes game time while the SDK covers the game (false gives 0) and sets it to 1 on return,
// whatever scale was in force before.
void ManagerAds::OnHideGame(bool isGameShown) {
    Time::SetTimeScale(isGameShown ? 1.f : 0.f);
}

void ManagerAds::InitAnalytics() {
    // The completion may run on a worker thread: it touches only the analytics service and
    // the log.
    Analytics::CheckAndFixDependenciesAsync([](DependencyStatus status) {
        // Collection is switched on whatever the status is; a status other than Available only
        // adds an error to the log.
        Analytics::SetAnalyticsCollectionEnabled(true);
        if (status != DependencyStatus::Available)
            Log::Error(std::string("Could not resolve all analytics dependencies: ") +
                       Analytics::StatusName(status));
    });
}

// Mediation: interstitial and rewarded. Both kinds follow the same rules (load, retry after
// growing delays on a counter of their own, show, report revenue, reload after a close); each
// rule is written once, for the kind it is given.

namespace {
// What tells the two kinds apart, besides their fields in ManagerAds.
struct FullScreenSdk {
    // Plain function pointers let one routine serve both kinds without branching at each SDK call.
    MediationAdEvents& (*events)();
    void (*load)(const std::string& unit);
    bool (*isReady)(const std::string& unit);
    void (*show)(const std::string& unit, const std::string& placement,
                 const std::string& customData);
    const char* showEvent;  ///< the analytics event of a show
};

// The two tables are built on first use and live until the program ends, so the returned reference
// can be held freely. A kind other than Interstitial gets the rewarded table.
const FullScreenSdk& SdkOf(ManagerAds::FullScreenKind kind) {
    static const FullScreenSdk interstitial{&Mediation::Interstitial, &Mediation::LoadInterstitial,
                                            &Mediation::IsInterstitialReady,
                                            &Mediation::ShowInterstitial, "SHOW_INTER"};
    static const FullScreenSdk rewarded{&Mediation::Rewarded, &Mediation::LoadRewardedAd,
                                        &Mediation::IsRewardedAdReady, &Mediation::ShowRewardedAd,
                                        "SHOW_REWARDED"};
    return kind == ManagerAds::FullScreenKind::Interstitial ? interstitial : rewarded;
}

// Runs a one-shot callback and clears it first, so that it may set the next one.
template <class... Args>
void RunOnce(std::function<void(Args...)>& slot, Args... args) {
    if (!slot) return;
    auto callback = std::move(slot);
    // A moved-from std::function is valid but unspecified, so the slot is emptied explicitly. This
    // must come before the call: afterwards it would erase a callback that the running one has
    // just set.
    slot = nullptr;
    callback(args...);
}
}  // namespace

const std::string& ManagerAds::UnitOf(FullScreenKind kind) const {
    return kind == FullScreenKind::Interstitial ? interstitialAdUnitId : rewardedAdsAdUnitId;
}

// Returns a reference so that the load handlers can reset or raise the member itself.
std::int32_t& ManagerAds::RetryAttemptsOf(FullScreenKind kind) {
    return kind == FullScreenKind::Interstitial ? retryAttemptInterstitialAd
                                                : retryAttemptRewardedAds;
}

// Runs on each SDK initialisation event. The loads and the banner set-up repeat, but the handlers
// are attached on the first pass only. eventsSubscribed_ is set at the very end because three
// separate checks in that pass must still see it false.
void ManagerAds::InitEvents() {
    LoadFullScreen(FullScreenKind::Rewarded);
    if (!eventsSubscribed_) SubscribeFullScreen(FullScreenKind::Rewarded);
    LoadFullScreen(FullScreenKind::Interstitial);
    if (!eventsSubscribed_) SubscribeFullScreen(FullScreenKind::Interstitial);
    Mediation::CreateBanner(bannerAdUnitId, MediationBannerPosition::BottomCenter);
    Mediation::SetBannerBackgroundColor(bannerAdUnitId, colorBanner);
    LoadBannerAd();
    // LoadBannerAd has just built a new view; hiding it keeps it out of sight until ShowBannerAd
    // is called.
    HideBannerAd();
    if (!eventsSubscribed_) {
        Ref<ManagerAds> self(this);
        Mediation::Banner().OnAdRevenuePaidEvent +=
            [self](const std::string& unit, const MediationAdInfo& info) {
                if (self) self->OnRevenueMediationPaidEvent(unit, info);
            };
    }
    eventsSubscribed_ = true;
}

// Handlers are appended, so a second call for the same kind would double every reaction, revenue
// reports included. InitEvents guards against that.
void ManagerAds::SubscribeFullScreen(FullScreenKind kind) {
    Ref<ManagerAds> self(this);
    MediationAdEvents& events = SdkOf(kind).events();
    events.OnAdLoadedEvent += [self, kind](const std::string&, const MediationAdInfo&) {
        // A successful load ends the series of failures, so the next failure waits 2 s again
        // instead of continuing from the longer delays.
        if (self) self->RetryAttemptsOf(kind) = 0;
    };
    events.OnAdLoadFailedEvent += [self, kind](const std::string&, const MediationErrorInfo&) {
        if (self) self->RetryLoad(kind);
    };
    events.OnAdRevenuePaidEvent += [self](const std::string& unit, const MediationAdInfo& info) {
        if (self) self->OnRevenueMediationPaidEvent(unit, info);
    };
    events.OnAdHiddenEvent += [self, kind](const std::string&, const MediationAdInfo&) {
        if (!self) return;
        self->ShowBannerAd();
        // The next ad is requested before the caller's callback runs, so loading is under way by
        // the time game code takes over.
        self->LoadFullScreen(kind);
        if (kind == FullScreenKind::Interstitial) self->CompleteInterstitial();
    };
    events.OnAdDisplayFailedEvent +=
        [self, kind](const std::string&, const MediationErrorInfo&, const MediationAdInfo&) {
            if (!self) return;
            self->ShowBannerAd();
            self->LoadFullScreen(kind);
        };
    // Only rewarded ads report a reward. This is the place that runs the caller's callback with
    // true; the hidden handler above does not touch it.
    if (kind == FullScreenKind::Rewarded)
        events.OnAdReceivedRewardEvent +=
            [self](const std::string&, const MediationReward&, const MediationAdInfo&) {
                if (!self) return;
                self->CompleteRewardedVideo(true);
                self->LoadRewardedAd();
            };
}

void ManagerAds::LoadFullScreen(FullScreenKind kind) {
    SdkOf(kind).load(UnitOf(kind));
}

// The delay doubles with each failure in a row: the first waits 2 s, the second 4 s, the sixth and
// later ones 64 s. The counter itself keeps growing and only the exponent is capped.
void ManagerAds::RetryLoad(FullScreenKind kind) {
    std::int32_t& attempts = RetryAttemptsOf(kind);
    ++attempts;
    const float delay = std::pow(2.f, static_cast<float>(std::min(kMaxRetryExponent, attempts)));
    Ref<ManagerAds> self(this);
    Invoke(
        [self, kind] {
            if (self) self->LoadFullScreen(kind);
        },
        delay);
}

// Returns true once the SDK has been told to show the ad, not when the ad is over. If none is
// ready it requests one and returns false, leaving the banner alone. After true, the hidden or
// display-failed handler brings the banner back.
bool ManagerAds::ShowFullScreen(FullScreenKind kind) {
    const FullScreenSdk& sdk = SdkOf(kind);
    if (!sdk.isReady(UnitOf(kind))) {
        LoadFullScreen(kind);
        return false;
    }
    HideBannerAd();
    sdk.show(UnitOf(kind), "", "");
    // Logged for each show request, before it is known whether the display succeeds.
    Analytics::LogEvent(sdk.showEvent);
    return true;
}

void ManagerAds::LoadInterstitial() {
    LoadFullScreen(FullScreenKind::Interstitial);
}
void ManagerAds::LoadRewardedAd() {
    LoadFullScreen(FullScreenKind::Rewarded);
}
void ManagerAds::InitializeInterstitialAds() {
    LoadInterstitial();
}
void ManagerAds::InitializeRewardedAds() {
    LoadRewardedAd();
}

void ManagerAds::ShowInterstitial(std::function<void()> callback) {
    if (!isAds) return;
    // Nothing to show: the caller's callback is dropped.
    if (ShowFullScreen(FullScreenKind::Interstitial)) OnInterstitialClosed = std::move(callback);
}

void ManagerAds::CompleteInterstitial() {
    RunOnce(OnInterstitialClosed);
}

// The comparison is strict: with the last show at 100 s and an interval of 30 s, 130 s is still
// too early and 130.1 s is not.
bool ManagerAds::IsTimeShow() const {
    return Time::GameTime() > time_show + timeShowInterAds;
}

void ManagerAds::ShowAdsInterButton() {
    if (!IsTimeShow()) return;
    ShowInterstitial(nullptr);
    // The time is taken whether or not an ad was ready, so the next button press waits the full
    // interval in both cases. Direct calls of ShowInterstitial neither check nor move this time.
    time_show = Time::GameTime();
}

void ManagerAds::ShowRewarded(std::function<void(bool)> callback) {
    // Pending until the reward, or until a later show replaces it.
    OnCompleteRewardMethod = std::move(callback);
    if (ShowFullScreen(FullScreenKind::Rewarded)) return;
    // The player gets a sound and a popup instead of an ad. Both managers are tested because
    // either may be absent.
    if (SFXManager::ins) SFXManager::ins->PLaySound("error");
    if (GameManager::ins && GameManager::ins->popupNotAds)
        GameManager::ins->popupNotAds->SetActive(true);
}

void ManagerAds::CompleteRewardedVideo(bool canAction) {
    RunOnce(OnCompleteRewardMethod, canAction);
}

// The visible banner.

void ManagerAds::CreateBannerView() {
    Log::Info("Creating banner view");
    // The old view is destroyed before a new one takes its place, so the manager does not hold two
    // banners at once.
    if (bannerView) {
        Log::Info("Destroy banner view");
        DestroyBannerView();
    }
    const AdSize size =
        AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::FullWidth);
    bannerView = std::make_shared<BannerView>(_bannerAdUnitId, size, AdPosition::Bottom);
    ListenToAdEvents();
}

// Builds a new view for each load. CreateBannerView attaches the handlers before LoadAd is called,
// so an early result still finds them.
void ManagerAds::LoadBannerAd() {
    CreateBannerView();
    AdRequest request;
    request.Extras["collapsible"] = "bottom";
    Log::Info("Loading banner ad.");
    bannerView->LoadAd(request);
}

void ManagerAds::ShowBannerAd() {
    Log::Info("Show Banner Ad");
    // Failures 1 to 10 reload at once in the failure handler. The 11th does not, which leaves the
    // counter at 11. Showing the banner then starts a new series from 0 instead of showing a view
    // that has no ad.
    if (countLoadBannerAds == kBannerRestartCount) {
        countLoadBannerAds = 0;
        LoadBannerAd();
    } else if (bannerView) {
        bannerView->Show();
    }
}

void ManagerAds::HideBannerAd() {
    if (!bannerView) return;
    Log::Info("Hide Banner");
    bannerView->Hide();
}

void ManagerAds::DestroyBannerView() {
    if (!bannerView) return;
    Log::Info("Destroying banner view.");
    // The SDK's banner is destroyed explicitly first; reset then drops this owner, and the null
    // pointer makes Show and Hide skip it.
    bannerView->Destroy();
    bannerView.reset();
}

void ManagerAds::ListenToAdEvents() {
    Ref<ManagerAds> self(this);
    BannerView& view = *bannerView;
    // The view stores this handler, so a shared pointer captured in it would make the view own
    // itself and never be freed. The weak pointer breaks that cycle and is locked only while the
    // handler runs.
    std::weak_ptr<BannerView> weak = bannerView;
    view.OnBannerAdLoaded += [self, weak] {
        auto v = weak.lock();
        if (!self || !v) return;
        // Any successful load clears the count, so only failures in a row lead to giving up.
        self->countLoadBannerAds = 0;
        Log::Info("Banner view loaded an ad with response : " + v->GetResponseInfo().ToString());
        Log::Info("Ad Height: " + Pixels(v->GetHeightInPixels()) +
                  ", width: " + Pixels(v->GetWidthInPixels()));
    };
    view.OnBannerAdLoadFailed += [self](const AdError& error) {
        if (!self) return;
        Log::Error("Banner view failed to load an ad with error : " + error.ToString());
        ++self->countLoadBannerAds;
        if (self->countLoadBannerAds <= kBannerFailuresBeforeStop) self->LoadBannerAd();
    };
    view.OnAdPaid += [self](const AdValue& value) {
        if (self) self->SendRevenueNetwork(value);
    };
    view.OnAdImpressionRecorded += [] { Log::Info("Banner view recorded an impression."); };
    view.OnAdClicked += [] { Log::Info("Banner view was clicked."); };
    view.OnAdFullScreenContentOpened +=
        [] { Log::Info("Banner view full screen content opened."); };
    view.OnAdFullScreenContentClosed +=
        [] { Log::Info("Banner view full screen content closed."); };
}

// The app-open ad.

void ManagerAds::LoadAppOpenAd() {
    if (!isAds) return;
    // The old ad is dropped before the request goes out, so IsAdAvailable is false until the
    // callback delivers a new one.
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    Log::Info("Loading the app open ad.");
    Ref<ManagerAds> self(this);
    AppOpenAd::Load(
        _adUnitId, AdRequest{},
        [self](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
            if (!self) return;
            // Needs both an ad and no error. A failed load is only logged; the next attempt comes
            // from ShowAppOpenAd, ReLoadOpenAds or LoadAds.
            if (!ad || error) {
                Log::Error("app open ad failed to load an ad with error : " +
                           (error ? error->ToString() : std::string("no ad")));
                return;
            }
            Log::Info("App open ad loaded with response : " + ad->GetResponseInfo().ToString());
            // This member keeps the ad alive after the callback returns.
            self->appOpenAd = ad;
            self->RegisterEventHandlers(ad);
        });
}

// The handlers capture the manager but not the ad, since an ad owning a handler that owns the ad
// would never be freed.
void ManagerAds::RegisterEventHandlers(const std::shared_ptr<AppOpenAd>& ad) {
    Ref<ManagerAds> self(this);
    ad->OnAdPaid += [self](const AdValue& value) {
        if (self) self->SendRevenueNetwork(value);
    };
    ad->OnAdImpressionRecorded += [] { Log::Info("App open ad recorded an impression."); };
    ad->OnAdClicked += [] { Log::Info("App open ad was clicked."); };
    ad->OnAdFullScreenContentOpened += [] { Log::Info("App open ad full screen content opened."); };
    // Restores the banner that ShowAppOpenAd hid, requests the next ad and then tells the
    // listeners, so they run with the banner already back.
    ad->OnAdFullScreenContentClosed += [self] {
        if (!self) return;
        Log::Info("App open ad full screen content closed.");
        self->ShowBannerAd();
        self->LoadAppOpenAd();
        if (self->closeOpenAds) self->closeOpenAds.Invoke();
    };
    ad->OnAdFullScreenContentFailed += [self](const AdError& error) {
        if (!self) return;
        Log::Error("App open ad failed to open full screen content with error : " +
                   error.ToString());
        // Draws on the same counter as ReLoadOpenAds, so failed opens and explicit reloads use up
        // one shared allowance. This stops an ad that keeps failing from reloading without end.
        if (self->countLoadOpenAds <= kMaxOpenAdReloads) {
            ++self->countLoadOpenAds;
            self->LoadAppOpenAd();
        }
    };
}

void ManagerAds::OnAppStateChanged(AppState state) {
    Log::Info(std::string("App State changed to : ") + AppStateName(state));
    // Only a return to the foreground shows an ad; other states are just logged.
    if (state == AppState::Foreground) ShowAppOpenAd();
}

// Covers both a missing ad, as after a failed load, and one that the SDK no longer agrees to show.
bool ManagerAds::IsAdAvailable() const {
    return appOpenAd && appOpenAd->CanShowAd();
}

void ManagerAds::ShowAppOpenAd() {
    if (IsAdAvailable()) {
        Log::Info("Showing app open ad.");
        appOpenAd->Show();
        HideBannerAd();
    } else {
        Log::Error("App open ad is not ready yet.");
        // Nothing is shown on this return to the foreground; the new ad is meant for a later one.
        // This reload does not count towards the limit.
        LoadAppOpenAd();
    }
}

void ManagerAds::ReLoadOpenAds() {
    if (countLoadOpenAds > kMaxOpenAdReloads) return;
    ++countLoadOpenAds;
    LoadAppOpenAd();
}

// Revenue: attribution first, then analytics.

void ManagerAds::OnRevenueMediationPaidEvent(const std::string&, const MediationAdInfo& adInfo) {
    sendRevenueMediationToAttribution(adInfo);
    sendRevenueMediationToAnalytics(adInfo);
}

void ManagerAds::sendRevenueMediationToAttribution(const MediationAdInfo& adInfo) {
    AttributionAdRevenue record("applovin_max_sdk");
    // The mediation SDK's revenue is passed on unscaled, unlike the AdValue amounts further down,
    // and is always labelled as US dollars.
    record.setRevenue(adInfo.Revenue, "USD");
    record.AdRevenueNetwork = adInfo.NetworkName;
    record.AdRevenueUnit = adInfo.AdUnitIdentifier;
    record.AdRevenuePlacement = adInfo.Placement;
    Attribution::TrackAdRevenue(record);
}

void ManagerAds::sendRevenueMediationToAnalytics(const MediationAdInfo& adInfo) {
    Analytics::LogEvent("ad_impression", {
                                             {"ad_platform", "AppLovin"},
                                             {"ad_source", adInfo.NetworkName},
                                             {"ad_unit_name", adInfo.AdUnitIdentifier},
                                             {"ad_format", adInfo.AdFormat},
                                             {"value", adInfo.Revenue},
                                             {"currency", "USD"},
                                         });
}

void ManagerAds::SendRevenueNetwork(const AdValue& value) {
    sendRevenueNetworkToAttribution(value);
    sendRevenueNetworkToAnalytics(value);
}

// The amount comes in millionths of the currency unit: 2500 / 1000000 gives 0.0025. It is widened
// to double only after the division, so the record carries the single-precision result.
void ManagerAds::sendRevenueNetworkToAttribution(const AdValue& value) {
    // Divided in single precision, as the attribution record has always been filled.
    const float revenue = static_cast<float>(value.Value) / kMicrosPerUnit;
    AttributionAdRevenue record("admob_sdk");
    record.setRevenue(static_cast<double>(revenue), value.CurrencyCode);
    Log::Error("Ad revenue in millionths: " + std::to_string(value.Value));
    Log::Error("Ad revenue: " + Number(static_cast<double>(revenue)));
    Attribution::TrackAdRevenue(record);
}

// Divides in double precision, so the last digits can differ from the figure sent to attribution
// for the same ad. The currency is the one reported with the value.
void ManagerAds::sendRevenueNetworkToAnalytics(const AdValue& value) {
    Analytics::LogEvent("ad_impression",
                        {
                            {"ad_platform", "AdMob"},
                            {"ad_source", "AdMob"},
                            {"value", static_cast<double>(value.Value) / 1000000.0},
                            {"currency", value.CurrencyCode},
                        });
}
