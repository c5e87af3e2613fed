/*
 * Keeps the process-wide application state in one struct behind a mutex and gives out copies of
 * its values. The setters only record what is wanted; nothing here paces frames or moves the
 * pointer. Each accessor locks for itself, so methods built on others, such as IsMobilePlatform
 * and ApplySettings, call them without holding the lock. OpenURL is a filter: it rewrites store
 * links, checks the result, logs it and passes it to the installed handler.
 */
#include "platform/core/Application.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace platform {
namespace {

constexpr const char* kIdentifier = "com.solvane.spawnfield";
constexpr const char* kVersion = "0.1.0";
// In bytes and inclusive: a URL of exactly 4096 still passes.
constexpr std::size_t kMaxUrlLength = 4096;

// The initializers here are the start-up values that ResetState goes back to, so a new field needs
// one too.
struct AppState {
    std::optional<RuntimePlatform> platformOverride;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    Application::URLHandler urlHandler;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool cursorVisible = true;
    CursorLockMode cursorLock = CursorLockMode::None;
};

// Guards the struct returned by State. It is not recursive: calling a public getter or setter
// while holding it would deadlock.
std::mutex gMutex;
// Built on first use. It does not lock, so callers must hold gMutex for as long as they use the
// reference.
AppState& State() {
    static AppState s;
    return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char above 127 may be,
               // hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsIgnoreCase(s.substr(0, prefix.size()), prefix);
}

// Characters RFC 3986 allows in a URL; everything else (spaces, controls, quotes, non-ASCII)
// must arrive percent-encoded, so nothing an opener could misread gets through.
bool UrlChar(unsigned char c) {
    return std::isalnum(c) || std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr;
}

// Why url may not be opened, or "" when it is a well-formed http(s) URL with a host.
std::string Refusal(std::string_view url) {
    if (url.empty()) return "empty URL";
    if (url.size() > kMaxUrlLength) return "URL too long";
    std::size_t schemeEnd;
    if (StartsWithIgnoreCase(url, "http://"))
        schemeEnd = 7;
    else if (StartsWithIgnoreCase(url, "https://"))
        schemeEnd = 8;
    else
        return "only http and https URLs are opened";
    if (!std::all_of(url.begin(), url.end(),
                     [](char c) { return UrlChar(static_cast<unsigned char>(c)); }))
        return "URL has characters that must be percent-encoded";
    std::string_view authority = url.substr(schemeEnd);
    // From "me@host:80/a?b" this keeps "me@host:80"; without a path, query or fragment the whole
    // rest is the authority.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // The last '@' ends the user part, so "me@host:80" leaves "host:80".
    std::size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    // A leading ':' is a port with no host before it, as in ":80".
    if (host.empty() || host[0] == ':') return "URL has no host";
    return {};
}

// The store's app links have a web page of the same path, which a desktop can show.
std::string StoreLinkToWeb(const std::string& url) {
    constexpr std::string_view kMarket = "market://";
    if (!StartsWithIgnoreCase(url, kMarket)) return url;
    return "https://play.google.com/store/apps/" + url.substr(kMarket.size());
}

// Compares name with what nameOf gives for each listed value, so parsing and printing share one
// spelling. A value left out of the table can be printed but not parsed.
template <class Enum, std::size_t N>
std::optional<Enum> ParseName(std::string_view name, const Enum (&values)[N],
                              const char* (*nameOf)(Enum)) {
    for (Enum v : values)
        if (EqualsIgnoreCase(name, nameOf(v))) return v;
    return std::nullopt;
}

// Holds every enumerator of RuntimePlatform; a new one must be added here and in PlatformName for
// settings to accept it.
constexpr RuntimePlatform kPlatforms[] = {
    RuntimePlatform::LinuxPlayer, RuntimePlatform::WindowsPlayer, RuntimePlatform::OSXPlayer,
    RuntimePlatform::Android, RuntimePlatform::IPhonePlayer};
// Likewise tied to NetworkReachability and ReachabilityName.
constexpr NetworkReachability kReachabilities[] = {
    NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
    NetworkReachability::ReachableViaLocalAreaNetwork};

}  // namespace

std::string Application::Identifier() {
    return kIdentifier;
}
std::string Application::Version() {
    return kVersion;
}

// Decided at compile time. A target matching none of the tests counts as Linux, and IPhonePlayer
// can only come from the override.
RuntimePlatform Application::BuildPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

RuntimePlatform Application::GetPlatform() {
    std::lock_guard lock(gMutex);
    // BuildPlatform takes no lock, so calling it with gMutex held is fine.
    return State().platformOverride.value_or(BuildPlatform());
}

void Application::SetPlatformOverride(std::optional<RuntimePlatform> platform) {
    std::lock_guard lock(gMutex);
    State().platformOverride = platform;
}

bool Application::IsMobilePlatform() {
    RuntimePlatform p = GetPlatform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

NetworkReachability Application::InternetReachability() {
    std::lock_guard lock(gMutex);
    return State().reachability;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    std::lock_guard lock(gMutex);
    State().reachability = reachability;
}

void Application::Quit() {
    // Only a request is made here; the engine carries on until it acts on it.
    if (Engine* engine = Engine::CurrentOrNull()) {
        Log::Info("Application: quit requested");
        engine->RequestQuit();
    } else {
        Log::Warning("Application: quit requested with no engine running");
    }
}

// True means the URL was accepted, not that it was shown: with no handler installed it is only
// logged.
bool Application::OpenURL(const std::string& requested) {
    // Rewriting comes before the check, which would refuse the market scheme. The warning quotes
    // the text as the caller gave it.
    std::string url = StoreLinkToWeb(requested);
    if (std::string why = Refusal(url); !why.empty()) {
        Log::Warning("Application: refused to open \"" + requested + "\": " + why);
        return false;
    }
    Log::Info("Application: OpenURL " + url);
    // The handler is copied under the lock and called after it is released. It may therefore call
    // back into Application, even to replace itself, without a deadlock or destroying the function
    // that is running.
    URLHandler handler;
    {
        std::lock_guard lock(gMutex);
        handler = State().urlHandler;
    }
    if (handler) handler(url);
    return true;
}

void Application::SetOpenURLHandler(URLHandler handler) {
    std::lock_guard lock(gMutex);
    State().urlHandler = std::move(handler);
}

int Application::TargetFrameRate() {
    std::lock_guard lock(gMutex);
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    std::lock_guard lock(gMutex);
    // 0 and -30 are both stored as -1, so readers see a single value for uncapped.
    State().targetFrameRate = framesPerSecond <= 0 ? -1 : framesPerSecond;
}

int Application::VSyncCount() {
    std::lock_guard lock(gMutex);
    return State().vSyncCount;
}

void Application::SetVSyncCount(int count) {
    std::lock_guard lock(gMutex);
    // Out-of-range counts are pulled to the nearest end: -1 becomes 0 and 7 becomes 4.
    State().vSyncCount = std::clamp(count, 0, 4);
}

bool Application::CursorVisible() {
    std::lock_guard lock(gMutex);
    return State().cursorVisible;
}

void Application::SetCursorVisible(bool visible) {
    std::lock_guard lock(gMutex);
    State().cursorVisible = visible;
}

CursorLockMode Application::GetCursorLockMode() {
    std::lock_guard lock(gMutex);
    return State().cursorLock;
}

void Application::SetCursorLockMode(CursorLockMode mode) {
    std::lock_guard lock(gMutex);
    State().cursorLock = mode;
}

// Each value goes through its public setter, which locks separately, so another thread could see
// some keys applied before others.
void Application::ApplySettings(const Settings& settings) {
    // A value of the wrong type is reported by the getter and ignored here.
    if (auto name = settings.FindString("application.platform")) {
        if (auto p = ParsePlatform(*name))
            SetPlatformOverride(*p);
        else
            Log::Warning("Application: unknown platform \"" + *name + "\" in settings");
    }
    if (auto name = settings.FindString("application.internetReachability")) {
        if (auto r = ParseReachability(*name))
            SetInternetReachability(*r);
        else
            Log::Warning("Application: unknown reachability \"" + *name + "\" in settings");
    }
    // Has keeps a missing key from touching the state, and the current rate is the fallback for a
    // value GetInt cannot use.
    if (settings.Has("application.targetFrameRate"))
        SetTargetFrameRate(settings.GetInt("application.targetFrameRate", TargetFrameRate()));
    // The range is given to GetInt as well, so that a bad count is reported there and not quietly
    // clamped by the setter.
    if (settings.Has("application.vSyncCount"))
        SetVSyncCount(settings.GetInt("application.vSyncCount", VSyncCount(), 0, 4));
}

const char* Application::PlatformName(RuntimePlatform platform) {
    // There is no default case, which lets compilers warn when an enumerator is not handled.
    switch (platform) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "?";
}

std::optional<RuntimePlatform> Application::ParsePlatform(std::string_view name) {
    return ParseName(name, kPlatforms, &PlatformName);
}

const char* Application::ReachabilityName(NetworkReachability reachability) {
    // These strings are also what settings files contain, so renaming one makes existing files
    // fail to parse.
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "?";
}

std::optional<NetworkReachability> Application::ParseReachability(std::string_view name) {
    return ParseName(name, kReachabilities, &ReachabilityName);
}

void Application::ResetState() {
    std::lock_guard lock(gMutex);
    // Replacing the whole struct also drops the URL handler. It is destroyed while the lock is
    // held, so the destructor of anything it captured must not call back into Application.
    State() = AppState{};
}

}  // namespace platform
