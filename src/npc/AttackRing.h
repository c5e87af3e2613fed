#pragma once
// The places around one body (an NPC or the player) where those who fight it stand: rings of
// places at the striking distance of each attacker, and further rings behind a full one. Each
// attacker that asks holds a place while it keeps asking at least every kHold seconds of game
// time; a place not asked for since then is free again, so an attacker that dies, goes back to
// its pool or turns to another opponent gives its place up without telling anyone. The first
// place of a fresh ring faces the first attacker; a newcomer takes the free place of the first
// ring nearest to the side it comes from, and one waiting behind moves up when one is free.
// While the body is off the mesh its chasers also share here the point under it they head for.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class AttackRing : public platform::Component {
  public:
    /// Game seconds a place is kept without being asked for.
    static constexpr double kHold = 0.5;

    /// How the places lie for one attacker: centre metres from this body's centre to the
    /// attacker's, for an attacker of radius metres, spacing metres between neighbours.
    struct Spread {
        float centre = 1;
        float radius = 0.5f;
        float spacing = 0.1f;
    };

    /// The place held by who (an identity, never read), refreshed at now; hint is the place
    /// it held last (-1 for none). A newcomer standing at from gets one as the class says.
    int Claim(const void* who, int hint, double now, const platform::Vector3& from,
              const Spread& spread);
    /// Where the holder of place stands, from this body's centre along the floor.
    platform::Vector3 Offset(int place, const Spread& spread) const;
    /// Radians about y of place, seen from this body (0 along +z).
    float Bearing(int place, const Spread& spread) const;
    /// Radians about y of point, seen from this body.
    float BearingOf(const platform::Vector3& point) const;
    /// The turn from one bearing to another, radians in (-pi, pi].
    static float Turn(float from, float to);

    /// The reachable point under this body that its chasers last found, and where the body
    /// was then.
    struct Below {
        bool asked = false;
        bool found = false;
        platform::Vector3 of{0};
        platform::Vector3 point{0};
    };
    Below below;

  private:
    struct Holder {
        const void* who = nullptr;
        double last = 0;
    };
    static int PerRing(const Spread& spread);
    std::vector<Holder> places_;
    float heading_ = 0;  ///< bearing of place 0
};
