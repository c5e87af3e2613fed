/*
 * Checks reading, changing, saving and recovering the settings file. The usual path is to write a
 * file into the test's folder, call Restart so that a new engine loads it, then read through S()
 * and count the warnings in log_. Shutdown saves pending changes to the same path, so a test that
 * writes the file by hand must do so while the running settings have nothing unsaved, or Restart
 * would overwrite it. Defaults given through UseDefaults are passed again after a Restart wherever
 * a test needs them.
 */
#include "platform/core/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "TextFiles.h"
#include "support/EngineFixture.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

// The odd values are deliberate: 1080.0 is a float with an integral value, "music" is an int read
// as a float, "look" nests a table inside a table, and "bad" holds values that the typed reads
// must turn down.
constexpr const char* kSample = R"({
  "window": {"width": 1920, "height": 1080.0, "fullScreen": true, "title": "Spawnfield"},
  "audio": {"master": 0.8, "music": 1},
  "input": {"bindings": {"jump": "Space", "fire": "Mouse1", "look": {"invertY": false, "speed": 2}}},
  "ads": {"fill": [1, 0, 1]},
  "bad": {"width": "wide", "frac": 2.5, "huge": 1e12, "flag": 1}
})";

class SettingsTest : public testing_support::EngineFixture {
  protected:
    fs::path File() const { return dir_ / "config" / "settings.json"; }
    // Looked up on each call, because Restart replaces the engine; a reference kept across a
    // Restart would be stale.
    Settings& S() { return Settings::Current(); }
};

TEST_F(SettingsTest, AMissingFileGivesEveryDefaultQuietly) {
    EXPECT_EQ(S().Path(), File().string());
    EXPECT_EQ(S().LoadedFrom(), LoadSource::Defaults);
    EXPECT_EQ(S().GetInt("window.width", 1280), 1280);
    EXPECT_EQ(S().GetFloat("audio.master", 0.7f), 0.7f);
    EXPECT_TRUE(S().GetBool("window.vsync", true));
    EXPECT_EQ(S().GetString("window.title", "x"), "x");
    EXPECT_FALSE(S().GetJson("window"));
    EXPECT_TRUE(S().GetStringMap("input.bindings").empty());
    EXPECT_FALSE(S().Has("window"));
    EXPECT_EQ(log_->Count(LogLevel::Warning), 0);
    Restart();  // nothing changed: nothing is written
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(SettingsTest, DottedPathsReadTypedValues) {
    WriteFile(File(), kSample);
    Restart();
    EXPECT_EQ(S().LoadedFrom(), LoadSource::Main);
    EXPECT_EQ(S().GetInt("window.width", 1280), 1920);
    EXPECT_EQ(S().GetInt("window.height", 720), 1080);  // integral float accepted
    EXPECT_TRUE(S().GetBool("window.fullScreen"));
    EXPECT_EQ(S().GetString("window.title"), "Spawnfield");
    EXPECT_FLOAT_EQ(S().GetFloat("audio.master", 0), 0.8f);
    EXPECT_EQ(S().GetFloat("audio.music", 0), 1.f);  // an int read as float
    EXPECT_EQ(S().GetInt("window.width.deeper", 5), 5);
    // Paths with an empty part give the default without a warning when read, which the exact list
    // of warnings below confirms. Writing to such a path does warn; see
    // MalformedPathsAndNonFiniteFloatsAreRefused.
    EXPECT_EQ(S().GetInt("window..width", 5), 5);
    EXPECT_EQ(S().GetInt("", 5), 5);
    EXPECT_EQ(*S().GetJson("ads.fill"), "[1,0,1]");
    EXPECT_EQ(*S().GetJson("audio"), R"({"master":0.8,"music":1})");
    // Only the path through a number says anything: "window.width" holds no values.
    EXPECT_EQ(log_->Messages(LogLevel::Warning),
              std::vector<std::string>{"Settings: \"window.width\" is not an object; using the "
                                       "defaults of what it should hold"});
}

TEST_F(SettingsTest, AValueOfTheWrongTypeGivesTheDefaultWithOneWarningPerPath) {
    WriteFile(File(), kSample);
    Restart();
    struct Case {
        const char* path;
        int expected;
    };
    // Text, a fraction, a number beyond the int range and a whole object are all refused as ints.
    // Reading each twice must not warn twice: these four paths plus "bad.flag", "window.width" and
    // "window.title" make the seven warnings counted below.
    const Case ints[] = {{"bad.width", -1}, {"bad.frac", -1}, {"bad.huge", -1}, {"window", -1}};
    for (const auto& c : ints) {
        EXPECT_EQ(S().GetInt(c.path, -1), c.expected) << c.path;
        EXPECT_EQ(S().GetInt(c.path, -1), c.expected) << c.path;
    }
    EXPECT_FALSE(S().GetBool("bad.flag", false));
    EXPECT_EQ(S().GetString("window.width", "d"), "d");
    EXPECT_EQ(S().GetFloat("window.title", 3.f), 3.f);
    EXPECT_TRUE(S().GetStringMap("window.width").empty());
    EXPECT_EQ(log_->Count(LogLevel::Warning), 7);  // "window.width" warned once for both reads
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "\"bad.width\" is not an int"));
}

// A section of the wrong type is said once, however many of its values are read; the other
// sections are unaffected.
TEST_F(SettingsTest, ASectionOfTheWrongTypeIsReportedOnce) {
    WriteFile(File(), R"({"window": "big", "audio": {"music": 0.5}, "input": {"bindings": 3}})");
    Restart();
    // The second pass shows that warnings are remembered per section. Both "window.width" and
    // "window.fullScreen.always" fail at "window", so that is the path named, and only once.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(S().GetInt("window.width", 1280), 1280);
        EXPECT_FALSE(S().GetBool("window.fullScreen.always", false));
        EXPECT_TRUE(S().GetStringMap("input.bindings.jump").empty());
    }
    EXPECT_EQ(S().GetFloat("audio.music", 1.f), 0.5f);
    EXPECT_EQ(log_->Messages(LogLevel::Warning),
              (std::vector<std::string>{
                  "Settings: \"window\" is not an object; using the defaults of what it should "
                  "hold",
                  "Settings: \"input.bindings\" is not an object; using the defaults of what it "
                  "should hold"}));
}

TEST_F(SettingsTest, ARangedReadGivesTheDefaultForValuesOutsideTheLimits) {
    WriteFile(File(), R"({"window": {"w0": 0, "wNeg": -3, "wBig": 20000, "wOk": 640,
        "wText": "wide", "wEdge": 16384}, "input": {"s0": 0, "sNeg": -1.5, "sOk": 0.25}})");
    Restart();
    struct IntCase {
        const char* path;
        int expected;
        bool warns;
    };
    // Both limits are inclusive: 16384 is kept while 20000 falls back to 1280. A value of the
    // wrong type also warns, but a missing one doesn't, since absence is normal.
    const IntCase ints[] = {{"window.w0", 1280, true},      {"window.wNeg", 1280, true},
                            {"window.wBig", 1280, true},    {"window.wOk", 640, false},
                            {"window.wText", 1280, true},   {"window.wEdge", 16384, false},
                            {"window.missing", 1280, false}};
    for (const auto& c : ints) {
        // Counted afresh for each path, so a failure points to the path that warned too often or
        // not at all.
        const int before = log_->Count(LogLevel::Warning);
        EXPECT_EQ(S().GetInt(c.path, 1280, 1, 16384), c.expected) << c.path;
        EXPECT_EQ(S().GetInt(c.path, 1280, 1, 16384), c.expected) << c.path;  // warned once
        EXPECT_EQ(log_->Count(LogLevel::Warning), before + (c.warns ? 1 : 0)) << c.path;
    }
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "\"window.wNeg\" is -3, outside 1 to 16384"));
    EXPECT_EQ(S().GetFloat("input.s0", 1.f, 0.01f, 100.f), 1.f);
    EXPECT_EQ(S().GetFloat("input.sNeg", 1.f, 0.01f, 100.f), 1.f);
    EXPECT_EQ(S().GetFloat("input.sOk", 1.f, 0.01f, 100.f), 0.25f);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "\"input.sNeg\" is -1.5, outside 0.01 to 100"));
}

TEST_F(SettingsTest, ATableReadsAsAFlatMapOfStrings) {
    WriteFile(File(), kSample);
    Restart();
    // Nested tables are flattened with dotted keys relative to the path asked for, and scalars
    // become text: "look": {"speed": 2} gives "look.speed" = "2".
    std::map<std::string, std::string> expected = {
        {"fire", "Mouse1"}, {"jump", "Space"}, {"look.invertY", "false"}, {"look.speed", "2"}};
    EXPECT_EQ(S().GetStringMap("input.bindings"), expected);
}

TEST_F(SettingsTest, ChangesAreSavedAndReadBack) {
    WriteFile(File(), kSample);
    Restart();
    S().SetInt("window.width", 800);
    S().SetFloat("audio.sfx", 0.25f);
    S().SetBool("ads.enabled", false);
    S().SetString("services.remoteConfig.file", "remote.json");  // makes the objects on the way
    S().SetInt("window.title.size", 12);                         // replaces the string "title"
    // Replaces the whole table rather than merging: "fire" and "look" are gone after the restart.
    // The malformed text on the next line must leave this value in place.
    EXPECT_TRUE(S().SetJson("input.bindings", R"({"jump": "W"})"));
    EXPECT_FALSE(S().SetJson("input.bindings", "{not json"));
    EXPECT_TRUE(S().Remove("bad"));
    // False because removing "bad" has already taken its children with it.
    EXPECT_FALSE(S().Remove("bad.width"));
    EXPECT_FALSE(S().Remove("nothing.here"));
    EXPECT_TRUE(S().Changed());
    ASSERT_TRUE(S().Save());
    EXPECT_FALSE(S().Changed());

    Restart();
    EXPECT_EQ(S().GetInt("window.width"), 800);
    EXPECT_EQ(S().GetInt("window.height"), 1080);
    EXPECT_EQ(S().GetFloat("audio.sfx"), 0.25f);
    EXPECT_FALSE(S().GetBool("ads.enabled", true));
    EXPECT_EQ(S().GetString("services.remoteConfig.file"), "remote.json");
    EXPECT_EQ(S().GetInt("window.title.size"), 12);
    EXPECT_EQ(S().GetStringMap("input.bindings"),
              (std::map<std::string, std::string>{{"jump", "W"}}));
    EXPECT_FALSE(S().Has("bad"));
    // The save replaced a file that was already there, and the backup is left beside it.
    EXPECT_TRUE(fs::exists(File().string() + ".bak"));

    // Shutdown saves what changed.
    S().SetInt("audio.volume", 3);
    Restart();
    EXPECT_EQ(S().GetInt("audio.volume"), 3);
}

// Two versions of a game with different defaults, run one after the other.
SettingsDefaults DefaultsOf(int lookSpeed, const char* jump) {
    SettingsDefaults d;
    d.current = {
        {"look.speed", lookSpeed}, {"look.invert", false}, {"keys.jump", std::string(jump)}};
    return d;
}

TEST_F(SettingsTest, TheFileKeepsOnlyWhatDiffersSoLaterDefaultsReachTheRest) {
    S().UseDefaults(DefaultsOf(2, "Space"));
    EXPECT_EQ(S().GetInt("look.speed"), 2) << "a default reads without a stored value";
    EXPECT_EQ(S().GetStringMap("keys"), (std::map<std::string, std::string>{{"jump", "Space"}}));
    S().SetInt("look.speed", 2);  // the default: nothing to keep
    EXPECT_FALSE(S().Changed());
    S().SetBool("look.invert", true);
    S().SetString("keys.fire", "F");
    S().SetInt("look.speed", 5);
    ASSERT_TRUE(S().Save());
    // "keys.jump" is missing from the file because it was never set and still comes from the
    // defaults. The format version is written along with the values.
    EXPECT_EQ(
        nlohmann::json::parse(ReadFile(File())),
        nlohmann::json::parse(
            R"({"version": 1, "look": {"invert": true, "speed": 5}, "keys": {"fire": "F"}})"));

    // The next version changes its defaults: the player's values stay, the rest follow.
    Restart();
    // The stored speed 5 now equals the default, so it stops counting as stored, yet this alone
    // doesn't mark the settings as changed. "jump" was never stored and moves from "Space" to "J".
    S().UseDefaults(DefaultsOf(5, "J"));
    EXPECT_EQ(S().GetInt("look.speed"), 5);
    EXPECT_TRUE(S().GetBool("look.invert"));
    EXPECT_EQ(S().GetStringMap("keys"),
              (std::map<std::string, std::string>{{"fire", "F"}, {"jump", "J"}}));
    EXPECT_FALSE(S().Changed()) << "a versioned file is not migrated";

    // Set back to the default, a value leaves the file and follows later defaults again; so
    // does one that a later version made its default.
    EXPECT_FALSE(S().Stored("look.speed"));
    S().SetBool("look.invert", false);
    EXPECT_FALSE(S().Stored("look.invert"));
    ASSERT_TRUE(S().Save());
    // No defaults are given after this restart, so the Has checks below show what the file itself
    // holds.
    Restart();
    EXPECT_FALSE(S().Has("look.invert"));
    EXPECT_FALSE(S().Has("look.speed"));
    EXPECT_EQ(log_->Count(LogLevel::Warning), 0);
}

TEST_F(SettingsTest, TheFormatVersionIsReadAndAStrangeOneReported) {
    // A missing or unusable version counts as format 0 and only the unusable one warns. The speed
    // in each file equals the default of 2, so its disappearance from the file shows that a
    // migration took place; formats 1 and 9 keep it.
    struct Case {
        const char* file;
        int format;
        const char* warning;
    } cases[] = {
        {R"({"look": {"speed": 2}})", 0, nullptr},
        {R"({"version": 1, "look": {"speed": 2}})", 1, nullptr},
        {R"({"version": "one", "look": {"speed": 2}})", 0, "is not a format number"},
        {R"({"version": -1, "look": {"speed": 2}})", 0, "is not a format number"},
        {R"({"version": 9, "look": {"speed": 2}})", 9, "of a later format (9)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // log_ outlives the restarts, so without this the warnings of one case would be counted in
        // the next.
        log_->Clear();
        WriteFile(File(), c.file);
        Restart();
        EXPECT_EQ(S().LoadedFormat(), c.format);
        EXPECT_FALSE(S().Has("version")) << "the version is not a setting";
        S().UseDefaults(DefaultsOf(2, "Space"));
        EXPECT_EQ(S().GetInt("look.speed"), 2);
        EXPECT_EQ(log_->Count(LogLevel::Warning), c.warning ? 1 : 0);
        if (c.warning) {
            EXPECT_TRUE(log_->Contains(LogLevel::Warning, c.warning));
        }
        // An earlier file is migrated and saved at once: the default is gone from it.
        EXPECT_EQ(ReadFile(File()).find("speed") == std::string::npos, c.format == 0);
    }
}

TEST_F(SettingsTest, MalformedPathsAndNonFiniteFloatsAreRefused) {
    S().SetInt("a..b", 1);
    S().SetInt(".a", 1);
    S().SetInt("", 1);
    S().SetFloat("audio.master", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(S().SetJson("a..b", "1"));
    EXPECT_FALSE(S().Changed());
    // One for each refused call: three bad paths for SetInt, the infinity, which JSON can't
    // express, and the bad path for SetJson.
    EXPECT_EQ(log_->Count(LogLevel::Warning), 5);
}

TEST_F(SettingsTest, NothingIsStoredThatTheNextStartWouldRefuseAsTooDeep) {
    std::string deepPath = "a";
    // Ends with kLimits.maxDepth + 1 parts, one too many. With a limit of 4, the loop runs four
    // times and gives "a.a.a.a.a".
    for (int i = 1; i < Settings::kLimits.maxDepth + 1; ++i) deepPath += ".a";
    S().SetInt(deepPath, 1);
    std::string deepJson;
    // As many arrays as the limit allows on their own, but the value goes under "input.bindings",
    // and the levels above it count too.
    for (int i = 0; i < Settings::kLimits.maxDepth; ++i) deepJson = "[" + deepJson + "]";
    EXPECT_FALSE(S().SetJson("input.bindings", deepJson));
    EXPECT_FALSE(S().Changed());
    EXPECT_EQ(log_->Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "nested deeper than"));

    // The deepest that fits is kept and read back.
    deepJson = deepJson.substr(2, deepJson.size() - 4);
    // The root object and "input" take two levels, so two pairs of brackets were cut. With a limit
    // of 4, "[[[[]]]]" becomes "[[]]", and 2 + 2 levels just fit.
    ASSERT_TRUE(S().SetJson("input.bindings", deepJson));
    Restart();
    EXPECT_EQ(S().LoadedFrom(), LoadSource::Main);
    EXPECT_EQ(*S().GetJson("input.bindings"), deepJson);
}

// A damaged settings file is set aside with a warning, and the game starts on defaults.
struct DamagedSettings {
    const char* name;
    const char* text;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in its
    // messages; otherwise it would dump the struct's raw bytes.
    friend void PrintTo(const DamagedSettings& c, std::ostream* os) { *os << c.name; }
};

class SettingsDamageTest : public SettingsTest,
                           public ::testing::WithParamInterface<DamagedSettings> {};

// The damaged text must survive unchanged under the new name, so that a player's settings can
// still be recovered by hand.
TEST_P(SettingsDamageTest, IsMovedAsideAndDefaultsApply) {
    WriteFile(File(), GetParam().text);
    Restart();
    EXPECT_EQ(S().LoadedFrom(), LoadSource::Defaults);
    EXPECT_EQ(S().GetInt("window.width", 1280), 1280);
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(ReadFile(File().string() + ".corrupt-1"), GetParam().text);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "settings.json is damaged"));
}

// The last two are valid JSON but not objects. An empty file counts as damaged, unlike a missing
// one, which loads the defaults quietly.
const DamagedSettings kDamagedSettings[] = {
    {"Empty", ""},
    {"Truncated", R"({"window": {"width": 19)"},
    {"NotJson", "width = 1920\n"},
    {"TopLevelArray", "[1, 2]"},
    {"TopLevelNumber", "42"},
};

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, SettingsDamageTest, ::testing::ValuesIn(kDamagedSettings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, WorksWithoutAnEngineAndReportsAFailedSave) {
    WriteFile(dir_ / "blocker", "a file where a folder should be");
    // The parent of this path is a regular file, so the folder can't be made and the save must
    // fail. The change stays in memory and stays marked as unsaved.
    Settings standalone((dir_ / "blocker" / "settings.json").string());
    standalone.SetInt("window.width", 640);
    ExpectError("Settings: could not save");
    EXPECT_FALSE(standalone.Save());
    EXPECT_TRUE(standalone.Changed());
    EXPECT_EQ(standalone.GetInt("window.width"), 640);
    // A retry that fails the same way (the save at shutdown) is not reported again.
    EXPECT_FALSE(standalone.Save());
    EXPECT_EQ(log_->Count(LogLevel::Error), 1);
    // With the file out of the way, the same object can make the folder and save, so an earlier
    // failure doesn't block later attempts.
    std::filesystem::remove(dir_ / "blocker");
    EXPECT_TRUE(standalone.Save());
    EXPECT_FALSE(standalone.Changed());
}

}  // namespace
