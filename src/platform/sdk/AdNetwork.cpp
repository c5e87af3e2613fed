/*
 * Simulates an ad network inside the engine: a request waits out a latency, fills or fails by
 * chance, and reports through a callback or event. Delays and chances come from SdkRuntime, the
 * picture from AdOverlay. Events about showing and payment are queued with Engine::Post, so
 * handlers do not run inside the call that caused them. AdNetworkService holds the counters, the
 * started flag and the app-state event that the static classes work on, one set per engine.
 */
#include "platform/sdk/AdNetwork.h"

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/SdkRuntime.h"

namespace platform::sdk {

namespace {

constexpr double kAppOpenLifetime = 4 * 3600.0;  // real seconds an app-open ad stays showable

// Amount and currency can be set per slot, for example ads.banner.revenueMicros; defaultMicros and
// USD are the fallbacks.
AdValue PaidValue(const std::string& slot, int defaultMicros) {
    AdValue v;
    v.Precision = AdValuePrecision::Precise;
    v.Value = SdkRuntime::Current().Int("ads." + slot + ".revenueMicros", defaultMicros, 0, 100000000);
    v.CurrencyCode = SdkRuntime::Current().String("ads." + slot + ".currency", "USD");
    return v;
}

ResponseInfo Response(const char* adapter) {
    auto& s = AdNetworkService::Current();
    // App-open ads and banners draw from one counter, so the two kinds do not repeat each other's
    // ids; the first is local-1.
    return {"local-" + std::to_string(++s.serial), adapter};
}

}  // namespace

AdNetworkService::AdNetworkService(Engine& e) : engine(e) {}

AdNetworkService& AdNetworkService::Current() { return Engine::Current().System<AdNetworkService>(); }

void AdNetworkService::ApplicationPause(bool paused) {
    // Handlers hear about it at the next frame, on the main thread, as a phone delivers it.
    const AppState state = paused ? AppState::Background : AppState::Foreground;
    engine.Post([this, state] { appStateChanged.Invoke(state); });
}

void AdNetwork::SetiOSAppPauseOnBackground(bool pause) {
    Log::Info(std::string("Ad network: pause on background ") + (pause ? "on" : "off"));
}

void AdNetwork::SetRaiseAdEventsOnMainThread(bool mainThread) {
    // The local network always raises its events on the main thread.
    Log::Info(std::string("Ad network: events on the main thread ") + (mainThread ? "on" : "off"));
}

void AdNetwork::Initialize(std::function<void()> done) {
    auto& s = AdNetworkService::Current();
    ++s.initializeCalls;
    const float latency = SdkRuntime::Current().Float("ads.initLatency", 0.2f, 0, 60);
    // The call is counted at once, but IsInitialized stays false until the first delay has run
    // out.
    SdkRuntime::Current().After(latency, [&s, done = std::move(done)] {
        s.initialized = true;
        if (done) done();
    });
}

bool AdNetwork::IsInitialized() { return AdNetworkService::Current().initialized; }
int AdNetwork::InitializeCalls() { return AdNetworkService::Current().initializeCalls; }
int AdNetwork::LiveBanners() { return AdNetworkService::Current().liveBanners; }

int AppStateEventNotifier::Subscribe(std::function<void(AppState)> handler) {
    return AdNetworkService::Current().appStateChanged.Add(std::move(handler));
}

void AppStateEventNotifier::Unsubscribe(int id) {
    // A subscriber may be torn down after the engine is gone, and then there is no service to
    // remove it from.
    if (Engine::CurrentOrNull()) AdNetworkService::Current().appStateChanged.Remove(id);
}

std::size_t AppStateEventNotifier::Subscribers() {
    return AdNetworkService::Current().appStateChanged.Count();
}

// App-open ads.

AppOpenAd::AppOpenAd(std::string unit, ResponseInfo response, double loadedAt)
    : unit_(std::move(unit)), response_(std::move(response)), loadedAt_(loadedAt) {}

void AppOpenAd::Load(const std::string& unit, const AdRequest&,
                     std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)> done) {
    auto& rt = SdkRuntime::Current();
    const float latency = rt.Float("ads.appOpen.latency", 0.5f, 0, 60);
    // Fill is drawn at request time; the delay only postpones the news.
    const bool fill = rt.Chance(rt.Float("ads.appOpen.fill", 1, 0, 1));
    rt.After(latency, [unit, fill, done = std::move(done)] {
        if (!done) return;
        // Tested before fill, so an empty unit reports code 1 whatever the draw was.
        if (unit.empty()) return done(nullptr, AdError{1, "Invalid request: empty ad unit."});
        if (!fill) return done(nullptr, AdError{3, "No fill."});
        // Realtime is read after the delay, so the ad's lifetime counts from its arrival and not
        // from the request.
        done(std::make_shared<AppOpenAd>(unit, Response("LocalAppOpen"),
                                         Engine::Current().Clock().realtime),
             std::nullopt);
    });
}

bool AppOpenAd::CanShowAd() const {
    // The limit itself is excluded: an ad loaded at 100 s can no longer be shown at 14500 s.
    return !shown_ && !destroyed_ &&
           Engine::Current().Clock().realtime - loadedAt_ < kAppOpenLifetime;
}

void AppOpenAd::Show() {
    // The close callback and the posted events hold this pointer, so the ad lives until they are
    // done even if the caller drops it. The ad must already be owned by a shared_ptr, as Load
    // makes it.
    auto self = shared_from_this();
    auto& rt = SdkRuntime::Current();
    auto fail = [self](AdError e) {
        Engine::Current().Post([self, e] { self->OnAdFullScreenContentFailed.Invoke(e); });
    };
    if (!CanShowAd()) return fail({4, "The ad is not ready or was already shown."});
    if (rt.Chance(rt.Float("ads.appOpen.openFailure", 0, 0, 1)))
        return fail({5, "The ad failed to open."});
    FullScreenAdSpec spec;
    spec.title = "Advertisement";
    spec.length = rt.Float("ads.appOpen.length", 3, 0, 600);
    // The player may close the card at once; left alone, it closes by itself at the end of its
    // length.
    spec.closableAfter = 0;
    spec.closeAtEnd = true;
    spec.onClosed = [self] {
        Engine::Current().Post([self] { self->OnAdFullScreenContentClosed.Invoke(); });
    };
    if (!AdOverlay::Current().Present(std::move(spec)))
        return fail({6, "Another full-screen ad is showing."});
    // Set only after the overlay has taken the card, so a failed opening or a busy overlay leaves
    // the ad usable for another Show.
    shown_ = true;
    const AdValue paid = PaidValue("appOpen", 1500);
    // One posted call raises all three, which fixes their order: opened, impression, paid.
    Engine::Current().Post([self, paid] {
        self->OnAdFullScreenContentOpened.Invoke();
        self->OnAdImpressionRecorded.Invoke();
        self->OnAdPaid.Invoke(paid);
    });
}

// Bars later shows only; a card that is already up runs on and still raises its events.
void AppOpenAd::Destroy() { destroyed_ = true; }

// Banners.

BannerView::BannerView(std::string unit, AdSize size, AdPosition position)
    : unit_(std::move(unit)), size_(size), position_(position) {
    ++AdNetworkService::Current().liveBanners;
}

BannerView::~BannerView() {
    // Destroy has already taken a destroyed view off the count, so subtracting here as well would
    // count it twice.
    if (!destroyed_ && Engine::CurrentOrNull()) --AdNetworkService::Current().liveBanners;
}

void BannerView::LoadAd(const AdRequest& request) {
    if (destroyed_) return;
    request_ = request;
    // Numbers the request so that a newer one replaces it: after two quick calls the first
    // callback holds 1, finds 2 here and returns without an event.
    const std::uint64_t serial = ++requestSerial_;
    auto& rt = SdkRuntime::Current();
    const float latency = rt.Float("ads.banner.latency", 0.5f, 0, 60);
    const bool fill = rt.Chance(rt.Float("ads.banner.fill", 1, 0, 1));
    // Weak, so a pending request does not keep a dropped banner alive.
    std::weak_ptr<BannerView> weak = weak_from_this();
    rt.After(latency, [weak, serial, fill] {
        auto self = weak.lock();
        if (!self || self->destroyed_ || serial != self->requestSerial_) return;
        if (!fill || self->unit_.empty()) {
            // loaded_ is left as it was, so an ad that arrived earlier stays when a later request
            // fails.
            self->OnBannerAdLoadFailed.Invoke(AdError{3, self->unit_.empty() ? "Invalid ad unit." : "No fill."});
            return;
        }
        self->loaded_ = true;
        // Each ad that arrives may report one impression, so the mark of the previous ad is
        // cleared.
        self->impressionSent_ = false;
        self->response_ = Response("LocalBanner");
        // Raised before Refresh, so a handler that calls Hide here keeps this ad from counting an
        // impression.
        self->OnBannerAdLoaded.Invoke();
        self->Refresh();
    });
}

void BannerView::Show() {
    if (destroyed_) return;
    visible_ = true;
    Refresh();
}

void BannerView::Hide() {
    if (destroyed_) return;
    visible_ = false;
    Refresh();
}

void BannerView::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    --AdNetworkService::Current().liveBanners;
    AdOverlay::Current().SetBanner(false, 0, "");
}

// Sizes are in units of 1/160 inch: a height of 50 at 320 dpi gives 100 pixels.
float BannerView::GetHeightInPixels() const { return size_.height * Screen::Dpi() / 160.f; }
float BannerView::GetWidthInPixels() const { return size_.width * Screen::Dpi() / 160.f; }

// Brings the overlay in line with the view's state, and reports the impression the first time the
// current ad is visible. An ad that loads while hidden is therefore counted at the later Show.
void BannerView::Refresh() {
    if (destroyed_) return;
    AdOverlay::Current().SetBanner(Visible(), static_cast<float>(size_.height), "Advertisement");
    if (Visible() && !impressionSent_) {
        impressionSent_ = true;
        const AdValue paid = PaidValue("banner", 300);
        std::weak_ptr<BannerView> weak = weak_from_this();
        Engine::Current().Post([weak, paid] {
            auto self = weak.lock();
            if (!self || self->destroyed_) return;
            self->OnAdImpressionRecorded.Invoke();
            self->OnAdPaid.Invoke(paid);
        });
    }
}

}  // namespace platform::sdk
