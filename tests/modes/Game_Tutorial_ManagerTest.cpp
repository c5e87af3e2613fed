// The tutorial's step manager, its check points and its NPC check on a small scene: what each
// step does on entry and when, how steps advance by time, and what the points do for the
// player and for anything else that walks in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontline/JeckpackHolderManager.h"
#include "frontline/Jeckpack_Box.h"
#include "modes/Game_Tutorial_Manager.h"
#include "modes/PointCheckTutorial.h"
#include "modes/TutorialNpcCheck.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/sdk/Analytics.h"
#include "support/EngineFixture.h"
#include "tools/Switch_Gun_Box.h"
#include "tools/WeaponHolderManager.h"

namespace {

using platform::Entity;
using platform::Ref;
using platform::Time;
using Manager = Game_Tutorial_Manager;

// Drives the tutorial's step manager through a scene built in code and reads the results from its
// step number, its panels, its revealed objects and the analytics log. A step change sets the
// number at once, while its entry, with the events, panel and clip, runs on a later frame, so the
// tests step a frame between the two. Many tests first run two frames to get step 0's entry out of
// the way, then stop scaled time to hold its timed advance. Timed checks look a frame or two
// before the deadline and again just after it.
constexpr float kFrame = 1.f / 60.f;

class TutorialManagerTest : public testing_support::EngineFixture {
  protected:
    // The manager is reached through its static reference once the scene has loaded. No frame has
    // run by then, so a test that wants step 0 entered must run its own.
    void SetUp() override {
        EngineFixture::SetUp();
        engine().RegisterScene("Game_Tutorial", [this](platform::Scene& s) { Build(s); });
        ASSERT_TRUE(engine().LoadSceneNow("Game_Tutorial"));
        m = Game_Tutorial_Manager::ins.Get();
        ASSERT_TRUE(m);
    }

    // Runs while the scene loads and wires every field by hand. Panels and clips are added in step
    // order, because the tests treat a panel's index as its step number.
    void Build(platform::Scene& s) {
        Entity& root = s.CreateEntity("Tutorial");
        Manager& manager = root.AddComponent<Manager>();
        auto& voice = root.AddComponent<platform::AudioSource>();
        manager.audioSource = Ref<platform::AudioSource>(voice);
        for (int i = 0; i < Manager::kSteps; ++i) {
            Entity& panel = s.CreateEntity("Panel " + std::to_string(i));
            panel.SetActive(false);
            manager.bgBlacks.emplace_back(panel);
            // Half a second of silence: long enough to be sounding a few frames after entry.
            manager.audioClips.push_back(platform::AudioClip::Create(
                "clip " + std::to_string(i), 1, 1000, std::vector<float>(500, 0.f)));
        }
        // These all start inactive, so finding one active later proves that a step or a button
        // brought it up.
        for (Ref<Entity>* field : {&manager.rot_check, &manager.move_check, &manager.jeckButton,
                                   &manager.shotButton, &manager.FireGun, &manager.arrowfire,
                                   &manager.listSpawmEnemy, &manager.fightbutton}) {
            Entity& e = s.CreateEntity("Revealed");
            e.SetActive(false);
            *field = Ref<Entity>(e);
        }
        Entity& drag = s.CreateEntity("Drag");
        manager.dragObj = Ref<Entity>(drag);  // up until step 6 hides it
    }

    static std::vector<std::string> Events() {
        return platform::sdk::Analytics::Service().EventNames();
    }
    // The mark is an event count taken earlier. Clamping it to the log's size gives an empty list,
    // not an iterator past the end, should the log ever be shorter.
    std::vector<std::string> EventsSince(std::size_t mark) {
        const auto all = Events();
        return {all.begin() + long(std::min(mark, all.size())), all.end()};
    }
    // Returns the index of the one active panel, -1 for none and -2 for several, so a single
    // comparison also proves that no other panel is up: with 3 and 5 both active the result is -2,
    // not 5.
    int PanelShown() const {
        int shown = -1, count = 0;
        for (std::size_t i = 0; i < m->bgBlacks.size(); ++i)
            if (m->bgBlacks[i]->ActiveSelf()) shown = int(i), ++count;
        return count > 1 ? -2 : shown;
    }

    Manager* m = nullptr;
};

TEST_F(TutorialManagerTest, the_first_frame_logs_the_start_and_step_0_advances_after_4_2_s) {
    Frames(1);  // Start: step 0 is scheduled, its start logged
    EXPECT_EQ(Events(), (std::vector<std::string>{"TUTORIAL_START_1"}));
    EXPECT_EQ(PanelShown(), -1) << "the entry runs on a later frame";
    Frames(1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"TUTORIAL_START_1", "TUTORIAL_COMPLETE_1"}));
    EXPECT_EQ(PanelShown(), 0);
    EXPECT_TRUE(m->audioSource->IsPlaying());
    // Stops short of the deadline; the three frames that follow end one frame's length past the
    // full wait, so the advance must fall between the two checks.
    RunFor(Manager::kStep0Length - 2 * kFrame);
    EXPECT_EQ(m->_index, 0);
    RunFor(3 * kFrame);
    EXPECT_EQ(m->_index, 1);
    // The number has already moved, but the panel follows with the step's entry, hence one more
    // frame.
    Frames(1);
    EXPECT_EQ(PanelShown(), 1);
}

class Step0TimeScale : public TutorialManagerTest, public testing::WithParamInterface<float> {};

TEST_P(Step0TimeScale, step_0_waits_in_scaled_time) {
    const float scale = GetParam();
    Frames(2);
    Time::SetTimeScale(scale);
    // The wait in real seconds: scale 2 halves it. At scale 0 the division has no meaning, so 10 s
    // is simply run and the step must not move.
    const float real = scale > 0 ? Manager::kStep0Length / scale : 10.f;
    RunFor(real - 3 * kFrame);
    EXPECT_EQ(m->_index, 0);
    RunFor(4 * kFrame);
    EXPECT_EQ(m->_index, scale > 0 ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(Scales, Step0TimeScale, testing::Values(0.f, 1.f, 2.f));

// The entry table of steps 1 to 8: events, the reveal and its wait.
struct StepCase {
    int step;
    std::vector<std::string> events;
    // A pointer to a member, because the table is built before any manager exists; the test
    // applies it to the live one.
    Ref<Entity> Manager::*revealed;  ///< null: nothing comes up
    float wait;                      ///< scaled seconds after entry
};
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << "step " << c.step;
}

class StepEntry : public TutorialManagerTest, public testing::WithParamInterface<StepCase> {};

TEST_P(StepEntry, logs_shows_its_panel_plays_its_clip_and_reveals_on_time) {
    const StepCase& c = GetParam();
    Frames(2);
    Time::SetTimeScale(0);  // step 0's own advance held off
    const auto mark = Events().size();
    // Changes the number inside the call but logs nothing yet. The entry comes with the next frame
    // even at time scale 0, so it waits for a frame and not for game time.
    m->InitStep(c.step);
    EXPECT_EQ(m->_index, c.step);
    EXPECT_TRUE(EventsSince(mark).empty()) << "not inside the caller";
    Frames(1);
    EXPECT_EQ(EventsSince(mark), c.events);
    EXPECT_EQ(PanelShown(), c.step);
    EXPECT_TRUE(m->audioSource->IsPlaying());
    if (!c.revealed) return;
    Entity& e = *(m->*c.revealed);
    // A reveal without a wait must already be up after the entry's frame, with time still stopped.
    // Only the others need time to run again.
    if (c.wait > 0) {
        EXPECT_FALSE(e.ActiveSelf());
        Time::SetTimeScale(1);
        RunFor(c.wait - 2 * kFrame);
        EXPECT_FALSE(e.ActiveSelf()) << "a frame early";
        RunFor(3 * kFrame);
    }
    EXPECT_TRUE(e.ActiveSelf());
}

// Event numbers are not step numbers plus a fixed offset: step 5 starts 6, step 6 completes 7 and
// starts 8, and step 7 completes 9. The gap is filled by the fight button, which logs the
// completion of 8 and the start of 9.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepEntry,
    testing::Values(
        StepCase{1, {"TUTORIAL_START_2"}, &Manager::rot_check, Manager::kRevealRotCheck},
        StepCase{2, {"TUTORIAL_START_3"}, &Manager::move_check, Manager::kRevealMoveCheck},
        StepCase{3, {"TUTORIAL_START_4"}, &Manager::jeckButton, Manager::kRevealJetpack},
        StepCase{4, {"TUTORIAL_START_5"}, &Manager::shotButton, 0},
        StepCase{5, {"TUTORIAL_START_6"}, &Manager::listSpawmEnemy, Manager::kRevealSpawnMenu},
        StepCase{6, {"TUTORIAL_COMPLETE_7", "TUTORIAL_START_8"}, nullptr, 0},
        StepCase{7, {"TUTORIAL_COMPLETE_9", "TUTORIAL_START_10"}, &Manager::dragObj, 0},
        StepCase{8, {"TUTORIAL_COMPLETE_10", "TUTORIAL_DONE"}, nullptr, 0}),
    [](const auto& info) { return "Step" + std::to_string(info.param.step); });

TEST_F(TutorialManagerTest, step_4_reveals_the_gun_controls_together_and_6_and_7_switch_the_drag) {
    Frames(2);
    Time::SetTimeScale(0);
    m->InitStep(4);
    Frames(1);
    EXPECT_TRUE(m->FireGun->ActiveSelf());
    EXPECT_TRUE(m->arrowfire->ActiveSelf());
    // Step 6 has to come before step 7 here: the drag object is up from the start, so its return
    // can be seen only after step 6 has hidden it.
    m->InitStep(6);
    Frames(1);
    EXPECT_FALSE(m->dragObj->ActiveSelf());
    EXPECT_FALSE(m->fightbutton->ActiveSelf()) << "only OnFightButton shows it";
    const auto mark = Events().size();
    // No frame runs before the checks below, so the button must log and show its object inside the
    // call, unlike a step's entry.
    m->OnFightButton();
    EXPECT_EQ(EventsSince(mark),
              (std::vector<std::string>{"TUTORIAL_COMPLETE_8", "TUTORIAL_START_9"}));
    EXPECT_TRUE(m->fightbutton->ActiveSelf());
    m->InitStep(7);
    Frames(1);
    EXPECT_TRUE(m->dragObj->ActiveSelf());
}

TEST_F(TutorialManagerTest, step_8_stops_time_and_later_step_numbers_do_nothing) {
    Frames(2);
    m->InitStep(8);
    Frames(1);
    EXPECT_EQ(Time::TimeScale(), 0.f);
    EXPECT_EQ(PanelShown(), 8);
    // Two releases of the drag within a second: the second moves the number past 8.
    Time::SetTimeScale(1);
    // Both waits end within the 0.6 s run below, taking the number from 8 to 9 and then 10.
    // Neither value has an entry, so nothing is logged and panel 8 stays. Time had to be restarted
    // first, since step 8 stopped it.
    m->Next_Step(0.5f);
    m->Next_Step(0.5f);
    const auto mark = Events().size();
    RunFor(0.6f);
    EXPECT_EQ(m->_index, 10);
    EXPECT_TRUE(EventsSince(mark).empty());
    EXPECT_EQ(PanelShown(), 8);
}

// The first advance ends at 0.5 s and takes 2 to 3. The step is then set to 5 at 0.6 s, and the
// second advance ends at 1 s and gives 6. Had it remembered the step from when it was scheduled,
// it would have given 3.
TEST_F(TutorialManagerTest, pending_advances_read_the_step_when_their_wait_ends) {
    Frames(2);
    m->InitStep(2);
    m->Next_Step(0.5f);
    m->Next_Step(1.f);
    RunFor(0.6f);
    EXPECT_EQ(m->_index, 3);
    m->InitStep(5);  // something else moved it meanwhile
    RunFor(0.5f);
    EXPECT_EQ(m->_index, 6);
}

// No frame runs in this test, so the manager has not started: the panels change only through these
// calls, and no step's clip can be playing when the sound check comes.
TEST_F(TutorialManagerTest, panels_switch_one_at_a_time_and_off) {
    m->OnBgTutorial(3);
    EXPECT_EQ(PanelShown(), 3);
    m->OnBgTutorial(5);
    EXPECT_EQ(PanelShown(), 5);
    m->OffBgTutorial(5);
    EXPECT_EQ(PanelShown(), -1);
    m->OffBgTutorial(42);  // no such panel: nothing
    m->PlaySfx(42);
    EXPECT_FALSE(m->audioSource->IsPlaying());
}

TEST_F(TutorialManagerTest, a_disabled_npc_check_advances_a_tenth_of_a_second_later) {
    Frames(2);
    Time::SetTimeScale(0);
    // Puts the tutorial on step 2 with time stopped, so the move to 3 at the end can come only
    // from the check's own delay.
    m->InitStep(2);
    Frames(1);
    Entity& npc = engine().ActiveScene().CreateEntity("Tutorial NPC");
    npc.AddComponent<TutorialNpcCheck>();
    Time::SetTimeScale(1);
    const auto mark = Events().size();
    // Switching the entity off is the trigger. The event is logged inside this call, while the
    // step waits for the delay in scaled time.
    npc.SetActive(false);
    EXPECT_EQ(EventsSince(mark), (std::vector<std::string>{"TUTORIAL_COMPLETE_3"}));
    RunFor(TutorialNpcCheck::kStepDelay - 2 * kFrame);
    EXPECT_EQ(m->_index, 2);
    RunFor(3 * kFrame);
    EXPECT_EQ(m->_index, 3);
}

// ---- The check points ---------------------------------------------------------------------

struct PointCase {
    const char* name;
    bool jetpack;  ///< else the weapon point
    int step;
    const char* event;
};
void PrintTo(const PointCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckPoint : public TutorialManagerTest, public testing::WithParamInterface<PointCase> {
  protected:
    // Gets step 0's entry done before time stops, then builds one point with either the jetpack's
    // holder and box or the weapon's. The other pair stays empty, and that is all that sets the
    // two kinds of point apart here.
    void SetUp() override {
        TutorialManagerTest::SetUp();
        Frames(2);
        Time::SetTimeScale(0);  // step 0's advance held off; the points advance themselves
        platform::Scene& s = engine().ActiveScene();
        Entity& at = s.CreateEntity("Point");
        point = &at.AddComponent<PointCheckTutorial>();
        point->managerTutorial = Ref<Manager>(*m);
        if (GetParam().jetpack) {
            auto& holder =
                s.CreateEntity("Holder").AddComponent<Solvane::Frontline::JeckpackHolderManager>();
            auto& b = s.CreateEntity("Box").AddComponent<Solvane::Frontline::Jeckpack_Box>();
            point->jeckpackHolder = Ref<Solvane::Frontline::JeckpackHolderManager>(holder);
            point->jeckpackBox = Ref<Solvane::Frontline::Jeckpack_Box>(b);
            box = &b.GetEntity();
        } else {
            auto& holder = s.CreateEntity("Holder").AddComponent<WeaponHolderManager>();
            auto& b = s.CreateEntity("Box").AddComponent<Switch_Gun_Box>();
            point->weaponHolder = Ref<WeaponHolderManager>(holder);
            point->weaponBox = Ref<Switch_Gun_Box>(b);
            box = &b.GetEntity();
        }
        player = &s.CreateEntity("Player").AddComponent<platform::BoxCollider>();
        // The layer is what tells the player from the crate: both are plain box colliders, and the
        // crate keeps the layer it was created with.
        player->GetEntity().SetLayer(6);
        crate = &s.CreateEntity("Crate").AddComponent<platform::BoxCollider>();
        Frames(1);
    }
    PointCheckTutorial* point = nullptr;
    Entity* box = nullptr;
    platform::BoxCollider* player = nullptr;
    platform::BoxCollider* crate = nullptr;
};

TEST_P(CheckPoint, only_the_players_first_entry_advances_and_the_box_comes_back) {
    const PointCase& c = GetParam();
    const auto mark = Events().size();
    // The crate goes first because a point works once: if any collider used it up, the player's
    // entry after it would do nothing.
    point->OnTriggerEnter(*crate);
    EXPECT_EQ(point->index, 0) << "a crate does not use the point up";
    EXPECT_EQ(m->_index, 0);

    // The step number changes inside the call, but the panel and the step's own events need the
    // frame run below.
    point->OnTriggerEnter(*player);
    EXPECT_EQ(m->_index, c.step);
    EXPECT_EQ(point->index, 1);
    Frames(1);
    const auto events = EventsSince(mark);
    ASSERT_FALSE(events.empty());
    // The log now holds the point's event followed by those of the step's entry, so only the first
    // is compared: for the jetpack, TUTORIAL_COMPLETE_3 comes ahead of step 3's TUTORIAL_START_4.
    EXPECT_EQ(events.front(), c.event) << "logged by the point, before the step's entry";
    EXPECT_EQ(PanelShown(), c.step);

    point->OnTriggerEnter(*player);
    EXPECT_EQ(point->index, 1);
    EXPECT_EQ(EventsSince(mark), events) << "a second entry does nothing";

    // The player took the box meanwhile; the holder brings it back in 10 s of game time.
    box->SetActive(false);
    // Time has stood still since the set-up, so none of the 10 s has passed although the player
    // entered earlier. The box must still be away at 9.9 s and back by 10.1 s.
    Time::SetTimeScale(1);
    RunFor(10.f - 0.1f);
    EXPECT_FALSE(box->ActiveSelf());
    RunFor(0.2f);
    EXPECT_TRUE(box->ActiveSelf());
}

TEST_P(CheckPoint, a_point_reached_past_its_step_never_takes_the_tutorial_back) {
    // Step 5 lies past both points' steps, 3 and 4, so one value serves both cases.
    m->InitStep(5);  // the weapon taken by the ramp before the jetpack pad was crossed
    Frames(1);
    const auto mark = Events().size();
    point->OnTriggerEnter(*player);
    Frames(1);
    EXPECT_EQ(m->_index, 5);
    // Not even the point's own completion event is logged, so a late crossing leaves no trace in
    // the analytics.
    EXPECT_TRUE(EventsSince(mark).empty());
    EXPECT_EQ(point->index, 1) << "used up all the same";
}

INSTANTIATE_TEST_SUITE_P(Points, CheckPoint,
                         testing::Values(PointCase{"Jetpack", true, 3, "TUTORIAL_COMPLETE_3"},
                                         PointCase{"Weapon", false, 4, "TUTORIAL_COMPLETE_4"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
