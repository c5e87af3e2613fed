/*
 * Simulates an attribution service: it keeps its configuration, writes sessions, events and ad
 * revenue as JSON lines, and reports outcomes through the configured handlers. State lives in an
 * engine system, so the static calls and the delayed callbacks share it through Service().
 * Sessions and events are decided only after the latency, from the configuration and network state
 * at that moment, while ad revenue is written at once.
 */
#include "platform/sdk/Attribution.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdk/SdkRuntime.h"

namespace platform::sdk {

namespace {

using Json = nlohmann::ordered_json;

class AttributionService : public EngineSystem {
  public:
    explicit AttributionService(Engine& engine)
        : file(engine.StateDir() + "/attribution.jsonl", "Attribution") {}
    JsonLinesFile file;
    // Holds a value only while the service is started; Started and the delayed callbacks test it.
    std::optional<AttributionConfig> config;
    std::vector<AttributionAdRevenue> records;
    // Made by the first valid Start and kept by later ones, so the id stays the same for the life
    // of this service.
    std::string adid;
};

AttributionService& Service() { return Engine::Current().System<AttributionService>(); }

// Formats the current time in UTC, to whole seconds. The text has 20 characters for a four-digit
// year, which fits the buffer with its terminator.
std::string Timestamp() {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

// Relies on the order of the enumerators: with logLevel Warn, the Verbose, Debug and Info messages
// are dropped while Warn and Error pass. Suppress lies above every level used here, so it silences
// them all.
void Say(AttributionLogLevel level, const std::string& message) {
    auto& s = Service();
    if (!s.config || !s.config->logDelegate || level < s.config->logLevel) return;
    s.config->logDelegate("[Attribution]: " + message);
}

// Takes the line by value so it can add the time, which ends up as the last key because the JSON
// type keeps insertion order. Invalid UTF-8 is replaced instead of making dump throw.
void Write(Json line) {
    line["time"] = Timestamp();
    Service().file.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool Reachable() { return Application::InternetReachability() != NetworkReachability::NotReachable; }

}  // namespace

// The character ranges are spelled out, so the result does not depend on the locale. An uppercase
// letter, a dash or a thirteenth character makes the token invalid.
bool Attribution::ValidToken(const std::string& token) {
    if (token.size() != 12) return false;
    for (char c : token)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

void Attribution::Start(const AttributionConfig& config) {
    auto& s = Service();
    // Stored before the token is checked because Say reads the log handler from here. A malformed
    // token clears it again, which also stops a service started earlier.
    s.config = config;
    if (!ValidToken(config.appToken)) {
        Say(AttributionLogLevel::Error, "Malformed App Token: the service is not started");
        s.config.reset();
        return;
    }
    const bool production = config.environment == AttributionEnvironment::Production;
    Say(AttributionLogLevel::Info, std::string("Starting in ") + (production ? "production" : "sandbox") + " environment");
    Write({{"kind", "start"}, {"environment", production ? "production" : "sandbox"}});
    auto& rt = SdkRuntime::Current();
    if (s.adid.empty()) s.adid = "local-" + std::to_string(rt.Rng().NextU32());
    // Read now and captured by value, so the callback delivers the link that was set when Start
    // was called.
    const std::string deeplink = rt.String("attribution.deferredDeeplink", "");
    rt.After(rt.Float("attribution.latency", 0.5f, 0, 60), [deeplink] {
        // Looks the service up again and tests the configuration, since another Start during the
        // latency may have replaced or cleared it.
        auto& s = Service();
        if (!s.config) return;
        const AttributionConfig& c = *s.config;
        if (!Reachable()) {
            Say(AttributionLogLevel::Warn, "Session failed: no network; will retry");
            if (c.sessionFailureDelegate)
                c.sessionFailureDelegate({"Session failed (no network)", Timestamp(), s.adid, std::nullopt, true});
            return;
        }
        Say(AttributionLogLevel::Verbose, "Session tracked");
        Write({{"kind", "session"}, {"adid", s.adid}});
        // Handlers run in a fixed order: session success, then attribution, then the deferred
        // deeplink, which is skipped when the text is empty.
        if (c.sessionSuccessDelegate)
            c.sessionSuccessDelegate({"Session tracked", Timestamp(), s.adid, "{\"message\":\"Session tracked\"}"});
        if (c.attributionChangedDelegate) {
            AttributionData d;
            d.trackerName = "Organic";
            d.trackerToken = "organic";
            d.network = "Organic";
            d.adid = s.adid;
            c.attributionChangedDelegate(d);
        }
        if (!deeplink.empty() && c.deferredDeeplinkDelegate) c.deferredDeeplinkDelegate(deeplink);
    });
}

bool Attribution::Started() { return Service().config.has_value(); }

// Needs neither a started service nor a network: the record is kept and written either way, and
// only the log message depends on the configuration. Optional fields that are not set are left out
// of the line rather than written as null; the currency is written even when empty.
void Attribution::TrackAdRevenue(const AttributionAdRevenue& r) {
    auto& s = Service();
    s.records.push_back(r);
    Json line = {{"kind", "ad_revenue"}, {"source", r.source}};
    if (r.revenue) line["revenue"] = *r.revenue;
    line["currency"] = r.currency;
    if (r.AdRevenueNetwork) line["network"] = *r.AdRevenueNetwork;
    if (r.AdRevenueUnit) line["unit"] = *r.AdRevenueUnit;
    if (r.AdRevenuePlacement) line["placement"] = *r.AdRevenuePlacement;
    Write(std::move(line));
    Say(AttributionLogLevel::Verbose, "Ad revenue tracked from " + r.source);
}

// The start check happens after the latency, not at the call. An event tracked just before Start
// can therefore still go through, and one with no configuration by then is dropped without calling
// a handler.
void Attribution::TrackEvent(const std::string& eventToken) {
    auto& rt = SdkRuntime::Current();
    rt.After(rt.Float("attribution.latency", 0.5f, 0, 60), [eventToken] {
        auto& s = Service();
        if (!s.config) return;
        const AttributionConfig& c = *s.config;
        // An unreachable network writes no line to the file; the failure handler is the only
        // report.
        if (!Reachable()) {
            if (c.eventFailureDelegate)
                c.eventFailureDelegate({"Event failed (no network)", Timestamp(), s.adid, eventToken, std::nullopt, std::nullopt, true});
            return;
        }
        Write({{"kind", "event"}, {"token", eventToken}});
        if (c.eventSuccessDelegate)
            c.eventSuccessDelegate({"Event tracked", Timestamp(), s.adid, eventToken, std::nullopt, "{}"});
    });
}

std::vector<AttributionAdRevenue> Attribution::AdRevenueRecords() { return Service().records; }
std::string Attribution::FilePath() { return Service().file.Path(); }

}  // namespace platform::sdk
