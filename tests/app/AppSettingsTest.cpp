/*
 * Checks how unversioned settings files are brought to today's format and what is left on disk
 * afterwards. The fixture writes a settings.json, restarts the engine on it, hands over the app's
 * defaults and loads the bindings; the tests then compare what the settings read with what the
 * file holds. The two can differ: a value equal to a default still reads but isn't stored.
 * EarlierFile rebuilds old files from today's defaults plus a table of differences, so when a
 * default changes, its old text has to go into that table.
 */
#include "app/AppSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../platform/core/TextFiles.h"
#include "app/GameSession.h"
#include "app/InputBindings.h"
#include "platform/core/Settings.h"
#include "support/EngineFixture.h"

namespace {

using Json = nlohmann::json;
using platform::LogLevel;
using testing_support::ReadFile;
using testing_support::WriteFile;

// The bindings table an earlier version wrote: today's entries with that version's own
// defaults in place of the changed ones and without the entries it did not have yet.
struct EarlierVersion {
    const char* what;
    // Entry name and old text. An entry today's table no longer has, such as Inventory Next, is
    // listed here too, because assigning it adds it to the rebuilt file.
    std::vector<std::pair<const char*, const char*>> differing;
    std::vector<const char*> absent;
};

// Entries that are missing together, kept as one list so that the versions without them name them
// alike. The versions that lack Weapon Next are the ones that bind Inventory Next instead.
const std::vector<const char*> kGunModeEntries = {"Weapon Next", "Spawn Gun", "Default Gun",
                                                  "Tool Gun", "Next Gun Mode"};
const std::vector<const char*> kRigEntries = {"Drone", "Drone Up", "Drone Down", "View"};
// The ship's came after the last unversioned version.
const std::vector<const char*> kShipEntries = {"Board Ship", "Leave Ship", "Roll Left",
                                               "Roll Right"};

std::vector<const char*> Joined(std::vector<std::vector<const char*>> lists) {
    std::vector<const char*> out;
    for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
    return out;
}

// Each version carries its complete difference from today, not a step from the one before. The
// list isn't a single line of growth: the touch rig's yard has the Drone entries but no gun modes,
// while the gun modes version has it the other way round.
const std::vector<EarlierVersion>& EarlierVersions() {
    static const std::vector<EarlierVersion> versions = {
        {"the first desktop app",
         {{"Look", "Mouse Delta, Gamepad RightStick*10"},
          {"Crouch", "C, Gamepad East"},
          {"Throw Grenade", "G, Gamepad RightShoulder"},
          {"Lock Cursor", "Escape, Gamepad Start"},
          {"Inventory Next", "Mouse Scroll, E, Gamepad North"}},
         Joined(
             {{"Jetpack", "Lower", "Laser", "Drag"}, kGunModeEntries, kRigEntries, kShipEntries})},
        {"the player rig",
         {{"Look", "Mouse Delta, Gamepad RightStick*10"},
          {"Inventory Next", "Mouse Scroll, E, Gamepad North"}},
         Joined({{"Lower", "Laser", "Drag"}, kGunModeEntries, kRigEntries, kShipEntries})},
        {"the browser build",
         {{"Look", "Mouse Delta*0.2, Gamepad RightStick*2"},
          {"Inventory Next", "Mouse Scroll, E, Gamepad North"}},
         Joined({{"Lower", "Laser", "Drag"}, kGunModeEntries, kRigEntries, kShipEntries})},
        {"look once per movement",
         {{"Look", "Mouse Delta*0.075, Gamepad RightStick*2"},
          {"Inventory Next", "Mouse Scroll, E, Gamepad North"}},
         Joined({{"Lower", "Laser", "Drag"}, kGunModeEntries, kRigEntries, kShipEntries})},
        {"the arsenal",
         {{"Laser", "T"}, {"Inventory Next", "Mouse Scroll, E, Gamepad North"}},
         Joined({{"Drag"}, kGunModeEntries, kRigEntries, kShipEntries})},
        {"the touch rig's yard",
         {{"Drone", "T, Gamepad DpadLeft"}, {"Inventory Next", "Mouse Scroll, E, Gamepad North"}},
         Joined({{"Lower", "Laser", "Drag"}, kGunModeEntries, kShipEntries})},
        {"the gun modes",
         {{"Next Gun Mode", "Gamepad DpadLeft"}},
         Joined({{"Lower", "Laser", "Drag"}, kRigEntries, kShipEntries})},
        {"the last unversioned one", {}, kShipEntries},
    };
    return versions;
}

// Starts from today's full table, takes out what the version lacked, then writes its own texts
// over the rest. For the last unversioned one that leaves today's table minus the four ship
// entries.
Json EarlierFile(const EarlierVersion& v) {
    Json bindings = Json::object();
    for (const app::ActionDefault& a : app::DefaultActions()) bindings[a.name] = a.bindings;
    // The look toggle is added apart from the actions; as it holds its default text, the migration
    // has to drop it as well.
    bindings[app::kToggleLookEntry] = app::kDefaultToggleLook;
    for (const char* name : v.absent) bindings.erase(name);
    for (const auto& [name, text] : v.differing) bindings[name] = text;
    // The window values have to equal today's defaults, since the migration test expects nothing
    // but the version to remain in the file.
    return Json{{"window", {{"width", 1280}, {"height", 720}, {"fullscreen", false}}},
                {"input", {{"bindings", bindings}}}};
}

class AppSettingsTest : public testing_support::EngineFixture {
  protected:
    std::filesystem::path File() const { return dir_ / "config" / "settings.json"; }
    platform::Settings& S() { return engine().System<platform::Settings>(); }
    // The app's start: the defaults first, then the bindings.
    app::InputBindings Start(const std::string& fileText) {
        WriteFile(File(), fileText);
        Restart();
        S().UseDefaults(app::AppSettingsDefaults());
        return app::InputBindings::Load(S());
    }
    Json OnDisk() const { return Json::parse(ReadFile(File())); }
};

TEST_F(AppSettingsTest, EachEarlierVersionIsMigratedToTodaysDefaults) {
    for (const EarlierVersion& v : EarlierVersions()) {
        SCOPED_TRACE(v.what);
        log_->Clear();
        const app::InputBindings b = Start(EarlierFile(v).dump(2));
        // Read straight after loading, without another restart: the migrated file must already be
        // on disk by now. Of a file full of old defaults only the version number may remain.
        EXPECT_EQ(OnDisk(), (Json{{"version", platform::Settings::kFormatVersion}}))
            << "nothing in it was the player's choice";
        EXPECT_TRUE(log_->Contains(LogLevel::Info, "moved to format 1"));
        EXPECT_EQ(log_->Count(LogLevel::Warning), 0);
        for (const app::ActionDefault& a : app::DefaultActions())
            EXPECT_EQ(S().GetString(std::string("input.bindings.") + a.name), a.bindings) << a.name;
        EXPECT_FALSE(b.actions.count("Inventory Next"));
        // A fresh start reads the migrated file the same way and leaves it alone.
        Restart();
        S().UseDefaults(app::AppSettingsDefaults());
        EXPECT_EQ(S().LoadedFormat(), platform::Settings::kFormatVersion);
        EXPECT_FALSE(S().Changed());
    }
}

// One unversioned file and one path to look at. What the settings read and what the file keeps are
// stated apart, because a value dropped as a default is still read: a width of 1280.0 reads as
// 1280 while written is nullptr.
struct MigrationCase {
    const char* what;
    const char* file;     // an unversioned settings.json
    const char* path;     // read after the migration
    const char* reads;    // its value, as JSON
    const char* written;  // what the migrated file holds at path (JSON), or nullptr for nothing
};

TEST_F(AppSettingsTest, AnEarlierFileKeepsThePlayersValuesAndCarriesRenamedOnes) {
    const MigrationCase cases[] = {
        {"a changed binding is kept", R"({"input": {"bindings": {"Jump": "J"}}})",
         "input.bindings.Jump", R"("J")", R"("J")"},
        {"a binding equal to an old default is dropped",
         R"({"input": {"bindings": {"Look": "Mouse Delta*0.2, Gamepad RightStick*2"}}})",
         "input.bindings.Look", R"("Mouse Delta*0.075, Gamepad RightStick*120/s")", nullptr},
        {"a value equal to today's default is dropped", R"({"window": {"width": 1280.0}})",
         "window.width", "1280", nullptr},
        {"a changed window is kept", R"({"window": {"width": 900, "fullscreen": true}})",
         "window.fullscreen", "true", "true"},
        {"a value no default covers is kept", R"({"audio": {"enabled": false}})", "audio.enabled",
         "false", "false"},
        {"the services' random start is carried", R"({"services": {"seed": 42}})",
         "services.randomStart", "42", "42"},
        {"today's random start wins over the old one",
         R"({"services": {"seed": 42, "randomStart": 7}})", "services.randomStart", "7", "7"},
        {"the analytics status moved under the services",
         R"({"analytics": {"dependencyStatus": "Unavailable"}})",
         "services.analytics.dependencyStatus", R"("Unavailable")", R"("Unavailable")"},
        {"the player's own wheel binding moves to the weapons' wheel",
         R"({"input": {"bindings": {"Inventory Next": "Mouse Scroll"}}})",
         "input.bindings.Weapon Next", R"("Mouse Scroll")", R"("Mouse Scroll")"},
        {"the old wheel default becomes today's",
         R"({"input": {"bindings": {"Inventory Next": "Mouse Scroll, E, Gamepad North"}}})",
         "input.bindings.Weapon Next", R"("Mouse Scroll, E, Gamepad North")", nullptr},
    };
    for (const MigrationCase& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.file);
        // Both sides are parsed, so they are compared by value and not by spelling: 1280 and
        // 1280.0 are equal as JSON numbers here.
        EXPECT_EQ(Json::parse(*S().GetJson(c.path)), Json::parse(c.reads));
        const Json disk = OnDisk();
        // Turns the dotted path into a JSON pointer: input.bindings.Jump becomes
        // /input/bindings/Jump.
        std::string pointer = "/" + std::string(c.path);
        for (char& ch : pointer)
            if (ch == '.') ch = '/';
        // Where a value is expected, an absent path yields null from value(), which fails the
        // comparison instead of throwing.
        if (c.written)
            EXPECT_EQ(disk.value(Json::json_pointer(pointer), Json()), Json::parse(c.written));
        else
            EXPECT_FALSE(disk.contains(Json::json_pointer(pointer))) << disk.dump();
        // The old places must be empty in each case, also where the old value lost, as seed 42
        // does to randomStart 7.
        EXPECT_FALSE(disk.contains(Json::json_pointer("/services/seed")));
        EXPECT_FALSE(disk.contains(Json::json_pointer("/analytics")));
        EXPECT_FALSE(disk.contains(Json::json_pointer("/input/bindings/Inventory Next")));
    }
}

TEST_F(AppSettingsTest, AMigratedFileIsNotMigratedAgain) {
    // Once versioned, every value in the file is the player's: one equal to an old default
    // was chosen again and stays.
    Start(R"({"version": 1, "input": {"bindings": {"Look": "Mouse Delta, Gamepad RightStick*10"}},
             "services": {"seed": 3}})");
    // This text is the first desktop app's default, which an unversioned file would lose. The
    // version in the file is what keeps it, and for the same reason the seed stays under its old
    // name.
    EXPECT_EQ(S().GetString("input.bindings.Look"), "Mouse Delta, Gamepad RightStick*10");
    EXPECT_EQ(S().GetInt("services.seed", -1), 3);
    EXPECT_FALSE(S().Has("services.randomStart"));
    EXPECT_FALSE(S().Changed());
}

TEST_F(AppSettingsTest, ADamagedFileIsSetAsideAndTheDefaultsRead) {
    const std::string damaged = R"({"input": {"bindings": {"Jump": "J")";
    const app::InputBindings b = Start(damaged);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "is damaged"));
    // The damaged text binds Jump to J alone, so a count of two shows that nothing was picked out
    // of it.
    EXPECT_EQ(b.actions.at("Jump").size(), 2u) << "today's Jump: Space and the pad's South";
    bool kept = false;
    for (const auto& f : std::filesystem::directory_iterator(File().parent_path()))
        kept = kept || (f.path() != File() && ReadFile(f.path()) == damaged);
    EXPECT_TRUE(kept) << "the damaged text is kept beside";
}

// The app's own start and end: GameSession reads settings.json of the config folder and the
// engine saves what changed when the session ends.
TEST_F(AppSettingsTest, TheAppsSessionMigratesAndWritesOnlyWhatThePlayerChanged) {
    const std::filesystem::path home = dir_ / "session";
    const std::filesystem::path file = home / "config" / "spawnfield" / "settings.json";
    EarlierVersion oldest = EarlierVersions().front();
    Json earlier = EarlierFile(oldest);
    earlier["input"]["bindings"]["Reload"] = "T";
    WriteFile(file, earlier.dump());
    struct Env {
        const char* name;
        std::string was;
        bool had;
    };
    // Remembers the variables to put back. The text is copied because a later setenv may
    // invalidate getenv's pointer, and had tells an unset variable from an empty one.
    std::vector<Env> env;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
        const char* v = std::getenv(name);
        env.push_back({name, v ? v : "", v != nullptr});
    }
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    {
        // The scope ends the session, and with it the saving, before the environment is restored
        // and the file is read.
        app::AppOptions options;
        options.headless = true;
        options.dataDir = (home / "data").string();
        app::GameSession session(options);
        platform::Settings& s = session.GetEngine().System<platform::Settings>();
        EXPECT_EQ(s.Path(), file.string());
        s.SetInt("window.width", 1024);
        s.SetInt("window.height", 720);  // today's default: not written
    }
    // The checks above are EXPECTs, which don't return on failure, so a failed one still gets here
    // and later tests see the old environment.
    for (const Env& e : env) {
        if (e.had)
            ::setenv(e.name, e.was.c_str(), 1);
        else
            ::unsetenv(e.name);
    }
    // Width 1024 was set in the session and Reload came from the file. Height 720 and the old
    // bindings are left out as defaults.
    EXPECT_EQ(Json::parse(ReadFile(file)), (Json{{"version", 1},
                                                 {"window", {{"width", 1024}}},
                                                 {"input", {{"bindings", {{"Reload", "T"}}}}}}));
}

}  // namespace
