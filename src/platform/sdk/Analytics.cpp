/*
 * Records analytics events in memory and as JSON lines in a file, and offers static calls that
 * find the service to use. Events pass from the static front to the service, which stamps them
 * with game time, appends the line and then keeps the event. One mutex guards the switch, the
 * event list, the file and the worker list. Dependency checks run on worker threads that the
 * service owns until shutdown joins them, and a thread-local pointer leads calls made inside their
 * callbacks back to that service.
 */
#include "platform/sdk/Analytics.h"

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace platform::sdk {

namespace {

using Json = nlohmann::ordered_json;

// The service a dependency-check worker belongs to: the worker's callbacks reach it without
// touching the engine, which belongs to the main thread.
thread_local AnalyticsService* tWorkerService = nullptr;

// Builds the object in insertion order, so a "level" of 3 logged at 12.5 gives
// {"time":12.5,"event":"level_up","params":{"level":3.0}}. When two parameters share a name, the
// later value replaces the earlier one.
std::string ToLine(const AnalyticsEvent& e) {
    Json params = Json::object();
    for (const auto& p : e.parameters) {
        if (const auto* text = std::get_if<std::string>(&p.value))
            params[p.name] = *text;
        else
            params[p.name] = std::get<double>(p.value);
    }
    Json line = {{"time", e.gameTime}, {"event", e.name}, {"params", std::move(params)}};
    // Invalid UTF-8 in a name becomes U+FFFD instead of throwing.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Compares against StatusName, so the spellings live in one place. The match is exact: "available"
// in lower case is warned about and falls back to Available.
DependencyStatus ParseStatus(const std::string& name) {
    for (auto s : {DependencyStatus::Available, DependencyStatus::UnavailableDisabled,
                   DependencyStatus::UnavailableMissing, DependencyStatus::UnavailableOther})
        if (name == Analytics::StatusName(s)) return s;
    Log::Warning("Analytics: unknown services.analytics.dependencyStatus \"" + name +
                 "\" in the settings; using Available");
    return DependencyStatus::Available;
}

}  // namespace

AnalyticsService::AnalyticsService(Engine& engine)
    : engine_(engine), file_(engine.StateDir() + "/analytics.jsonl", "Analytics") {}

void AnalyticsService::Log(std::string_view name, const std::vector<AnalyticsParameter>& params) {
    std::lock_guard lock(mutex_);
    if (!enabled_) return;
    // The clock is read under the lock, together with the append and the push, so the file and the
    // list keep the same order.
    AnalyticsEvent e{std::string(name), params, engine_.Clock().time};
    file_.Append(ToLine(e));
    // The move has to come after ToLine, which still reads the event.
    events_.push_back(std::move(e));
}

void AnalyticsService::SetCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

bool AnalyticsService::CollectionEnabled() const {
    std::lock_guard lock(mutex_);
    return enabled_;
}

// Returns a copy taken under the lock, so callers can walk it while other threads go on logging.
std::vector<AnalyticsEvent> AnalyticsService::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> AnalyticsService::EventNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(events_.size());
    for (const auto& e : events_) out.push_back(e.name);
    return out;
}

std::size_t AnalyticsService::PendingLines() const {
    std::lock_guard lock(mutex_);
    return file_.Pending();
}

void AnalyticsService::AdoptWorker(std::thread worker) {
    std::lock_guard lock(mutex_);
    workers_.push_back(std::move(worker));
}

AnalyticsService::~AnalyticsService() { Shutdown(); }

// Safe to run twice, as the destructor calls it again: the second run finds no workers and only
// flushes what is still pending.
void AnalyticsService::Shutdown() {
    std::vector<std::thread> workers;
    {
        // The threads are taken out under the lock but joined without it. A worker's callback may
        // be waiting for this mutex in Log, so joining while holding it would deadlock.
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& w : workers)
        if (w.joinable()) w.join();
    std::lock_guard lock(mutex_);
    // Flushing follows the joins so that events logged by the last callbacks are included. The
    // logger is written as platform::Log because plain Log names the member function here.
    if (!file_.Flush())
        platform::Log::Error("Analytics: " + std::to_string(file_.Pending()) +
                             " events could not be written to " + file_.Path());
}

AnalyticsService& Analytics::Service() { return Engine::Current().System<AnalyticsService>(); }

void Analytics::LogEvent(std::string_view name) { LogEvent(name, {}); }

void Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& ps) {
    // Inside a dependency-check callback the event goes straight to the service that started the
    // check, without looking up the current engine.
    if (tWorkerService) {
        tWorkerService->Log(name, ps);
        return;
    }
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) {
        Log::Warning("Analytics: no engine; event \"" + std::string(name) + "\" dropped");
        return;
    }
    engine->System<AnalyticsService>().Log(name, ps);
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
    if (tWorkerService) {
        tWorkerService->SetCollectionEnabled(enabled);
        return;
    }
    if (Engine* engine = Engine::CurrentOrNull())
        engine->System<AnalyticsService>().SetCollectionEnabled(enabled);
}

// The status is settled on the calling thread, before the worker starts, so the worker never reads
// the settings. Without an engine it is Available.
void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    DependencyStatus status = DependencyStatus::Available;
    if (Engine::CurrentOrNull())
        status = ParseStatus(Settings::Current().GetString("services.analytics.dependencyStatus", "Available"));
    // The check runs off the main thread, as the real service's does; the engine joins it.
    AnalyticsService* service = Engine::CurrentOrNull() ? &Service() : nullptr;
    // Sets the thread's service only for the length of the callback. Clearing it afterwards
    // matters when the check runs on the caller's own thread, whose later calls must look up the
    // engine again.
    auto check = [status, service, done = std::move(done)] {
        tWorkerService = service;
        if (done) done(status);
        tWorkerService = nullptr;
    };
    std::thread worker;
    try {
        // The thread gets a copy of check, which leaves the original usable in the handler below
        // if no thread can be started.
        worker = std::thread(check);
    } catch (const std::system_error&) {
        // No threads here (a browser page without cross-origin isolation): answer at once.
        check();
        return;
    }
    // Without a service nobody would own the thread, and destroying a joinable std::thread ends
    // the program. It is joined here instead, so the call then blocks until done returns.
    if (service) service->AdoptWorker(std::move(worker));
    else worker.join();
}

const char* Analytics::StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only for a value outside the enumerators.
    return "UnavailableOther";
}

}  // namespace platform::sdk
