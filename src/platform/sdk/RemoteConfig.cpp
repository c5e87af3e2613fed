/*
 * Serves whole-number settings by key, using a local JSON file as the server. Values pass through
 * two maps: FetchAsync fills fetched_ after a delay, and ActivateAsync copies it to active_, the
 * only map GetValue reads, so fetched values stay invisible until they are activated. Activated
 * values are also cached on disk and loaded by the constructor, which makes them available before
 * the first fetch. Settings read through SdkRuntime can force throttling, failure or a particular
 * end of the task.
 */
#include "platform/sdk/RemoteConfig.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/JsonFile.h"
#include "platform/sdk/SdkRuntime.h"

namespace platform::sdk {

namespace {

using Json = nlohmann::json;
const JsonLimits kLimits{RemoteConfig::kMaxFileBytes, 2};  // a small, flat object of values

// A positive offset gives a later time: at 10:15:30 UTC an offset of 3600 yields 11:15:30 of the
// same day.
std::string UtcTime(double secondsFromNow) {
    const auto t = std::chrono::system_clock::now() +
                   std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(secondsFromNow));
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return buf;
}

// A whole number of 64-bit range, as a number or a text; nullopt otherwise.
std::optional<std::int64_t> WholeNumber(const Json& v) {
    if (v.is_number_integer()) {
        // The parser stores non-negative numbers as unsigned. Without this test
        // 9223372036854775808, one above the signed maximum, would turn negative in the conversion
        // below.
        if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            return std::nullopt;
        return v.get<std::int64_t>();
    }
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        std::int64_t out = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // from_chars stops at the first character it cannot use, so the end must be checked too:
        // "12" passes, "12a" and " 12" do not. Text beyond the 64-bit range sets ec and is refused
        // as well.
        if (ec == std::errc() && p == s.data() + s.size() && !s.empty()) return out;
    }
    return std::nullopt;
}

// All or nothing: {"a": 1, "b": "x"} gives nullopt with a reason naming b, so callers never apply
// half a document. An empty object is valid and gives an empty map.
std::optional<std::map<std::string, std::int64_t>> Values(const Json& doc, std::string& why) {
    const Json* j = &doc;
    if (!j->is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::int64_t> out;
    for (auto it = j->begin(); it != j->end(); ++it) {
        auto n = WholeNumber(*it);
        if (!n) {
            why = "the value of \"" + it.key() + "\" is not a whole number";
            return std::nullopt;
        }
        out[it.key()] = *n;
    }
    return out;
}

}  // namespace

// engine_ has to be set before LoadCache runs, as the cache path comes from it.
RemoteConfig::RemoteConfig(Engine& engine) : engine_(engine) { LoadCache(); }

RemoteConfig& RemoteConfig::DefaultInstance() { return Engine::Current().System<RemoteConfig>(); }

std::string RemoteConfig::ServerFile() const { return engine_.ConfigDir() + "/remote_config.json"; }

std::optional<std::map<std::string, std::int64_t>> RemoteConfig::ReadServer(std::string& why) const {
    Json doc;
    const JsonFileResult read = JsonFile::Read(ServerFile(), doc, kLimits);
    switch (read.status) {
        // These reasons are sentence endings: the caller logs them straight after the file name.
        case JsonFileStatus::Missing: why = "is missing"; return std::nullopt;
        case JsonFileStatus::Unreadable: why = "cannot be read (" + read.reason + ")"; return std::nullopt;
        case JsonFileStatus::Damaged: why = "is damaged (" + read.reason + ")"; return std::nullopt;
        case JsonFileStatus::Loaded: break;
    }
    if (auto v = Values(doc, why)) return v;
    why = "is damaged (" + why + ")";
    return std::nullopt;
}

Task<bool> RemoteConfig::FetchAsync(double cacheExpirationSeconds) {
    ++fetchCalls_;
    Task<bool> task;
    auto& rt = SdkRuntime::Current();
    const double now = engine_.Clock().realtime;
    info_.lastFetchStatus = LastFetchStatus::Pending;
    // With an expiration of 3600, a success at 100 and a call at 200, the age of 100 is below the
    // limit and the task returns already finished. An expiration of 0 skips this path. Returning
    // here leaves lastFetchAt_ alone, so such calls do not count towards throttling.
    if (hasFetched_ && cacheExpirationSeconds > 0 && now - lastSuccessAt_ < cacheExpirationSeconds) {
        info_.lastFetchStatus = LastFetchStatus::Success;
        task.Finish(TaskStatus::Completed, true);
        return task;
    }
    const float throttleInterval = rt.Float("remoteConfig.throttleInterval", 0, 0, 1e6f);
    // Worked out before lastFetchAt_ is overwritten. With an interval of 60, a last attempt at 100
    // and now at 130, the call is throttled with 30 seconds left. The throttled attempt itself
    // then becomes the last one, so the interval starts over.
    const bool throttled = throttleInterval > 0 && now - lastFetchAt_ < throttleInterval;
    const double throttledFor = throttleInterval - (now - lastFetchAt_);
    lastFetchAt_ = now;
    const std::string outcome = rt.String("remoteConfig.outcome", "");
    const std::string taskEnd = rt.String("remoteConfig.task", "");
    const float latency = rt.Float("remoteConfig.latency", 1, 0, 60);
    // The closure finishes its own copy of task while the caller holds another, so this relies on
    // copies sharing one state. The settings were read before the delay, so later changes do not
    // alter this fetch.
    rt.After(latency, [this, task, throttled, throttledFor, outcome, taskEnd] {
        TaskStatus end = TaskStatus::Completed;
        const double now = engine_.Clock().realtime;
        auto fail = [&](FetchFailureReason reason, TaskStatus e) {
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = reason;
            end = e;
        };
        if (outcome == "pending") {
            // Only the status stays Pending; the task itself still finishes as Completed unless
            // taskEnd says otherwise.
            info_.lastFetchStatus = LastFetchStatus::Pending;
        } else if (outcome == "throttled" || throttled) {
            // A forced outcome has no real remaining time, so it reports one hour.
            const double wait = throttled ? throttledFor : 3600.0;
            info_.ThrottledEndTime = UtcTime(wait);
            // The task ends as Completed with result true although the status is Failure, so a
            // caller must check the fetch status and not just the task.
            fail(FetchFailureReason::Throttled, TaskStatus::Completed);
        } else if (outcome == "failure") {
            fail(FetchFailureReason::Error, TaskStatus::Faulted);
        } else if (Application::InternetReachability() == NetworkReachability::NotReachable) {
            Log::Warning("Remote config: fetch failed: no network");
            fail(FetchFailureReason::Error, TaskStatus::Faulted);
        } else {
            if (!outcome.empty())
                Log::Warning("Remote config: unknown services.remoteConfig.outcome \"" + outcome + "\"; ignored");
            std::string why;
            // Only a successful read replaces fetched_ and lastSuccessAt_. After a failure an
            // earlier fetch can still be activated and still counts for the expiration test.
            if (auto values = ReadServer(why)) {
                fetched_ = std::move(*values);
                hasFetched_ = true;
                lastSuccessAt_ = now;
                info_.lastFetchStatus = LastFetchStatus::Success;
                info_.FetchTime = UtcTime(0);
            } else {
                Log::Warning("Remote config: " + ServerFile() + " " + why +
                             "; the fetch failed and the current values stay");
                fail(FetchFailureReason::Error, TaskStatus::Faulted);
            }
        }
        // Overrides just the end of the task, after info_ and fetched_ are settled: a good fetch
        // with "faulted" keeps status Success and its new values, yet the task reports false.
        if (taskEnd == "completed") end = TaskStatus::Completed;
        else if (taskEnd == "faulted") end = TaskStatus::Faulted;
        else if (taskEnd == "canceled" || taskEnd == "cancelled") end = TaskStatus::Canceled;
        task.Finish(end, end == TaskStatus::Completed);
    });
    return task;
}

Task<bool> RemoteConfig::ActivateAsync() {
    Task<bool> task;
    // Testing hasFetched_ keeps an empty fetched_ from wiping the cached values before any fetch
    // has succeeded. Activating twice without new values gives true, then false.
    const bool changed = hasFetched_ && fetched_ != active_;
    if (changed) {
        active_ = fetched_;
        SaveCache();
    }
    task.Finish(TaskStatus::Completed, changed);
    return task;
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
    auto it = active_.find(key);
    if (it == active_.end()) return {};
    return {it->second, ValueSource::Remote};
}

void RemoteConfig::LoadCache() {
    JsonFile::Load(
        engine_.DataDir() + "/remote_config_active.json", "remote config cache", kLimits, true,
        [](const Json& doc) {
            std::string why;
            // The check passes on an empty text. It hands back no values, so the loading step
            // below converts the document a second time.
            return Values(doc, why) ? std::string() : why;
        },
        [&](Json& doc) {
            std::string why;
            if (auto v = Values(doc, why)) active_ = std::move(*v);
        });
}

void RemoteConfig::SaveCache() const {
    Json j = Json::object();
    for (const auto& [k, v] : active_) j[k] = v;
    auto out = AtomicFile::Write(engine_.DataDir() + "/remote_config_active.json", j.dump(2, ' ', false, Json::error_handler_t::replace));
    // A failed write is only logged: the new values still serve this run from active_.
    if (out.result != WriteResult::Written)
        Log::Warning("Remote config: the active values could not be cached: " + out.error);
}

}  // namespace platform::sdk
