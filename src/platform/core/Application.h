#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Settings;

/// The platforms the game knows paths for.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

/// How the device reaches the internet.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

/// What the system pointer is held to.
enum class CursorLockMode {
    None,      ///< free
    Locked,    ///< held at the window centre, relative motion only
    Confined,  ///< kept inside the window
};

/// Static view of the running application: identity, platform, network, quitting, links, frame
/// pacing and the system pointer. The state is process-wide and read by the desktop app each
/// frame; ResetState restores the start-up values (for tests). Main thread only, except where
/// said.
class Application {
  public:
    /// Receives an accepted http(s) URL to show to the player (the desktop opener).
    using URLHandler = std::function<void(const std::string& url)>;

    /// The application identifier, also the store id ("com.solvane.spawnfield").
    static std::string Identifier();
    /// The game's version, "major.minor.patch".
    static std::string Version();

    /// The platform the game behaves as: the override when set, else the one it was built for.
    static RuntimePlatform GetPlatform();
    /// The platform this build runs on.
    static RuntimePlatform BuildPlatform();
    /// Makes GetPlatform answer platform (nullopt clears), so the Android or iOS paths can run.
    static void SetPlatformOverride(std::optional<RuntimePlatform> platform);
    /// True when GetPlatform is Android or IPhonePlayer.
    static bool IsMobilePlatform();

    /// The network state reported to the game; ReachableViaLocalAreaNetwork at start.
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    /// Asks the current engine to stop after this frame; a warning when there is no engine.
    static void Quit();

    /// Shows url to the player. Store links ("market://details?...") become the store's web
    /// page. Only http and https URLs without spaces or control characters are accepted: they
    /// are logged, then handed to the handler. Anything else is refused with a warning and
    /// false is returned.
    static bool OpenURL(const std::string& url);
    /// Installs the handler OpenURL hands accepted URLs to; an empty one restores the default,
    /// which only logs.
    static void SetOpenURLHandler(URLHandler handler);

    /// Frames per second the app aims at; -1 (the default) or any value <= 0 is uncapped.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// Vertical blanks to wait per frame, 0 to 4 (clamped); 1 by default.
    static int VSyncCount();
    static void SetVSyncCount(int count);

    /// True while the system pointer is shown (true at start).
    static bool CursorVisible();
    static void SetCursorVisible(bool visible);
    static CursorLockMode GetCursorLockMode();
    static void SetCursorLockMode(CursorLockMode mode);

    /// Applies the application keys of a settings file: "application.platform" (a platform
    /// name), "application.internetReachability" (a reachability name),
    /// "application.targetFrameRate" and "application.vSyncCount" (0 to 4). Unknown names,
    /// values of the wrong type and values out of range are warned about (once) and ignored;
    /// missing keys leave the state as it is.
    static void ApplySettings(const Settings& settings);

    /// The enumerator's name ("Android"); Parse* accept those names, case-insensitively.
    static const char* PlatformName(RuntimePlatform platform);
    static std::optional<RuntimePlatform> ParsePlatform(std::string_view name);
    static const char* ReachabilityName(NetworkReachability reachability);
    static std::optional<NetworkReachability> ParseReachability(std::string_view name);

    /// Restores every value above to its start-up state and the default URL handler.
    static void ResetState();
};

}  // namespace platform
