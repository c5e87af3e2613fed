#pragma once
// The hunt mode manager. A live `ins` tells every other component that the hunt map runs: NPCs
// start on the move and wander or hunt instead of searching for opponents. On its first frame
// it fills the town with eight enemies and three nextbots; every kill brings one replacement
// enemy (InitNpc). It hands out goals: a random wander point to an enemy, a random enemy to a
// nextbot or ally. A scene with no points, no records or no enemies yet gets no goal and no
// spawn, with one warning per missing list.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Transform;
}

class ManagerHunt : public platform::Component {
  public:
    /// The last one created; never cleared, so test it before use.
    static platform::Ref<ManagerHunt> ins;

    std::vector<platform::Ref<platform::Transform>> pos;  ///< spawn and wander points
    /// Enemy record indices to spawn from; the first six are also valid nextbot records.
    std::vector<std::int32_t> indexs;
    std::vector<std::string> nameNPC;  ///< names for the enemies' tags, each used once

    void Awake() override;
    void Start() override;

    /// Eight enemies, then three nextbots.
    void StartInit();
    /// One enemy of a kind drawn from `indexs`, at a random wander point.
    void InitNpc();
    /// One nextbot of a kind drawn from the first six of `indexs`, at a random wander point.
    void InitNextBot();
    /// The goal of an NPC of side titleNpc (a TitleNpc value): for an enemy a random point of
    /// `pos`; for any other side a random entry of the pooling manager's enemy list. Empty
    /// when there is none to draw from.
    platform::Ref<platform::Transform> Pos_TagetNpc(int titleNpc);

  private:
    void WarnOnce(bool& warned, const char* what);

    bool warnedNoPos_ = false;
    bool warnedNoEnemies_ = false;
    bool warnedNoRecords_ = false;
    bool warnedFewRecords_ = false;
};
