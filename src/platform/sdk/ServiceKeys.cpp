/*
 * Looks up service identifiers in the current engine's settings on each call and keeps no copy, so
 * a caller needs a current engine and sees the settings as they are then.
 */
#include "platform/sdk/ServiceKeys.h"

#include "platform/sdk/SdkRuntime.h"

namespace platform::sdk {

namespace {
// The ad network's public test unit for app-open ads: safe to ship in a test build.
constexpr const char* kTestAppOpenUnit = "ca-app-pub-3940256099942544/9257395921";

// String puts "services." in front, so path must come without it.
std::string Key(const char* path, const char* def) { return SdkRuntime::Current().String(path, def); }
}  // namespace

std::string ServiceKeys::MediationSdkKey() { return Key("ads.sdkKey", "LOCAL_MEDIATION_SDK_KEY"); }
std::string ServiceKeys::MediationBannerUnit() {
    return Key("ads.bannerAdUnitId", "YOUR_ANDROID_BANNER_AD_UNIT_ID");
}
std::string ServiceKeys::MediationInterstitialUnit() {
    return Key("ads.interstitialAdUnitId", "YOUR_ANDROID_INTERSTITIAL_AD_UNIT_ID");
}
std::string ServiceKeys::MediationRewardedUnit() {
    return Key("ads.rewardedAdsAdUnitId", "YOUR_ANDROID_REWARDEDADS_AD_UNIT_ID");
}
std::string ServiceKeys::AppOpenUnit() { return Key("ads.appOpenAdUnitId", kTestAppOpenUnit); }
std::string ServiceKeys::BannerViewUnit() { return Key("ads.bannerViewAdUnitId", kTestAppOpenUnit); }
float ServiceKeys::ConsentRecheckSeconds() {
    // The range is zero seconds to one day; a setting outside it, such as 100000, is warned about
    // and gives 60.
    return SdkRuntime::Current().Float("ads.timeRecallCMP", 60, 0, 86400);
}
std::string ServiceKeys::AttributionAppToken() { return Key("attribution.appToken", "spawnfield01"); }

}  // namespace platform::sdk
