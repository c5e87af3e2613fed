/*
 * Fetches remote values and hands the ad timings to the ads manager. Start checks the network and
 * schedules the fetch; the continuation of the fetch runs FetchComplete on the main thread, which
 * logs the outcome, activates what arrived and passes on to ShowData. The delayed steps hold a Ref
 * to the component and do nothing once it is gone.
 */
#include "services/ConfigRemote.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/sdk/RemoteConfig.h"
#include "services/ManagerAds.h"

using namespace platform;
using namespace platform::sdk;

namespace {
constexpr float kFetchDelay = 2;  // seconds of game time after the first frame
}

void ConfigRemote::Start() {
    if (Application::InternetReachability() == NetworkReachability::NotReachable) {
        Log::Info("Error. Check internet connection!");
        return;
    }
    Ref<ConfigRemote> self(this);
    Invoke(
        [self] {
            if (self) self->DelayGetData();
        },
        kFetchDelay);
}

void ConfigRemote::DelayGetData() {
    FetchDataAsync();
}

Task<bool> ConfigRemote::FetchDataAsync() {
    Log::Info("Fetching data...");
    Task<bool> task = RemoteConfig::DefaultInstance().FetchAsync(0);
    Ref<ConfigRemote> self(this);
    task.ContinueWithOnMainThread([self](Task<bool> t) {
        if (self) self->FetchComplete(t);
    });
    return task;
}

// Reports from two sources: first the service's own last fetch status, then the state of this
// task. Both parts run, so one call can log twice.
void ConfigRemote::FetchComplete(const Task<bool>& task) {
    RemoteConfig& config = RemoteConfig::DefaultInstance();
    const ConfigInfo info = config.Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Pending:
            Log::Info("Latest Fetch call still pending.");
            break;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                Log::Info("Fetch throttled until " + info.ThrottledEndTime);
            else if (info.lastFetchFailureReason == FetchFailureReason::Error)
                Log::Info("Fetch failed for unknown reason");
            break;
        case LastFetchStatus::Success: {
            // Copied into the continuation, which may run after info has gone out of scope.
            const std::string fetchTime = info.FetchTime;
            config.ActivateAsync().ContinueWithOnMainThread([fetchTime](Task<bool>) {
                Log::Info("Remote data loaded and ready (last fetch time " + fetchTime + ").");
            });
            break;
        }
    }
    // IsCompleted is asked last: a canceled or faulted task must not reach ShowData, even if it
    // also counts as completed.
    if (task.IsCanceled()) {
        Log::Info("Fetch canceled.");
    } else if (task.IsFaulted()) {
        Log::Info("Fetch encountered an error.");
    } else if (task.IsCompleted()) {
        Log::Info("Fetch completed successfully!");
        ShowData();
    }
}

void ConfigRemote::ShowData() {
    RemoteConfig& config = RemoteConfig::DefaultInstance();
    const auto ads = config.GetValue("Time_Show_Ads").LongValue();
    const auto inter = config.GetValue("Time_Show_Inter").LongValue();
    if (!ManagerAds::ins) {
        Log::Warning("ConfigRemote: no ads manager to take the remote ad timings");
        return;
    }
    // An ad popup interval of 0 s or less would bring the popup back a second after every
    // close, and a fetch that activated nothing reads 0: such a value counts as missing.
    if (ads > 0) {
        ManagerAds::ins->timeShowAds = static_cast<float>(ads);
    } else if (!refusedAdsInterval_) {
        // Remembers the refusal so that later ones stay silent; the manager's interval is left
        // untouched.
        refusedAdsInterval_ = true;
        Log::Warning("ConfigRemote: \"Time_Show_Ads\" of " + std::to_string(ads) +
                     " s is no interval between ad popups; keeping " +
                     FloatText(ManagerAds::ins->timeShowAds) + " s");
    }
    // Applied even when the popup interval was refused. IsTimeShow adds it to the last show time,
    // so 0 lets the next button ad through as soon as game time has moved on.
    ManagerAds::ins->timeShowInterAds = static_cast<float>(inter);
}
