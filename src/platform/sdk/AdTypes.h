#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace platform::sdk {

/// How exact a paid value is.
enum class AdValuePrecision { Unknown, Estimated, PublisherProvided, Precise };

/// A paid impression of the ad network: value in millionths of the currency unit.
struct AdValue {
    AdValuePrecision Precision = AdValuePrecision::Unknown;  ///< exactness
    std::int64_t Value = 0;                                  ///< millionths of the currency unit
    std::string CurrencyCode = "USD";                        ///< ISO 4217 code
};

/// Why an ad network load, show or consent step failed.
struct AdError {
    int code = 0;         ///< service error code
    std::string message;  ///< readable reason
    /// "code: message", as the log shows it.
    std::string ToString() const { return std::to_string(code) + ": " + message; }
};

/// Which ad source answered a request.
struct ResponseInfo {
    std::string responseId;   ///< id of the answer
    std::string adapterName;  ///< source that filled it
    /// A one-line description for the log.
    std::string ToString() const {
        return "{ ResponseId: " + responseId + ", Adapter: " + adapterName + " }";
    }
};

/// An ad network request; extras are free text pairs ("collapsible" = "bottom").
struct AdRequest {
    std::map<std::string, std::string> Extras;  ///< named text extras
};

/// Banner size in density-independent pixels.
struct AdSize {
    int width = 320;   ///< dp
    int height = 50;   ///< dp
    /// Full screen width, as the width argument of the adaptive size.
    static constexpr int FullWidth = -1;
    /// The anchored adaptive banner size for the current orientation at width dp (FullWidth:
    /// the screen's width).
    static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width);
};

/// Where the ad network places a banner.
enum class AdPosition { Top, Bottom };

/// The application's place, as the foreground notifier reports it.
enum class AppState { Background, Foreground };
/// "Foreground" / "Background".
inline const char* AppStateName(AppState s) {
    return s == AppState::Foreground ? "Foreground" : "Background";
}

/// What the mediation service tells about a shown or loaded ad.
struct MediationAdInfo {
    std::string AdUnitIdentifier;  ///< unit
    std::string AdFormat;          ///< "INTER", "REWARDED", "BANNER"
    std::string NetworkName;       ///< network that filled it
    std::string Placement;         ///< placement name, "" when none
    double Revenue = 0;            ///< US dollars
};

/// Why a mediation load or show failed.
struct MediationErrorInfo {
    int Code = 0;         ///< service error code
    std::string Message;  ///< readable reason
};

/// A reward granted by a rewarded ad.
struct MediationReward {
    std::string Label = "coins";  ///< what
    int Amount = 1;               ///< how much
};

}  // namespace platform::sdk
