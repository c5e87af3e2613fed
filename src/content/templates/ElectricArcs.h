#pragma once
// The infection visual of an NPC: thin bright arcs crackling around its body. Each arc is a
// zig-zag line (a white-blue core inside a faint glow) from one point of a cylinder around the
// body to another; every few hundredths of a second each arc jumps to a new path or blinks
// out, so the whole flickers. The arcs are drawn in the entity's own space and follow the
// body, its size included. The visual draws from a generator of its own, so showing it never
// changes the game's random draws.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"

namespace platform {
class LineRenderer;
}

namespace content::templates {

class ElectricArcs : public platform::Component {
  public:
    float height = 1.9f;        ///< metres of body the arcs cover, from the feet
    float radius = 0.35f;       ///< metres from the body's axis to the arcs
    int arcs = 9;               ///< number of arcs
    int points = 7;             ///< points along each arc (>= 2)
    float jitter = 0.09f;       ///< metres an inner point strays from the straight path
    float redrawEvery = 0.05f;  ///< game seconds between two new paths
    float blinkChance = 0.25f;  ///< chance in [0, 1] that an arc is dark for one path
    std::uint64_t salt = 1;     ///< start of this visual's own random draws

    /// Makes the arcs' lines (children "Arc 0" ..., each with its "Core") on the first
    /// activation and draws the first paths.
    void Awake() override;
    void Update() override;

    /// New paths for every arc.
    void Redraw();

  private:
    struct Arc {
        platform::Ref<platform::LineRenderer> core, glow;
    };
    std::vector<Arc> arcs_;
    platform::RandomGenerator random_;
    float clock_ = 0;
};

}  // namespace content::templates
