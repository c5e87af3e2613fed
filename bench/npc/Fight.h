#pragma once
// A fight on a real map ("Game_1", a sandbox) for the NPC benchmarks: n NPCs of the game's
// kinds (two in five enemy soldiers, one a nextbot, two allies, each side cycling through its
// kinds) placed over the map's navigation mesh by the stress-run crowd, told to fight, and
// left to close in for a second of game time. The NPCs are immortal, so the number of
// fighters holds while measured.
#include <cstdint>
#include <memory>
#include <vector>

#include "HeapCount.h"
#include "platform/core/Engine.h"

class NPC_Charater_Control;

namespace bench {

inline constexpr float kFrame = 1.f / 60.f;

struct Fight {
    std::unique_ptr<platform::Engine> engine;
    std::vector<NPC_Charater_Control*> npcs;
};

Fight MakeFight(int n);

/// CPU time of the calling thread, seconds: what a frame costs, whatever else the machine runs.
double ThreadSeconds();

/// The median and the worst of frame times (any unit); both 0 when there are none.
struct FrameSpread {
    double median = 0, worst = 0;
};
FrameSpread Spread(std::vector<double> frames);

/// Steps the fight until the services' start-up has ended: the remote-config fetch the game
/// starts a few seconds in has come back and its outcome has been logged (at most 10 s of game
/// time). It happens once a run and is not a frame's work: the frames measured come after it.
void SettleServices(Fight& fight);

/// Heap allocations made by this program so far, through malloc or operator new; always 0
/// under AddressSanitizer (see kCountsAllocations).
using testing_support::HeapAllocations;
using testing_support::kCountsAllocations;

}  // namespace bench
