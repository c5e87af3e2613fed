#pragma once
// The survival waves of the arena map. Each round spawns its mix of nextbots and enemy NPCs,
// one every 0.2 s at random spawn points through the pooling manager, then sets them all
// fighting. The round ends when every NPC it counts is dead: the banner reads "FINISH ROUND"
// and the next round starts 3 s later. Rounds 1 to 5 are scripted; from round 6 on every round
// is the same. A live `ins` tells every other component that the survival map is running.
//
// Only one round's routine runs at a time: starting a round (the player's revival restarts the
// current one) stops the spawning or the pause of the round before.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Button;
class Text;
class Transform;
}  // namespace platform

class ManagerSurvival : public platform::Component {
  public:
    /// The last one created; never cleared, so test it before use.
    static platform::Ref<ManagerSurvival> ins;

    std::vector<platform::Ref<platform::Transform>> pos_Spawn;  ///< spawn points
    std::int32_t round_ = 0;                                    ///< current round, from 1
    std::int32_t index_enemy = 0;            ///< enemy NPCs of the round still to be killed
    std::int32_t index_nextBox = 0;          ///< nextbots of the round still to be killed
    platform::Ref<platform::Text> text;      ///< the round banner
    platform::Ref<platform::Button> button;  ///< pressed once, automatically, at the start

    void Awake() override;
    /// Round 1 starts; 0.2 s later the button is pressed.
    void Start() override;

    /// Calls the click handlers of button, as if the player had pressed it.
    void InitButton();
    /// Starts round round_ over: banner, "SURVIVAL_WAVE_<n>", its counters, its spawning.
    void Init_Round_Game();
    /// Counts one death of an NPC of side _titleNpc (a TitleNpc value); the last counted death
    /// of the round finishes it.
    void IsNextRound(int _titleNpc);
    /// Spawns one NPC of side _titleNpc (a TitleNpc value; allies are not spawned). One that
    /// cannot be placed (its spawn point is gone, its kind cannot be made) counts as killed.
    void Spawn_Npc(int _titleNpc);

    platform::Routine Round_1();
    platform::Routine Round_2();
    platform::Routine Round_3();
    platform::Routine Round_4();
    platform::Routine Round_5();
    platform::Routine Infinity_Round();
    /// 0.25 s, then every active NPC fights.
    platform::Routine StartAttack();
    /// 3 s, then the next round.
    platform::Routine Start_Round();

  private:
    platform::Routine SpawnWave(int nextbots, int enemies);
    void StopRound();

    platform::RoutineHandle spawning_;  ///< the round's spawning routine, if still running
    platform::RoutineHandle pause_;     ///< Start_Round, while the round-end pause runs
    bool warned_ = false;               ///< the missing spawn data was reported once
};
