#pragma once
// The one owner of advertising. Lives on an entity of the first scene that survives every
// scene load. On its first frame it checks the stored consent, shows the consent form when
// there is none, starts the ad network, mediation, social and analytics services, and from
// then on keeps one app-open ad, one banner, one interstitial and one rewarded ad loaded.
// Failed interstitial and rewarded loads retry after 2, 4, 8, 16, 32 and then 64 s of game
// time; every paid impression is reported to attribution and analytics.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/Event.h"

namespace platform::sdk {
class AppOpenAd;
class BannerView;
}  // namespace platform::sdk

class ManagerAds : public platform::Component {
  public:
    /// The two full-screen kinds served by mediation.
    enum class FullScreenKind { Interstitial, Rewarded };

    /// The live instance: the last one created.
    static platform::Ref<ManagerAds> ins;

    std::string SDK_KEY;                                    ///< mediation key (settings)
    std::string bannerAdUnitId;                             ///< mediation banner unit
    platform::Color colorBanner{255, 255, 255, 1};          ///< channels hold 255, not 1.0
    std::string interstitialAdUnitId;                       ///< mediation interstitial unit
    std::string rewardedAdsAdUnitId;                        ///< mediation rewarded unit
    std::function<void()> OnInterstitialClosed;             ///< one-shot, run when it closes
    std::function<void(bool)> OnCompleteRewardMethod;       ///< one-shot, run on the reward
    float timeShowAds = 50;                                 ///< seconds between ad popups
    float timeShowInterAds = 30;                            ///< least seconds between paced inters
    bool isAds = false;                                     ///< true after the first frame
    float time_show = 0;                                    ///< game time of the last paced try
    std::int32_t retryAttemptInterstitialAd = 0;            ///< consecutive failed loads
    std::int32_t retryAttemptRewardedAds = 0;               ///< consecutive failed loads
    std::string _adUnitId;                                  ///< app-open unit
    platform::sdk::Event<> closeOpenAds;                    ///< run each time an app-open closes
    std::shared_ptr<platform::sdk::AppOpenAd> appOpenAd;    ///< the one app-open ad held
    std::int32_t countLoadOpenAds = 0;                      ///< reloads after failed opens
    float timeRecallCMP = 0;                                ///< seconds of the consent re-check
    platform::RoutineHandle m_corCheckShowCMP;              ///< the running re-check
    std::string _bannerAdUnitId;                            ///< visible banner unit
    std::shared_ptr<platform::sdk::BannerView> bannerView;  ///< visible banner, or none
    std::int32_t countLoadBannerAds = 0;                    ///< consecutive failed banner loads

    /// Fills the unit identifiers, the key and the re-check wait from the settings.
    ManagerAds();

    // Lifecycle.
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    // Operations offered to the game.
    void ShowInterstitial(std::function<void()> callback);
    void ShowAdsInterButton();
    bool IsTimeShow() const;
    void ShowRewarded(std::function<void(bool)> callback);
    void ShowBannerAd();
    void HideBannerAd();
    void ShowAppOpenAd();
    bool IsAdAvailable() const;
    void ReLoadOpenAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void CheckShowCMP();
    void StopCheckShowCMP();

    // The steps of the start-up and of the ad life cycles; public so tests and bound controls
    // reach them.
    void InitAds();
    void StarCMP();
    bool isCMPConsent();
    void InitLoadAds(bool isConsent);
    void InitializeMediation();
    void ResetCMP();
    void LoadAds();
    void InitEvents();
    void LoadInterstitial();
    void LoadRewardedAd();
    void CompleteInterstitial();
    void CompleteRewardedVideo(bool canAction);
    void InitSocial();
    void InitAnalytics();
    void CreateBannerView();
    void LoadBannerAd();
    void DestroyBannerView();
    void LoadAppOpenAd();
    void OnAppStateChanged(platform::sdk::AppState state);
    void OnRevenueMediationPaidEvent(const std::string& adUnitId,
                                     const platform::sdk::MediationAdInfo& adInfo);
    void SendRevenueNetwork(const platform::sdk::AdValue& value);

  private:
    void OnConsentInfoUpdated(const std::optional<platform::sdk::AdError>& error);
    void RegisterEventHandlers(const std::shared_ptr<platform::sdk::AppOpenAd>& ad);
    void ListenToAdEvents();
    void InitCallback();
    void OnHideGame(bool isGameShown);
    void sendRevenueMediationToAttribution(const platform::sdk::MediationAdInfo& adInfo);
    void sendRevenueMediationToAnalytics(const platform::sdk::MediationAdInfo& adInfo);
    void sendRevenueNetworkToAttribution(const platform::sdk::AdValue& value);
    void sendRevenueNetworkToAnalytics(const platform::sdk::AdValue& value);
    // The rules the interstitial and the rewarded ad share, for the kind given.
    void SubscribeFullScreen(FullScreenKind kind);
    void LoadFullScreen(FullScreenKind kind);
    void RetryLoad(FullScreenKind kind);
    /// Shows the kind when one is ready (banner hidden, show event sent) and returns true;
    /// otherwise asks for one and returns false.
    bool ShowFullScreen(FullScreenKind kind);
    const std::string& UnitOf(FullScreenKind kind) const;
    std::int32_t& RetryAttemptsOf(FullScreenKind kind);
    platform::Routine IeCheckShowCMP();

    int appStateSubscription_ = 0;       ///< foreground notifier handler id
    bool initEventsSubscribed_ = false;  ///< InitEvents hooked to the mediation start once
    bool eventsSubscribed_ = false;      ///< mediation ad events hooked once
};
