#include "services/ManagerAds.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/sdk/Analytics.h"

using namespace platform;

Ref<ManagerAds> ManagerAds::ins;

ManagerAds::ManagerAds() = default;

void ManagerAds::Awake() {
    ins = Ref<ManagerAds>(this);
    GetEngine().KeepAcrossLoads(GetEntity());
}

void ManagerAds::OnEnable() { InitAds(); }
void ManagerAds::Start() { isAds = true; }
void ManagerAds::OnDestroy() {}

void ManagerAds::ShowInterstitial(std::function<void()>) {}
void ManagerAds::ShowAdsInterButton() {
    if (!IsTimeShow()) return;
    ShowInterstitial(nullptr);
    time_show = Time::GameTime();
}
bool ManagerAds::IsTimeShow() const { return Time::GameTime() > time_show + timeShowInterAds; }
void ManagerAds::ShowRewarded(std::function<void(bool)> callback) {
    OnCompleteRewardMethod = std::move(callback);
}
void ManagerAds::ShowBannerAd() {}
void ManagerAds::HideBannerAd() {}
void ManagerAds::ShowAppOpenAd() {}
bool ManagerAds::IsAdAvailable() const { return false; }
void ManagerAds::ReLoadOpenAds() {}
void ManagerAds::InitializeInterstitialAds() { LoadInterstitial(); }
void ManagerAds::InitializeRewardedAds() { LoadRewardedAd(); }
void ManagerAds::CheckShowCMP() {}
void ManagerAds::StopCheckShowCMP() {}
void ManagerAds::InitAds() {}
void ManagerAds::StarCMP() {}
bool ManagerAds::isCMPConsent() { return true; }
void ManagerAds::InitLoadAds(bool) {}
void ManagerAds::InitializeMediation() {}
void ManagerAds::ResetCMP() {}
void ManagerAds::LoadAds() {}
void ManagerAds::InitEvents() {}
void ManagerAds::LoadInterstitial() {}
void ManagerAds::LoadRewardedAd() {}
void ManagerAds::CompleteInterstitial() {
    if (!OnInterstitialClosed) return;
    auto cb = std::move(OnInterstitialClosed);
    OnInterstitialClosed = nullptr;
    cb();
}
void ManagerAds::CompleteRewardedVideo(bool canAction) {
    if (!OnCompleteRewardMethod) return;
    auto cb = std::move(OnCompleteRewardMethod);
    OnCompleteRewardMethod = nullptr;
    cb(canAction);
}
void ManagerAds::InitSocial() {}
void ManagerAds::InitAnalytics() {}
void ManagerAds::CreateBannerView() {}
void ManagerAds::LoadBannerAd() {}
void ManagerAds::DestroyBannerView() {}
void ManagerAds::LoadAppOpenAd() {}
void ManagerAds::OnAppStateChanged(sdk::AppState) {}
void ManagerAds::OnRevenueMediationPaidEvent(const std::string&, const sdk::MediationAdInfo&) {}
void ManagerAds::SendRevenueNetwork(const sdk::AdValue&) {}
void ManagerAds::OnConsentInfoUpdated(const std::optional<sdk::AdError>&) {}
void ManagerAds::RegisterEventHandlers(const std::shared_ptr<sdk::AppOpenAd>&) {}
void ManagerAds::ListenToAdEvents() {}
void ManagerAds::InitCallback() {}
void ManagerAds::OnHideGame(bool isGameShown) { Time::SetTimeScale(isGameShown ? 1.f : 0.f); }
void ManagerAds::sendRevenueMediationToAttribution(const sdk::MediationAdInfo&) {}
void ManagerAds::sendRevenueMediationToAnalytics(const sdk::MediationAdInfo&) {}
void ManagerAds::sendRevenueNetworkToAttribution(const sdk::AdValue&) {}
void ManagerAds::sendRevenueNetworkToAnalytics(const sdk::AdValue&) {}
void ManagerAds::OnInterstitialLoadFailed() {}
void ManagerAds::OnRewardedLoadFailed() {}
Routine ManagerAds::IeCheckShowCMP() { co_return; }
