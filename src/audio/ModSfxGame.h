#pragma once
// The kill-streak announcer of the hunt: kills in quick succession build a streak that is
// called out by name. A streak stays open for a window after each kill (4 s after the first
// and second, 6 s after the third and fourth, 5 s from the fifth on) and ends once a frame's
// game time is past that window; a kill exactly at the window's end still counts.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ModSfxGame : public platform::Component {
  public:
    /// The last one created; never cleared, so test it before use.
    static platform::Ref<ModSfxGame> ins;

    std::int32_t index = 0;  ///< length of the current streak
    float time_kill = 0;     ///< game time of the last kill, seconds
    float delay_Time = 0;    ///< seconds the streak stays open after the last kill

    /// Counts one kill and calls out the streak.
    void Check_kill();
    /// The five calls, streak 1 to 5 and more.
    void First_kill();
    void Double_kill();
    void Triple_kill();
    void Quadra_kill();
    void Mega_kill();

    void Awake() override;
    void Start() override;
    void Update() override;
};
