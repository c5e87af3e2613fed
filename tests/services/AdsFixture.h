#pragma once
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/sdk/Analytics.h"
#include "services/ManagerAds.h"
#include "support/EngineFixture.h"

namespace services_test {

/// An engine with the ads manager on a root entity of the first scene. The platform override
/// is cleared after each test.
class AdsFixture : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The manager logs these at error level on every start and paid banner impression.
        ExpectError("CMP: START :isCMPConsent: ");
        ExpectError("Ad revenue");
    }
    void TearDown() override {
        platform::Application::ResetState();
        EngineFixture::TearDown();
    }

    /// Sets a "services." setting before the services read it.
    void Set(const std::string& path, float v) { platform::Settings::Current().SetFloat("services." + path, v); }
    void SetFlag(const std::string& path, bool v) { platform::Settings::Current().SetBool("services." + path, v); }
    void SetText(const std::string& path, const std::string& v) {
        platform::Settings::Current().SetString("services." + path, v);
    }

    /// The manager, made and run through its first frame.
    ManagerAds& MakeAds() {
        platform::Entity& e = engine().ActiveScene().CreateEntity("ManagerAds");
        ManagerAds& ads = e.AddComponent<ManagerAds>();
        Frames(1);
        return ads;
    }

    /// Names of the analytics events sent so far.
    std::vector<std::string> Events() { return platform::sdk::Analytics::Service().EventNames(); }
    int Count(const std::string& event) {
        int n = 0;
        for (const auto& e : Events()) n += e == event;
        return n;
    }
    /// Lines logged at info level that contain text.
    int InfoLines(const std::string& text) {
        int n = 0;
        for (const auto& m : log_->Messages(platform::LogLevel::Info)) n += m.find(text) != std::string::npos;
        return n;
    }
};

}  // namespace services_test
