/*
 * Simulates an ad network for interstitial and rewarded ads. Each unit name has a slot that goes
 * from Idle to Loading, Ready, Showing and back to Idle, stored in the current engine's
 * MediationService. Load and Show serve both formats and pick the map, events and settings by a
 * flag. Load finishes in a delayed SdkRuntime callback, while Show hands the ad to AdOverlay and
 * posts its events to the engine. A shown or failed ad is used up, so the unit must be loaded
 * again before the next show.
 */
#include "platform/sdk/Mediation.h"

#include "platform/core/Log.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/SdkRuntime.h"

namespace platform::sdk {

namespace {

using Unit = MediationService::Unit;
using Slot = MediationService::Slot;

void Load(bool rewarded, const std::string& unit) {
    auto& s = MediationService::Current();
    auto& units = rewarded ? s.rewardeds : s.interstitials;
    // The first use of a unit name creates its entry, which starts out Idle.
    Unit& u = units[unit];
    if (u.slot != Slot::Idle) return;  // already loading, ready or on screen
    u.slot = Slot::Loading;
    ++u.loads;
    auto& rt = SdkRuntime::Current();
    const std::string kind = rewarded ? "rewarded" : "interstitial";
    const float latency = rt.Float("ads." + kind + ".latency", 0.5f, 0, 60);
    // Fill and revenue are settled at request time and captured, so settings changed during the
    // delay affect later loads only.
    const bool fill = rt.Chance(rt.Float("ads." + kind + ".fill", 1, 0, 1));
    const double revenue = rt.Float("ads." + kind + ".revenue", rewarded ? 0.012f : 0.004f, 0, 1000);
    rt.After(latency, [rewarded, unit, fill, revenue] {
        auto& s = MediationService::Current();
        auto& units = rewarded ? s.rewardeds : s.interstitials;
        MediationAdEvents& events = rewarded ? s.rewarded : s.interstitial;
        // The unit is found again by name and its slot tested again, so a late completion does
        // nothing once the unit has left Loading.
        Unit& u = units[unit];
        if (u.slot != Slot::Loading) return;
        if (!fill || unit.empty()) {
            // Freed before the event is raised, so a handler may call Load for the same unit at
            // once; with the slot still Loading that retry would be ignored. An empty unit name
            // ends here whatever fill says.
            u.slot = Slot::Idle;
            events.OnAdLoadFailedEvent.Invoke(unit, MediationErrorInfo{204, unit.empty() ? "Invalid ad unit" : "No fill"});
            return;
        }
        u.slot = Slot::Ready;
        u.info = MediationAdInfo{unit, rewarded ? "REWARDED" : "INTER", "LocalNetwork", "", revenue};
        events.OnAdLoadedEvent.Invoke(unit, u.info);
    });
}

void Show(bool rewarded, const std::string& unit, const std::string& placement) {
    auto& s = MediationService::Current();
    auto& units = rewarded ? s.rewardeds : s.interstitials;
    MediationAdEvents& events = rewarded ? s.rewarded : s.interstitial;
    Unit& u = units[unit];
    auto& rt = SdkRuntime::Current();
    const std::string kind = rewarded ? "rewarded" : "interstitial";
    auto& engine = rt.GetEngine();
    // Also taken for a unit that was never loaded, whose info is still default. The slot is left
    // alone, so a unit that is Loading or Showing carries on undisturbed.
    if (u.slot != Slot::Ready) {
        const MediationAdInfo info = u.info;
        engine.Post([&events, unit, info] {
            events.OnAdDisplayFailedEvent.Invoke(unit, MediationErrorInfo{-24, "Ad not ready"}, info);
        });
        return;
    }
    // Set before info is copied, because the closures below capture that copy and every event of
    // this show must carry the placement.
    u.info.Placement = placement;
    const MediationAdInfo info = u.info;
    const bool fails = rt.Chance(rt.Float("ads." + kind + ".displayFailure", 0, 0, 1));
    FullScreenAdSpec spec;
    spec.title = rewarded ? "Advertisement - reward after the countdown" : "Advertisement";
    spec.length = rt.Float("ads." + kind + ".length", rewarded ? 15.f : 5.f, 0, 600);
    spec.closableAfter = rewarded ? 0.f : rt.Float("ads.interstitial.closableAfter", 3, 0, 600);
    // Interstitials leave onFinished unset, so they raise no reward event.
    if (rewarded)
        spec.onFinished = [&events, unit, info] {
            Engine::Current().Post([&events, unit, info] {
                events.OnAdReceivedRewardEvent.Invoke(unit, MediationReward{}, info);
            });
        };
    // The slot returns to Idle before the hidden event is posted, so a handler of that event can
    // load the next ad for the same unit straight away.
    spec.onClosed = [rewarded, &events, unit, info] {
        auto& s = MediationService::Current();
        (rewarded ? s.rewardeds : s.interstitials)[unit].slot = Slot::Idle;
        Engine::Current().Post([&events, unit, info] { events.OnAdHiddenEvent.Invoke(unit, info); });
    };
    // When fails is true, Present is not called and the overlay stays untouched. Otherwise a false
    // result from Present means the overlay refused the ad, which selects the other error text.
    if (fails || !AdOverlay::Current().Present(std::move(spec))) {
        u.slot = Slot::Idle;  // a failed show uses the ad up
        engine.Post([&events, unit, info, fails] {
            events.OnAdDisplayFailedEvent.Invoke(
                unit, MediationErrorInfo{-23, fails ? "Display failed" : "Another ad is showing"}, info);
        });
        return;
    }
    u.slot = Slot::Showing;
    // Both events go out in one posted task, displayed first, so revenue handlers run after the
    // display handlers have finished.
    engine.Post([&events, unit, info] {
        events.OnAdDisplayedEvent.Invoke(unit, info);
        events.OnAdRevenuePaidEvent.Invoke(unit, info);
    });
}

}  // namespace

MediationService& MediationService::Current() { return Engine::Current().System<MediationService>(); }

void Mediation::SetSdkKey(const std::string& key) { MediationService::Current().sdkKey = key; }

void Mediation::InitializeSdk() {
    auto& s = MediationService::Current();
    // Counts every call, including those that return below because the service is starting or has
    // started.
    ++s.initializeCalls;
    if (s.initializing || s.initialized) return;
    if (s.sdkKey.empty()) Log::Warning("Mediation: starting without an SDK key");
    s.initializing = true;
    const float latency = SdkRuntime::Current().Float("ads.mediationInitLatency", 0.3f, 0, 60);
    SdkRuntime::Current().After(latency, [] {
        auto& s = MediationService::Current();
        // Both flags change before the event, so a handler that asks IsInitialized already gets
        // true.
        s.initializing = false;
        s.initialized = true;
        s.sdkInitialized.Invoke(MediationSdkConfiguration{});
    });
}

bool Mediation::IsInitialized() { return MediationService::Current().initialized; }
Event<MediationSdkConfiguration>& Mediation::OnSdkInitializedEvent() {
    return MediationService::Current().sdkInitialized;
}
void Mediation::SetHasUserConsent(bool consent) {
    auto& s = MediationService::Current();
    s.hasUserConsent = consent;
    // Repeats are kept: calls with true, true, false leave three entries here while the flag ends
    // as false.
    s.consentCalls.push_back(consent);
}
bool Mediation::HasUserConsent() { return MediationService::Current().hasUserConsent; }

void Mediation::LoadInterstitial(const std::string& unit) { Load(false, unit); }
bool Mediation::IsInterstitialReady(const std::string& unit) {
    auto& u = MediationService::Current().interstitials;
    // Uses find and not operator[], so asking about an unknown unit gives false without creating
    // an entry.
    auto it = u.find(unit);
    return it != u.end() && it->second.slot == Slot::Ready;
}
// The custom data argument is accepted but unnamed, so it reaches neither the overlay nor the
// events.
void Mediation::ShowInterstitial(const std::string& unit, const std::string& placement,
                                 const std::string&) {
    Show(false, unit, placement);
}
void Mediation::LoadRewardedAd(const std::string& unit) { Load(true, unit); }
bool Mediation::IsRewardedAdReady(const std::string& unit) {
    auto& u = MediationService::Current().rewardeds;
    auto it = u.find(unit);
    return it != u.end() && it->second.slot == Slot::Ready;
}
void Mediation::ShowRewardedAd(const std::string& unit, const std::string& placement,
                               const std::string&) {
    Show(true, unit, placement);
}

void Mediation::CreateBanner(const std::string& unit, MediationBannerPosition position) {
    // Only the position is assigned, so a repeated call keeps a background colour set earlier.
    // Setting the colour first also works: it creates the entry with the default bottom position.
    MediationService::Current().banners[unit].position = position;
}
void Mediation::SetBannerBackgroundColor(const std::string& unit, Color color) {
    MediationService::Current().banners[unit].background = color;
}

MediationAdEvents& Mediation::Interstitial() { return MediationService::Current().interstitial; }
MediationAdEvents& Mediation::Rewarded() { return MediationService::Current().rewarded; }
MediationBannerEvents& Mediation::Banner() { return MediationService::Current().banner; }

}  // namespace platform::sdk
