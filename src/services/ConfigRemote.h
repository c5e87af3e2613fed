#pragma once
// Fetches the remote ad timings once, 2 s after its first frame, and copies "Time_Show_Ads"
// and "Time_Show_Inter" into the ads manager. Without a network at its first frame it never
// fetches in this run. An ad popup interval of 0 s or less is refused (the manager keeps its
// own, with one warning); the other values are taken as they come.

#include "platform/core/Component.h"
#include "platform/sdk/Task.h"

class ConfigRemote : public platform::Component {
  public:
    void Start() override;
    /// Starts the fetch; run 2 s after the first frame.
    void DelayGetData();
    platform::sdk::Task<bool> FetchDataAsync();
    void FetchComplete(const platform::sdk::Task<bool>& task);
    void ShowData();

  private:
    bool refusedAdsInterval_ = false;  ///< a popup interval of 0 s or less was reported
};
