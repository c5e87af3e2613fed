#pragma once
// A mark left on the static geometry an effect was placed against: each time the effect is
// switched on, once it has been placed and turned, a ray looks for the surface it sits on
// (behind it, or below it) and lays a decal there flat on the surface, at a random turn. Moving
// bodies and trigger volumes get no mark, since a mark would hang in the air once they move.
// The turn draws from a generator of the effect's own, so marks never change the game's draws.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/render/DecalList.h"

namespace content::templates {

class ImpactDecal : public platform::Component {
  public:
    platform::DecalList::Style style;  ///< how the mark looks
    bool downward = false;   ///< looks straight down (explosions) instead of behind (impacts)
    float reach = 0.3f;      ///< metres from the effect to the surface at most
    std::uint64_t salt = 1;  ///< start of this mark's own random draws

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

  private:
    platform::RandomGenerator random_;
    bool pending_ = false;
};

}  // namespace content::templates
