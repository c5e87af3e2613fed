// The engine's two readers of player files, settings and preferences, against files a broken
// disk, another program or a curious player can leave: every case starts, and says what it did.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "Permissions.h"
#include "TextFiles.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Settings.h"
#include "support/EngineFixture.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

enum class Reader { Settings, Prefs };

// What the run must do with the file it finds.
enum class Outcome {
    Loads,        ///< the file's values are used and saves replace it
    SetAside,     ///< renamed to .corrupt-1; defaults; saves write a new file
    Kept,         ///< left exactly as it is; defaults; nothing is saved over it
    LoadsNoSave,  ///< the values are used; saving fails with an error, the file stays
};

constexpr int kWidth = 900, kDefaultWidth = 1280;  // settings: window.width
constexpr int kRate = 3;                           // prefs: "Rate"

std::string ValidText(Reader r) {
    return r == Reader::Settings ? R"({"window": {"width": 900}})"
                                 : R"({"version": 1, "int": {"Rate": 3}})";
}

std::string Nested(int levels, const std::string& open, const std::string& close) {
    std::string s;
    s.reserve(levels * (open.size() + close.size()));
    for (int i = 0; i < levels; ++i) s += open;
    for (int i = 0; i < levels; ++i) s += close;
    return s;
}

struct Hostile {
    const char* name;
    // Puts the hostile thing at file; returns the bytes it holds when it is a regular file.
    std::string (*make)(const fs::path& file, Reader r);
    Outcome settings, prefs;
    const char* warning;  // part of the warning the run must give
    friend void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }
};

void PrintTo(Reader r, std::ostream* os) {
    *os << (r == Reader::Settings ? "Settings" : "Prefs");
}

std::string Write(const fs::path& file, const std::string& text) {
    WriteFile(file, text);
    return text;
}

const Hostile kHostile[] = {
    {"NestedDeep",
     [](const fs::path& f, Reader) { return Write(f, "{\"a\":" + Nested(100000, "[", "]") + "}"); },
     Outcome::SetAside, Outcome::SetAside, "nested deeper than"},
    {"NestedDeepUnderBindings",
     [](const fs::path& f, Reader) {
         return Write(
             f, R"({"input": {"bindings": {"Jump": )" + Nested(100000, "{\"a\":", "}") + "}}}");
     },
     Outcome::SetAside, Outcome::SetAside, "nested deeper than"},
    {"Huge",
     [](const fs::path& f, Reader) {
         return Write(f, "{\"pad\": \"" + std::string(2 << 20, 'x') + "\"}");
     },
     Outcome::SetAside, Outcome::SetAside, "larger than 1048576 bytes"},
    {"Empty", [](const fs::path& f, Reader) { return Write(f, ""); }, Outcome::SetAside,
     Outcome::SetAside, "empty file"},
    {"Truncated",
     [](const fs::path& f, Reader r) {
         const std::string good = ValidText(r);
         return Write(f, good.substr(0, good.size() / 2));
     },
     Outcome::SetAside, Outcome::SetAside, "not valid JSON"},
    {"Binary", [](const fs::path& f, Reader) { return Write(f, std::string("\x00\xff\xfe{", 4)); },
     Outcome::SetAside, Outcome::SetAside, "not valid JSON"},
    {"WrongTypes",
     [](const fs::path& f, Reader r) {
         // Each value is taken on its own: a wrong one reads as its default (settings) or is
         // dropped (prefs); the rest load.
         return Write(f, r == Reader::Settings
                             ? R"({"window": {"width": 900, "fullscreen": "yes"}})"
                             : R"({"version": 1, "int": {"Rate": 3, "Game_1": "3"}})");
     },
     Outcome::Loads, Outcome::Loads, "is not"},
    {"LinkToDevice",
     [](const fs::path& f, Reader) {
         fs::create_directories(f.parent_path());
         fs::create_symlink("/dev/zero", f);
         return std::string();
     },
     Outcome::Kept, Outcome::Kept, "a character device, not a regular file"},
    {"NamedPipe",
     [](const fs::path& f, Reader) {
         fs::create_directories(f.parent_path());
         EXPECT_EQ(::mkfifo(f.c_str(), 0644), 0);
         return std::string();
     },
     Outcome::Kept, Outcome::Kept, "a named pipe, not a regular file"},
    {"Unreadable",
     [](const fs::path& f, Reader r) {
         std::string text = Write(f, ValidText(r));
         fs::permissions(f, fs::perms::none);
         return text;
     },
     Outcome::Kept, Outcome::Kept, "(Permission denied)"},
    {"FolderInItsPlace",
     [](const fs::path& f, Reader) {
         fs::create_directories(f / "inside");
         return std::string();
     },
     Outcome::Kept, Outcome::Kept, "a folder, not a regular file"},
    {"ReadOnlyFolder",
     [](const fs::path& f, Reader r) {
         std::string text = Write(f, ValidText(r));
         fs::permissions(f.parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                              fs::perms::group_read | fs::perms::group_exec);
         return text;
     },
     Outcome::LoadsNoSave, Outcome::LoadsNoSave, nullptr},
};

class HostileFilesTest : public testing_support::EngineFixture,
                         public ::testing::WithParamInterface<std::tuple<Reader, Hostile>> {
  protected:
    Reader R() const { return std::get<0>(GetParam()); }
    const Hostile& H() const { return std::get<1>(GetParam()); }
    Outcome Expected() const { return R() == Reader::Settings ? H().settings : H().prefs; }
    fs::path File() const {
        return R() == Reader::Settings ? dir_ / "config" / "settings.json"
                                       : dir_ / "data" / "prefs.json";
    }

    // Makes the reader load the file; returns the value it read (the file's or the default).
    int LoadedValue() {
        if (R() == Reader::Settings) {
            Settings& s = Settings::Current();
            s.GetBool("window.fullscreen");  // reads the wrongly typed value of WrongTypes
            return s.GetInt("window.width", kDefaultWidth);
        }
        return PlayerPrefs::GetInt("Rate");
    }
    int FileValue() const { return R() == Reader::Settings ? kWidth : kRate; }
    int DefaultValue() const { return R() == Reader::Settings ? kDefaultWidth : 0; }
    bool ChangeAndSave() {
        if (R() == Reader::Settings) {
            Settings::Current().SetInt("window.width", 777);
            return Settings::Current().Save();
        }
        PlayerPrefs::SetInt("Rate", 9);
        return PlayerPrefs::Save();
    }
    LoadSource Source() {
        return R() == Reader::Settings ? Settings::Current().LoadedFrom()
                                       : engine().System<PlayerPrefsStore>().LoadedFrom();
    }

    void TearDown() override {
        // Gives the fixture back a folder it can remove.
        std::error_code ec;
        fs::permissions(File().parent_path(), fs::perms::owner_all, fs::perm_options::add, ec);
        if (fs::is_regular_file(fs::symlink_status(File(), ec)))
            fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write, ec);
        EngineFixture::TearDown();
    }
};

TEST_P(HostileFilesTest, StartsAndDoesWhatTheCaseNames) {
    const Hostile& h = H();
    testing_support::PermissionBitsBind bits;
    const bool needsBits =
        std::string(h.name) == "Unreadable" || std::string(h.name) == "ReadOnlyFolder";
    if (needsBits && !bits.Binds()) GTEST_SKIP() << "permission bits cannot be made to bind here";
    const std::string bytes = h.make(File(), R());
    const fs::file_status kindBefore = fs::symlink_status(File());
    if (Expected() == Outcome::LoadsNoSave) ExpectError("could not save");

    Restart();
    const int value = LoadedValue();
    if (h.warning) {
        EXPECT_TRUE(log_->Contains(LogLevel::Warning, h.warning)) << h.warning;
    }

    switch (Expected()) {
        case Outcome::Loads:
            EXPECT_EQ(value, FileValue());
            EXPECT_EQ(Source(), LoadSource::Main);
            EXPECT_TRUE(ChangeAndSave());
            break;
        case Outcome::SetAside:
            EXPECT_EQ(value, DefaultValue());
            EXPECT_EQ(Source(), LoadSource::Defaults);
            EXPECT_FALSE(fs::exists(File()));
            EXPECT_EQ(ReadFile(File().string() + ".corrupt-1"), bytes);
            EXPECT_TRUE(ChangeAndSave());
            break;
        case Outcome::Kept:
            EXPECT_EQ(value, DefaultValue());
            EXPECT_EQ(Source(), LoadSource::Unreadable);
            EXPECT_FALSE(ChangeAndSave());
            EXPECT_EQ(log_->Count(LogLevel::Error), 0);
            break;
        case Outcome::LoadsNoSave:
            EXPECT_EQ(value, FileValue());
            EXPECT_FALSE(ChangeAndSave());
            EXPECT_TRUE(log_->Contains(LogLevel::Error, "could not save"));
            break;
    }

    Restart();  // the shutdown save, then a fresh start on what is there now
    const fs::file_status kindAfter = fs::symlink_status(File());
    if (Expected() == Outcome::Kept || Expected() == Outcome::LoadsNoSave) {
        // Nothing was saved over the file, or beside it.
        EXPECT_EQ(kindAfter.type(), kindBefore.type());
        if (fs::is_symlink(kindAfter)) {
            EXPECT_EQ(fs::read_symlink(File()), "/dev/zero");
        }
        EXPECT_FALSE(fs::exists(File().string() + ".bak"));
        EXPECT_TRUE(testing_support::TempFilesBeside(File()).empty());
        if (fs::is_regular_file(kindAfter)) {
            fs::permissions(File(), fs::perms::owner_read, fs::perm_options::add);
            EXPECT_EQ(ReadFile(File()), bytes);
        }
    } else {
        EXPECT_TRUE(fs::is_regular_file(kindAfter));
        EXPECT_EQ(LoadedValue(), R() == Reader::Settings ? 777 : 9);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCase, HostileFilesTest,
                         ::testing::Combine(::testing::Values(Reader::Settings, Reader::Prefs),
                                            ::testing::ValuesIn(kHostile)),
                         [](const ::testing::TestParamInfo<std::tuple<Reader, Hostile>>& info) {
                             return std::string(std::get<0>(info.param) == Reader::Settings
                                                    ? "Settings_"
                                                    : "Prefs_") +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
