/*
 * Checks how scenes replace one another, what survives a load and how templates become entities.
 * Each test starts in "Loading", with a second scene, "Menu", registered but not loaded. A test
 * asks for a load, steps the engine with Frames, then looks at the active scene and at log, where
 * the probes record their lifecycle hooks in order. The fixture's log_ is separate: it holds the
 * engine's warnings and errors.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "support/EngineFixture.h"

using namespace platform;
using testing_support::HookLog;
using testing_support::Probe;

namespace {

// Publishes itself through a static Ref that nothing here resets, so a Ref that tests false after
// a load can only come from the component's death.
class Manager : public Component {
  public:
    static inline Ref<Manager> ins;
    void Awake() override { ins = this; }
};

class Scenes : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Registration order gives the build index: "Menu", registered second, is 1, which the
        // tests below rely on.
        engine().RegisterScene("Loading", [this](Scene& s) {
            s.CreateEntity("Loader").AddComponent<Probe>(&log, "loader");
            s.CreateEntity("Manager").AddComponent<Manager>();
        });
        engine().RegisterScene(
            "Menu", [this](Scene& s) { s.CreateEntity("Menu").AddComponent<Probe>(&log, "menu"); });
        engine().LoadSceneNow("Loading");
        // Lets the first scene get through its start-up hooks, so that after the clear log holds
        // only what the test itself causes.
        Frames(1);
        log.clear();
    }
    HookLog log;
};

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync("Menu");
    // Must be set before the first frame, or the load would activate by itself, as it does within
    // two frames in the next test.
    op->allowSceneActivation = false;
    int completions = 0;
    op->OnCompleted([&](AsyncOperation& o) {
        ++completions;
        EXPECT_TRUE(o.IsDone());
        EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
    });
    EXPECT_FLOAT_EQ(op->Progress(), 0.f);
    Frames(30);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Loading");
    EXPECT_EQ(completions, 0);

    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 1);
    // The old scene is torn down before the first hook of the new one runs.
    EXPECT_EQ(log, (HookLog{"loader.OnDisable", "loader.OnDestroy", "menu.Awake", "menu.OnEnable",
                            "menu.Start"}));
}

TEST_F(Scenes, ACallbackAddedAfterCompletionRunsAtOnce) {
    auto op = SceneManager::LoadSceneAsync("Menu");
    Frames(2);
    bool called = false;
    op->OnCompleted([&](AsyncOperation&) { called = true; });
    EXPECT_TRUE(called);
}

TEST_F(Scenes, UnknownSceneNamesLogAnErrorAndChangeNothing) {
    // One expectation covers both errors, from the plain and the async load. The async call still
    // returns an operation, so IsDone alone doesn't mean success.
    ExpectError("Nowhere");
    SceneManager::LoadScene("Nowhere");
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    Frames(2);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Loading");
    EXPECT_EQ(log_->Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.empty());
}

TEST_F(Scenes, AManagerOfAnEarlierSceneIsReportedDeadAfterALoad) {
    ASSERT_TRUE(Manager::ins);
    SceneManager::LoadScene("Menu");
    Frames(1);
    EXPECT_FALSE(Manager::ins);
}

TEST_F(Scenes, SurvivorsKeepTheirStateAcrossLoadsAndDieWithTheEngine) {
    Entity& keeper = Entity::Create("Keeper");
    auto& p = keeper.AddComponent<Probe>(&log, "keeper");
    DontDestroyOnLoad(keeper);
    SceneManager::LoadScene(1);
    Frames(3);
    EXPECT_TRUE(keeper.IsAlive());
    EXPECT_EQ(p.starts, 1);
    EXPECT_EQ(&keeper.GetScene(), &engine().PersistentScene());
    // The references keeper and p dangle once the engine is gone, so only log may be read from
    // here on.
    engine_.reset();
    EXPECT_EQ(log.back(), "keeper.OnDestroy");
}

TEST_F(Scenes, DontDestroyOnLoadOnAChildWarnsAndDoesNothing) {
    Entity& parent = Entity::Create("Parent");
    Entity& kid = parent.CreateChild("Kid");
    DontDestroyOnLoad(kid);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "root"));
    EXPECT_EQ(&kid.GetScene(), &engine().ActiveScene());
}

class LoadsFromARoutine : public Component {
  public:
    std::vector<std::string>* journal = nullptr;
    void Start() override { StartRoutine(Body()); }
    Routine Body() {
        co_await NextFrame{};
        GetEngine().LoadSceneNow("Menu");
        // Still alive: the load waits for the end of the frame.
        journal->push_back("after load request on " + Name());
    }
};

TEST_F(Scenes, ALoadAskedForInsideAFrameWaitsForTheFrameEnd) {
    auto& c = Entity::Create("Asker").AddComponent<LoadsFromARoutine>();
    // Set before the first frame, since Body writes through this pointer when it resumes.
    c.journal = &log;
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "after load request on Asker");
}

class Gun : public Component {
  public:
    Ref<Entity> muzzle;
};

TEST_F(Scenes, InstantiatedTemplatesReferToTheirOwnParts) {
    auto t = engine().GetAssets().AddTemplate("Gun", [](Entity& root) {
        Entity& muzzle = root.CreateChild("Muzzle");
        muzzle.GetTransform().SetLocalPosition({0, 0, 1});
        root.AddComponent<Gun>().muzzle = muzzle;
    });
    Entity& holder = Entity::Create("Holder");
    holder.GetTransform().SetPosition({10, 0, 0});
    Entity& a = Instantiate(*Assets::Current().Get<Template>("Gun"), {1, 2, 3}, math::Identity());
    Entity& b = Instantiate(*t, &holder.GetTransform());
    EXPECT_EQ(a.Name(), "Gun(Clone)");
    // Each copy's Ref must lead to its own child, not to one muzzle shared by both.
    EXPECT_NE(a.GetComponent<Gun>()->muzzle.Get(), b.GetComponent<Gun>()->muzzle.Get());
    EXPECT_EQ(a.GetComponent<Gun>()->muzzle->GetTransform().Parent(), &a.GetTransform());
    // Root at (1, 2, 3) plus the muzzle's local (0, 0, 1), with no rotation, gives (1, 2, 4).
    EXPECT_EQ(a.GetComponent<Gun>()->muzzle->GetTransform().Position(), Vector3(1, 2, 4));
    EXPECT_EQ(b.GetTransform().Position(), Vector3(10, 0, 0));
    EXPECT_EQ(b.GetTransform().Parent(), &holder.GetTransform());
}

TEST_F(Scenes, AnEmptyTemplateLogsAnErrorAndGivesAnInactiveEntity) {
    ExpectError("empty");
    // Instantiate returns a reference, so even a failure yields an entity; its inactive state is
    // the sign.
    Entity& e = Instantiate(Template{});
    EXPECT_FALSE(e.ActiveSelf());
}

}  // namespace
