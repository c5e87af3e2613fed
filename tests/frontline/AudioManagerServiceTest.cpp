/*
 * Checks the service that plays one-shot sounds, each on a temporary entity named after its clip.
 * The fixture starts the framework, loads a map with a sound manager and fetches the service from
 * the locator; the tests then count those entities as time runs. They cover when an entity
 * appears, at once or after a scaled delay, and when it goes, with its clip or its scene. The last
 * tests reach the service through an animator state, with and without it being registered.
 */
#include <gtest/gtest.h>

#include "audio/SFXManager.h"
#include "frontline/AudioManagerService.h"
#include "frontline/Bootstraper.h"
#include "frontline/PlaySoundBehaviour.h"
#include "frontline/ServiceLocator.h"
#include "frontline/Weapon.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

using namespace Solvane::Frontline;

constexpr const char* kClipEntity = "Audio Source -> holster";

// A map with a sound front whose effects switch the tests flip; the audio service comes from
// the start-up as in the game.
class AudioManagerServiceTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Every framework sound is traced at error level by its clip name.
        ExpectError("holster");
        // The order matters: the locator has to exist before the start-up code registers the
        // service, and the service is fetched only after the map has loaded.
        ServiceLocator::Initialize();
        Bootstraper::InstallOn(engine());
        engine().RegisterScene("Map", [](platform::Scene& s) {
            s.CreateEntity("SFXManager").AddComponent<SFXManager>();
        });
        engine().RegisterScene("Other", [](platform::Scene&) {});
        ASSERT_TRUE(engine().LoadSceneNow("Map"));
        ASSERT_TRUE(SFXManager::ins);
        service = &ServiceLocator::Current().Get<IAudioManagerService>();
        clip = platform::AudioClip::Silence("holster", 0.5f);
    }
    // Counts in the active scene only, and only entities made for the "holster" clip. Each
    // comparison adds 0 or 1.
    int OneShotEntities() const {
        int n = 0;
        for (platform::Entity* e : engine_->ActiveScene().AllEntities())
            n += e->Name() == kClipEntity;
        return n;
    }

    IAudioManagerService* service = nullptr;
    std::shared_ptr<platform::AudioClip> clip;
};

// The clip lasts 0.5 s, so the entity must still exist after 0.45 s and be gone after 0.55 s.
TEST_F(AudioManagerServiceTest, AOneShotPlaysOnItsOwnEntityAtTheOriginThatGoesWhenTheClipEnds) {
    service->PlayOneShot(clip, AudioSettings(0.7f, 0.25f, true));
    platform::Entity* e = engine().ActiveScene().Find(kClipEntity);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetTransform().Parent(), nullptr);
    EXPECT_EQ(e->GetTransform().Position(), platform::Vector3(0));
    auto* source = e->GetComponent<platform::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 0.7f);
    EXPECT_FLOAT_EQ(source->SpatialBlend(), 0.25f);
    EXPECT_TRUE(log_->Contains(platform::LogLevel::Error, "holster"));

    // The raw pointer may not be used once the entity is destroyed. The Ref can still be tested
    // then and turns false.
    platform::Ref<platform::Entity> ref(e);
    RunFor(0.45f);
    EXPECT_TRUE(ref) << "gone before its clip ended";
    RunFor(0.1f);
    EXPECT_FALSE(ref) << "kept after its clip ended";
    EXPECT_EQ(OneShotEntities(), 0);
}

// With or without automatic clean-up, a one-shot lives as long as its clip; a scene that unloads
// before the clip ends takes it along.
class AudioManagerServiceCleanup : public AudioManagerServiceTest,
                                   public ::testing::WithParamInterface<bool> {};

// Runs with the clean-up flag on and off and expects the same lifetime from both.
TEST_P(AudioManagerServiceCleanup, EveryOneShotEndsWithItsClipOrItsScene) {
    service->PlayOneShot(clip, AudioSettings(1.f, 0.f, GetParam()));
    RunFor(0.45f);
    EXPECT_EQ(OneShotEntities(), 1);
    RunFor(0.1f);
    EXPECT_EQ(OneShotEntities(), 0);

    service->PlayOneShot(clip, AudioSettings(1.f, 0.f, GetParam()));
    // The scene goes one frame into the second clip, long before its 0.5 s are over, so the entity
    // can only have left with the scene.
    engine().RequestSceneLoad("Other");
    Frames(1);
    EXPECT_EQ(OneShotEntities(), 0);
}

INSTANTIATE_TEST_SUITE_P(Flags, AudioManagerServiceCleanup, ::testing::Bool(),
                         [](const auto& info) {
                             return std::string(info.param ? "cleanup" : "no_cleanup");
                         });

// Reload after reload, empty or not, leaves no sound entity once the last clip has ended.
TEST_F(AudioManagerServiceTest, ReloadsLeaveNoSoundEntityBehind) {
    ExpectError("reload");
    ExpectError("reload empty");
    platform::Entity& rifle = engine().ActiveScene().CreateEntity("Rifle");
    Weapon& weapon = rifle.AddComponent<Weapon>();
    weapon.audioClipReload = platform::AudioClip::Silence("reload", 0.3f);
    weapon.audioClipReloadEmpty = platform::AudioClip::Silence("reload empty", 0.3f);
    Frames(1);
    const auto soundEntities = [this] {
        int n = 0;
        // A match at position 0 is a prefix test, so this counts sounds of any clip, unlike
        // OneShotEntities.
        for (platform::Entity* e : engine().ActiveScene().AllEntities())
            n += e->Name().rfind("Audio Source -> ", 0) == 0;
        return n;
    };
    for (int i = 0; i < 8; ++i) {
        // Even passes set the ammunition to 0 and odd ones to 1, so both kinds of reload take
        // turns.
        weapon.ammunitionCurrent = i % 2;  // empty every other time
        weapon.Reload();
        RunFor(0.1f);
    }
    // Reloads start 0.1 s apart and clips last 0.3 s, so they overlap. The last one has about 0.2
    // s left here, and the 0.35 s that follow outlast it.
    EXPECT_GT(soundEntities(), 0) << "the last clips still play";
    RunFor(0.35f);
    EXPECT_EQ(soundEntities(), 0);
}

TEST_F(AudioManagerServiceTest, NothingIsMadeWithEffectsOffOrWithoutAClip) {
    SFXManager::ins->isSFX = false;
    service->PlayOneShot(clip, AudioSettings());
    service->PlayOneShotDelayed(clip, AudioSettings(), 0.1f);
    SFXManager::ins->isSFX = true;
    service->PlayOneShot(nullptr, AudioSettings());
    Frames(1);
    EXPECT_EQ(OneShotEntities(), 0);
    // The one entity left is the sound manager, so nothing was made under another name either.
    EXPECT_EQ(engine().ActiveScene().EntityCount(), 1u);
}

// One delayed request: how fast game time runs, whether effects go off meanwhile, and whether the
// sound should exist at the end.
struct DelayCase {
    const char* name;
    float timeScale;
    bool switchOffDuringWait;
    float after;  // seconds of real time run after the request
    bool made;
    friend void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }
};

// The delay is 0.2 s of scaled time.
const DelayCase kDelayCases[] = {
    {"not_before_its_delay", 1, false, 0.15f, false},
    {"after_its_delay", 1, false, 0.25f, true},
    {"half_speed_time_doubles_the_wait", 0.5f, false, 0.3f, false},
    {"half_speed_time_still_plays_later", 0.5f, false, 0.45f, true},
    {"paused_time_holds_it_back", 0, false, 1.f, false},
    {"effects_switched_off_during_the_wait_drop_it", 1, true, 0.3f, false},
};

class AudioManagerServiceDelay : public AudioManagerServiceTest,
                                 public ::testing::WithParamInterface<DelayCase> {};

// Real waiting time is the delay divided by the time scale. At half speed 0.2 s becomes 0.4 s, so
// nothing exists at 0.3 s and the sound is there at 0.45 s; at scale 0 the wait does not end.
TEST_P(AudioManagerServiceDelay, PlaysWhenItsScaledDelayHasPassed) {
    const DelayCase& c = GetParam();
    engine().Clock().timeScale = c.timeScale;
    service->PlayOneShotDelayed(clip, AudioSettings(), 0.2f);
    EXPECT_EQ(OneShotEntities(), 0);
    Frames(3);
    // Three frames are 0.05 s, well inside the delay. The request was accepted with effects on, so
    // the switch has to be looked at again when the wait ends.
    if (c.switchOffDuringWait) SFXManager::ins->isSFX = false;
    // Takes off the three frames already run at 60 per second, so the total is the time given in
    // the case: for 0.25 s, 0.05 s have passed and 0.2 s remain.
    RunFor(c.after - 3.f / 60.f);
    EXPECT_EQ(OneShotEntities(), c.made ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioManagerServiceDelay, ::testing::ValuesIn(kDelayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerServiceTest, AStateSoundPlaysItsClipThroughTheService) {
    platform::Entity& arms = engine().ActiveScene().CreateEntity("Arms");
    auto& animator = arms.AddComponent<platform::Animator>();
    PlaySoundBehaviour behaviour;
    behaviour.clip = clip;
    behaviour.OnStateEnter(animator, platform::AnimatorStateInfo{}, 0);
    // Nothing in the test sets this field; the behaviour looks the service up itself through the
    // locator.
    EXPECT_EQ(behaviour.audioManagerService, service);
    EXPECT_EQ(OneShotEntities(), 1);
}

TEST_F(AudioManagerServiceTest, AStateSoundWithoutTheServiceLogsItAndStaysSilent) {
    // Initialising again leaves a locator without the service that SetUp had registered.
    ServiceLocator::Initialize();
    ExpectError("IAudioManagerService not registered with ServiceLocator");
    platform::Entity& arms = engine().ActiveScene().CreateEntity("Arms");
    auto& animator = arms.AddComponent<platform::Animator>();
    PlaySoundBehaviour behaviour, another;
    behaviour.clip = another.clip = clip;
    // Entered again and again, by more than one state: one line says the service is missing.
    for (int enter = 0; enter < 3; ++enter) {
        behaviour.OnStateEnter(animator, platform::AnimatorStateInfo{}, 0);
        another.OnStateEnter(animator, platform::AnimatorStateInfo{}, 0);
    }
    EXPECT_EQ(behaviour.audioManagerService, nullptr);
    EXPECT_EQ(OneShotEntities(), 0);
    // Six entries through two separate behaviours log one error in all, so the report is not kept
    // per behaviour. Played sounds are traced at error level too, so the count also shows that
    // none was played.
    EXPECT_EQ(log_->Count(platform::LogLevel::Error), 1);
}

}  // namespace
