#pragma once
#include <string>

namespace platform::sdk {

/// The identifiers of the deployed game's outside services, from "services.*" of the settings,
/// with the defaults shown. Read when a component is made.
class ServiceKeys {
  public:
    /// "ads.sdkKey": the mediation key ("LOCAL_MEDIATION_SDK_KEY").
    static std::string MediationSdkKey();
    /// "ads.bannerAdUnitId" ("YOUR_ANDROID_BANNER_AD_UNIT_ID").
    static std::string MediationBannerUnit();
    /// "ads.interstitialAdUnitId" ("YOUR_ANDROID_INTERSTITIAL_AD_UNIT_ID").
    static std::string MediationInterstitialUnit();
    /// "ads.rewardedAdsAdUnitId" ("YOUR_ANDROID_REWARDEDADS_AD_UNIT_ID").
    static std::string MediationRewardedUnit();
    /// "ads.appOpenAdUnitId": the ad network's public test unit for app-open ads.
    static std::string AppOpenUnit();
    /// "ads.bannerViewAdUnitId": the visible banner (the same public test unit by default).
    static std::string BannerViewUnit();
    /// "ads.timeRecallCMP": seconds of the consent re-check (60).
    static float ConsentRecheckSeconds();
    /// "attribution.appToken": the attribution app token ("spawnfield01").
    static std::string AttributionAppToken();
};

}  // namespace platform::sdk
