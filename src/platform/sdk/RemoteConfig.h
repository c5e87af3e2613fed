#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/sdk/Task.h"

namespace platform::sdk {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

/// What the last fetch did.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;  ///< of the last fetch
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;  ///< when failed
    std::string ThrottledEndTime;  ///< UTC time fetches are refused until, when throttled
    std::string FetchTime;         ///< UTC time of the last successful fetch ("" before one)
};

/// Where a value came from.
enum class ValueSource { Static, Remote };

/// One remote value.
struct ConfigValue {
    std::int64_t value = 0;              ///< 0 when the key has no value
    ValueSource Source = ValueSource::Static;  ///< Static: the key has no value
    /// The value as a 64-bit integer.
    std::int64_t LongValue() const { return value; }
};

/// The local remote-config service. The "server" is the JSON file
/// `<ConfigDir>/remote_config.json`: a flat object whose values are whole numbers (or texts
/// of whole numbers) in 64-bit range. A fetch reads it after "services.remoteConfig.latency"
/// seconds (1). Fetches closer together than "services.remoteConfig.throttleInterval" real
/// seconds (0: never throttled) fail as throttled; "services.remoteConfig.outcome" forces
/// "failure", "throttled" or "pending" and "services.remoteConfig.task" forces the task's end
/// ("completed", "faulted", "canceled"). No network, or a missing, damaged, hostile or huge
/// file, fails the fetch with reason Error and a faulted task, logged with the reason; the
/// values stay as they were. Activated values are kept in `<DataDir>/remote_config_active.json`
/// for the next run, as a device caches them.
class RemoteConfig : public EngineSystem {
  public:
    explicit RemoteConfig(Engine& engine);
    /// The instance of the current engine.
    static RemoteConfig& DefaultInstance();

    /// Fetches; values from a fetch younger than cacheExpirationSeconds are reused (0: always
    /// ask the service).
    Task<bool> FetchAsync(double cacheExpirationSeconds);
    /// What the last fetch did.
    const ConfigInfo& Info() const { return info_; }
    /// Makes the fetched values active; the result is true when something changed.
    Task<bool> ActivateAsync();
    /// The active value of key.
    ConfigValue GetValue(const std::string& key) const;
    /// Number of fetches asked for.
    int FetchCalls() const { return fetchCalls_; }
    /// Where the service file is.
    std::string ServerFile() const;

    /// Largest server file read, in bytes.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

  private:
    std::optional<std::map<std::string, std::int64_t>> ReadServer(std::string& why) const;
    void LoadCache();
    void SaveCache() const;

    Engine& engine_;
    ConfigInfo info_;
    std::map<std::string, std::int64_t> fetched_, active_;
    bool hasFetched_ = false;
    double lastFetchAt_ = -1e18;
    double lastSuccessAt_ = -1e18;
    int fetchCalls_ = 0;
};

}  // namespace platform::sdk
