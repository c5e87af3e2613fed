// A disk that fills up: the engine's saves and its log file, with the process's file size limit
// standing in for the full disk (writes past it fail with "File too large", as a full disk
// fails them with "No space left on device").
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "TextFiles.h"
#include "platform/core/LogFile.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Settings.h"
#include "support/EngineFixture.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

/// While alive, no file of the process may grow past bytes; the signal such a write raises is
/// ignored, so the write fails with EFBIG instead of ending the process.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

enum class Store { Settings, Prefs };

void PrintTo(Store s, std::ostream* os) {
    *os << (s == Store::Settings ? "Settings" : "Prefs");
}

class FullDiskSaveTest : public testing_support::EngineFixture,
                         public ::testing::WithParamInterface<Store> {
  protected:
    // Changes a value and saves, as the game does at every save point.
    bool ChangeAndSave(int value) {
        if (GetParam() == Store::Settings) {
            Settings::Current().SetInt("window.width", value);
            return Settings::Current().Save();
        }
        PlayerPrefs::SetInt("Game_1", value);
        return PlayerPrefs::Save();
    }
};

// Every save on a full disk fails, but the log says so once per cause: the line names the file
// and the cause, never the temporary file's unique name.
TEST_P(FullDiskSaveTest, SaysOncePerCauseUntilASaveWorks) {
    ExpectError("could not save");
    ASSERT_TRUE(ChangeAndSave(1));
    {
        FileSizeLimit full(8);
        for (int save = 2; save <= 5; ++save) EXPECT_FALSE(ChangeAndSave(save));
    }
    const auto errors = log_->Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    const std::string file = GetParam() == Store::Settings ? "settings.json" : "prefs.json";
    EXPECT_NE(errors[0].find("could not save " + (dir_ / "").string()), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find(file + ": "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("File too large"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find(".tmp"), std::string::npos) << errors[0];

    // Room again: the save lands; the next full disk is news again.
    EXPECT_TRUE(ChangeAndSave(6));
    {
        FileSizeLimit full(8);
        EXPECT_FALSE(ChangeAndSave(7));
    }
    EXPECT_EQ(log_->Count(LogLevel::Error), 2);
}

INSTANTIATE_TEST_SUITE_P(BothStores, FullDiskSaveTest,
                         ::testing::Values(Store::Settings, Store::Prefs), [](const auto& info) {
                             return std::string(info.param == Store::Settings ? "Settings"
                                                                              : "Prefs");
                         });

// A line cut short by a full disk is not glued to the next one: once there is room again, the
// next line starts on a line of its own.
TEST(FullDiskLogTest, TheLineAfterACutLineStartsOnItsOwn) {
    const fs::path dir =
        fs::temp_directory_path() / ("spawnfield-fulldisk-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path path = dir / "game.log";
    {
        LogFile file(path.string(), {.infoLinesPerSecond = 0});
        ASSERT_TRUE(file.IsOpen()) << file.Error();
        file.Write({LogLevel::Info, "first"});
        const auto room =
            static_cast<rlim_t>(file.Size() + 45);  // the stamp, the level and a few words
        {
            FileSizeLimit full(room);
            file.Write({LogLevel::Warning,
                        "a line far too long for the room that is left " + std::string(40, 'x')});
            file.Write({LogLevel::Warning, "lost while the disk is full"});
        }
        file.Write({LogLevel::Error, "after"});
    }
    const std::string text = testing_support::ReadFile(path);
    fs::remove_all(dir);
    const auto cut = text.find("a line far");
    ASSERT_NE(cut, std::string::npos) << text;
    const auto after = text.find("[error] after");
    ASSERT_NE(after, std::string::npos) << text;
    // The line holding "after" begins with its time stamp, right after a line break.
    const auto lineStart = text.rfind('\n', after);
    ASSERT_NE(lineStart, std::string::npos) << text;
    EXPECT_GT(lineStart, cut) << text;
    EXPECT_EQ(text.substr(lineStart + 1, 2), "20") << text;
    EXPECT_EQ(text.back(), '\n');
}

}  // namespace
