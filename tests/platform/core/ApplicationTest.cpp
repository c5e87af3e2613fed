/*
 * Checks the process-wide state behind Application: which links may be opened, which platform and
 * network it reports, frame pacing, the cursor and quitting. That state is static and outlives a
 * test, so the fixture resets it on both sides of each one. Links go to a handler that records
 * them in a vector instead of opening anything. The tests set a value through one call, read it
 * back through another, and look in the fixture's captured log for the message a refusal or a bad
 * setting must leave.
 */
#include "platform/core/Application.h"

#include <gtest/gtest.h>

#include <vector>

#include "TextFiles.h"
#include "platform/core/Settings.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class ApplicationTest : public testing_support::EngineFixture {
  protected:
    // The reset comes before the handler is installed because ResetState also drops the handler;
    // the other way round, opened_ would stay empty.
    void SetUp() override {
        EngineFixture::SetUp();
        Application::ResetState();
        Application::SetOpenURLHandler([this](const std::string& url) { opened_.push_back(url); });
    }
    // The installed handler captures this, and Application keeps it in static state. It has to go
    // before the fixture is destroyed, or a later OpenURL would write into a dead vector.
    void TearDown() override {
        Application::ResetState();
        EngineFixture::TearDown();
    }
    std::vector<std::string> opened_;
};

// One link and what must come of it. The two strings differ where OpenURL rewrites the link before
// handing it on, as it does for the market scheme.
struct UrlCase {
    const char* url;
    const char* opened;  // what reaches the handler; nullptr when refused
};

// Accepted web links arrive byte for byte, with upper case and percent escapes kept, while a
// market link becomes the matching https store page. The refused ones cover an empty string, other
// schemes, a missing host (also behind a user part), and characters that may not stand raw in a
// link: spaces, line breaks, quotes and non-ASCII bytes.
TEST_F(ApplicationTest, OpenURLHandsOnlyWellFormedWebLinksToTheOpener) {
    const UrlCase cases[] = {
        {"https://example.org/page?q=1#top", "https://example.org/page?q=1#top"},
        {"HTTP://EXAMPLE.ORG", "HTTP://EXAMPLE.ORG"},
        {"http://user@host:8080/a%20b", "http://user@host:8080/a%20b"},
        {"market://details?id=com.solvane.spawnfield",
         "https://play.google.com/store/apps/details?id=com.solvane.spawnfield"},
        {"", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"mailto:someone@example.org", nullptr},
        {"httpx://example.org", nullptr},
        {"http:/example.org", nullptr},
        {"https://", nullptr},
        {"https:///path", nullptr},
        {"https://user@/path", nullptr},
        {" https://example.org", nullptr},
        {"https://example.org/a b", nullptr},
        {"https://example.org/\n--help", nullptr},
        {"https://example.org/\"$(rm -rf ~)\"", nullptr},
        {"https://example.org/caf\xc3\xa9", nullptr},
        {"market://details?id=x y", nullptr},
    };
    for (const auto& c : cases) {
        // Both records are emptied for each case, so the exact comparisons below see what this
        // link alone caused.
        opened_.clear();
        log_->Clear();
        bool accepted = Application::OpenURL(c.url);
        SCOPED_TRACE(c.url);
        if (c.opened) {
            EXPECT_TRUE(accepted);
            EXPECT_EQ(opened_, std::vector<std::string>{c.opened});
            // The log names the link as it was handed on, so for the market case this looks for
            // the rewritten https address.
            EXPECT_TRUE(log_->Contains(LogLevel::Info, std::string("OpenURL ") + c.opened));
            EXPECT_EQ(log_->Count(LogLevel::Warning), 0);
        } else {
            EXPECT_FALSE(accepted);
            EXPECT_TRUE(opened_.empty());
            EXPECT_TRUE(log_->Contains(LogLevel::Warning, "refused to open"));
        }
    }
    // Length alone is the reason here: 20 characters of a good address plus 5000 plain letters
    // make 5020, with nothing else to object to.
    EXPECT_FALSE(
        Application::OpenURL(std::string("https://example.org/") + std::string(5000, 'a')));
}

// An empty handler replaces the recording one. OpenURL still validates the link, logs it and
// returns true, so a caller cannot tell from the result that nothing was opened.
TEST_F(ApplicationTest, TheDefaultURLHandlerOnlyLogs) {
    Application::SetOpenURLHandler({});
    EXPECT_TRUE(Application::OpenURL("https://example.org"));
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(log_->Contains(LogLevel::Info, "OpenURL https://example.org"));
}

TEST_F(ApplicationTest, ThePlatformOverrideSteersPlatformAndMobileQueries) {
    // Both queries agree until an override is set. The expected value ties this test to a Linux
    // build.
    EXPECT_EQ(Application::BuildPlatform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Application::GetPlatform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::IsMobilePlatform());
    struct Case {
        RuntimePlatform platform;
        bool mobile;
    };
    const Case cases[] = {{RuntimePlatform::Android, true},
                          {RuntimePlatform::IPhonePlayer, true},
                          {RuntimePlatform::WindowsPlayer, false},
                          {RuntimePlatform::OSXPlayer, false},
                          {RuntimePlatform::LinuxPlayer, false}};
    for (const auto& c : cases) {
        Application::SetPlatformOverride(c.platform);
        EXPECT_EQ(Application::GetPlatform(), c.platform);
        EXPECT_EQ(Application::IsMobilePlatform(), c.mobile)
            << Application::PlatformName(c.platform);
        // Each platform's name must parse back to the same platform, since settings choose the
        // platform by name.
        EXPECT_EQ(Application::ParsePlatform(Application::PlatformName(c.platform)), c.platform);
    }
    // An empty optional lifts the override, and the query falls back to the build's own platform.
    Application::SetPlatformOverride(std::nullopt);
    EXPECT_EQ(Application::GetPlatform(), RuntimePlatform::LinuxPlayer);
}

TEST_F(ApplicationTest, SettingsChooseThePlatformNetworkAndFramePacing) {
    // The file has to be in place before Restart, so that the settings loaded afterwards contain
    // it. The platform is written in lower case to show that names match whatever their case.
    testing_support::WriteFile(dir_ / "config" / "settings.json",
                               R"({"application": {"platform": "android",
        "internetReachability": "NotReachable", "targetFrameRate": 30, "vSyncCount": 9}})");
    Restart();
    Application::ApplySettings(Settings::Current());
    EXPECT_EQ(Application::GetPlatform(), RuntimePlatform::Android);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_EQ(Application::VSyncCount(), 1);  // out of range: the default, with a warning
    EXPECT_TRUE(
        log_->Contains(LogLevel::Warning, "\"application.vSyncCount\" is 9, outside 0 to 4"));

    // Unknown names are warned about and change nothing; missing keys leave the state alone.
    Settings::Current().SetString("application.platform", "Amiga");
    // With these keys gone, the second ApplySettings must leave NotReachable and 30 from the first
    // call standing rather than return to the defaults.
    Settings::Current().Remove("application.internetReachability");
    Settings::Current().Remove("application.targetFrameRate");
    Application::ApplySettings(Settings::Current());
    EXPECT_EQ(Application::GetPlatform(), RuntimePlatform::Android);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "unknown platform \"Amiga\""));

    // A name of the wrong type is one warning about its type, not also an unknown "" platform.
    const int before = log_->Count(LogLevel::Warning);
    Settings::Current().SetInt("application.platform", 3);
    Application::ApplySettings(Settings::Current());
    EXPECT_EQ(Application::GetPlatform(), RuntimePlatform::Android);
    // The vSyncCount of 9 was not removed, so the exact count also requires that applying it again
    // adds no further warning here.
    EXPECT_EQ(log_->Count(LogLevel::Warning), before + 1);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "\"application.platform\" is not a string"));
    EXPECT_EQ(Application::ParseReachability("reachableviacarrierdatanetwork"),
              NetworkReachability::ReachableViaCarrierDataNetwork);
}

// Quit only raises a request on the current engine; the engine is still there to be asked
// afterwards.
TEST_F(ApplicationTest, QuitAsksTheCurrentEngineToStop) {
    EXPECT_FALSE(engine().QuitRequested());
    Application::Quit();
    EXPECT_TRUE(engine().QuitRequested());
}

TEST_F(ApplicationTest, ResetStateRestoresTheStartUpValues) {
    // These values hold at the start because SetUp has just called ResetState.
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    EXPECT_EQ(Application::VSyncCount(), 1);
    EXPECT_TRUE(Application::CursorVisible());
    EXPECT_EQ(Application::GetCursorLockMode(), CursorLockMode::None);
    EXPECT_EQ(Application::InternetReachability(),
              NetworkReachability::ReachableViaLocalAreaNetwork);

    Application::SetTargetFrameRate(15);
    Application::SetVSyncCount(0);
    Application::SetCursorVisible(false);
    Application::SetCursorLockMode(CursorLockMode::Locked);
    Application::SetPlatformOverride(RuntimePlatform::IPhonePlayer);
    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Application::TargetFrameRate(), 15);
    EXPECT_EQ(Application::VSyncCount(), 0);
    EXPECT_FALSE(Application::CursorVisible());
    EXPECT_EQ(Application::GetCursorLockMode(), CursorLockMode::Locked);
    // Zero is not kept as a rate: it reads back as -1, the same value as at start-up.
    Application::SetTargetFrameRate(0);
    EXPECT_EQ(Application::TargetFrameRate(), -1);

    Application::ResetState();
    EXPECT_EQ(Application::VSyncCount(), 1);
    EXPECT_TRUE(Application::CursorVisible());
    EXPECT_EQ(Application::GetCursorLockMode(), CursorLockMode::None);
    EXPECT_EQ(Application::GetPlatform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Application::InternetReachability(),
              NetworkReachability::ReachableViaLocalAreaNetwork);
    // After the reset a good link is still accepted, by the default handler that only logs.
    EXPECT_TRUE(Application::OpenURL("https://example.org"));
    EXPECT_TRUE(opened_.empty());  // the test's handler is gone too
}

}  // namespace
