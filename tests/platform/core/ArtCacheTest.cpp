/*
 * Exercises a cache that keeps blocks of bytes on disk, each under a name and a version. The usual
 * path is to store an entry, alter its file behind the cache's back, and load it again. A whole
 * entry of the right version comes back; anything else is either a silent miss or damage, told
 * apart by the damaged count and the captured warnings. The tests that touch the disk each work in
 * a temporary folder of their own, emptied at the start.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ArtCache.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;
using platform::ArtCache;
using platform::LogCapture;
using platform::LogLevel;

// The i / 300 term keeps the pattern from simply repeating every 256 bytes: byte 44 is 308 mod 256
// = 52, while byte 300 is (2100 + 1) mod 256 = 53. Bytes that have moved by a whole period
// therefore still show up in a comparison.
const std::vector<std::uint8_t> kBytes = [] {
    std::vector<std::uint8_t> b(5000);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = std::uint8_t(i * 7 + i / 300);
    return b;
}();

// Copies the entry's content into a vector, so that it can be compared with what was stored.
std::vector<std::uint8_t> Bytes(const platform::ArtBytes& entry) {
    return {entry.Rest().begin(), entry.Rest().end()};
}

// Clears what an earlier run left but does not create the folder; a test that needs it beforehand
// makes it itself, and otherwise the cache has to. Two tests passing the same name would wipe each
// other's files.
fs::path Folder(const std::string& test) {
    const fs::path dir = fs::temp_directory_path() / ("spawnfield-artcache-" + test);
    fs::remove_all(dir);
    return dir;
}

// Reads the whole file, lets change edit it in memory and writes it back. The inner scope closes
// the reader before the same path is truncated, and the temporary writer is closed by the end of
// its statement, so the next Load sees the complete change.
void Rewrite(const std::string& path, const std::function<void(std::string&)>& change) {
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    change(text);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// What becomes of an entry stored as "v1" and then found in some state: handed out, read as a
// miss (made again, silently) or as damage (made again, with one warning).
struct Found {
    const char* name;
    const char* version;                       // asked for
    std::function<void(std::string&)> change;  // done to the file first (none: kept)
    // Both flags false means a plain miss, as for another version; the table never sets both.
    bool handedOut;
    bool damaged;
};

class ArtCacheFound : public ::testing::TestWithParam<Found> {};

TEST_P(ArtCacheFound, IsHandedOutOnlyWhenWholeAndOfTheSameVersionAndIsMadeAgainOtherwise) {
    const Found& f = GetParam();
    // Capturing starts before the cache is built, so the exact counts below include anything its
    // construction logs.
    LogCapture log;
    ArtCache cache(Folder(f.name).string());
    ASSERT_TRUE(cache.Store("ui/icon/home", "v1", kBytes));
    // An empty function tests as false, which leaves the file untouched for Kept and OtherVersion.
    if (f.change) Rewrite(cache.PathOf("ui/icon/home"), f.change);

    const auto got = cache.Load("ui/icon/home", f.version);
    EXPECT_EQ(got.has_value(), f.handedOut);
    if (got) {
        EXPECT_EQ(Bytes(*got), kBytes);
    }
    EXPECT_EQ(cache.Stats().damaged, f.damaged ? 1 : 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), f.damaged ? 1 : 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // Stored again, the entry is whole and of the version asked for.
    ASSERT_TRUE(cache.Store("ui/icon/home", f.version, kBytes));
    const auto again = cache.Load("ui/icon/home", f.version);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(Bytes(*again), kBytes);
}

// Cut, Empty and Grown change the file's length, while FlippedByte and OtherName keep it, so a
// check of the size alone would not catch those two. Each case's name also becomes its test name
// and its folder, so it must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    States, ArtCacheFound,
    ::testing::Values(
        Found{"Kept", "v1", {}, true, false}, Found{"OtherVersion", "v2", {}, false, false},
        Found{"Cut", "v1", [](std::string& t) { t.resize(t.size() - 100); }, false, true},
        Found{"Empty", "v1", [](std::string& t) { t.clear(); }, false, true},
        Found{"FlippedByte", "v1", [](std::string& t) { t[t.size() - 700] ^= 0x10; }, false, true},
        Found{"Grown", "v1", [](std::string& t) { t += "more"; }, false, true},
        Found{"Foreign", "v1", [](std::string& t) { t = "{\"prefs\": 1}\n"; }, false, true},
        // An entry of another name whose file took this name's place.
        Found{"OtherName", "v1",
              [](std::string& t) {
                  // Offset 8 is the h of home, so the file now claims to be ui/icon/Xome at the
                  // same length. This relies on the entry's file holding its name as plain text.
                  const auto at = t.find("ui/icon/home");
                  t[at + 8] = 'X';
              },
              false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArtCache, ManyDamagedEntriesWarnOnce) {
    LogCapture log;
    ArtCache cache(Folder("ManyDamaged").string());
    for (const char* name : {"a", "b", "c"}) {
        ASSERT_TRUE(cache.Store(name, "v1", kBytes));
        Rewrite(cache.PathOf(name), [](std::string& t) { t.resize(10); });
        EXPECT_FALSE(cache.Load(name, "v1"));
    }
    // All three losses are counted although only the first is announced, so the statistics stay
    // exact while the log stays short.
    EXPECT_EQ(cache.Stats().damaged, 3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A folder that cannot be made or written (here: a file stands where a folder must be, which
// binds root too) keeps nothing, says so once and loses nothing else.
TEST(ArtCache, AFolderThatCannotBeWrittenKeepsNothingAndWarnsOnce) {
    const fs::path dir = Folder("Unwritable");
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "not a folder";
    LogCapture log;
    ArtCache cache((dir / "file" / "art").string());
    EXPECT_FALSE(cache.Store("a", "v1", kBytes));
    EXPECT_FALSE(cache.Store("b", "v1", kBytes));
    EXPECT_FALSE(cache.Load("a", "v1"));
    // Only the two stores count as failed; the load that finds nothing is an ordinary miss.
    EXPECT_EQ(cache.Stats().failed, 2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

// Turning slashes into underscores would make both names ui_a_b, so the files need something more
// to tell them apart. The contents differ in length and value, so a mix-up shows in either load.
TEST(ArtCache, EntriesOfSimilarNamesKeepApartAndNoTemporaryFileStays) {
    const fs::path dir = Folder("Names");
    ArtCache cache(dir.string());
    const std::vector<std::uint8_t> other(10, 42);
    ASSERT_TRUE(cache.Store("ui/a_b", "v1", kBytes));
    ASSERT_TRUE(cache.Store("ui_a/b", "v1", other));
    EXPECT_EQ(Bytes(*cache.Load("ui/a_b", "v1")), kBytes);
    EXPECT_EQ(Bytes(*cache.Load("ui_a/b", "v1")), other);
    // The extension starts at the last dot, so a leftover such as x.art.tmp-99-0 would give
    // .tmp-99-0 and fail here.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().extension(), ".art") << e.path();
}

TEST(ArtCache, TemporaryFilesOfCutWritesGoOnceAnHourOldAndNoSooner) {
    const fs::path dir = Folder("Stale");
    fs::create_directories(dir);
    const fs::path stale = dir / "ui_a-0000000000000000.art.tmp-99-0";
    const fs::path fresh = dir / "ui_b-0000000000000000.art.tmp-98-0";
    std::ofstream(stale) << "cut";
    std::ofstream(fresh) << "being written";
    // Only the stale file is set back, by two hours; the fresh one keeps the time of its writing
    // just now, as if another process were still busy with it.
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(2));
    ArtCache cache(dir.string());
    ASSERT_TRUE(cache.Store("a", "v1", kBytes));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));
}

TEST(ArtCache, DefaultFolderFollowsTheXdgCacheHome) {
    const char* saved = std::getenv("XDG_CACHE_HOME");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string keep = saved ? saved : "";
    ::setenv("XDG_CACHE_HOME", "/somewhere/cache", 1);
    EXPECT_EQ(ArtCache::DefaultFolder(), "/somewhere/cache/spawnfield/art");
    ::unsetenv("XDG_CACHE_HOME");
    // With the variable unset the folder falls back to .cache under HOME, which can only be
    // checked where HOME is set and not empty.
    const char* home = std::getenv("HOME");
    if (home && *home) {
        EXPECT_EQ(ArtCache::DefaultFolder(), std::string(home) + "/.cache/spawnfield/art");
    }
    // The environment belongs to the whole process, so the old value is put back for later tests;
    // if there was none, the variable is already unset again.
    if (saved) ::setenv("XDG_CACHE_HOME", keep.c_str(), 1);
}

}  // namespace
