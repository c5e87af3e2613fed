#pragma once
// A battle's worth of fire without anyone holding the guns: bullets launched from the
// projectile pool at a steady rate from shooters around a centre, each at a random enemy of
// the map (or at the ground when there is none), and explosions from the effect pool at a
// steady rate at random enemies or ground points. It shows the effects in the weapons demo and
// loads the frames the weapons benchmark measures. Every draw comes from the engine's Random.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace content {

class Barrage : public platform::Component {
  public:
    platform::Vector3 centre{0};  ///< the middle of the fight, on the ground
    float radius = 18;            ///< metres from the centre to the shooters and ground targets
    int shooters = 50;            ///< automatic weapons firing
    float roundsPerMinute = 600;  ///< each shooter's rate
    float explosionsPerSecond = 20;
    float bulletSpeed = 400;  ///< metres per second
    float bulletDamage = 25;

    void Update() override;

  private:
    platform::Vector3 Target();
    float bulletDue_ = 0, explosionDue_ = 0;  ///< fractions carried to the next frame
    std::vector<platform::Vector3> gunPoints_;
};

}  // namespace content
