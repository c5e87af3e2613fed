#pragma once
// The tutorial mode manager. A live `ins` tells every other component that the tutorial map is
// running. It walks the player through steps 0 to 8: entering a step shows that step's
// instruction panel (and only it), plays its clip, logs its analytics events and reveals the
// controls the step needs, at once or after a short wait. Steps are left by time, by the map's
// check points, or by the scene's checks calling the public operations; timed advances wait in
// scaled time and read the step only when their wait ends, so two pending advances move the
// tutorial two steps. The last step stops time; its panel is the completion screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class AudioClip;
class AudioSource;
class Entity;
}  // namespace platform

class Game_Tutorial_Manager : public platform::Component {
  public:
    /// The last one created; never cleared, so test it before use.
    static platform::Ref<Game_Tutorial_Manager> ins;

    /// Seconds of scaled time between entering a step and its delayed reveal.
    static constexpr float kStep0Length = 4.2f;
    static constexpr float kRevealRotCheck = 1.5f;
    static constexpr float kRevealMoveCheck = 2.f;
    static constexpr float kRevealJetpack = 0.2f;
    static constexpr float kRevealSpawnMenu = 0.25f;
    /// Steps 0 .. kSteps - 1 have an entry action.
    static constexpr std::int32_t kSteps = 9;

    std::vector<platform::Ref<platform::Entity>> bgBlacks;  ///< one instruction panel per step
    platform::Ref<platform::AudioSource> audioSource;       ///< plays the step clips
    std::vector<std::shared_ptr<platform::AudioClip>> audioClips;  ///< one clip per step
    std::int32_t _index = 0;                                       ///< the current step
    platform::Ref<platform::Entity> rot_check;       ///< the look-around check, step 1
    platform::Ref<platform::Entity> move_check;      ///< the walking check, step 2
    platform::Ref<platform::Entity> jeckButton;      ///< the jetpack button, step 3
    platform::Ref<platform::Entity> shotButton;      ///< the fire button, step 4
    platform::Ref<platform::Entity> FireGun;         ///< the weapon part of the interface, step 4
    platform::Ref<platform::Entity> arrowfire;       ///< the arrow at the fire button, step 4
    platform::Ref<platform::Entity> listSpawmEnemy;  ///< the spawn-menu entry, step 5
    platform::Ref<platform::Entity> fightbutton;     ///< revealed by OnFightButton()
    platform::Ref<platform::Entity> dragObj;         ///< hidden in step 6, shown in step 7

    void Awake() override;
    /// Enters step 0 and logs "TUTORIAL_START_1".
    void Start() override;

    /// Makes _step the current step and runs its entry action on a later frame; a step without
    /// one (9 and above, or below 0) only becomes the current step.
    void InitStep(std::int32_t _step);
    /// Waits _delay_time scaled seconds, then enters the step after the one current then.
    platform::Routine Delay_Step(float _delay_time);
    /// Starts Delay_Step(delay_time) on this manager.
    void Next_Step(float delay_time);

    /// The entry actions of the steps.
    void Step_0();
    void Step_1();
    void Step_2();
    void Step_3();
    void Step_4();
    void Step_5();
    void Step_6();
    void Step_7();
    void Step_8();

    /// Shows panel index_bg of bgBlacks and hides every other.
    void OnBgTutorial(std::int32_t index_bg);
    /// Hides panel index_bg.
    void OffBgTutorial(std::int32_t index_bg);
    /// Plays audioClips[_id] once on audioSource; nothing for an index without a clip.
    void PlaySfx(std::int32_t _id);
    /// Logs "TUTORIAL_COMPLETE_8" and "TUTORIAL_START_9" and shows fightbutton.
    void OnFightButton();
    /// Logs the analytics event log without parameters.
    void LogEvent(const std::string& log);

  private:
    platform::Routine EnterStep(std::int32_t step);
    platform::Routine Reveal(platform::Ref<platform::Entity> entity, float delay);
    // Panel, clip, then the step's events: the shared start of every entry action.
    void Enter(std::int32_t step, std::initializer_list<const char*> events);
};
