/*
 * Runs the Monkey headless on a demo scene with one planted component that misbehaves, and checks
 * which fault the run reports and at which event. Each case pairs an action with the text its
 * fault must contain. The order matters: SetUp fills the options and redirects the folders, Start
 * brings up the engine, the component is added to the active scene, and only then does Run send
 * events.
 */
#include "app/Monkey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {

// Does one wrong thing on its frame of the run, as a fault of the game would.
class Saboteur : public platform::Component {
  public:
    std::function<void(Saboteur&)> act;
    int frame = 120;
    void Update() override {
        // The count goes up on each Update and is compared for equality, so the action runs once,
        // on the 120th update, and not on every later frame.
        if (++seen_ == frame && act) act(*this);
    }

  private:
    int seen_ = 0;
};

struct FaultCase {
    const char* name;
    std::function<void(Saboteur&)> act;
    const char* fault;  ///< what the fault says; "" for a run that must pass
};

class MonkeyFinds : public ::testing::TestWithParam<FaultCase> {
  protected:
    void SetUp() override {
        // The case name is part of the folder, so cases run side by side do not share files.
        // Clearing it first removes what an aborted run left behind.
        home_ = std::filesystem::temp_directory_path() /
                ("spawnfield-monkey-test-" + std::string(GetParam().name));
        std::filesystem::remove_all(home_);
        options_.headless = true;
        options_.scene = "demo/routines";
        options_.dataDir = (home_ / "data").string();
        // The game's settings and log go to the test's own folders.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"}) {
            // The old value is copied before setenv replaces it. TearDown unsets all three names
            // and then restores the saved ones, so a variable that was not set before ends up
            // unset again.
            if (const char* was = std::getenv(name)) saved_.emplace_back(name, was);
            setenv(name, (home_ / name).c_str(), 1);
        }
    }
    void TearDown() override {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
            unsetenv(name);
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
        std::filesystem::remove_all(home_);
    }

    std::filesystem::path home_;
    std::vector<std::pair<std::string, std::string>> saved_;
    app::AppOptions options_;
};

TEST_P(MonkeyFinds, TheFaultAndTheEventItCameIn) {
    app::Monkey monkey(options_, 5);
    ASSERT_TRUE(monkey.Start());
    platform::Entity& e = monkey.GetEngine().ActiveScene().CreateEntity("Saboteur");
    e.AddComponent<Saboteur>().act = GetParam().act;
    const app::MonkeyResult& r = monkey.Run(120);
    if (std::string(GetParam().fault).empty()) {
        // GoogleTest evaluates the streamed message only when the check fails, so the fault is not
        // dereferenced when there is none.
        EXPECT_FALSE(r.fault) << r.fault->what;
        EXPECT_EQ(r.events, 120);
        return;
    }
    ASSERT_TRUE(r.fault);
    EXPECT_NE(r.fault->what.find(GetParam().fault), std::string::npos) << r.fault->what;
    // 120 frames are a few events in: the fault is pinned to one of them, and the run stops.
    EXPECT_GE(r.fault->event, 1);
    // The count of events equals the fault's event number, so nothing more was sent after the
    // fault.
    EXPECT_EQ(r.events, r.fault->event);
}

// An error in the log counts as a fault unless its text is an expected one: "boom" stops the run,
// while the ad revenue line lets all 120 events pass.
INSTANTIATE_TEST_SUITE_P(
    Checks, MonkeyFinds,
    ::testing::Values(
        FaultCase{"an_error_no_part_asks_for", [](Saboteur&) { platform::Log::Error("boom"); },
                  "error logged: boom"},
        FaultCase{"an_expected_error_of_the_ads_layer",
                  [](Saboteur&) { platform::Log::Error("Ad revenue: 0.0015"); }, ""},
        FaultCase{"a_pose_that_is_not_a_number",
                  [](Saboteur& s) {
                      s.GetTransform().SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
                  },
                  "has a pose that is not a number"},
        FaultCase{"time_stopped_with_nothing_to_tap",
                  [](Saboteur&) { platform::Time::SetTimeScale(0); },
                  "time stopped with no live control on screen"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
