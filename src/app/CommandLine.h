#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/crowd/Crowd.h"

namespace app {

/// Process exit statuses of the spawnfield executable.
enum ExitStatus : int {
    kExitOk = 0,       ///< the run finished normally
    kExitFailure = 1,  ///< the run could not go on (no display, file not written)
    kExitUsage = 2,    ///< bad arguments or an unknown scene
};

/// What the command line asks for. Unset optionals mean "take the setting or the default".
struct AppOptions {
    bool headless = false;           ///< no window, no OpenGL, no audio device
    std::string scene = "Loading";   ///< scene opened at start: the game's first scene
    std::optional<double> seconds;   ///< stop after this many seconds (>= 0)
    std::optional<int> frames;       ///< stop after this many fixed 1/60 s frames (>= 1)
    std::uint64_t seed = 1;          ///< seed of the engine's random generator
    std::string dataDir;             ///< data folder; "" means the XDG default
    bool verbose = false;            ///< info lines on the console too
    std::optional<bool> fullscreen;  ///< true for --fullscreen, false for --windowed
    std::optional<int> width;        ///< window width in pixels
    std::optional<int> height;       ///< window height in pixels
    std::string screenshot;          ///< PNG written after the last frame; "" for none
    std::vector<content::crowd::CrowdGroup> npcs;  ///< placed over the map at start (--npcs)
    std::optional<long long> monkey;  ///< headless: this many random player events (--monkey)
    long long monkeyFrom = 0;         ///< print the monkey's events from this one on; 0: none
};

/// The outcome of parsing: either options to run with, or an exit with texts to print.
struct CommandLineResult {
    bool run = false;        ///< true: run with options; false: print and exit with exitCode
    int exitCode = kExitOk;  ///< exit status when run is false
    std::string output;      ///< text for standard output (help, version)
    std::string error;       ///< text for standard error (what was wrong, then the usage)
    AppOptions options;      ///< valid when run is true
};

/// Parses the spawnfield command line. Pure: prints nothing and never exits the process.
class CommandLine {
  public:
    /// Parses argv (argv[0] is the program name). Never throws.
    static CommandLineResult Parse(int argc, const char* const* argv);
    /// The full help text.
    static std::string Help();
    /// The version line, e.g. "spawnfield 0.1.0".
    static std::string VersionLine();
};

}  // namespace app
