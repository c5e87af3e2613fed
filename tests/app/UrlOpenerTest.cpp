/*
 * Calls OpenWithDesktop with a fake xdg-open placed first on PATH and checks which arguments reach
 * it. The script runs as a separate process, so the test polls for the file it writes. PATH
 * belongs to the whole process, so SetUp saves it and TearDown puts it back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

#include "app/UrlOpener.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;

// A stand-in xdg-open first on PATH that records its arguments, one per line.
class UrlOpenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("spawnfield-url-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        record_ = dir_ / "args.txt";
        const fs::path fake = dir_ / "xdg-open";
        // The script writes to a .tmp file and renames it when done, so the record appears
        // complete or not at all to the polling test.
        std::ofstream(fake) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                            << record_.string() << ".tmp'\nmv '" << record_.string() << ".tmp' '"
                            << record_.string() << "'\n";
        fs::permissions(fake, fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", oldPath_.c_str(), 1);
        fs::remove_all(dir_);
    }
    // Waits at most 200 x 10 ms, about two seconds. On a timeout the file cannot be opened and the
    // result is empty, which fails the comparison in the test.
    std::string WaitForRecord() {
        for (int i = 0; i < 200 && !fs::exists(record_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_, record_;
    std::string oldPath_;
};

TEST_F(UrlOpenerTest, TheUrlIsOneArgumentThatNoShellInterprets) {
    const fs::path marker = dir_ / "shell-ran";
    // A shell would split this at & and ; and run both substitutions, creating the marker file.
    // One recorded line equal to the URL shows that it arrived whole.
    const std::string url = "https://example.com/a?b=1&c=$(touch " + marker.string() + ");x`id`";
    ASSERT_TRUE(app::OpenWithDesktop(url));
    EXPECT_EQ(WaitForRecord(), url + "\n");
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(UrlOpenerTest, AMissingOpenerIsAWarningNotACrash) {
    // This folder is never created, so the lookup finds no xdg-open, not even one installed on the
    // system.
    setenv("PATH", (dir_ / "empty").string().c_str(), 1);
    platform::LogCapture log;
    EXPECT_FALSE(app::OpenWithDesktop("https://example.com"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "xdg-open"));
}

}  // namespace
