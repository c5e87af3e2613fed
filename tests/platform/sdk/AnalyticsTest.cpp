/*
 * Logs events through the static Analytics calls and reads back the JSON lines file they append
 * to. The service behind those calls holds the collection switch, the lines still waiting to be
 * written and the worker thread of the dependency check, so each test looks at both the file and
 * the service.
 */
#include "platform/sdk/Analytics.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/Settings.h"
#include "support/EngineFixture.h"

using namespace platform;
using namespace platform::sdk;

namespace {

class AnalyticsTest : public testing_support::EngineFixture {
  protected:
    // Uses ordered_json because plain nlohmann::json sorts its keys and would hide the order in
    // which parameters were written. A missing file gives an empty list; a malformed line throws
    // and fails the test.
    std::vector<nlohmann::ordered_json> FileLines() {
        std::vector<nlohmann::ordered_json> out;
        std::ifstream in(Analytics::Service().FilePath());
        std::string line;
        while (std::getline(in, line))
            if (!line.empty()) out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }
};

TEST_F(AnalyticsTest, EventsBecomeJsonLinesInTheStateFolderWithParametersInOrder) {
    Analytics::LogEvent("SHOW_INTER");
    Analytics::LogEvent("ad_impression", {{"ad_platform", "AdMob"}, {"value", 0.0015}, {"currency", "USD"}});

    EXPECT_EQ(Analytics::Service().FilePath(), (dir_ / "state" / "analytics.jsonl").string());
    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "SHOW_INTER");
    EXPECT_TRUE(lines[0]["params"].empty());
    EXPECT_EQ(lines[1]["event"], "ad_impression");
    const auto& p = lines[1]["params"];
    std::vector<std::string> keys;
    for (auto it = p.begin(); it != p.end(); ++it) keys.push_back(it.key());
    // Sorted keys would put currency before value, so this order can only come from the call.
    EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "value", "currency"}));
    EXPECT_EQ(p["ad_platform"], "AdMob");
    EXPECT_DOUBLE_EQ(p["value"].get<double>(), 0.0015);
}

TEST_F(AnalyticsTest, CollectionSwitchedOffDropsEvents) {
    Analytics::SetAnalyticsCollectionEnabled(false);
    Analytics::LogEvent("A");
    Analytics::SetAnalyticsCollectionEnabled(true);
    Analytics::LogEvent("B");
    // A was dropped, not queued: switching collection back on does not bring it back.
    EXPECT_EQ(Analytics::Service().EventNames(), std::vector<std::string>{"B"});
    EXPECT_EQ(FileLines().size(), 1u);
}

TEST_F(AnalyticsTest, UnwritableFileKeepsEventsAndWritesThemLater) {
    // A folder where the file should be makes every append fail.
    std::filesystem::create_directories(dir_ / "state" / "analytics.jsonl");
    ExpectError("Analytics: cannot write");
    Analytics::LogEvent("FIRST");
    Analytics::LogEvent("SECOND");
    EXPECT_EQ(Analytics::Service().PendingLines(), 2u);
    EXPECT_EQ(log_->Count(LogLevel::Error), 1) << "one line per failure streak";

    std::filesystem::remove(dir_ / "state" / "analytics.jsonl");
    // The next event that can be written takes the waiting lines with it, oldest first, so the
    // file keeps the order of logging.
    Analytics::LogEvent("THIRD");
    EXPECT_EQ(Analytics::Service().PendingLines(), 0u);
    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "FIRST");
    EXPECT_EQ(lines[2]["event"], "THIRD");
}

TEST_F(AnalyticsTest, DependencyCheckCompletesOnAWorkerThreadWithTheConfiguredStatus) {
    Settings::Current().SetString("services.analytics.dependencyStatus", "UnavailableMissing");
    std::atomic<bool> done{false};
    std::thread::id caller = std::this_thread::get_id(), worker;
    // Starts as a status other than the configured one, and collection starts switched off below,
    // so both later checks show that the callback really ran.
    DependencyStatus got = DependencyStatus::Available;
    Analytics::SetAnalyticsCollectionEnabled(false);
    Analytics::CheckAndFixDependenciesAsync([&](DependencyStatus s) {
        worker = std::this_thread::get_id();
        got = s;
        Analytics::SetAnalyticsCollectionEnabled(true);
        done = true;
    });
    // The join is also what makes the plain variables worker and got readable here; without it the
    // checks would race with the callback, which writes to this function's locals.
    Analytics::Service().Shutdown();  // joins the worker
    ASSERT_TRUE(done);
    EXPECT_NE(worker, caller);
    EXPECT_EQ(got, DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(Analytics::Service().CollectionEnabled());
}

}  // namespace
