#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace testing_support {

/// A fresh headless engine per test, with its own temporary data, config and state folders.
/// Steps at a fixed frame time. A test fails when anything logs an error it did not expect:
/// call ExpectError(text) for the ones it provokes.
class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs n frames of dt real seconds.
    void Frames(int n, float dt = 1.f / 60.f);
    /// Runs frames of dt until seconds have passed.
    void RunFor(float seconds, float dt = 1.f / 60.f);
    /// Marks errors containing text as expected (each may occur any number of times).
    void ExpectError(const std::string& text) { expectedErrors_.push_back(text); }
    /// Makes a new engine in the same folders (a restart of the game).
    void Restart(std::uint64_t seed = 1);

    platform::Engine& engine() { return *engine_; }
    std::filesystem::path dir_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<platform::LogCapture> log_;

  private:
    std::vector<std::string> expectedErrors_;
};

}  // namespace testing_support
