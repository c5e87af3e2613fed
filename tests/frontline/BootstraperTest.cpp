/*
 * Checks that the start-up has both services registered before the first loaded scene's components
 * wake, and that it keeps a single sound manager in the persistent scene. The fixture resets the
 * service locator, installs the start-up and registers two small scenes, so nothing is built until
 * a test loads one. A probe component stores the services it saw in static pointers, and the tests
 * compare those with the component found on the sound manager. The last test goes through the
 * game's own scene registration instead of the fixture's.
 */
#include <gtest/gtest.h>

#include "content/scenes/GameScenes.h"
#include "frontline/AudioManagerService.h"
#include "frontline/Bootstraper.h"
#include "frontline/IGameModeService.h"
#include "frontline/ServiceLocator.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

using namespace Solvane::Frontline;

// A scene component that asks for both services as early as a component can.
class AsksOnAwake : public platform::Component {
  public:
    // Static, because the scene builder creates the component and gives the test no pointer to it.
    static inline IAudioManagerService* audio = nullptr;
    static inline IGameModeService* gameMode = nullptr;
    void Awake() override {
        audio = &ServiceLocator::Current().Get<IAudioManagerService>();
        gameMode = &ServiceLocator::Current().Get<IGameModeService>();
    }
};

// Searches the persistent scene alone, so a sound manager placed in the active scene would not be
// found here.
platform::Entity* FindSoundManager(platform::Engine& engine) {
    return engine.PersistentScene().Find(Bootstraper::kSoundManagerName);
}

class BootstraperTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A locator of an earlier run must not satisfy this one.
        ServiceLocator::Initialize();
        // The statics outlive a test, so a pointer left by an earlier one would pass for a service
        // found in this one.
        AsksOnAwake::audio = nullptr;
        AsksOnAwake::gameMode = nullptr;
        Bootstraper::InstallOn(engine());
        engine().RegisterScene("First", [](platform::Scene& s) {
            s.CreateEntity("Asker").AddComponent<AsksOnAwake>();
        });
        engine().RegisterScene("Second", [](platform::Scene& s) { s.CreateEntity("Floor"); });
    }
};

TEST_F(BootstraperTest, ServicesExistBeforeTheFirstScenesComponentsWake) {
    // Installing the start-up makes nothing by itself; the entity appears with the first load.
    EXPECT_EQ(FindSoundManager(engine()), nullptr);
    ASSERT_TRUE(engine().LoadSceneNow("First"));

    platform::Entity* soundManager = FindSoundManager(engine());
    ASSERT_NE(soundManager, nullptr);
    auto* service = soundManager->GetComponent<AudioManagerService>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(AsksOnAwake::audio, static_cast<IAudioManagerService*>(service));
    EXPECT_NE(AsksOnAwake::gameMode, nullptr);
}

TEST_F(BootstraperTest, TheSoundManagerSurvivesSceneLoadsAndIsMadeOnce) {
    ASSERT_TRUE(engine().LoadSceneNow("First"));
    // Held as a Ref so that its truth after the loads tells whether this very entity is still
    // alive.
    platform::Ref<platform::Entity> soundManager(FindSoundManager(engine()));
    ASSERT_TRUE(soundManager);

    engine().RequestSceneLoad("Second");
    Frames(2);
    engine().RequestSceneLoad("First");
    Frames(2);

    EXPECT_TRUE(soundManager);
    EXPECT_EQ(FindSoundManager(engine()), soundManager.Get());
    // Both scenes are counted, so a second sound manager made by a later load shows up wherever it
    // was put.
    int soundManagers = 0;
    for (platform::Entity* e : engine().PersistentScene().AllEntities())
        soundManagers += e->Name() == Bootstraper::kSoundManagerName;
    for (platform::Entity* e : engine().ActiveScene().AllEntities())
        soundManagers += e->Name() == Bootstraper::kSoundManagerName;
    EXPECT_EQ(soundManagers, 1);
    EXPECT_EQ(
        &ServiceLocator::Current().Get<IAudioManagerService>(),
        static_cast<IAudioManagerService*>(soundManager->GetComponent<AudioManagerService>()));
}

TEST_F(BootstraperTest, AnAsynchronousFirstLoadRunsItToo) {
    engine().RequestSceneLoadAsync("First");
    Frames(3);
    // The probe's pointer is set only if the services were there when the asynchronously loaded
    // scene woke.
    ASSERT_NE(FindSoundManager(engine()), nullptr);
    EXPECT_NE(AsksOnAwake::audio, nullptr);
}

// The game's own start: registering its scenes installs the start-up.
class GameBootTest : public testing_support::EngineFixture {};

TEST_F(GameBootTest, RegisteringTheGameScenesMakesTheSoundManagerAtTheFirstLoad) {
    ServiceLocator::Initialize();
    content::RegisterGameScenes(engine());
    ASSERT_TRUE(engine().LoadSceneNow("GameMenu"));
    platform::Entity* soundManager = FindSoundManager(engine());
    ASSERT_NE(soundManager, nullptr);
    EXPECT_NE(soundManager->GetComponent<AudioManagerService>(), nullptr);
    EXPECT_TRUE(ServiceLocator::Current().Has<IAudioManagerService>());
    EXPECT_TRUE(ServiceLocator::Current().Has<IGameModeService>());
}

}  // namespace
