#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/sdk/SdkRuntime.h"

namespace platform::sdk {

/// One named parameter of an analytics event: text or a number.
struct AnalyticsParameter {
    /// A text parameter.
    AnalyticsParameter(std::string n, std::string text) : name(std::move(n)), value(std::move(text)) {}
    AnalyticsParameter(std::string n, const char* text) : name(std::move(n)), value(std::string(text)) {}
    /// A number parameter.
    AnalyticsParameter(std::string n, double number) : name(std::move(n)), value(number) {}

    std::string name;                          ///< parameter name
    std::variant<std::string, double> value;   ///< its text or number
};

/// One event as the analytics service received it.
struct AnalyticsEvent {
    std::string name;                            ///< event name
    std::vector<AnalyticsParameter> parameters;  ///< in the order given
    double gameTime = 0;                         ///< scaled seconds since start when logged
};

/// Result of the dependency check.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

/// The engine's local analytics service: every event logged while collection is on is appended
/// as one JSON line to `<StateDir>/analytics.jsonl` ({"time":..,"event":..,"params":{..}}).
/// When the file cannot be written the lines are kept and written with the next event that can
/// be, and an error is logged once per failure streak. Thread-safe.
class AnalyticsService : public EngineSystem {
  public:
    /// Service of engine (file in its state folder).
    explicit AnalyticsService(Engine& engine);

    /// Records an event (see class comment).
    void Log(std::string_view name, const std::vector<AnalyticsParameter>& params);
    /// Collection switch; on at start. Off drops events.
    void SetCollectionEnabled(bool enabled);
    bool CollectionEnabled() const;
    /// Every event recorded by this service, oldest first.
    std::vector<AnalyticsEvent> Events() const;
    /// Names of the recorded events, oldest first.
    std::vector<std::string> EventNames() const;
    /// The JSON-lines file.
    const std::string& FilePath() const { return file_.Path(); }
    /// Lines not yet written because the file could not be written.
    std::size_t PendingLines() const;
    /// Flushes pending lines and waits for running dependency checks at shutdown.
    void Shutdown() override;
    ~AnalyticsService() override;
    /// Keeps a worker thread of this service until shutdown joins it.
    void AdoptWorker(std::thread worker);

  private:
    Engine& engine_;
    JsonLinesFile file_;
    mutable std::mutex mutex_;
    bool enabled_ = true;
    std::vector<AnalyticsEvent> events_;
    std::vector<std::thread> workers_;
};

/// Static front of the analytics service of the current engine. Calls without an engine are
/// dropped with a warning.
class Analytics {
  public:
    /// Logs an event without parameters.
    static void LogEvent(std::string_view name);
    /// Logs an event with named text or number parameters.
    static void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& ps);
    /// Collection switch.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    /// Checks the service's dependencies on a worker thread; done(status) runs on that thread.
    /// The status is "services.analytics.dependencyStatus" of the settings ("Available" by default).
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    /// Name of a status ("Available").
    static const char* StatusName(DependencyStatus status);
    /// The current engine's service (made on first use).
    static AnalyticsService& Service();
};

}  // namespace platform::sdk
