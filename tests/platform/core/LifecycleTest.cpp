/*
 * Checks the order and timing of component hooks, destruction, scaled time and posted callbacks
 * against a live engine. The first part is a table: each case builds a small world, steps some
 * frames and has its whole HookLog compared with an expected list, so a missing, extra or
 * misplaced hook fails it. The later tests look at references, exceptions, fixed steps,
 * reparenting and lookups through counters and return values. Time moves on through Step, Frames
 * or RunFor, so a hook logged between those calls ran at once, inside the call that caused it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Probe.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

using namespace platform;
using testing_support::HookLog;
using testing_support::Probe;

namespace {

// One row of the table. The run function may push markers of its own, such as "--frame--" or
// "returned", so that the expected list also shows on which side of a call or a frame a hook ran.
struct LifecycleCase {
    const char* name;
    // Builds and drives the world; everything logged to the HookLog is compared.
    std::function<void(Engine&, HookLog&)> run;
    HookLog expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const LifecycleCase& c, std::ostream* os) {
    *os << c.name;
}

class LifecycleOrder : public testing_support::EngineFixture,
                       public ::testing::WithParamInterface<LifecycleCase> {
  protected:
    HookLog log;  // outlives the engine, which the fixture ends in TearDown
};

// The comparison happens before TearDown ends the engine, so hooks that run during that shutdown
// do not belong in the expected lists.
TEST_P(LifecycleOrder, HooksRunInTheDocumentedOrder) {
    GetParam().run(engine(), log);
    EXPECT_EQ(log, GetParam().expected);
}

const LifecycleCase kCases[] = {
    {"scene_load_wakes_parents_first_and_starts_after_every_awake",
     [](Engine& e, HookLog& log) {
         // Within one entity both Awakes come before the first OnEnable, and A is finished before
         // its child B. C is inactive and logs nothing at all. D is active with a disabled
         // component, so it gets Awake but neither OnEnable nor Start.
         e.RegisterScene("s", [&log](Scene& s) {
             Entity& a = s.CreateEntity("A");
             a.AddComponent<Probe>(&log, "a1");
             a.AddComponent<Probe>(&log, "a2");
             a.CreateChild("B").AddComponent<Probe>(&log, "b");
             Entity& c = s.CreateEntity("C");
             c.AddComponent<Probe>(&log, "c");
             c.SetActive(false);
             s.CreateEntity("D").AddComponent<Probe>(&log, "d").SetEnabled(false);
         });
         // The load completes inside this call: the Awake and OnEnable entries land before the
         // frame marker, while the Start hooks wait for the Step after it.
         e.LoadSceneNow("s");
         log.push_back("--frame--");
         e.Step(1.f / 60);
     },
     {"a1.Awake", "a2.Awake", "a1.OnEnable", "a2.OnEnable", "b.Awake", "b.OnEnable", "d.Awake",
      "--frame--", "a1.Start", "a2.Start", "b.Start"}},

    {"instantiate_during_update_wakes_before_returning_and_starts_before_late_update",
     [](Engine& e, HookLog& log) {
         // Only "new" records its per-frame hooks. The expected list therefore shows that a copy
         // made during Update gets Start and LateUpdate in that same frame, but no Update of its
         // own yet.
         Template t("T", [&log](Entity& root) {
             root.AddComponent<Probe>(&log, "new").recordFrames = true;
             root.CreateChild("Kid").AddComponent<Probe>(&log, "kid");
         });
         auto& spawner = Entity::Create("Spawner").AddComponent<Probe>(&log, "spawner");
         // This frame gets the spawner's own Awake, OnEnable and Start out of the way, so that the
         // cleared log holds nothing but the effects of Instantiate.
         e.Step(1.f / 60);
         log.clear();
         bool done = false;
         // The callback captures the template, the flag and the log by reference, so the frame
         // that runs it has to be stepped before this lambda returns. The flag keeps a further
         // Update from making a second copy.
         spawner.onUpdate = [&] {
             if (done) return;
             done = true;
             log.push_back("instantiate");
             Instantiate(t);
             log.push_back("returned");
         };
         e.Step(1.f / 60);
     },
     {"instantiate", "new.Awake", "new.OnEnable", "kid.Awake", "kid.OnEnable", "returned",
      "new.Start", "kid.Start", "new.LateUpdate"}},

    {"deactivating_a_hierarchy_disables_parents_before_children_and_skips_inactive_ones",
     [](Engine& e, HookLog& log) {
         Entity& root = Entity::Create("Root");
         root.AddComponent<Probe>(&log, "root");
         Entity& kid = root.CreateChild("Kid");
         kid.AddComponent<Probe>(&log, "kid");
         Entity& off = root.CreateChild("Off");
         off.AddComponent<Probe>(&log, "off");
         // Off is already inactive when the root goes down. Its component had its OnDisable here,
         // before the log was cleared, and must not get a second one.
         off.SetActive(false);
         kid.CreateChild("Grandkid").AddComponent<Probe>(&log, "grandkid");
         e.Step(1.f / 60);
         log.clear();
         root.SetActive(false);
     },
     {"root.OnDisable", "kid.OnDisable", "grandkid.OnDisable"}},

    {"first_activation_of_an_inactive_entity_runs_awake_then_enable_and_start_next_frame",
     [](Engine& e, HookLog& log) {
         Entity& holder = Entity::Create("Holder");
         // Made inactive before it has components, so AddComponent wakes nothing and the Step
         // below logs nothing. Awake is put off until the first activation.
         holder.SetActive(false);
         auto& p = holder.AddComponent<Probe>(&log, "p");
         // A disabled component on an entity that becomes active still gets Awake, but no OnEnable
         // and no Start. That is why q appears once in the expected list.
         holder.AddComponent<Probe>(&log, "q").SetEnabled(false);
         e.Step(1.f / 60);
         log.push_back("activate");
         holder.SetActive(true);
         e.Step(1.f / 60);
         log.push_back("again");
         // The second round trip gives OnDisable and OnEnable only; Awake and Start run once in a
         // component's life, which the starts counter confirms after another frame.
         holder.SetActive(false);
         holder.SetActive(true);
         e.Step(1.f / 60);
         EXPECT_EQ(p.starts, 1);
     },
     {"activate", "p.Awake", "q.Awake", "p.OnEnable", "p.Start", "again", "p.OnDisable",
      "p.OnEnable"}},

    {"disabling_runs_on_disable_only_and_reenabling_does_not_start_again",
     [](Engine& e, HookLog& log) {
         auto& p = Entity::Create("E").AddComponent<Probe>(&log, "p");
         e.Step(1.f / 60);
         p.SetEnabled(false);
         e.Step(1.f / 60);
         // Taken before the component is enabled again: the first frame gave one Update, the
         // disabled frame none, and the frame after enabling brings the count to 2.
         const int updatesWhileDisabled = p.updates;
         p.SetEnabled(true);
         e.Step(1.f / 60);
         EXPECT_EQ(updatesWhileDisabled, 1);
         EXPECT_EQ(p.updates, 2);
     },
     {"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable", "p.OnEnable"}},

    {"a_component_disabled_at_load_starts_only_when_first_enabled",
     [](Engine& e, HookLog& log) {
         auto& p = Entity::Create("E").AddComponent<Probe>(&log, "p");
         // Adding the component to an active entity has already run Awake and OnEnable, so this
         // logs an OnDisable. Start had no frame to run in yet and stays pending until the
         // component is enabled.
         p.SetEnabled(false);
         e.Step(1.f / 60);
         log.push_back("enable");
         p.SetEnabled(true);
         e.Step(1.f / 60);
     },
     {"p.Awake", "p.OnEnable", "p.OnDisable", "enable", "p.OnEnable", "p.Start"}},

    {"destroy_takes_effect_at_the_end_of_the_frame_children_included",
     [](Engine& e, HookLog& log) {
         Entity& root = Entity::Create("Root");
         auto& p = root.AddComponent<Probe>(&log, "root");
         p.recordFrames = true;
         root.CreateChild("Kid").AddComponent<Probe>(&log, "kid");
         e.Step(1.f / 60);
         log.clear();
         // Destroy only marks the entity, so the callback may go on using its captures, and the
         // root still gets LateUpdate in this frame. Afterwards OnDisable runs for the root and
         // the kid, and only then OnDestroy for both, parent first each time.
         p.onUpdate = [&root, &log] {
             Destroy(root);
             log.push_back("destroy requested");
         };
         // Two frames of 1/60 s come to 0.033 s, which passes one fixed step of 0.02 s; hence the
         // single root.FixedUpdate in the expected list.
         e.Step(1.f / 60);
     },
     {"root.FixedUpdate", "root.Update", "destroy requested", "root.LateUpdate", "root.OnDisable",
      "kid.OnDisable", "root.OnDestroy", "kid.OnDestroy"}},

    {"a_scene_load_destroys_the_old_scene_but_not_survivors",
     [](Engine& e, HookLog& log) {
         e.RegisterScene("one", [&log](Scene& s) {
             s.CreateEntity("Stays").AddComponent<Probe>(&log, "stays");
             s.CreateEntity("Goes").AddComponent<Probe>(&log, "goes");
         });
         e.RegisterScene(
             "two", [&log](Scene& s) { s.CreateEntity("New").AddComponent<Probe>(&log, "new"); });
         e.LoadSceneNow("one");
         // This must come before the next load is carried out. The survivor then logs nothing
         // during the change of scene, neither OnDisable nor a second Awake.
         DontDestroyOnLoad(*e.ActiveScene().Find("Stays"));
         e.Step(1.f / 60);
         log.clear();
         // Unlike LoadSceneNow this only files a request. The next Step tears down the old scene
         // before the new one wakes, and new.Start follows a frame later.
         SceneManager::LoadScene("two");
         log.push_back("requested");
         e.Step(1.f / 60);
         log.push_back("next frame");
         e.Step(1.f / 60);
     },
     {"requested", "goes.OnDisable", "goes.OnDestroy", "new.Awake", "new.OnEnable", "next frame",
      "new.Start"}},
};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LifecycleOrder, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Fixture for the tests that do not fit the table. Those that need only counters or references
// pass nullptr to Probe instead of this log.
class Lifecycle : public testing_support::EngineFixture {
  protected:
    HookLog log;
};

// A Ref does not keep its target alive. It tests true until the frame of the Destroy ends; after
// that Get gives nullptr and the arrow operator throws, as it does for a Ref that was never set.
TEST_F(Lifecycle, RefsDieAtTheEndOfTheFrameOfTheirDestroy) {
    Entity& e = Entity::Create("Doomed");
    auto& p = e.AddComponent<Probe>(nullptr, "p");
    Ref<Entity> entityRef(e);
    Ref<Probe> componentRef(p);
    Destroy(e);
    EXPECT_TRUE(entityRef);
    EXPECT_TRUE(componentRef);
    Frames(1);
    EXPECT_FALSE(entityRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.Get(), nullptr);
    EXPECT_THROW(componentRef->updates++, MissingReferenceError);
    EXPECT_THROW((void)Ref<Probe>()->updates, MissingReferenceError);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsEntity) {
    Entity& e = Entity::Create("E");
    auto& p = e.AddComponent<Probe>(nullptr, "p");
    Ref<Probe> r(p);
    Destroy(p);
    Frames(1);
    EXPECT_FALSE(r);
    EXPECT_EQ(e.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(engine().ActiveScene().Find("E"), &e);
}

TEST_F(Lifecycle, ADestroyedComponentIsStillFoundUntilTheEndOfTheFrame) {
    Entity& e = Entity::Create("E");
    auto& first = e.AddComponent<Probe>(nullptr, "first");
    auto& second = e.AddComponent<Probe>(nullptr, "second");
    // Both results start at values the checks reject, so the test also fails if the second Update
    // never runs.
    Probe* foundLater = nullptr;
    std::size_t countLater = 0;
    // Destroyed in one component's Update; another looks it up later in the same frame.
    first.onUpdate = [&] { Destroy(first); };
    second.onUpdate = [&] {
        foundLater = e.GetComponent<Probe>();
        countLater = e.GetComponents<Probe>().size();
    };
    Frames(1);
    EXPECT_EQ(foundLater, &first);
    EXPECT_EQ(countLater, 2u);
    EXPECT_EQ(e.GetComponent<Probe>(), &second);
    EXPECT_EQ(e.GetComponents<Probe>().size(), 1u);
}

// The delay is 0.5 s: after 0.45 s the entity must still be there, after 0.55 s it must be gone.
// The margins keep float rounding of the clock from deciding the result.
TEST_F(Lifecycle, DelayedDestroyWaitsForScaledTime) {
    Ref<Entity> r(Entity::Create("Later"));
    Destroy(*r, 0.5f);
    RunFor(0.45f);
    EXPECT_TRUE(r);
    RunFor(0.1f);
    EXPECT_FALSE(r);
}

// Counts before it throws, so the counter shows that the engine goes on calling Update after a
// failure instead of dropping the component.
class Thrower : public Component {
  public:
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST_F(Lifecycle, AnExceptionInOneHookIsLoggedAndTheFrameGoesOn) {
    ExpectError("boom");
    auto& thrower = Entity::Create("Bad").AddComponent<Thrower>();
    auto& probe = Entity::Create("Good").AddComponent<Probe>(nullptr, "p");
    Frames(3);
    EXPECT_EQ(thrower.updates, 3);
    EXPECT_EQ(probe.updates, 3);
    EXPECT_EQ(probe.lateUpdates, 3);
    // One error for each of the three frames. This is an ASSERT because the first message is
    // indexed below; the message must name both the hook and the entity.
    ASSERT_EQ(log_->Count(LogLevel::Error), 3);
    const std::string first = log_->Messages(LogLevel::Error)[0];
    EXPECT_NE(first.find("Thrower.Update"), std::string::npos) << first;
    EXPECT_NE(first.find("'Bad'"), std::string::npos) << first;
}

TEST_F(Lifecycle, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    auto& p = Entity::Create("E").AddComponent<Probe>(nullptr, "p");
    Frames(60);  // one second at 50 fixed steps a second
    EXPECT_EQ(p.fixedUpdates, 50);
    // At scale zero Update goes on, reaching 120 calls after 60 more frames, while the fixed steps
    // stand still. At scale 2 the last 30 frames are one scaled second, which adds 50 steps to
    // make 100.
    Time::SetTimeScale(0.f);
    Frames(60);
    EXPECT_EQ(p.fixedUpdates, 50);
    EXPECT_EQ(p.updates, 120);
    Time::SetTimeScale(2.f);
    Frames(30);
    EXPECT_EQ(p.fixedUpdates, 100);
}

// Half a second of scaled time and one real second of 60 frames at each time scale.
struct ScaleCase {
    const char* name;
    float scale;
    // Half a second divided by the scaled frame, for example 0.5 / (2 / 60) = 15 at double speed.
    int halfSecondFrame;  ///< frame in which half a second of scaled time has passed; 0: never
    // One real second times the scale, divided by 0.02 s: at half speed 0.5 / 0.02 = 25.
    int fixedStepsInASecond;
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

const ScaleCase kScales[] = {
    {"Paused", 0.f, 0, 0},
    {"HalfSpeed", 0.5f, 60, 25},
    {"Normal", 1.f, 30, 50},
    {"DoubleSpeed", 2.f, 15, 100},
};

class TimeScale : public testing_support::EngineFixture,
                  public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScale, DrivesScaledWaitsDelayedDestroyAndFixedSteps) {
    struct Clocked : Component {
        int fixedSteps = 0, resumedIn = 0;
        void FixedUpdate() override { ++fixedSteps; }
        Routine HalfASecond() {
            co_await Seconds{0.5f};
            // The engine's own frame count, compared below with the same figure as the loop's
            // frame number, so no frame may run before the loop.
            resumedIn = static_cast<int>(Time::FrameCount());
        }
    };
    auto& clock = Entity::Create("Clock").AddComponent<Clocked>();
    Ref<Entity> doomed(Entity::Create("Doomed"));
    // Set before the wait and the delayed destroy begin, so that both run at this scale from their
    // first frame.
    Time::SetTimeScale(GetParam().scale);
    clock.StartRoutine(clock.HalfASecond());
    Destroy(*doomed, 0.5f);
    int destroyedIn = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        Frames(1);
        // Keeps the first frame in which the reference is dead; 0 means it never died, matching
        // the 0 in the table.
        if (!doomed && destroyedIn == 0) destroyedIn = frame;
    }
    // Float clocks may land a frame either way of the exact figure.
    if (GetParam().halfSecondFrame == 0) {
        EXPECT_EQ(clock.resumedIn, 0);
        EXPECT_EQ(destroyedIn, 0);
    } else {
        EXPECT_NEAR(clock.resumedIn, GetParam().halfSecondFrame, 1);
        EXPECT_NEAR(destroyedIn, GetParam().halfSecondFrame, 1);
    }
    EXPECT_NEAR(clock.fixedSteps, GetParam().fixedStepsInASecond, 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScale, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lifecycle, DeltaTimeInsideFixedUpdateIsTheFixedStep) {
    struct Reader : Component {
        std::vector<float> inFixed, inUpdate;
        void FixedUpdate() override { inFixed.push_back(Time::DeltaTime()); }
        void Update() override { inUpdate.push_back(Time::DeltaTime()); }
    };
    auto& r = Entity::Create("Reader").AddComponent<Reader>();
    Time::SetTimeScale(0.5f);
    Frames(6, 1.f / 10);  // frames of 0.05 s scaled: 0.3 s, 15 fixed steps of 0.02 s
    ASSERT_EQ(r.inFixed.size(), 15u);
    for (float dt : r.inFixed) EXPECT_FLOAT_EQ(dt, Time::FixedDeltaTime());
    ASSERT_EQ(r.inUpdate.size(), 6u);
    for (float dt : r.inUpdate) EXPECT_FLOAT_EQ(dt, 0.05f) << "Update sees the scaled frame";
}

TEST_F(Lifecycle, FrameTimeIsCappedAtAThirdOfASecond) {
    auto& p = Entity::Create("E").AddComponent<Probe>(nullptr, "p");
    // A hitch of 5 s counts as 1/3 s of game time, and 0.333 / 0.02 gives 16 whole fixed steps
    // instead of 250. The real-time clock is not capped.
    engine().Step(5.f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.f / 3.f);
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 5.f);
    EXPECT_EQ(p.fixedUpdates, 16);
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
    Entity& off = Entity::Create("Off");
    off.SetActive(false);
    Entity& e = Entity::Create("E");
    e.AddComponent<Probe>(&log, "p");
    Frames(1);
    log.clear();
    // Takes effect inside the call, with no frame in between. The entity's own active flag is
    // untouched, so activating the new parent enables it again, without another Awake.
    e.GetTransform().SetParent(&off.GetTransform());
    EXPECT_EQ(log, (HookLog{"p.OnDisable"}));
    EXPECT_FALSE(e.ActiveInHierarchy());
    off.SetActive(true);
    EXPECT_EQ(log, (HookLog{"p.OnDisable", "p.OnEnable"}));
}

TEST_F(Lifecycle, GetComponentLooksInChildrenAndParents) {
    Entity& root = Entity::Create("Root");
    Entity& kid = root.CreateChild("Kid");
    Entity& hidden = root.CreateChild("Hidden");
    hidden.SetActive(false);
    auto& inKid = kid.AddComponent<Probe>(nullptr, "k");
    auto& inHidden = hidden.AddComponent<Probe>(nullptr, "h");
    // The root has no Probe of its own yet, so the search has to go down to the kid. Inactive
    // entities are passed over unless true is given, and that holds even for the entity the search
    // starts from, as with hidden below.
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &inKid);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(hidden.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(hidden.GetComponentInChildren<Probe>(true), &inHidden);
    root.AddComponent<Probe>(nullptr, "r");
    // The search upwards begins at the entity itself, so the kid's own Probe wins over the one
    // just added to the root.
    EXPECT_EQ(kid.GetComponentInParent<Probe>(), &inKid);
    EXPECT_EQ(root.GetTransform().Find("Kid"), &kid.GetTransform());
}

TEST_F(Lifecycle, PostedCallbacksRunOnTheNextFrameFromAnyThread) {
    int calls = 0;
    std::thread worker([&] { engine().Post([&] { ++calls; }); });
    // After the join the callback has certainly been posted, so a count of 0 shows that it was
    // queued and not run on the worker. The join also orders access to the plain int.
    worker.join();
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
