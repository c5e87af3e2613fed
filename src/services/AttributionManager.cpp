#include "services/AttributionManager.h"

#include "platform/core/Log.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/ServiceKeys.h"

using namespace platform;
using namespace platform::sdk;

namespace {

void Line(const char* label, const std::optional<std::string>& value) {
    if (value) Log::Info(label + *value);
}

}  // namespace

AttributionManager::AttributionManager() : appToken(ServiceKeys::AttributionAppToken()) {}

void AttributionManager::Start() {
    AttributionConfig config(appToken, AttributionEnvironment::Production);
    config.logLevel = AttributionLogLevel::Verbose;
    config.logDelegate = [](const std::string& message) { Log::Info(message); };
    config.attributionChangedDelegate = [](const AttributionData& d) {
        Log::Info("Attribution changed!");
        Line("Tracker name: ", d.trackerName);
        Line("Tracker token: ", d.trackerToken);
        Line("Network: ", d.network);
        Line("Campaign: ", d.campaign);
        Line("Adgroup: ", d.adgroup);
        Line("Creative: ", d.creative);
        Line("Click label: ", d.clickLabel);
        Line("ADID: ", d.adid);
    };
    config.eventSuccessDelegate = [](const AttributionEventSuccess& e) {
        Log::Info("Event tracked successfully!");
        Line("Message: ", e.Message);
        Line("Timestamp: ", e.Timestamp);
        Line("Adid: ", e.Adid);
        Line("EventToken: ", e.EventToken);
        Line("CallbackId: ", e.CallbackId);
        Line("JsonResponse: ", e.JsonResponse);
    };
    config.eventFailureDelegate = [](const AttributionEventFailure& e) {
        Log::Info("Event tracking failed!");
        Line("Message: ", e.Message);
        Line("Timestamp: ", e.Timestamp);
        Line("Adid: ", e.Adid);
        Line("EventToken: ", e.EventToken);
        Line("CallbackId: ", e.CallbackId);
        Line("JsonResponse: ", e.JsonResponse);
        Log::Info(std::string("WillRetry: ") + (e.WillRetry ? "True" : "False"));
    };
    config.sessionSuccessDelegate = [](const AttributionSessionSuccess& s) {
        Log::Info("Session tracked successfully!");
        Line("Message: ", s.Message);
        Line("Timestamp: ", s.Timestamp);
        Line("Adid: ", s.Adid);
        Line("JsonResponse: ", s.JsonResponse);
    };
    config.sessionFailureDelegate = [](const AttributionSessionFailure& s) {
        Log::Info("Session tracking failed!");
        Line("Message: ", s.Message);
        Line("Timestamp: ", s.Timestamp);
        Line("Adid: ", s.Adid);
        Line("JsonResponse: ", s.JsonResponse);
        Log::Info(std::string("WillRetry: ") + (s.WillRetry ? "True" : "False"));
    };
    config.deferredDeeplinkDelegate = [](const std::optional<std::string>& link) {
        Log::Info("Deferred deeplink reported!");
        if (link)
            Log::Info("Deeplink URL: " + *link);
        else
            Log::Info("Deeplink URL is null!");
    };
    Attribution::Start(config);
}
