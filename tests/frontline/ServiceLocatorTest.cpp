/*
 * Exercises the service locator through registration and its two lookups: Get, which throws
 * InvalidOperationError for a missing service, and Find, which returns nullptr. The fixture starts
 * a new locator before each test, so registrations from one test cannot reach the next. A service
 * is handed over either as a unique_ptr or as a reference to a component on an entity, and the
 * second kind can be destroyed while it is still registered. Several tests compare the whole list
 * of logged errors, so a repeated message fails them just as a missing one does.
 */
#include <gtest/gtest.h>

#include "frontline/AudioManagerService.h"
#include "frontline/GameModeService.h"
#include "frontline/IAudioManagerService.h"
#include "frontline/IGameModeService.h"
#include "frontline/Interactor.h"
#include "frontline/Inventory.h"
#include "frontline/ServiceLocator.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

using namespace Solvane::Frontline;

class ServiceLocatorTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ServiceLocator::Initialize();
    }
};

TEST_F(ServiceLocatorTest, KeysAreTheSimpleNamesOfTheInterfaces) {
    EXPECT_EQ(ServiceLocator::KeyOf<IGameModeService>(), "IGameModeService");
    EXPECT_EQ(ServiceLocator::KeyOf<IAudioManagerService>(), "IAudioManagerService");
}

TEST_F(ServiceLocatorTest, AMissingServiceIsLoggedAndFails) {
    ExpectError("not registered");
    EXPECT_THROW(ServiceLocator::Current().Get<IAudioManagerService>(), InvalidOperationError);
    const auto errors = log_->Messages(platform::LogLevel::Error);
    // Stops the test here if the list is empty, since errors[0] below would then read past its
    // end.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "You have been warned that: IAudioManagerService not registered with "
              "ServiceLocator");
}

// Find is the lookup components use: a missing service gives nullptr and is said once per kind
// of caller and service, however often it is asked for; a registration makes a later loss
// news again.
TEST_F(ServiceLocatorTest, FindSaysAMissingServiceOncePerKindOfCallerAndService) {
    ExpectError("not registered with ServiceLocator");
    platform::Entity& e = engine().ActiveScene().CreateEntity("Player");
    auto& first = e.AddComponent<Interactor>();
    auto& second = e.AddComponent<Interactor>();
    auto& other = e.AddComponent<Inventory>();
    ServiceLocator& locator = ServiceLocator::Current();
    // Twelve lookups, three messages: Interactor with audio, Interactor with game mode, Inventory
    // with audio. The second Interactor adds none because it is the same kind of caller as the
    // first.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(locator.Find<IAudioManagerService>(first), nullptr);
        EXPECT_EQ(locator.Find<IAudioManagerService>(second), nullptr);
        EXPECT_EQ(locator.Find<IGameModeService>(first), nullptr);
        EXPECT_EQ(locator.Find<IAudioManagerService>(other), nullptr);
    }
    const std::string missingAudio =
        "You have been warned that: IAudioManagerService not registered with ServiceLocator";
    // The order is that of the first round, so the audio message stands at both ends: once for
    // Interactor, once for Inventory.
    EXPECT_EQ(log_->Messages(platform::LogLevel::Error),
              (std::vector<std::string>{missingAudio,
                                        "You have been warned that: IGameModeService not "
                                        "registered with ServiceLocator",
                                        missingAudio}));

    platform::Entity& sound = engine().ActiveScene().CreateEntity("Sound Manager");
    auto& audio = sound.AddComponent<AudioManagerService>();
    locator.Register<IAudioManagerService>(audio);
    EXPECT_EQ(locator.Find<IAudioManagerService>(first), &audio);
    platform::Destroy(sound);
    Frames(1);
    // Drops the three messages from above, so the final comparison sees only what the renewed loss
    // logs: one message for two lookups.
    log_->Clear();
    EXPECT_EQ(locator.Find<IAudioManagerService>(first), nullptr);
    EXPECT_EQ(locator.Find<IAudioManagerService>(first), nullptr);
    EXPECT_EQ(log_->Messages(platform::LogLevel::Error), std::vector<std::string>{missingAudio});
}

TEST_F(ServiceLocatorTest, ASecondRegistrationIsLoggedAndTheFirstServiceKept) {
    ExpectError("already registered");
    auto first = std::make_unique<GameModeService>();
    // Taken before the move, which leaves first empty; the address is what tells the kept service
    // from the rejected one.
    IGameModeService* firstPtr = first.get();
    ServiceLocator::Current().Register<IGameModeService>(std::move(first));
    ServiceLocator::Current().Register<IGameModeService>(std::make_unique<GameModeService>());

    EXPECT_EQ(&ServiceLocator::Current().Get<IGameModeService>(), firstPtr);
    const auto errors = log_->Messages(platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "You have been warned that: Attempted to register service of type "
              "IGameModeService which is already registered with the ServiceLocator.");
}

TEST_F(ServiceLocatorTest, ADestroyedComponentServiceCountsAsMissing) {
    platform::Entity& e = engine().ActiveScene().CreateEntity("Sound Manager");
    auto& audio = e.AddComponent<AudioManagerService>();
    ServiceLocator::Current().Register<IAudioManagerService>(audio);
    EXPECT_EQ(&ServiceLocator::Current().Get<IAudioManagerService>(), &audio);

    platform::Destroy(e);
    // Runs a frame so the destruction is carried out before the locator is asked again. Nothing
    // unregisters the service, so the locator itself has to notice that the component is gone.
    Frames(1);
    ExpectError("IAudioManagerService not registered");
    EXPECT_FALSE(ServiceLocator::Current().Has<IAudioManagerService>());
    EXPECT_THROW(ServiceLocator::Current().Get<IAudioManagerService>(), InvalidOperationError);
}

TEST_F(ServiceLocatorTest, InitializeStartsAnEmptyLocator) {
    ServiceLocator::Current().Register<IGameModeService>(std::make_unique<GameModeService>());
    // Without this check the last expectation could pass merely because the registration had
    // failed.
    ASSERT_TRUE(ServiceLocator::Current().Has<IGameModeService>());
    ServiceLocator::Initialize();
    EXPECT_FALSE(ServiceLocator::Current().Has<IGameModeService>());
}

}  // namespace
