#pragma once
// Small helpers shared by the game-flow tests: an ads manager that never wakes (so its
// fields can be set and its events driven by hand), the analytics events seen so far and a
// few scene shortcuts.
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/sdk/Analytics.h"
#include "services/ManagerAds.h"

namespace core_test {

/// An ads manager on an inactive entity kept across loads: it is `ManagerAds::ins` but none of
/// its hooks runs, so nothing loads or shows by itself.
inline ManagerAds& InertAdsManager(platform::Engine& engine, float timeShowAds = 50,
                                   bool isAds = false) {
    platform::Entity& e = engine.ActiveScene().CreateEntity("Ads (inert)");
    e.SetActive(false);
    engine.KeepAcrossLoads(e);
    ManagerAds& ads = e.AddComponent<ManagerAds>();
    ads.timeShowAds = timeShowAds;
    ads.isAds = isAds;
    ManagerAds::ins = &ads;
    return ads;
}

/// Names of the analytics events logged so far, oldest first.
inline std::vector<std::string> Events() {
    return platform::sdk::Analytics::Service().EventNames();
}

/// The active scene's name.
inline std::string ActiveSceneName(platform::Engine& engine) {
    return engine.ActiveScene().Name();
}

}  // namespace core_test
