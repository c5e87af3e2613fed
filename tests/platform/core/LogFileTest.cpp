/*
 * Checks the log file writer on real files in a temporary folder: rotation by size, appending to
 * an earlier run's file, the limit on information lines, and the paths it refuses to open. The
 * writing tests put the LogFile in an inner block, so it is destroyed before the files are read
 * back. The refusal tests run one body over a table of obstacles and expect the same reason from
 * LogFile itself and from Log::AddFileSink.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "TextFiles.h"
#include "platform/core/LogFile.h"

using namespace platform;
using testing_support::ReadFile;
using testing_support::WriteFile;
namespace fs = std::filesystem;

namespace {

class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep parallel runs apart. The name of a parameterised test
        // contains a slash, as in "AndSaysWhyWithoutTouchingIt/Fifo", so the folder can be two
        // levels deep and needs create_directories.
        dir_ = fs::temp_directory_path() /
               ("spawnfield-logfile-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(LogFileTest, RotatesBeforePassingTheSizeAndKeepsOnlyTheNewestFiles) {
    const fs::path path = dir_ / "game.log";
    {
        LogFile file(path.string(), {.maxBytes = 300, .keptFiles = 2, .infoLinesPerSecond = 0});
        ASSERT_TRUE(file.IsOpen()) << file.Error();
        for (int i = 0; i < 40; ++i) file.Write({LogLevel::Warning, "line " + std::to_string(i)});
    }
    // keptFiles counts the rotated files besides the current one: 2 allows game.log, .1 and .2,
    // and a .3 must not appear.
    for (const char* name : {"game.log", "game.log.1", "game.log.2"}) {
        ASSERT_TRUE(fs::exists(dir_ / name)) << name;
        EXPECT_LE(fs::file_size(dir_ / name), 300u) << name;
    }
    EXPECT_FALSE(fs::exists(dir_ / "game.log.3"));
    const std::string newest = ReadFile(path), older = ReadFile(dir_ / "game.log.1");
    EXPECT_NE(newest.find("line 39\n"), std::string::npos);
    EXPECT_EQ(older.find("line 39\n"), std::string::npos);
    // The rotated file ends where the current one starts: no line is split or lost between them.
    const auto lastOld = older.rfind("line ");
    const int before = std::stoi(older.substr(lastOld + 5));
    EXPECT_NE(newest.find("line " + std::to_string(before + 1) + "\n"), std::string::npos);
}

TEST_F(LogFileTest, AppendsToWhatAnEarlierRunWroteAndCountsItTowardsTheLimit) {
    const fs::path path = dir_ / "game.log";
    WriteFile(path, std::string(250, 'x') + "\n");
    {
        LogFile file(path.string(), {.maxBytes = 300, .keptFiles = 1, .infoLinesPerSecond = 0});
        EXPECT_EQ(file.Size(), 251u);
        // Only 49 of the 300 bytes are left. The message text alone is 36, so the limit is passed
        // only with what is written around it; a shorter text might not rotate the file.
        file.Write({LogLevel::Error, "a line long enough to pass the limit"});
    }
    EXPECT_EQ(ReadFile(dir_ / "game.log.1"), std::string(250, 'x') + "\n");
    EXPECT_NE(ReadFile(path).find("[error] a line long enough"), std::string::npos);
}

TEST_F(LogFileTest, KeepsAFloodOfInformationLinesOutButNeverWarningsOrErrors) {
    const fs::path path = dir_ / "game.log";
    {
        LogFile file(path.string(), {.infoLinesPerSecond = 5});
        // With 5 lines allowed a second, ticks 0 to 4 are written and the other 95 are counted for
        // the summary. This relies on the loop finishing within one second.
        for (int i = 0; i < 100; ++i) file.Write({LogLevel::Info, "tick " + std::to_string(i)});
        file.Write({LogLevel::Warning, "still here"});
        file.Write({LogLevel::Error, "and this"});
    }
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("tick 4\n"), std::string::npos);
    EXPECT_EQ(text.find("tick 5\n"), std::string::npos);
    EXPECT_NE(text.find("[warning] still here"), std::string::npos);
    EXPECT_NE(text.find("[error] and this"), std::string::npos);
    EXPECT_NE(text.find("95 information lines were left out"), std::string::npos) << text;
}

struct RefusedPath {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they get the test's
    // folder as their argument.
    fs::path (*make)(const fs::path& dir);  ///< makes what stands in the way; gives the path
    const char* reason;
    friend void PrintTo(const RefusedPath& c, std::ostream* os) { *os << c.name; }
};

const RefusedPath kRefused[] = {
    {"SymbolicLink",
     [](const fs::path& dir) {
         WriteFile(dir / "victim", "keep me\n");
         fs::create_symlink(dir / "victim", dir / "game.log");
         return dir / "game.log";
     },
     "symbolic link"},
    {"Fifo",
     [](const fs::path& dir) {
         ::mkfifo((dir / "game.log").c_str(), 0600);
         return dir / "game.log";
     },
     "not a regular file"},
    {"Directory",
     [](const fs::path& dir) {
         fs::create_directories(dir / "game.log");
         return dir / "game.log";
     },
     "Is a directory"},
    {"FolderIsAFile",
     [](const fs::path& dir) {
         WriteFile(dir / "state", "a file\n");
         // The parent of the log path is a regular file, so the system's own error text is
         // expected, as in the Directory case.
         return dir / "state" / "game.log";
     },
     "Not a directory"},
};

class LogFileRefuses : public LogFileTest, public ::testing::WithParamInterface<RefusedPath> {};

TEST_P(LogFileRefuses, AndSaysWhyWithoutTouchingIt) {
    const fs::path path = GetParam().make(dir_);
    // Nothing reads from the named pipe of the Fifo case, so an ordinary blocking open for writing
    // would hang here instead of failing.
    LogFile file(path.string());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_NE(file.Error().find(GetParam().reason), std::string::npos) << file.Error();
    // Writing to a file that did not open must be harmless. Only the SymbolicLink case makes a
    // victim, whose contents show that nothing went through the link.
    file.Write({LogLevel::Error, "dropped"});
    if (fs::exists(dir_ / "victim")) {
        EXPECT_EQ(ReadFile(dir_ / "victim"), "keep me\n");
    }

    ::testing::internal::CaptureStderr();
    // A refused path gives -1 instead of a sink number, and the reason goes to stderr, which is
    // why the capture starts before this call.
    EXPECT_EQ(Log::AddFileSink(path.string()), -1);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find(GetParam().reason), std::string::npos) << printed;
}

INSTANTIATE_TEST_SUITE_P(Paths, LogFileRefuses, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
