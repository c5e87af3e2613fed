// libFuzzer target for the readers of the player's own files: every input, given as
// settings.json and as prefs.json, either loads or is set aside with defaults, and what the run
// then saves loads back. A crash, an abort below, a hang or unbounded memory is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Settings.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

fs::path Root() {
    // The process id keeps fuzzing processes that run side by side out of each other's files.
    // /dev/shm, where present, is held in memory, which spares the disk a rewrite for every input.
    static const fs::path root = [] {
        const fs::path shm = "/dev/shm";
        fs::path base = fs::is_directory(shm) ? shm : fs::temp_directory_path();
        return base / ("spawnfield-fuzz-" + std::to_string(::getpid()));
    }();
    // A static, so that the handler is registered once. It is registered after root is built and
    // so runs before root is destroyed. An abort skips it and leaves the directory behind.
    static const bool cleanedAtExit = [] {
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(root, ec);
        });
        return true;
    }();
    (void)cleanedAtExit;
    return root;
}

EngineOptions Options() {
    EngineOptions o;
    o.dataDir = (Root() / "data").string();
    o.configDir = (Root() / "config").string();
    o.stateDir = (Root() / "state").string();
    return o;
}

void Put(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    // The directories are missing for each input, since the target removes them first.
    fs::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before an Engine opens it. Size 0 leaves an empty file, not a missing one.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

[[noreturn]] void Finding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    // libFuzzer reports the abort as a crash and keeps the input that led to it.
    std::abort();
}

// The input was either used or moved aside whole; nothing else.
void CheckOutcome(LoadSource source, const fs::path& file, std::size_t size) {
    if (source == LoadSource::Main) return;
    if (source != LoadSource::Defaults) Finding("a regular file was neither loaded nor set aside");
    if (fs::exists(file)) Finding("a damaged file was left in place");
    std::error_code ec;
    // A missing copy is caught as well, since file_size then sets ec. The suffix is 1 because the
    // directories were emptied for this input. An input of 37 bytes must leave a copy of 37; the
    // bytes themselves are not compared.
    if (fs::file_size(file.string() + ".corrupt-1", ec) != size || ec)
        Finding("the set-aside copy is not the whole file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    fs::remove_all(Root() / "data", ec);
    fs::remove_all(Root() / "config", ec);
    const fs::path settingsFile = Root() / "config" / "settings.json";
    const fs::path prefsFile = Root() / "data" / "prefs.json";
    Put(settingsFile, data, size);
    Put(prefsFile, data, size);
    {
        // The block ends this engine before the second one opens the same directories.
        Engine engine(Options());
        Settings& settings = engine.System<Settings>();
        CheckOutcome(settings.LoadedFrom(), settingsFile, size);
        // What the desktop start reads, flattens and writes back.
        settings.GetStringMap("input.bindings");
        settings.GetInt("window.width", 1280, 1, 16384);
        settings.GetFloat("input.mouseSensitivity", 1.f, 0.01f, 100.f);
        settings.FindString("application.platform");
        // Set whatever the input held under input.bindings, even a value that is no map; the
        // second engine looks for it.
        settings.SetString("input.bindings.Jump", "Space");
        if (!settings.Save()) Finding("settings loaded from a file could not be saved");

        PlayerPrefsStore& prefs = engine.System<PlayerPrefsStore>();
        CheckOutcome(prefs.LoadedFrom(), prefsFile, size);
        // Reads each key as a string whatever type the input gave it.
        for (const std::string& key : prefs.Keys()) prefs.GetString(key);
        prefs.SetInt("fuzz", 1);
        if (!prefs.Save()) Finding("preferences could not be saved");
    }
    {
        Engine again(Options());
        Settings& settings = again.System<Settings>();
        // The file was just saved, so falling back to defaults is a finding here, unlike in the
        // first load.
        if (settings.LoadedFrom() != LoadSource::Main ||
            settings.GetString("input.bindings.Jump") != "Space")
            Finding("saved settings did not load back");
        PlayerPrefsStore& prefs = again.System<PlayerPrefsStore>();
        if (prefs.LoadedFrom() != LoadSource::Main || prefs.GetInt("fuzz") != 1)
            Finding("saved preferences did not load back");
    }
    return 0;
}
