#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::sdk {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

/// Where the install came from.
struct AttributionData {
    std::optional<std::string> trackerName, trackerToken, network, campaign, adgroup, creative,
        clickLabel, adid;
};
/// A tracked event.
struct AttributionEventSuccess {
    std::optional<std::string> Message, Timestamp, Adid, EventToken, CallbackId, JsonResponse;
};
/// An event that could not be tracked.
struct AttributionEventFailure {
    std::optional<std::string> Message, Timestamp, Adid, EventToken, CallbackId, JsonResponse;
    bool WillRetry = false;
};
/// A tracked session.
struct AttributionSessionSuccess {
    std::optional<std::string> Message, Timestamp, Adid, JsonResponse;
};
/// A session that could not be tracked.
struct AttributionSessionFailure {
    std::optional<std::string> Message, Timestamp, Adid, JsonResponse;
    bool WillRetry = false;
};

/// How the attribution service is started.
struct AttributionConfig {
    /// A configuration for appToken in environment.
    AttributionConfig(std::string token, AttributionEnvironment env)
        : appToken(std::move(token)), environment(env) {}
    std::string appToken;                                         ///< 12 lowercase letters / digits
    AttributionEnvironment environment;                           ///< sandbox or production
    AttributionLogLevel logLevel = AttributionLogLevel::Info;     ///< how much the service says
    std::function<void(const std::string&)> logDelegate;          ///< every message of the service
    std::function<void(const AttributionEventSuccess&)> eventSuccessDelegate;
    std::function<void(const AttributionEventFailure&)> eventFailureDelegate;
    std::function<void(const AttributionSessionSuccess&)> sessionSuccessDelegate;
    std::function<void(const AttributionSessionFailure&)> sessionFailureDelegate;
    std::function<void(const std::optional<std::string>& deeplink)> deferredDeeplinkDelegate;
    std::function<void(const AttributionData&)> attributionChangedDelegate;
};

/// One ad revenue record.
struct AttributionAdRevenue {
    explicit AttributionAdRevenue(std::string src) : source(std::move(src)) {}
    /// Sets the amount and its currency.
    void setRevenue(double amount, const std::string& currencyCode) {
        revenue = amount;
        currency = currencyCode;
    }
    std::string source;                              ///< "admob_sdk", "applovin_max_sdk"
    std::optional<double> revenue;                   ///< amount
    std::string currency;                            ///< ISO 4217
    std::optional<std::string> AdRevenueNetwork, AdRevenueUnit, AdRevenuePlacement;
};

/// The local attribution service: records go as JSON lines to `<StateDir>/attribution.jsonl`.
/// Start checks the token, then after a latency reports the session (failed, will retry, when
/// the network is unreachable) and the attribution, on the main thread. Settings
/// "services.attribution.*": latency (0.5 s), deferredDeeplink (text, none by default).
class Attribution {
  public:
    /// Starts the service with config (handlers are kept).
    static void Start(const AttributionConfig& config);
    /// True once started with a valid token.
    static bool Started();
    /// Records ad revenue.
    static void TrackAdRevenue(const AttributionAdRevenue& record);
    /// Tracks an event by token; the event handlers report the outcome.
    static void TrackEvent(const std::string& eventToken);
    /// Ad revenue records of this run, oldest first.
    static std::vector<AttributionAdRevenue> AdRevenueRecords();
    /// The JSON-lines file.
    static std::string FilePath();
    /// True for 12 lowercase letters and digits.
    static bool ValidToken(const std::string& token);
};

}  // namespace platform::sdk
