/*
 * Checks how coroutines started on a component wait, nest, stop and fail, and how delayed Invoke
 * calls differ from them. One Runner component supplies small routines that append to an event
 * list. The tests start them, advance the fixture's engine by frames or seconds and compare that
 * list. Since a started routine runs up to its first wait at once, events can be present before a
 * frame has passed.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Runs routines handed to it and records what they report.
class Runner : public Component {
  public:
    std::vector<std::string> events;
    int frames = 0;
    void Update() override { ++frames; }

    // The label is taken by value because a coroutine keeps copies of its parameters across waits;
    // a reference to a temporary would dangle by the second push.
    Routine Waits(std::string label, Seconds wait) {
        events.push_back(label + " start");
        co_await wait;
        events.push_back(label + " end");
    }
    Routine WaitsReal(std::string label, float s) {
        co_await RealSeconds{s};
        events.push_back(label + " end");
    }
    Routine EveryFrame(int count) {
        for (int i = 0; i < count; ++i) {
            co_await NextFrame{};
            events.push_back("frame " + std::to_string(Time::FrameCount()));
        }
    }
    Routine Inner() {
        events.push_back("inner start");
        co_await NextFrame{};
        events.push_back("inner end");
    }
    Routine Outer() {
        events.push_back("outer start");
        co_await Inner();
        events.push_back("outer after inner");
        co_await Inner();
        events.push_back("outer end");
    }
    // The co_return is what makes this a coroutine, as the body has no wait.
    Routine Immediate() {
        events.push_back("immediate");
        co_return;
    }
    Routine OuterOfImmediate() {
        co_await Immediate();
        events.push_back("continued at once");
    }
    // Awaits a routine that was started separately, through its handle, whereas Outer awaits a
    // nested one it creates itself.
    Routine WaitsFor(RoutineHandle other) {
        co_await other;
        events.push_back("other finished");
    }
    Routine Fixed(int count) {
        for (int i = 0; i < count; ++i) {
            co_await FixedStep{};
            // Writes 1 when the routine is resumed inside a fixed step and 0 otherwise.
            events.push_back("fixed " + std::to_string(static_cast<int>(Time::InFixedTimeStep())));
        }
    }
    Routine EndOfFrames() {
        co_await EndOfFrame{};
        events.push_back("end of frame " + std::to_string(Time::FrameCount()));
    }
    // The wait comes first so that the exception arises while the engine resumes the routine, not
    // inside StartRoutine.
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
};

class Routines : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        // The base set-up has to come first, since creating an entity needs the engine.
        EngineFixture::SetUp();
        run = &Entity::Create("Runner").AddComponent<Runner>();
    }
    Runner* run = nullptr;
};

TEST_F(Routines, StartRunsTheBodyAtOnceUpToItsFirstWait) {
    RoutineHandle h = run->StartRoutine(run->Waits("a", Seconds{0.5f}));
    EXPECT_EQ(run->events, (std::vector<std::string>{"a start"}));
    EXPECT_TRUE(h.Running());
    // 0.45 s falls short of the 0.5 s wait, and the further 0.1 s brings the total to 0.55 s and
    // past it.
    RunFor(0.45f);
    EXPECT_EQ(run->events.size(), 1u);
    RunFor(0.1f);
    EXPECT_EQ(run->events.back(), "a end");
    EXPECT_FALSE(h.Running());
}

TEST_F(Routines, NextFrameResumesOncePerFrameFromTheFollowingFrame) {
    // Puts the frame count at 1, so the three waits end in frames 2, 3 and 4. The fourth frame run
    // afterwards must add nothing.
    Frames(1);
    run->StartRoutine(run->EveryFrame(3));
    Frames(4);
    EXPECT_EQ(run->events, (std::vector<std::string>{"frame 2", "frame 3", "frame 4"}));
}

TEST_F(Routines, ANextFrameWaitStartedInUpdateResumesInTheFollowingFrame) {
    // The way game code waits a frame: a routine started from Update.
    struct Starter : Component {
        std::vector<long long> resumedIn;
        long long startedIn = -1;
        void Update() override {
            // Starts a single routine, so startedIn keeps the frame to compare with.
            if (startedIn >= 0) return;
            startedIn = Time::FrameCount();
            StartRoutine(AFrameLater());
        }
        Routine AFrameLater() {
            co_await NextFrame{};
            resumedIn.push_back(Time::FrameCount());
        }
    };
    auto& s = Entity::Create("Starter").AddComponent<Starter>();
    Frames(1);
    EXPECT_TRUE(s.resumedIn.empty()) << "resumed in the frame it was started";
    Frames(2);
    EXPECT_EQ(s.resumedIn, (std::vector<long long>{s.startedIn + 1}));
}

TEST_F(Routines, ScaledWaitsFreezeAtTimeScaleZeroWhileRealWaitsRun) {
    run->StartRoutine(run->Waits("scaled", Seconds{0.2f}));
    run->StartRoutine(run->WaitsReal("real", 0.2f));
    Time::SetTimeScale(0.f);
    // RunFor still covers its second at time scale 0, so the real wait of 0.2 s ends while the
    // scaled one has made no progress.
    RunFor(1.f);
    EXPECT_EQ(run->events, (std::vector<std::string>{"scaled start", "real end"}));
    Time::SetTimeScale(1.f);
    RunFor(0.25f);
    EXPECT_EQ(run->events.back(), "scaled end");
}

TEST_F(Routines, NestedRoutinesRunInsideTheirCaller) {
    run->StartRoutine(run->Outer());
    EXPECT_EQ(run->events, (std::vector<std::string>{"outer start", "inner start"}));
    Frames(1);
    // One frame does three things: the inner routine ends, its caller goes on, and the second
    // inner routine runs up to its own wait.
    EXPECT_EQ(run->events, (std::vector<std::string>{"outer start", "inner start", "inner end",
                                                     "outer after inner", "inner start"}));
    Frames(1);
    EXPECT_EQ(run->events.back(), "outer end");
    EXPECT_EQ(run->RoutineCount(), 0u);
}

TEST_F(Routines, ANestedRoutineThatNeverWaitsContinuesTheCallerAtOnce) {
    run->StartRoutine(run->OuterOfImmediate());
    EXPECT_EQ(run->events, (std::vector<std::string>{"immediate", "continued at once"}));
}

TEST_F(Routines, StoppingTheCallerStopsItsNestedRoutine) {
    RoutineHandle h = run->StartRoutine(run->Outer());
    // A nested routine counts separately from its caller, hence 2 for a single start.
    EXPECT_EQ(run->RoutineCount(), 2u);
    run->StopRoutine(h);
    Frames(3);
    EXPECT_EQ(run->events, (std::vector<std::string>{"outer start", "inner start"}));
    EXPECT_EQ(run->RoutineCount(), 0u);
    EXPECT_EQ(engine().WaitingRoutines(), 0u);
}

TEST_F(Routines, AwaitingAHandleResumesWhenThatRoutineEnds) {
    RoutineHandle slow = run->StartRoutine(run->Waits("slow", Seconds{0.1f}));
    run->StartRoutine(run->WaitsFor(slow));
    RunFor(0.2f);
    EXPECT_EQ(run->events, (std::vector<std::string>{"slow start", "slow end", "other finished"}));
}

TEST_F(Routines, DeactivationStopsRoutinesButDisablingDoesNot) {
    run->StartRoutine(run->Waits("a", Seconds{0.1f}));
    run->SetEnabled(false);
    RunFor(0.2f);
    EXPECT_EQ(run->events.back(), "a end");

    run->SetEnabled(true);
    run->StartRoutine(run->Waits("b", Seconds{0.1f}));
    // Deactivating drops the routine for good: after reactivation and more than its 0.1 s, "b end"
    // still does not appear.
    run->GetEntity().SetActive(false);
    EXPECT_EQ(run->RoutineCount(), 0u);
    run->GetEntity().SetActive(true);
    RunFor(0.3f);
    EXPECT_EQ(run->events.back(), "b start");
}

TEST_F(Routines, StartingOnAnInactiveEntityLogsAnErrorAndDoesNothing) {
    ExpectError("inactive");
    run->GetEntity().SetActive(false);
    // Calling Waits only creates the routine and its body begins at the start, so a refused start
    // leaves events empty.
    RoutineHandle h = run->StartRoutine(run->Waits("x", Seconds{0}));
    EXPECT_FALSE(h.Running());
    EXPECT_TRUE(run->events.empty());
    EXPECT_EQ(log_->Count(LogLevel::Error), 1);
}

TEST_F(Routines, DestroyingTheOwnerDestroysItsRoutines) {
    run->StartRoutine(run->Waits("a", Seconds{0.1f}));
    Destroy(run->GetEntity());
    Frames(1);
    EXPECT_EQ(engine().WaitingRoutines(), 0u);
}

TEST_F(Routines, FixedStepWaitsResumeInsideTheFixedStepAndNotAtTimeScaleZero) {
    run->StartRoutine(run->Fixed(2));
    Time::SetTimeScale(0.f);
    Frames(10);
    EXPECT_TRUE(run->events.empty());
    Time::SetTimeScale(1.f);
    RunFor(0.1f);
    // Both waits resumed within a fixed step; the earlier ten frames at time scale 0 ran none.
    EXPECT_EQ(run->events, (std::vector<std::string>{"fixed 1", "fixed 1"}));
}

TEST_F(Routines, EndOfFrameResumesInTheSameFrame) {
    Frames(2);
    // Started between frames 2 and 3, so the first end of frame it can meet is that of frame 3.
    run->StartRoutine(run->EndOfFrames());
    Frames(1);
    EXPECT_EQ(run->events, (std::vector<std::string>{"end of frame 3"}));
}

TEST_F(Routines, ConditionWaitsAreCheckedEveryFrame) {
    bool open = false;
    int checks = 0;
    // State is passed as parameters because a lambda's captures live in the lambda object, not in
    // the coroutine's frame.
    auto body = [](Runner* r, bool* flag, int* n) -> Routine {
        co_await Until{[flag, n] {
            ++*n;
            return *flag;
        }};
        r->events.push_back("until");
        co_await While{[flag] { return *flag; }};
        r->events.push_back("while");
    };
    run->StartRoutine(body(run, &open, &checks));
    Frames(3);
    EXPECT_TRUE(run->events.empty());
    open = true;
    Frames(1);
    EXPECT_EQ(run->events, (std::vector<std::string>{"until"}));
    open = false;
    Frames(1);
    EXPECT_EQ(run->events.back(), "while");
    // Three frames with the flag down and one with it up need at least four checks; the bound
    // leaves room for one made at the start.
    EXPECT_GE(checks, 4);
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    ExpectError("routine failed");
    RoutineHandle bad = run->StartRoutine(run->Throws());
    RoutineHandle good = run->StartRoutine(run->Waits("good", Seconds{0.1f}));
    RunFor(0.2f);
    EXPECT_FALSE(bad.Running());
    EXPECT_EQ(run->events.back(), "good end");
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "Runner"));
}

TEST_F(Routines, InvokeRunsAfterTheDelayAndCanBeCancelled) {
    int calls = 0;
    run->Invoke([&] { ++calls; }, 0.25f);
    EXPECT_TRUE(run->IsInvoking());
    RunFor(0.2f);
    EXPECT_EQ(calls, 0);
    RunFor(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(run->IsInvoking());

    run->Invoke([&] { ++calls; }, 0.1f);
    run->CancelInvoke();
    RunFor(0.3f);
    EXPECT_EQ(calls, 1);

    run->InvokeRepeating([&] { ++calls; }, 0.f, 0.1f);
    RunFor(0.35f);
    // The count was already 1 from the first Invoke, so these are four new calls.
    EXPECT_EQ(calls, 5);  // at 0, 0.1, 0.2, 0.3 after the first frame's check
}

// A pending Invoke belongs to the component, a routine to the component's active life.
struct InterruptCase {
    const char* name;
    void (*interrupt)(Runner& r);
    // Whether pending invokes still run after the interruption; routineRuns says the same for a
    // waiting routine. The two are separate because StopAllRoutines and CancelInvoke each end just
    // one kind.
    bool invokesFire;
    bool routineRuns;
    friend void PrintTo(const InterruptCase& c, std::ostream* os) { *os << c.name; }
};

const InterruptCase kInterrupts[] = {
    {"DisablingTheComponent", [](Runner& r) { r.SetEnabled(false); }, true, true},
    {"DeactivatingTheEntity", [](Runner& r) { r.GetEntity().SetActive(false); }, true, false},
    {"StopAllRoutines", [](Runner& r) { r.StopAllRoutines(); }, true, false},
    {"CancelInvoke", [](Runner& r) { r.CancelInvoke(); }, false, true},
    {"DestroyingTheComponent", [](Runner& r) { Destroy(r); }, false, false},
    {"DestroyingTheEntity", [](Runner& r) { Destroy(r.GetEntity()); }, false, false},
};

class InvokeInterrupt : public Routines, public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(InvokeInterrupt, EndsInvokesOnlyByCancelOrDestroy) {
    int once = 0, repeats = 0;
    run->Invoke([&] { ++once; }, 0.2f);
    run->InvokeRepeating([&] { ++repeats; }, 0.1f, 0.1f);
    run->StartRoutine(run->Waits("timed", Seconds{0.2f}));
    // Two rows destroy the runner, after which the plain pointer must not be used. The Ref tests
    // as false then, and the last checks are skipped.
    Ref<Runner> alive(*run);
    GetParam().interrupt(*run);
    RunFor(0.45f);
    EXPECT_EQ(once, GetParam().invokesFire ? 1 : 0);
    // Calls fall at 0.1, 0.2, 0.3 and 0.4 s, which makes 4 within 0.45 s.
    EXPECT_EQ(repeats, GetParam().invokesFire ? 4 : 0);
    if (alive) {
        // The repeating call stays pending although the single one has fired.
        EXPECT_EQ(alive->IsInvoking(), GetParam().invokesFire);
        EXPECT_EQ(alive->events.back() == "timed end", GetParam().routineRuns);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, InvokeInterrupt, ::testing::ValuesIn(kInterrupts),
                         [](const auto& info) { return std::string(info.param.name); });

// An invoke is accepted while the entity is inactive, where StartRoutine logs an error and
// refuses.
TEST_F(Routines, AnInvokeSetUpOnAnInactiveEntityWaitsAndFires) {
    run->GetEntity().SetActive(false);
    int calls = 0;
    run->Invoke([&] { ++calls; }, 0.1f);
    RunFor(0.15f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Routines, ARoutineThatDeactivatesItsOwnEntityStopsAtItsNextWait) {
    auto body = [](Runner* r) -> Routine {
        r->events.push_back("before");
        r->GetEntity().SetActive(false);
        r->events.push_back("rest of step");
        co_await NextFrame{};
        r->events.push_back("never");
    };
    run->StartRoutine(body(run));
    // The body has run to its wait by now, so the entity is already inactive. Reactivating it
    // before a frame passes shows that the routine was ended, not paused.
    run->GetEntity().SetActive(true);
    Frames(2);
    EXPECT_EQ(run->events, (std::vector<std::string>{"before", "rest of step"}));
    EXPECT_EQ(run->RoutineCount(), 0u);
}

}  // namespace
