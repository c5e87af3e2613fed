/*
 * Runs the tutorial as numbered steps. InitStep records the step at once, and EnterStep runs its
 * entry action a frame later. The actions share Enter for events, panel and clip, then show or
 * hide controls, some of them through the delayed Reveal. Only Step_0 queues its own advance;
 * later steps wait for a call to InitStep or Next_Step from outside the class.
 */
#include "modes/Game_Tutorial_Manager.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/sdk/Analytics.h"

platform::Ref<Game_Tutorial_Manager> Game_Tutorial_Manager::ins;

namespace {
// Skips an unassigned entity, so the steps need no null checks of their own.
void Show(const platform::Ref<platform::Entity>& entity, bool shown) {
    if (entity) entity->SetActive(shown);
}
}  // namespace

void Game_Tutorial_Manager::Awake() {
    ins = this;
}

void Game_Tutorial_Manager::Start() {
    // Only schedules the entry action, so "TUTORIAL_START_1" is logged before Step_0 logs
    // "TUTORIAL_COMPLETE_1".
    InitStep(0);
    LogEvent("TUTORIAL_START_1");
}

void Game_Tutorial_Manager::InitStep(std::int32_t _step) {
    // Set before the range check: InitStep(9) leaves _index at 9 and starts no routine.
    _index = _step;
    if (_step < 0 || _step >= kSteps) return;
    StartRoutine(EnterStep(_step));
}

// The step is held by value, so two InitStep calls in one frame run both entry actions while
// _index keeps the later step.
platform::Routine Game_Tutorial_Manager::EnterStep(std::int32_t step) {
    co_await platform::NextFrame{};
    switch (step) {
        case 0:
            Step_0();
            break;
        case 1:
            Step_1();
            break;
        case 2:
            Step_2();
            break;
        case 3:
            Step_3();
            break;
        case 4:
            Step_4();
            break;
        case 5:
            Step_5();
            break;
        case 6:
            Step_6();
            break;
        case 7:
            Step_7();
            break;
        case 8:
            Step_8();
            break;
        default:
            break;
    }
}

platform::Routine Game_Tutorial_Manager::Delay_Step(float _delay_time) {
    co_await platform::Seconds{_delay_time};
    // Reads _index after the wait: with two advances pending at step 3, the first enters 4 and the
    // second enters 5.
    InitStep(_index + 1);
}

void Game_Tutorial_Manager::Next_Step(float delay_time) {
    StartRoutine(Delay_Step(delay_time));
}

platform::Routine Game_Tutorial_Manager::Reveal(platform::Ref<platform::Entity> entity,
                                                float delay) {
    // The step is not checked again after the wait, so the control appears even if the tutorial
    // has moved on.
    co_await platform::Seconds{delay};
    Show(entity, true);
}

void Game_Tutorial_Manager::Enter(std::int32_t step, std::initializer_list<const char*> events) {
    for (const char* e : events) LogEvent(e);
    OnBgTutorial(step);
    PlaySfx(step);
}

void Game_Tutorial_Manager::Step_0() {
    Enter(0, {"TUTORIAL_COMPLETE_1"});
    Next_Step(kStep0Length);
}

void Game_Tutorial_Manager::Step_1() {
    Enter(1, {"TUTORIAL_START_2"});
    StartRoutine(Reveal(rot_check, kRevealRotCheck));
}

void Game_Tutorial_Manager::Step_2() {
    Enter(2, {"TUTORIAL_START_3"});
    StartRoutine(Reveal(move_check, kRevealMoveCheck));
}

void Game_Tutorial_Manager::Step_3() {
    Enter(3, {"TUTORIAL_START_4"});
    StartRoutine(Reveal(jeckButton, kRevealJetpack));
}

void Game_Tutorial_Manager::Step_4() {
    Enter(4, {"TUTORIAL_START_5"});
    Show(shotButton, true);
    Show(FireGun, true);
    Show(arrowfire, true);
}

void Game_Tutorial_Manager::Step_5() {
    Enter(5, {"TUTORIAL_START_6"});
    StartRoutine(Reveal(listSpawmEnemy, kRevealSpawnMenu));
}

void Game_Tutorial_Manager::Step_6() {
    // Events 8 and 9 change over in OnFightButton, which is why Step_7 goes on with
    // "TUTORIAL_COMPLETE_9".
    Enter(6, {"TUTORIAL_COMPLETE_7", "TUTORIAL_START_8"});
    Show(dragObj, false);
}

void Game_Tutorial_Manager::Step_7() {
    Enter(7, {"TUTORIAL_COMPLETE_9", "TUTORIAL_START_10"});
    Show(dragObj, true);
}

void Game_Tutorial_Manager::Step_8() {
    Enter(8, {"TUTORIAL_COMPLETE_10", "TUTORIAL_DONE"});
    // Waits in scaled time, such as a pending Delay_Step or Reveal, stand still until the time
    // scale is raised again.
    platform::Time::SetTimeScale(0);
}

// An index outside the list matches no panel and so hides them all.
void Game_Tutorial_Manager::OnBgTutorial(std::int32_t index_bg) {
    for (std::size_t i = 0; i < bgBlacks.size(); ++i)
        Show(bgBlacks[i], std::int32_t(i) == index_bg);
}

void Game_Tutorial_Manager::OffBgTutorial(std::int32_t index_bg) {
    if (index_bg >= 0 && std::size_t(index_bg) < bgBlacks.size()) Show(bgBlacks[index_bg], false);
}

void Game_Tutorial_Manager::PlaySfx(std::int32_t _id) {
    if (!audioSource || _id < 0 || std::size_t(_id) >= audioClips.size() || !audioClips[_id])
        return;
    audioSource->PlayOneShot(audioClips[_id]);
}

// Leaves _index as it is; entering the next step takes a separate call.
void Game_Tutorial_Manager::OnFightButton() {
    LogEvent("TUTORIAL_COMPLETE_8");
    LogEvent("TUTORIAL_START_9");
    Show(fightbutton, true);
}

void Game_Tutorial_Manager::LogEvent(const std::string& log) {
    platform::sdk::Analytics::LogEvent(log);
}
