/*
 * Drives the PlayerPrefs calls and the store behind them against a real prefs.json, mostly by
 * saving or planting a file, restarting the engine and reading the result back. Snapshots compare
 * a store's whole contents, so a blend of two saves cannot pass for either. Parameterized suites
 * cover interrupted writes, damaged files and single bad values. The other tests cover types, the
 * moments when a save happens, the backup, counters and files from newer layouts.
 */
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <variant>

#include "TextFiles.h"
#include "support/EngineFixture.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Everything a store holds, for comparing whole states.
using Snapshot = std::map<std::string, std::variant<int, float, std::string>>;

// A getter returns its default when the key holds another type, so the type is found by probing
// with unlikely defaults. Strings are tried first, then ints, and what remains is a float. The int
// probe uses two defaults because a stored -77 equals the first one but still differs from -78.
// The string "\x01" serves as a marker, so a snapshot must not contain it as a value.
Snapshot Take(const PlayerPrefsStore& store) {
    Snapshot s;
    for (const auto& key : store.Keys()) {
        if (store.GetString(key, "\x01") != "\x01")
            s[key] = store.GetString(key);
        else if (store.GetInt(key, -77) != -77 || store.GetInt(key, -78) != -78)
            s[key] = store.GetInt(key);
        else
            s[key] = store.GetFloat(key);
    }
    return s;
}

// Clearing first makes the store equal to the snapshot instead of a merge: going from kOld to kNew
// has to lose "sensitivity". get_if gives null for the alternatives not held, so one setter runs
// per key.
void Apply(PlayerPrefsStore& store, const Snapshot& s) {
    store.DeleteAll();
    for (const auto& [key, v] : s) {
        if (auto* i = std::get_if<int>(&v)) store.SetInt(key, *i);
        if (auto* f = std::get_if<float>(&v)) store.SetFloat(key, *f);
        if (auto* t = std::get_if<std::string>(&v)) store.SetString(key, *t);
    }
}

using testing_support::ReadFile;
using testing_support::WriteFile;

// The two states differ in every way a key can: "Map" changes, "sensitivity" goes, "StartGame_5"
// and "Tutorial" appear and "StartGame_2" stays. A partly applied save therefore equals neither.
const Snapshot kOld = {{"Map", std::string("Game_2")}, {"StartGame_2", 4}, {"sensitivity", 0.5f}};
const Snapshot kNew = {{"Map", std::string("Game_5")},
                       {"StartGame_2", 4},
                       {"StartGame_5", 1},
                       {"Tutorial", std::string("done")}};

class PlayerPrefsTest : public testing_support::EngineFixture {
  protected:
    fs::path Prefs() const { return dir_ / "data" / "prefs.json"; }
    PlayerPrefsStore& Store() { return engine().System<PlayerPrefsStore>(); }
};

TEST_F(PlayerPrefsTest, AValueReadAsAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetInt("i", 7);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", "done");

    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), 7);
    // Numbers are not converted between types: the stored int 7 gives the default here, not 7.0.
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");

    EXPECT_EQ(PlayerPrefs::GetFloat("f", -1.f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");

    EXPECT_EQ(PlayerPrefs::GetString("s", "d"), "done");
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.f), -1.f);

    // A missing key reads as the getters' own defaults, and presence does not depend on type.
    EXPECT_EQ(PlayerPrefs::GetInt("StartGame_1"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("Map"), "");
    EXPECT_TRUE(PlayerPrefs::HasKey("s"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Tutorial"));

    // Writing another type replaces the value rather than sitting beside it.
    PlayerPrefs::SetString("i", "");
    EXPECT_TRUE(PlayerPrefs::HasKey("i"));
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    // An empty string is a stored value, so it comes back in place of the default "d".
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "");
}

TEST_F(PlayerPrefsTest, ValuesSurviveARestartSavedAtShutdown) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The extreme ints catch a detour through float, which would round the largest one up to
    // 2147483648.
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetFloat("third", 1.f / 3.f);
    // JSON has no number form for NaN or infinity, so these two check that the store's own way of
    // writing them reads back.
    PlayerPrefs::SetFloat("nan", nan);
    PlayerPrefs::SetFloat("-inf", -inf);
    PlayerPrefs::SetString("text", "quote \" slash \\ newline \n ünï");
    PlayerPrefs::SetString("gone", "x");
    PlayerPrefs::DeleteKey("gone");

    Restart();  // no explicit Save: shutdown saves

    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("third"), 1.f / 3.f);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("-inf"), -inf);
    EXPECT_EQ(PlayerPrefs::GetString("text"), "quote \" slash \\ newline \n ünï");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(Store().LoadedFrom(), LoadSource::Main);

    // Emptying the store must also reach the disk at shutdown; otherwise the values saved by the
    // first restart would return.
    PlayerPrefs::DeleteAll();
    Restart();
    EXPECT_TRUE(Store().Keys().empty());
    EXPECT_EQ(log_->Count(LogLevel::Warning), 0);
}

TEST_F(PlayerPrefsTest, PausingTheApplicationSavesAndResumingDoesNot) {
    PlayerPrefs::SetString("Map", "Game_3");
    engine().SetApplicationPaused(true);
    // The save has finished by the time the pause call returns, so the file can be read straight
    // away.
    EXPECT_FALSE(Store().Dirty());
    EXPECT_NE(ReadFile(Prefs()).find("Game_3"), std::string::npos);

    PlayerPrefs::SetString("Map", "Game_4");
    engine().SetApplicationPaused(false);
    // Resuming leaves the new value in memory alone: the store stays dirty and the file still
    // lacks "Game_4".
    EXPECT_TRUE(Store().Dirty());
    EXPECT_EQ(ReadFile(Prefs()).find("Game_4"), std::string::npos);
}

class WritesOnPause : public Component {
  public:
    void OnApplicationPause(bool paused) override {
        if (paused) PlayerPrefs::SetInt("DieGame_1", 7);
    }
};

// This fixes the order inside a pause: component hooks run first and the save follows. The other
// way round, "DieGame_1" would miss the file and leave the store dirty.
TEST_F(PlayerPrefsTest, WhatAComponentWritesInItsPauseHookIsInThePauseSave) {
    Entity::Create("Writer").AddComponent<WritesOnPause>();
    engine().SetApplicationPaused(true);
    EXPECT_FALSE(Store().Dirty());
    EXPECT_NE(ReadFile(Prefs()).find("DieGame_1"), std::string::npos);
}

// The first save writes kOld and the second moves it to the backup while writing kNew. With the
// main file removed, the load has to fall back to that backup and report it as the source.
TEST_F(PlayerPrefsTest, TheBackupHoldsThePreviousSave) {
    Apply(Store(), kOld);
    ASSERT_TRUE(PlayerPrefs::Save());
    Apply(Store(), kNew);
    ASSERT_TRUE(PlayerPrefs::Save());

    fs::remove(Prefs());
    Restart();
    EXPECT_EQ(Take(Store()), kOld);
    EXPECT_EQ(Store().LoadedFrom(), LoadSource::Backup);
}

// A write interrupted at each of its steps, by an I/O failure or by the process dying there:
// a fresh engine on the same folder reads the whole old state or the whole new one.
struct InterruptCase {
    const char* name;
    WriteStep step;
    // Fail stands for an I/O error that the store survives, logs and tidies up after. Crash stands
    // for the process dying at that step, so nothing is logged and leftovers are dealt with by the
    // next start.
    WriteFault fault;
    bool hadOldFile;
    bool expectNew;  // otherwise the old state (empty when there was no old file)
    friend void PrintTo(const InterruptCase& c, std::ostream* os) { *os << c.name; }
};

class PlayerPrefsInterruptTest : public PlayerPrefsTest,
                                 public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(PlayerPrefsInterruptTest, AFreshEngineReadsTheOldOrTheNewValuesNeverAMix) {
    const InterruptCase& c = GetParam();
    if (c.hadOldFile) {
        Apply(Store(), kOld);
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    // With no old file this snapshot is empty, which lets the comparison at the end serve the
    // first save as well.
    const Snapshot before = Take(Store());
    const std::string oldText = c.hadOldFile ? ReadFile(Prefs()) : "";

    Apply(Store(), kNew);
    // The steps before the chosen one really run, so the folder holds just what an interruption at
    // that point would leave.
    Store().SetWriteFaultHook(
        [&](WriteStep s) { return s == c.step ? c.fault : WriteFault::None; });
    if (c.fault == WriteFault::Fail) ExpectError("could not save");
    // False is expected even at the Renamed step, where the new text is already in place.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(log_->Count(LogLevel::Error), c.fault == WriteFault::Fail ? 1 : 0);

    Snapshot inMemory = Take(Store());
    if (c.fault == WriteFault::Fail) {
        // A write that failed before its rename leaves the old file as it was, and no temp.
        if (!c.expectNew) {
            // A fault after the rename is left out of this check because the main file has changed
            // by then.
            EXPECT_EQ(ReadFile(Prefs()), oldText);
        }
        EXPECT_TRUE(testing_support::TempFilesBeside(Prefs()).empty());
        // Nothing is lost: the values stay, and the next save, once the fault is gone, lands.
        EXPECT_EQ(inMemory, kNew);
        // An empty hook removes the fault, so the retry runs through all its steps.
        Store().SetWriteFaultHook({});
        EXPECT_TRUE(PlayerPrefs::Save());
        Restart();
        EXPECT_EQ(Take(Store()), kNew);
        return;
    }

    // The hook is not cleared before this restart, unlike in the failing branch. A completed save
    // at shutdown would put kNew on disk and hide what the crash left behind.
    Restart();
    EXPECT_EQ(Take(Store()), c.expectNew ? kNew : before);
    // After a crash the temp file may still be there, and the next start has to remove it.
    EXPECT_TRUE(testing_support::TempFilesBeside(Prefs()).empty());
    // Reading a key as another type logs a warning, as the probing in Take can do. So the check
    // looks for warnings that name the file instead of expecting none.
    for (const std::string& warning : log_->Messages(LogLevel::Warning))
        EXPECT_EQ(warning.find("prefs.json"), std::string::npos) << warning;
}

// The rename is the point of no return: both Renamed rows expect the new state, and the rows for
// earlier steps expect the old one. The first save ever has no old file, so its crash before the
// rename must leave an empty store.
const InterruptCase kInterrupts[] = {
    {"CrashAfterTempWritten", WriteStep::TempWritten, WriteFault::Crash, true, false},
    {"CrashAfterTempSynced", WriteStep::TempSynced, WriteFault::Crash, true, false},
    {"CrashAfterBackupKept", WriteStep::BackupKept, WriteFault::Crash, true, false},
    {"CrashAfterRenamed", WriteStep::Renamed, WriteFault::Crash, true, true},
    {"CrashOfTheFirstSaveEver", WriteStep::TempSynced, WriteFault::Crash, false, false},
    {"FailureAfterTempWritten", WriteStep::TempWritten, WriteFault::Fail, true, false},
    {"FailureAfterTempSynced", WriteStep::TempSynced, WriteFault::Fail, true, false},
    {"FailureAfterBackupKept", WriteStep::BackupKept, WriteFault::Fail, true, false},
    {"FailureAfterRenamed", WriteStep::Renamed, WriteFault::Fail, true, true},
};

// The row's name becomes part of the test name, so names must be unique and free of spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(EveryStep, PlayerPrefsInterruptTest, ::testing::ValuesIn(kInterrupts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, AnUnwritableFolderIsAnErrorNotASuccess) {
    // A regular file in the path makes creating the folder below it fail even for root, which
    // permission bits would not stop.
    WriteFile(dir_ / "blocker", "a file where a folder should be");
    EngineOptions o;
    o.dataDir = (dir_ / "blocker" / "data").string();
    o.configDir = (dir_ / "config").string();
    o.stateDir = (dir_ / "state").string();
    // The static PlayerPrefs calls below reach this second engine's store, as the failing save
    // shows, while the fixture's engine still exists.
    auto other = std::make_unique<Engine>(o);

    ExpectError("PlayerPrefs: could not save");
    PlayerPrefs::SetInt("Rate", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    // A failed save must not cost the value in memory.
    EXPECT_EQ(PlayerPrefs::GetInt("Rate"), 1);
    other.reset();  // its shutdown save fails the same way and is not reported again
    EXPECT_EQ(log_->Count(LogLevel::Error), 1);
}

TEST_F(PlayerPrefsTest, AStoreTooLargeToReadBackIsNotSaved) {
    PlayerPrefs::SetInt("Rate", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string saved = ReadFile(Prefs());
    // 2 << 20 is 2097152 bytes, twice the limit named in the error, so the text is too large
    // whatever the JSON around it adds.
    PlayerPrefs::SetString("blob", std::string(2 << 20, 'x'));
    ExpectError("larger than 1048576 bytes");
    EXPECT_FALSE(PlayerPrefs::Save());
    // The refusal comes without touching the good file, and the store stays dirty so that a later
    // save still writes. Removing the large value is enough to make that save succeed.
    EXPECT_EQ(ReadFile(Prefs()), saved);
    EXPECT_TRUE(Store().Dirty());
    PlayerPrefs::DeleteKey("blob");
    EXPECT_TRUE(PlayerPrefs::Save());
}

// A damaged prefs file is moved aside with a warning; the backup is used when good.
struct DamageCase {
    const char* name;
    // Turns the text of a good file into the damaged one. A plain function pointer is enough
    // because the lambdas in the table capture nothing.
    std::string (*damage)(const std::string& goodText);
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

class PlayerPrefsDamageTest : public PlayerPrefsTest,
                              public ::testing::WithParamInterface<DamageCase> {};

// The rows run from no text at all to valid JSON of the wrong shape: an array at the top level
// counts as damage too. BinaryGarbage passes its length of 4 because it begins with a zero byte;
// without the length the string would end there and repeat the Empty row.
const DamageCase kDamage[] = {
    {"Empty", [](const std::string&) { return std::string(); }},
    {"Truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"NotJson", [](const std::string&) { return std::string("StartGame_1=3\n"); }},
    {"BinaryGarbage", [](const std::string&) { return std::string("\x00\xff\xfe{", 4); }},
    {"TopLevelArray", [](const std::string&) { return std::string("[1, 2, 3]"); }},
};

// Two saves are needed so that a backup exists: it holds kOld while the main file holds kNew.
// Damaging the main file therefore costs the latest save, and kOld is the expected result.
TEST_P(PlayerPrefsDamageTest, TheBackupIsUsedWhenGood) {
    Apply(Store(), kOld);
    ASSERT_TRUE(PlayerPrefs::Save());
    Apply(Store(), kNew);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string damaged = GetParam().damage(ReadFile(Prefs()));
    // The store is clean after the save above, so the shutdown inside Restart does not write over
    // the planted damage. An unsaved change here would put a good file back and defeat the test.
    WriteFile(Prefs(), damaged);

    Restart();
    EXPECT_EQ(Take(Store()), kOld);
    EXPECT_EQ(Store().LoadedFrom(), LoadSource::Backup);
    // The damaged bytes are kept exactly as found, so they can still be examined or rescued by
    // hand.
    EXPECT_EQ(ReadFile(Prefs().string() + ".corrupt-1"), damaged);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "prefs.json is damaged"));

    // The restored values are written back in place of the damaged file.
    Restart();
    EXPECT_EQ(Store().LoadedFrom(), LoadSource::Main);
    EXPECT_EQ(Take(Store()), kOld);
}

TEST_P(PlayerPrefsDamageTest, DefaultsAreUsedWithoutABackup) {
    Apply(Store(), kNew);
    ASSERT_TRUE(PlayerPrefs::Save());  // the first save leaves no backup
    ASSERT_FALSE(fs::exists(Prefs().string() + ".bak"));
    const std::string damaged = GetParam().damage(ReadFile(Prefs()));
    WriteFile(Prefs(), damaged);

    Restart();
    // With neither file usable the store starts empty, and the save at the end shows that it still
    // works normally afterwards.
    EXPECT_TRUE(Store().Keys().empty());
    EXPECT_EQ(Store().LoadedFrom(), LoadSource::Defaults);
    EXPECT_EQ(ReadFile(Prefs().string() + ".corrupt-1"), damaged);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "starting from defaults"));
    PlayerPrefs::SetInt("StartGame_1", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PlayerPrefsDamageTest, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

// One value that does not fit its section is dropped on its own with a warning; every other
// value, the tutorial flag among them, is kept.
struct BadValueCase {
    const char* name;
    std::string file;
    // Part of the expected warning, matched as a substring of the logged message.
    const char* warning;
    friend void PrintTo(const BadValueCase& c, std::ostream* os) { *os << c.name; }
};

class PlayerPrefsBadValueTest : public PlayerPrefsTest,
                                public ::testing::WithParamInterface<BadValueCase> {};

// The files share "Game_1" as 2 and "Tutorial" as "done", the values that must survive, and none
// may end up with "StartGame_1". 4294967296 is 2 to the power of 32, which would turn into 0 if it
// were cut to 32 bits instead of being range checked. When a key appears under two types, the int
// is kept.
const BadValueCase kBadValues[] = {
    {"StringWhereAnIntBelongs",
     R"({"version": 1, "int": {"StartGame_1": "3", "Game_1": 2}, "string": {"Tutorial": "done"}})",
     "\"StartGame_1\" is not a valid int"},
    {"IntOutOfRange",
     R"({"int": {"StartGame_1": 4294967296, "Game_1": 2}, "string": {"Tutorial": "done"}})",
     "\"StartGame_1\" is not a valid int"},
    {"FloatThatIsText",
     R"({"int": {"Game_1": 2}, "float": {"StartGame_1": "fast"}, "string": {"Tutorial": "done"}})",
     "\"StartGame_1\" is not a valid float"},
    {"SectionNotAnObject",
     R"({"int": {"Game_1": 2}, "float": [0.5], "string": {"Tutorial": "done"}})",
     "\"float\" is not an object"},
    {"KeyWithTwoTypes", R"({"int": {"Game_1": 2}, "string": {"Tutorial": "done", "Game_1": "2"}})",
     "\"Game_1\" has two types; kept an int"},
    {"HugeMemberOfANewerLayout",
     R"({"version": 2, "int": {"Game_1": 2}, "string": {"Tutorial": "done"}, "blob": [)" +
         [] {
             // Builds 40000 times "1," and closes with "1]}", so the array has 40001 elements and
             // no trailing comma. The file stays valid JSON, and its size is what the store
             // objects to.
             std::string ones;
             for (int i = 0; i < 40000; ++i) ones += "1,";
             return ones + "1]}";
         }(),
     "\"blob\" is more than this build keeps"},
};

TEST_P(PlayerPrefsBadValueTest, DropsThatValueAndKeepsTheRest) {
    // Nothing has been set in the running store, and the test relies on its shutdown leaving this
    // planted file alone.
    WriteFile(Prefs(), GetParam().file);
    Restart();
    EXPECT_EQ(Store().LoadedFrom(), LoadSource::Main);
    EXPECT_TRUE(PlayerPrefs::HasKey("Tutorial"));
    EXPECT_EQ(PlayerPrefs::GetString("Tutorial"), "done");
    EXPECT_EQ(PlayerPrefs::GetInt("Game_1"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("StartGame_1"));
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, GetParam().warning));
    // One bad value is not damage to the file: the load still counts as Main and nothing is moved
    // aside.
    EXPECT_FALSE(fs::exists(Prefs().string() + ".corrupt-1"));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PlayerPrefsBadValueTest, ::testing::ValuesIn(kBadValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, AKeyReadAsAnotherTypeIsSaidOnceUntilItIsWrittenAgain) {
    PlayerPrefs::SetString("Rate", "yes");
    // Game code may read a key in every frame, so three mismatched reads must give one warning,
    // not three.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(PlayerPrefs::GetInt("Rate"), 0);
    EXPECT_EQ(log_->Messages(LogLevel::Warning),
              std::vector<std::string>{
                  "PlayerPrefs: \"Rate\" holds a string, not an int; using the default"});
    // Writing the key resets that memory, so the next mismatched read warns again and the count
    // reaches 2.
    PlayerPrefs::SetFloat("Rate", 1.f);
    EXPECT_EQ(PlayerPrefs::GetString("Rate", "d"), "d");
    EXPECT_EQ(log_->Count(LogLevel::Warning), 2);
}

// Counters stop at the largest int rather than wrapping to a negative number.
TEST_F(PlayerPrefsTest, IncrementCountsUpAndStaysAtTheLargestInt) {
    const int max = std::numeric_limits<int>::max();
    EXPECT_EQ(PlayerPrefs::IncrementInt("n"), 1) << "a missing key counts from 0";
    // Starting one below the limit covers both sides of it: the first call reaches the largest int
    // and the second stays there.
    PlayerPrefs::SetInt("n", max - 1);
    EXPECT_EQ(PlayerPrefs::IncrementInt("n"), max);
    EXPECT_EQ(PlayerPrefs::IncrementInt("n"), max);
    EXPECT_EQ(PlayerPrefs::GetInt("n"), max);
    // The stop applies to the upper end alone; the smallest int counts up like other values.
    PlayerPrefs::SetInt("m", std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::IncrementInt("m"), std::numeric_limits<int>::min() + 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("n"), max);
}

// A file of a later layout keeps what it holds, its own members included, and is never
// written back as an older version.
TEST_F(PlayerPrefsTest, AFileOfANewerVersionIsKeptAndSavedAsThatVersion) {
    WriteFile(Prefs(), R"({"version": 3, "int": {"Game_1": 4}, "string": {"Tutorial": "done"},
                           "cloud": {"slot": 2}})");
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Game_1"), 4);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "newer version of the game (version 3)"));
    EXPECT_EQ(PlayerPrefs::GetString("Tutorial"), "done");
    // The change from 4 to 5 makes the store dirty, so the save really rewrites the file. Version
    // 3 and the unknown "cloud" member must come through that rewrite.
    PlayerPrefs::IncrementInt("Game_1");
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string saved = ReadFile(Prefs());
    EXPECT_NE(saved.find("\"version\": 3"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"cloud\""), std::string::npos) << saved;
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Game_1"), 5);
}

TEST_F(PlayerPrefsTest, ADamagedBackupIsAlsoSetAsideAndEarlierCopiesAreKept) {
    WriteFile(Prefs(), "{");
    WriteFile(Prefs().string() + ".bak", "");
    // The first free number is used: with corrupt-1 taken, the main file goes to corrupt-2. The
    // backup is numbered under its own name and so begins at 1.
    WriteFile(Prefs().string() + ".corrupt-1", "an older damaged copy");

    Restart();
    EXPECT_TRUE(Store().Keys().empty());
    EXPECT_EQ(ReadFile(Prefs().string() + ".corrupt-1"), "an older damaged copy");
    EXPECT_EQ(ReadFile(Prefs().string() + ".corrupt-2"), "{");
    EXPECT_TRUE(fs::exists(Prefs().string() + ".bak.corrupt-1"));
    // With nothing restored, no new main file is written, unlike after a load from the backup.
    EXPECT_FALSE(fs::exists(Prefs()));
}

}  // namespace
