/*
 * Drives the remote fetch of two ad timings through simulated time: a test writes the server's
 * JSON file, starts the fetcher beside an inactive ads manager, lets a few seconds pass, then
 * compares the manager's two interval fields and the log. The server file, network state and
 * outcome settings must be in place before Start, because the network is checked on the first
 * frame and the fetch follows about two seconds later. Untouched fields read 50 and 30, so those
 * two numbers mean that nothing was copied. The tables vary the values, the service's outcome and
 * the damage to the file.
 */
#include "services/ConfigRemote.h"

#include <filesystem>
#include <fstream>

#include "AdsFixture.h"
#include "platform/sdk/RemoteConfig.h"

using namespace platform;
using namespace platform::sdk;

namespace {

class ConfigRemoteTest : public services_test::AdsFixture {
  protected:
    // Replaces the whole file on each call. The directory comes first because a stream does not
    // create it, and the temporary stream closes at the end of its statement, so the text is on
    // disk before the next frame runs.
    void WriteServer(const std::string& text) {
        std::filesystem::create_directories(dir_ / "config");
        std::ofstream(dir_ / "config" / "remote_config.json", std::ios::binary) << text;
    }
    /// The ads manager (inactive: only its fields matter here) and the fetcher on its first frame.
    ManagerAds& Start() {
        Entity& a = engine().ActiveScene().CreateEntity("ManagerAds");
        a.SetActive(false);
        ManagerAds& ads = a.AddComponent<ManagerAds>();
        // Set by hand before the fetcher exists; a test that drops the returned reference reaches
        // the same manager through it.
        ManagerAds::ins = Ref<ManagerAds>(ads);
        engine().ActiveScene().CreateEntity("ConfigRemote").AddComponent<ConfigRemote>();
        Frames(1);
        return ads;
    }
    // Looks at Info lines only. Refused values and unreadable files are reported as warnings, so
    // those checks ask log_ directly.
    bool Logged(const std::string& text) { return log_->Contains(LogLevel::Info, text); }
};

TEST_F(ConfigRemoteTest, FetchesTwoSecondsAfterStartAndCopiesTheTimings) {
    // One value is a number and the other a string holding a number; both must arrive as floats.
    WriteServer(R"({"Time_Show_Ads": 75, "Time_Show_Inter": "0"})");
    ManagerAds& ads = Start();
    // 1.9 s is just short of the two second delay, and the 0.2 s further down carries the run to
    // 2.1 s, just past it. The last 1.5 s leaves time for the answer.
    RunFor(1.9f);
    EXPECT_FALSE(Logged("Fetching data..."));
    EXPECT_EQ(ads.timeShowAds, 50.f);
    RunFor(0.2f);
    EXPECT_TRUE(Logged("Fetching data..."));
    RunFor(1.5f);
    EXPECT_TRUE(Logged("Fetch completed successfully!"));
    EXPECT_TRUE(Logged("Remote data loaded and ready (last fetch time "));
    EXPECT_EQ(ads.timeShowAds, 75.f);
    EXPECT_EQ(ads.timeShowInterAds, 0.f);
    EXPECT_EQ(RemoteConfig::DefaultInstance().FetchCalls(), 1);
}

// The ad popup interval must be a time: 0 s or less would bring the popup back a second after
// every close. Such a value is refused with one warning; the interstitial pacing takes any.
struct IntervalCase {
    const char* name;
    const char* server;
    // Expected fields after the run. The first is 50 whenever the server's value was refused.
    float timeShowAds, timeShowInterAds;
    bool warned;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const IntervalCase& c, std::ostream* os) {
    *os << c.name;
}
class PopupIntervalTest : public ConfigRemoteTest,
                          public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(PopupIntervalTest, OnlyATimeAboveZeroReplacesThePopupInterval) {
    const IntervalCase& c = GetParam();
    WriteServer(c.server);
    ManagerAds& ads = Start();
    // Covers the two second delay and the fetch after it.
    RunFor(4);
    EXPECT_EQ(ads.timeShowAds, c.timeShowAds);
    EXPECT_EQ(ads.timeShowInterAds, c.timeShowInterAds);
    // Counted rather than searched for, so that a warning given twice fails too. Each comparison
    // adds 0 or 1.
    int warnings = 0;
    for (const auto& w : log_->Messages(LogLevel::Warning))
        warnings += w.find("Time_Show_Ads") != std::string::npos;
    EXPECT_EQ(warnings, c.warned ? 1 : 0);
    if (c.warned) {
        EXPECT_TRUE(log_->Contains(LogLevel::Warning, "keeping 50 s"));
    }
}

// One second is accepted, while 0 and -5 leave the popup at 50. A missing key ends like a 0, with
// the warning, and the interstitial takes even -5 as it stands.
INSTANTIATE_TEST_SUITE_P(
    Values, PopupIntervalTest,
    ::testing::Values(
        IntervalCase{"OneSecond", R"({"Time_Show_Ads": 1, "Time_Show_Inter": 0})", 1, 0, false},
        IntervalCase{"Zero", R"({"Time_Show_Ads": 0, "Time_Show_Inter": 5})", 50, 5, true},
        IntervalCase{"Negative", R"({"Time_Show_Ads": -5, "Time_Show_Inter": -5})", 50, -5, true},
        IntervalCase{"Missing", R"({"Time_Show_Inter": 12})", 50, 12, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigRemoteTest, WithoutNetworkNothingIsFetchedAndTheDefaultsStay) {
    WriteServer(R"({"Time_Show_Ads": 75, "Time_Show_Inter": 5})");
    // Has to precede Start, since the error line is expected right after the first frame.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    ManagerAds& ads = Start();
    EXPECT_TRUE(Logged("Error. Check internet connection!"));
    // Ten seconds with the network back is far beyond the two second delay, so a fetch that was
    // merely postponed would show up in the count.
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    RunFor(10);
    EXPECT_EQ(RemoteConfig::DefaultInstance().FetchCalls(), 0) << "not in this run, even once back";
    EXPECT_EQ(ads.timeShowAds, 50.f);
    EXPECT_EQ(ads.timeShowInterAds, 30.f);
}

// What each outcome of the service logs and whether the timings are read.
struct OutcomeCase {
    const char* name;
    const char* outcome;
    const char* task;
    const char* infoLine;  // nullptr: none of the three
    // Must not be null: it is compared with a std::string without the check that infoLine gets.
    const char* taskLine;
    bool read;
};
void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.name;
}
class FetchOutcomeTest : public ConfigRemoteTest,
                         public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(FetchOutcomeTest, LogsAndReads) {
    const OutcomeCase& c = GetParam();
    WriteServer(R"({"Time_Show_Ads": 75, "Time_Show_Inter": 12})");
    SetText("remoteConfig.outcome", c.outcome);
    SetText("remoteConfig.task", c.task);
    ManagerAds& ads = Start();
    RunFor(4);
    // Each line must be logged exactly when the case names it, so a second, contradicting line
    // fails as well. The null check stands first because comparing a std::string with a null
    // pointer is undefined.
    for (const char* line : {"Latest Fetch call still pending.", "Fetch throttled until ",
                             "Fetch failed for unknown reason"})
        EXPECT_EQ(Logged(line), c.infoLine && std::string(line) == c.infoLine) << line;
    for (const char* line :
         {"Fetch canceled.", "Fetch encountered an error.", "Fetch completed successfully!"})
        EXPECT_EQ(Logged(line), std::string(line) == c.taskLine) << line;
    // Nothing was ever activated, so a read takes what the service returns for a missing key:
    // 0, which the popup interval refuses.
    EXPECT_EQ(ads.timeShowAds, 50.f);
    EXPECT_EQ(ads.timeShowInterAds, c.read ? 0.f : 30.f);
    // The popup interval is 50 with or without a read, so this warning is what shows that its key
    // was looked at.
    EXPECT_EQ(log_->Contains(LogLevel::Warning, "\"Time_Show_Ads\" of 0 s"), c.read);
}

// Whether the timings are read follows the state of the task, not the result of the fetch: a
// failure whose task still completed is read, a failure whose task reports an error is not.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FetchOutcomeTest,
    ::testing::Values(OutcomeCase{"ThrottledStillReadsTheKeys", "throttled", "",
                                  "Fetch throttled until ", "Fetch completed successfully!", true},
                      OutcomeCase{"FailedIsLoggedAndKeepsTheDefaults", "failure", "",
                                  "Fetch failed for unknown reason", "Fetch encountered an error.",
                                  false},
                      OutcomeCase{"FailedButCompletedReads", "failure", "completed",
                                  "Fetch failed for unknown reason",
                                  "Fetch completed successfully!", true},
                      OutcomeCase{"PendingCanceled", "pending", "canceled",
                                  "Latest Fetch call still pending.", "Fetch canceled.", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigRemoteTest, ThrottledFetchShowsTheEndTimeAndKeepsEarlierActivatedValues) {
    WriteServer(R"({"Time_Show_Ads": 40, "Time_Show_Inter": 20})");
    Start();
    RunFor(4);
    // Fatal, because the second run only means something if 40 was really activated in the first.
    ASSERT_EQ(ManagerAds::ins->timeShowAds, 40.f);

    // The next run fetches within the throttle window: the values cached by the device stay.
    Restart();
    // 99 differs from the activated 40 and 20, and those differ from the defaults 50 and 30, so
    // the final values tell the three sources apart.
    WriteServer(R"({"Time_Show_Ads": 99, "Time_Show_Inter": 99})");
    SetText("remoteConfig.outcome", "throttled");
    ManagerAds& ads = Start();
    RunFor(4);
    EXPECT_TRUE(Logged("Fetch throttled until 20"));
    EXPECT_EQ(ads.timeShowAds, 40.f);
    EXPECT_EQ(ads.timeShowInterAds, 20.f);
}

// Bad server files: the fetch fails with a clear line, nothing crashes, the timings and the
// values activated earlier stay.
struct BadFile {
    const char* name;
    // Owns its text, since the nested and the huge case are built at run time and have no literal
    // to point to.
    std::string text;
    const char* why;
};
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}
class BadServerFileTest : public ConfigRemoteTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadServerFileTest, FailsTheFetchAndKeepsTheValues) {
    WriteServer(GetParam().text);
    ManagerAds& ads = Start();
    RunFor(4);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, GetParam().why)) << GetParam().name;
    EXPECT_TRUE(Logged("Fetch failed for unknown reason"));
    EXPECT_TRUE(Logged("Fetch encountered an error."));
    EXPECT_EQ(ads.timeShowAds, 50.f);
    EXPECT_EQ(ads.timeShowInterAds, 30.f);
}

// The last two are well-formed JSON and are refused for their shape alone: 20000 nested arrays for
// depth, a string of 204800 digits for size. The out-of-range number has twenty digits, more than
// 64 bits can hold.
INSTANTIATE_TEST_SUITE_P(
    Files, BadServerFileTest,
    ::testing::Values(
        BadFile{"Empty", "", "empty"},
        BadFile{"Truncated", R"({"Time_Show_Ads": 4)", "not valid JSON"},
        BadFile{"NotAnObject", "[1, 2]", "not a JSON object"},
        BadFile{"WrongType", R"({"Time_Show_Ads": "soon", "Time_Show_Inter": 30})",
                "not a whole number"},
        BadFile{"Fraction", R"({"Time_Show_Ads": 12.5})", "not a whole number"},
        BadFile{"OutOfRange", R"({"Time_Show_Ads": 99999999999999999999})", "not a whole number"},
        BadFile{"DeeplyNested", std::string(20000, '[') + std::string(20000, ']'), "nested deeper"},
        BadFile{"Huge", "{\"Time_Show_Ads\": \"" + std::string(200 * 1024, '7') + "\"}",
                "larger than"}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing calls WriteServer here, so the service has no file to read; that ends as a failed fetch
// and not as an empty set of values.
TEST_F(ConfigRemoteTest, MissingServerFileFailsTheFetch) {
    ManagerAds& ads = Start();
    RunFor(4);
    EXPECT_TRUE(Logged("Fetch encountered an error."));
    EXPECT_EQ(ads.timeShowAds, 50.f);
}

}  // namespace
