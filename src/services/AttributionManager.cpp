/*
 * Configures the attribution SDK with logging callbacks and starts it. Session, event, attribution
 * and deep-link results become log lines through small helpers, which let success and failure
 * reports share the code for their common fields. The callbacks capture nothing, so they do not
 * depend on the component staying alive.
 */
#include "services/AttributionManager.h"

#include "platform/core/Log.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/ServiceKeys.h"

using namespace platform;
using namespace platform::sdk;

namespace {

// An absent field prints no line at all, which keeps it distinct from an empty one: that still
// prints its label.
void Line(const char* label, const std::optional<std::string>& value) {
    if (value) Log::Info(label + *value);
}

// What an event report carries, success or failure alike.
template <typename Report>
void EventLines(const char* heading, const Report& e) {
    Log::Info(heading);
    Line("Message: ", e.Message);
    Line("Timestamp: ", e.Timestamp);
    Line("Adid: ", e.Adid);
    Line("EventToken: ", e.EventToken);
    Line("CallbackId: ", e.CallbackId);
    Line("JsonResponse: ", e.JsonResponse);
}

// What a session report carries, success or failure alike.
template <typename Report>
void SessionLines(const char* heading, const Report& s) {
    Log::Info(heading);
    Line("Message: ", s.Message);
    Line("Timestamp: ", s.Timestamp);
    Line("Adid: ", s.Adid);
    Line("JsonResponse: ", s.JsonResponse);
}

// Kept apart from the shared helpers because WillRetry is read from the failure reports only.
void WillRetryLine(bool willRetry) {
    Log::Info(std::string("WillRetry: ") + (willRetry ? "True" : "False"));
}

}  // namespace

// The token is filled in at construction but read in Start, so a value assigned in between is the
// one used.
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
        EventLines("Event tracked successfully!", e);
    };
    config.eventFailureDelegate = [](const AttributionEventFailure& e) {
        EventLines("Event tracking failed!", e);
        WillRetryLine(e.WillRetry);
    };
    config.sessionSuccessDelegate = [](const AttributionSessionSuccess& s) {
        SessionLines("Session tracked successfully!", s);
    };
    config.sessionFailureDelegate = [](const AttributionSessionFailure& s) {
        SessionLines("Session tracking failed!", s);
        WillRetryLine(s.WillRetry);
    };
    // Unlike the optional fields above, a missing link is logged explicitly, so each report leaves
    // two lines.
    config.deferredDeeplinkDelegate = [](const std::optional<std::string>& link) {
        Log::Info("Deferred deeplink reported!");
        if (link)
            Log::Info("Deeplink URL: " + *link);
        else
            Log::Info("Deeplink URL is null!");
    };
    // Comes after the delegates are set, so that the config handed over carries them all.
    Attribution::Start(config);
}
