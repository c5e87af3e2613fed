/*
 * Gives each test its own folder tree and engine, and turns unexpected logged errors into
 * failures. SetUp clears the folders and starts the log capture before Restart builds the engine,
 * so the capture is in place during construction. TearDown unwinds in the opposite order and reads
 * the capture in between.
 */
#include "support/EngineFixture.h"

#include <unistd.h>
#include <atomic>

namespace testing_support {

namespace {
std::atomic<int> gCounter{0};
}

void EngineFixture::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/' || c == ' ') c = '_';
    // The process id separates test processes running at once, and the counter separates tests
    // within one process.
    dir_ =
        std::filesystem::temp_directory_path() / ("spawnfield-test-" + std::to_string(::getpid()) +
                                                  "-" + std::to_string(gCounter++) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    log_ = std::make_unique<platform::LogCapture>();
    Restart();
}

void EngineFixture::Restart(std::uint64_t seed) {
    // Destroyed first, so that two engines never hold the same folders together.
    engine_.reset();
    platform::EngineOptions o;
    o.seed = seed;
    o.dataDir = (dir_ / "data").string();
    o.configDir = (dir_ / "config").string();
    o.stateDir = (dir_ / "state").string();
    engine_ = std::make_unique<platform::Engine>(o);
}

void EngineFixture::TearDown() {
    // The engine goes before the messages are read, so errors logged while it shuts down count
    // too.
    engine_.reset();
    for (const auto& m : log_->Messages(platform::LogLevel::Error)) {
        bool expected = false;
        for (const auto& e : expectedErrors_) expected |= m.find(e) != std::string::npos;
        if (!expected) ADD_FAILURE() << "unexpected logged error: " << m;
    }
    log_.reset();
    // With an error code the removal does not throw, so a leftover folder fails no test.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void EngineFixture::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine_->Step(dt);
}

void EngineFixture::RunFor(float seconds, float dt) {
    engine_->RunFor(seconds, dt);
}

}  // namespace testing_support
