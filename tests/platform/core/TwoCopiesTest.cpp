// Two processes on the same files: concurrent writers never show a reader a partial file, and a
// second running copy of the game on the same folders writes nothing there.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "TextFiles.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/FolderLock.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Settings.h"
#include "support/EngineFixture.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using testing_support::ReadFile;

// Runs body in a child process; returns its exit status (body's result), or -1 when it died.
pid_t Spawn(const std::function<int()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A recognisable whole contents: large enough that a torn write could be seen.
std::string Contents(char writer, int n) {
    return std::string(1, writer) + std::to_string(n) + ":" + std::string(64 * 1024, writer) +
           ":end";
}

bool Whole(const std::string& text) {
    if (text.size() < 5 || text.compare(text.size() - 4, 4, ":end") != 0) return false;
    const char writer = text[0];
    const std::size_t colon = text.find(':');
    return text.find_first_not_of(writer, colon + 1) == text.size() - 4;
}

class TwoCopiesTest : public testing_support::EngineFixture {};

TEST_F(TwoCopiesTest, TwoProcessesWritingOneFileNeverFailNorShowAPartialFile) {
    const std::string path = (dir_ / "data" / "shared.json").string();
    constexpr int kWrites = 60;
    auto writer = [&](char name) {
        return [&, name] {
            int failed = 0;
            for (int i = 0; i < kWrites; ++i) {
                WriteOutcome out = AtomicFile::Write(path, Contents(name, i));
                if (out.result != WriteResult::Written) {
                    std::fprintf(stderr, "writer %c: %s\n", name, out.error.c_str());
                    ++failed;
                }
            }
            return failed;
        };
    };
    const pid_t a = Spawn(writer('a'));
    const pid_t b = Spawn(writer('b'));
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);

    // Reads while both write; each child's exit status is its number of failed writes.
    int reads = 0, partial = 0;
    int statusA = -1, statusB = -1;
    auto reap = [](pid_t pid, int& status) {
        if (status != -1) return true;
        int raw = 0;
        if (::waitpid(pid, &raw, WNOHANG) != pid) return false;
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 255;
        return true;
    };
    for (;;) {
        const bool doneA = reap(a, statusA);  // both are reaped on every pass
        const bool doneB = reap(b, statusB);
        if (doneA && doneB) break;
        FileRead r = AtomicFile::ReadRegular(path);
        if (r.status != ReadStatus::Read) continue;  // not written yet
        ++reads;
        if (!Whole(r.text)) ++partial;
    }
    EXPECT_EQ(partial, 0) << "of " << reads << " reads";
    EXPECT_EQ(statusA, 0) << "failed writes of the first writer";
    EXPECT_EQ(statusB, 0) << "failed writes of the second writer";
    EXPECT_TRUE(Whole(ReadFile(path)));
    EXPECT_TRUE(testing_support::TempFilesBeside(path).empty());
}

TEST_F(TwoCopiesTest, ASecondCopyOnTheSameFoldersReadsButSavesNothing) {
    PlayerPrefs::SetInt("Rate", 1);
    Settings::Current().SetInt("window.width", 900);
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(Settings::Current().Save());
    const fs::path prefs = dir_ / "data" / "prefs.json";
    const fs::path settings = dir_ / "config" / "settings.json";
    const std::string prefsBefore = ReadFile(prefs), settingsBefore = ReadFile(settings);

    EngineOptions o;
    o.dataDir = (dir_ / "data").string();
    o.configDir = (dir_ / "config").string();
    o.stateDir = (dir_ / "state").string();
    // Each check a bit of the exit status: 0 means the second copy behaved.
    auto secondCopy = [&] {
        LogCapture log;
        int wrong = 0;
        {
            Engine second(o);
            PlayerPrefsStore& store = second.System<PlayerPrefsStore>();
            Settings& s = second.System<Settings>();
            if (store.GetInt("Rate") != 1 || s.GetInt("window.width") != 900) wrong |= 1;
            if (store.Writable() || s.Writable()) wrong |= 2;
            store.SetInt("Rate", 2);
            s.SetInt("window.width", 640);
            if (store.Save() || s.Save()) wrong |= 4;
        }  // its shutdown saves nothing either
        if (!log.Contains(LogLevel::Warning, "another copy of the game is running")) wrong |= 8;
        if (log.Count(LogLevel::Error) != 0) wrong |= 16;
        return wrong;
    };
    EXPECT_EQ(Wait(Spawn(secondCopy)), 0);
    EXPECT_EQ(ReadFile(prefs), prefsBefore);
    EXPECT_EQ(ReadFile(settings), settingsBefore);

    // Once the first copy has ended, the next one owns the folders and saves.
    engine_.reset();
    auto nextCopy = [&] {
        LogCapture log;
        int wrong = 0;
        {
            Engine next(o);
            PlayerPrefsStore& store = next.System<PlayerPrefsStore>();
            if (!store.Writable() || !next.System<Settings>().Writable()) wrong |= 1;
            store.SetInt("Rate", 3);
            if (!store.Save()) wrong |= 2;
        }
        if (log.Count(LogLevel::Warning) != 0) wrong |= 4;
        return wrong;
    };
    EXPECT_EQ(Wait(Spawn(nextCopy)), 0);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Rate"), 3);
}

TEST_F(TwoCopiesTest, OneFolderForDataAndConfigIsHeldOnce) {
    EngineOptions o;
    o.dataDir = o.configDir = (dir_ / "both").string();
    o.stateDir = (dir_ / "state").string();
    Engine both(o);
    EXPECT_TRUE(both.System<PlayerPrefsStore>().Writable());
    EXPECT_TRUE(both.System<Settings>().Writable());
    EXPECT_EQ(log_->Count(LogLevel::Warning), 0);
}

}  // namespace
