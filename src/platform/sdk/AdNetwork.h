#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/Event.h"

namespace platform::sdk {

class AdNetworkService;

/// A loaded app-open ad of the local ad network: shown as a splash card that closes itself.
/// Events are raised on the main thread. Made by Load only.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
  public:
    /// Loads an app-open ad for unit; done(ad, none) or done(none, error) arrives on the main
    /// thread after the simulated latency.
    static void Load(const std::string& unit, const AdRequest& request,
                     std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)> done);

    /// True while loaded, not shown, not destroyed and not expired (four hours).
    bool CanShowAd() const;
    /// Shows it (a failure to open is raised as OnAdFullScreenContentFailed).
    void Show();
    /// Gives it up; it can no longer be shown.
    void Destroy();
    /// Who filled it.
    ResponseInfo GetResponseInfo() const { return response_; }
    /// The unit it was loaded for.
    const std::string& Unit() const { return unit_; }

    Event<AdValue> OnAdPaid;                   ///< a paid impression
    Event<> OnAdImpressionRecorded;            ///< the impression was counted
    Event<> OnAdClicked;                       ///< the player clicked it
    Event<> OnAdFullScreenContentOpened;       ///< the splash went up
    Event<> OnAdFullScreenContentClosed;       ///< the splash went away
    Event<AdError> OnAdFullScreenContentFailed;  ///< it could not be shown

    /// Made by Load (public for make_shared).
    AppOpenAd(std::string unit, ResponseInfo response, double loadedAt);

  private:
    std::string unit_;
    ResponseInfo response_;
    double loadedAt_;
    bool shown_ = false, destroyed_ = false;
};

/// A banner view of the local ad network, drawn at the bottom of the overlay while shown and
/// loaded. Events are raised on the main thread.
class BannerView : public std::enable_shared_from_this<BannerView> {
  public:
    /// A banner for unit of size at position (only the bottom is drawn).
    BannerView(std::string unit, AdSize size, AdPosition position);
    ~BannerView();

    /// Requests an ad; OnBannerAdLoaded or OnBannerAdLoadFailed follow.
    void LoadAd(const AdRequest& request);
    /// Shows / hides the view (a view shows by default once loaded).
    void Show();
    void Hide();
    /// Removes the view; it raises no more events.
    void Destroy();
    /// Size in screen pixels.
    float GetHeightInPixels() const;
    float GetWidthInPixels() const;
    /// Who filled the last ad.
    ResponseInfo GetResponseInfo() const { return response_; }
    /// True when an ad is loaded.
    bool Loaded() const { return loaded_; }
    /// True when shown and loaded (drawn).
    bool Visible() const { return visible_ && loaded_ && !destroyed_; }
    /// The last request's extras ("collapsible" = "bottom").
    const AdRequest& LastRequest() const { return request_; }
    const std::string& Unit() const { return unit_; }
    /// The position it was made for (the overlay draws every banner at the bottom).
    AdPosition Position() const { return position_; }

    Event<> OnBannerAdLoaded;                 ///< an ad arrived
    Event<AdError> OnBannerAdLoadFailed;      ///< the request failed
    Event<AdValue> OnAdPaid;                  ///< a paid impression
    Event<> OnAdImpressionRecorded;           ///< the impression was counted
    Event<> OnAdClicked;                      ///< clicked
    Event<> OnAdFullScreenContentOpened;      ///< the collapsible banner expanded
    Event<> OnAdFullScreenContentClosed;      ///< and collapsed again

  private:
    void Refresh();
    std::string unit_;
    AdSize size_;
    AdPosition position_;
    AdRequest request_;
    ResponseInfo response_;
    std::uint64_t requestSerial_ = 0;
    bool loaded_ = false, visible_ = true, destroyed_ = false, impressionSent_ = false;
};

/// Entry point of the local ad network (per engine). Behaviour is read from
/// "services.ads.appOpen.*" and "services.ads.banner.*" of the settings (fill, latency,
/// revenueMicros, length, openFailure).
class AdNetwork {
  public:
    /// Options that a phone build honours; kept for the log.
    static void SetiOSAppPauseOnBackground(bool pause);
    static void SetRaiseAdEventsOnMainThread(bool mainThread);
    /// Starts the network; done runs on the main thread once started (at every call).
    static void Initialize(std::function<void()> done);
    /// True once started.
    static bool IsInitialized();
    /// Number of Initialize calls, for tests.
    static int InitializeCalls();
    /// The banners alive now (tests).
    static int LiveBanners();
};

/// Foreground / background changes of the application (from the engine's pause state).
class AppStateEventNotifier {
  public:
    /// Subscribes handler; returns the id for Unsubscribe.
    static int Subscribe(std::function<void(AppState)> handler);
    static void Unsubscribe(int id);
    /// Handlers subscribed now.
    static std::size_t Subscribers();
};

/// The per-engine state behind the classes above.
class AdNetworkService : public EngineSystem {
  public:
    explicit AdNetworkService(Engine& engine);
    static AdNetworkService& Current();
    /// The application went to the background (true) or came back (false).
    void ApplicationPause(bool paused) override;

    Engine& engine;
    Event<AppState> appStateChanged;
    bool initialized = false;
    int initializeCalls = 0;
    int liveBanners = 0;
    std::uint64_t serial = 0;
};

}  // namespace platform::sdk
