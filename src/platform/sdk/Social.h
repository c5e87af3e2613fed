#pragma once
#include <functional>

namespace platform::sdk {

/// The local social service: initialise (completion on the main thread after a latency;
/// "services.social.initFailure" makes it fail), activate the app, and a hide handler run with
/// false while the service's own screens would cover the game and true when they go.
class Social {
  public:
    static bool IsInitialized();
    /// Starts the service; onInit runs on the main thread; onHide is kept.
    static void Init(std::function<void()> onInit, std::function<void(bool isGameShown)> onHide);
    /// Reports the app as active (counted).
    static void ActivateApp();
    /// Number of ActivateApp calls.
    static int Activations();
    /// Runs the hide handler as the service's screens appear (false) and go (true).
    static void CoverGame(bool covered);
};

}  // namespace platform::sdk
