#pragma once
#include <map>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/Event.h"

namespace platform::sdk {

/// What initialisation reports.
struct MediationSdkConfiguration {
    bool isSuccessfullyInitialized = true;  ///< always true for the local service
};

/// Events of one full-screen ad format (interstitial or rewarded), raised on the main thread.
struct MediationAdEvents {
    Event<std::string, MediationAdInfo> OnAdLoadedEvent;                         ///< ready
    Event<std::string, MediationErrorInfo> OnAdLoadFailedEvent;                  ///< load failed
    Event<std::string, MediationAdInfo> OnAdDisplayedEvent;                      ///< shown
    Event<std::string, MediationAdInfo> OnAdClickedEvent;                        ///< clicked
    Event<std::string, MediationAdInfo> OnAdRevenuePaidEvent;                    ///< paid
    Event<std::string, MediationAdInfo> OnAdHiddenEvent;                         ///< closed
    Event<std::string, MediationErrorInfo, MediationAdInfo> OnAdDisplayFailedEvent;  ///< no show
    Event<std::string, MediationReward, MediationAdInfo> OnAdReceivedRewardEvent;    ///< rewarded only
};

/// Events of mediation banners.
struct MediationBannerEvents {
    Event<std::string, MediationAdInfo> OnAdLoadedEvent;         ///< loaded
    Event<std::string, MediationErrorInfo> OnAdLoadFailedEvent;  ///< failed
    Event<std::string, MediationAdInfo> OnAdClickedEvent;        ///< clicked
    Event<std::string, MediationAdInfo> OnAdRevenuePaidEvent;    ///< paid
    Event<std::string, MediationAdInfo> OnAdExpandedEvent;       ///< expanded
    Event<std::string, MediationAdInfo> OnAdCollapsedEvent;      ///< collapsed
};

/// Where a mediation banner sits.
enum class MediationBannerPosition { TopCenter, BottomCenter };

/// The local ad mediation service. Interstitials and rewarded ads are drawn by AdOverlay;
/// fill, latency, revenue and failures come from "services.ads.interstitial.*" and
/// "services.ads.rewarded.*" (fill, latency, revenue in US dollars, length, closableAfter,
/// displayFailure). A load of a unit that is loading or loaded is ignored. Main thread.
class Mediation {
  public:
    static void SetSdkKey(const std::string& key);
    /// Starts the service; OnSdkInitializedEvent follows once, after the first call.
    static void InitializeSdk();
    static bool IsInitialized();
    /// Raised once the service has started.
    static Event<MediationSdkConfiguration>& OnSdkInitializedEvent();
    static void SetHasUserConsent(bool consent);
    static bool HasUserConsent();

    static void LoadInterstitial(const std::string& unit);
    static bool IsInterstitialReady(const std::string& unit);
    static void ShowInterstitial(const std::string& unit, const std::string& placement = "",
                                 const std::string& customData = "");
    static void LoadRewardedAd(const std::string& unit);
    static bool IsRewardedAdReady(const std::string& unit);
    static void ShowRewardedAd(const std::string& unit, const std::string& placement = "",
                               const std::string& customData = "");
    /// Makes a banner for unit (it is not shown until ShowBanner, which the game never calls).
    static void CreateBanner(const std::string& unit, MediationBannerPosition position);
    static void SetBannerBackgroundColor(const std::string& unit, Color color);

    static MediationAdEvents& Interstitial();
    static MediationAdEvents& Rewarded();
    static MediationBannerEvents& Banner();
};

/// Per-engine state of the mediation service.
class MediationService : public EngineSystem {
  public:
    explicit MediationService(Engine&) {}
    static MediationService& Current();

    enum class Slot { Idle, Loading, Ready, Showing };
    struct Unit {
        Slot slot = Slot::Idle;
        MediationAdInfo info;
        int loads = 0;  ///< load requests accepted
    };
    struct BannerState {
        MediationBannerPosition position = MediationBannerPosition::BottomCenter;
        Color background{0, 0, 0, 0};
    };

    std::string sdkKey;
    bool initializing = false, initialized = false, hasUserConsent = false;
    int initializeCalls = 0;
    std::vector<bool> consentCalls;  ///< every SetHasUserConsent value, in order
    Event<MediationSdkConfiguration> sdkInitialized;
    MediationAdEvents interstitial, rewarded;
    MediationBannerEvents banner;
    std::map<std::string, Unit> interstitials, rewardeds;
    std::map<std::string, BannerState> banners;
};

}  // namespace platform::sdk
